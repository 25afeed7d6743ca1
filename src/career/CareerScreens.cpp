/*
 * Connects the career screens to the shell, which opens them by name through registered factories,
 * and hooks two career routines into the news page and new game sequences. The all-star display
 * relies on this: it selects the rosters, then asks for its screen by the name registered here, so
 * registration has to come first.
 */
#include "career/CareerScreens.h"

#include "career/AllStar.h"
#include "career/Travel.h"
#include "career/frmDeathPlayer.h"
#include "career/frmDestineeOff.h"
#include "career/frmQuizDUV.h"
#include "career/frmVoyage.h"
#include "career/frmDestineeOn.h"
#include "career/frmAbilities.h"
#include "career/frmAllStarSelect.h"
#include "career/frmAttribDG.h"
#include "career/frmBureauPrez.h"
#include "career/frmConfPresse.h"
#include "desk/NewGameSteps.h"
#include "desk/NewsPageSteps.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

void RegisterCareerScreens()
{
    // Each name is the key a screen is later requested by, so it must match the caller's string
    // exactly. The factory allocates a new screen each time it is called and hands the pointer to
    // its caller.
    RegisterScreen(QStringLiteral("frmConfPresse"), [] { return new frmConfPresse; });
    RegisterScreen(QStringLiteral("frmAllStarSelect"), [] { return new frmAllStarSelect; });
    RegisterScreen(QStringLiteral("frmAbilities"), [] { return new frmAbilities; });
    RegisterScreen(QStringLiteral("frmAttribDG"), [] { return new frmAttribDG; });
    RegisterScreen(QStringLiteral("frmBureauPrez"), [] { return new frmBureauPrez; });
    RegisterScreen(QStringLiteral("frmDestineeOn"), [] { return new frmDestineeOn; });
    RegisterScreen(QStringLiteral("frmDeathPlayer"), [] { return new frmDeathPlayer; });
    RegisterScreen(QStringLiteral("frmDestineeOff"), [] { return new frmDestineeOff; });
    RegisterScreen(QStringLiteral("frmVoyage"), [] { return new frmVoyage; });
    RegisterScreen(QStringLiteral("frmQuizDUV"), [] { return new frmQuizDUV; });
    // The routines themselves are passed here, not called: the article is written when the news
    // page reaches this step, and the itinerary below is likewise left to its new game step.
    RegisterNewsPageStep(NewsPageSteps::WriteAllStarArticle, WriteAllStarArticle);
    RegisterNewGameStep(NewGameSteps::BuildTravelItinerary, BuildTravelItinerary);
}

// The rosters are picked before any screen changes, so the new screen opens on finished rosters.
void ShowAllStarSelection()
{
    // When the guarded selection reports failure, the function stops here: the child screens stay
    // open and the all-star screen isn't shown over rosters that may be incomplete.
    if (!RunTurnGuarded(QStringLiteral("Erreur Match des étoiles"), [] { SelectAllStarTeams(); }))
        return;
    UnloadChildScreens();
    // Must be the same name as the one given to RegisterScreen in RegisterCareerScreens.
    ShowMenuScreen(QStringLiteral("frmAllStarSelect"));
}

/*
 * Hooks the newspaper into the desk: two screen names are paired with functions that create the
 * windows, and five weekly page steps are bound to the newspaper functions that carry them out.
 */
#include "newspaper/NewspaperScreens.h"

#include "desk/NewsQueue.h"
#include "newspaper/Page1Stories.h"
#include "newspaper/Page2Stories.h"
#include "newspaper/Page3Preseason.h"
#include "newspaper/frmCover.h"
#include "newspaper/frmJournal.h"
#include "desk/NewsPageSteps.h"
#include "desk/ScreenRegistry.h"

void RegisterNewspaperScreens()
{
    // Each call makes a new window and returns a bare pointer, so ownership passes to the caller.
    RegisterScreen(QStringLiteral("frmCover"), [] { return new frmCover; });
    RegisterScreen(QStringLiteral("frmJournal"), [] { return new frmJournal; });
    RegisterNewsPageStep(NewsPageSteps::WritePage1LocalNews, WritePage1LocalNews);
    RegisterNewsPageStep(NewsPageSteps::WritePage2LeagueNews, WritePage2LeagueNews);
    RegisterNewsPageStep(NewsPageSteps::WritePreseasonPage3, WritePreseasonPage3);
    RegisterNewsPageStep(NewsPageSteps::RebasePage3Pictures, RebasePage3Pictures);
    RegisterNewsPageStep(NewsPageSteps::RebasePage5Pictures, RebasePage5Pictures);
}

/*
 * Ties the names of the season's-end screens to functions that build them.
 */
#include "season/SeasonScreens.h"

#include "season/frmCeremonie.h"
#include "season/frmGagnantCoupe.h"
#include "season/frmPlayOffs.h"
#include "season/frmRetirement.h"
#include "season/frmVotes.h"
#include "desk/ScreenRegistry.h"

void RegisterSeasonScreens()
{
    // Only the function is handed over: building the screen here would start its music and timer
    // at registration.
    RegisterScreen(QStringLiteral("frmCeremonie"), [] { return new frmCeremonie; });
    RegisterScreen(QStringLiteral("frmRetirement"), [] { return new frmRetirement; });
    RegisterScreen(QStringLiteral("frmPlayOffs"), [] { return new frmPlayOffs; });
    RegisterScreen(QStringLiteral("frmVotes"), [] { return new frmVotes; });
    RegisterScreen(QStringLiteral("frmGagnantCoupe"), [] { return new frmGagnantCoupe; });
}

/*
 * Adds six screens to the screen registry. Each is stored under its class name with a factory that
 * makes a new object on every call, so nothing is built at registration; a screen is found only
 * under the exact name given here.
 */
#include "stats/StandingsScreens.h"

#include "desk/ScreenRegistry.h"
#include "stats/frmClassement.h"
#include "stats/frmClassement2.h"
#include "stats/frmMeneursEquipes.h"
#include "stats/frmMeneursGardiens.h"
#include "stats/frmMeneursJoueurs.h"
#include "stats/frmTarrock.h"

void RegisterStandingsScreens()
{
    RegisterScreen(QStringLiteral("frmClassement"), [] { return new frmClassement; });
    RegisterScreen(QStringLiteral("frmClassement2"), [] { return new frmClassement2; });
    RegisterScreen(QStringLiteral("frmMeneursEquipes"), [] { return new frmMeneursEquipes; });
    RegisterScreen(QStringLiteral("frmMeneursJoueurs"), [] { return new frmMeneursJoueurs; });
    RegisterScreen(QStringLiteral("frmMeneursGardiens"), [] { return new frmMeneursGardiens; });
    RegisterScreen(QStringLiteral("frmTarrock"), [] { return new frmTarrock; });
}

/*
 * Ties each screen name to a function that builds a new window, so nothing is constructed at
 * registration. The name is the key under which a screen is registered.
 */
#include "team/RosterScreens.h"

#include "desk/ScreenRegistry.h"
#include "team/frmDetermine.h"
#include "team/frmMineurs.h"
#include "team/frmMonter.h"
#include "team/frmRookieCamp.h"

void RegisterRosterScreens()
{
    RegisterScreen(QStringLiteral("frmMineurs"), [] { return new frmMineurs; });
    RegisterScreen(QStringLiteral("frmMonter"), [] { return new frmMonter; });
    RegisterScreen(QStringLiteral("frmRookieCamp"), [] { return new frmRookieCamp; });
    RegisterScreen(QStringLiteral("frmDetermine"), [] { return new frmDetermine; });
}

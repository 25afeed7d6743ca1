/*
 * Registers four screens by name, each with a lambda that allocates a new instance whenever it is
 * called and hands back the bare pointer.
 */
#include "shell/NewsStepScreens.h"

#include "desk/ScreenRegistry.h"
#include "shell/frmDead.h"
#include "shell/frmFired.h"
#include "shell/frmPolice.h"
#include "shell/frmUseless.h"

void RegisterNewsStepScreens()
{
    RegisterScreen(QStringLiteral("frmFired"), [] { return new frmFired; });
    RegisterScreen(QStringLiteral("frmDead"), [] { return new frmDead; });
    RegisterScreen(QStringLiteral("frmPolice"), [] { return new frmPolice; });
    RegisterScreen(QStringLiteral("frmUseless"), [] { return new frmUseless; });
}

/*
 * Registers the shell's four screens by name; each lambda allocates a new instance every time it
 * is called and returns it as a bare pointer.
 */
#include "shell/ShellScreens.h"

#include "desk/ScreenRegistry.h"
#include "shell/frmAPropos.h"
#include "shell/frmDepart.h"
#include "shell/frmLoad.h"
#include "shell/frmOptions.h"

void RegisterShellScreens()
{
    RegisterScreen(QStringLiteral("frmDepart"), [] { return new frmDepart(); });
    RegisterScreen(QStringLiteral("frmLoad"), [] { return new frmLoad(); });
    RegisterScreen(QStringLiteral("frmOptions"), [] { return new frmOptions(); });
    RegisterScreen(QStringLiteral("frmAPropos"), [] { return new frmAPropos(); });
}

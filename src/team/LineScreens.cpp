#include "team/LineScreens.h"

#include "shell/ScreenRegistry.h"
#include "team/frmTrios.h"

void RegisterLineScreens()
{
    RegisterScreen(QStringLiteral("frmTrios"), [] { return new frmTrios; });
}

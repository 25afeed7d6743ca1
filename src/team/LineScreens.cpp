#include "team/LineScreens.h"

#include "desk/ScreenRegistry.h"
#include "team/frmTrios.h"

void RegisterLineScreens()
{
    RegisterScreen(QStringLiteral("frmTrios"), [] { return new frmTrios; });
}

#include "contracts/DraftScreens.h"

#include "contracts/frmHistRepechage.h"
#include "shell/ScreenRegistry.h"

void RegisterDraftScreens()
{
    RegisterScreen(QStringLiteral("frmHistRepechage"), [] { return new frmHistRepechage; });
}

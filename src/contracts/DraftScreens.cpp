#include "contracts/DraftScreens.h"

#include "contracts/frmHistRepechage.h"
#include "contracts/frmPrepDraft.h"
#include "shell/ScreenRegistry.h"

void RegisterDraftScreens()
{
    RegisterScreen(QStringLiteral("frmHistRepechage"), [] { return new frmHistRepechage; });
    RegisterScreen(QStringLiteral("frmPrepDraft"), [] { return new frmPrepDraft; });
}

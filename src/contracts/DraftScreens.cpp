#include "contracts/DraftScreens.h"

#include "contracts/frmHistRepechage.h"
#include "contracts/frmPickProfile.h"
#include "contracts/frmPrepDraft.h"
#include "contracts/frmProcRep.h"
#include "contracts/frmScoutReport.h"
#include "contracts/frmSignProspect.h"
#include "shell/ScreenRegistry.h"

void RegisterDraftScreens()
{
    RegisterScreen(QStringLiteral("frmHistRepechage"), [] { return new frmHistRepechage; });
    RegisterScreen(QStringLiteral("frmPrepDraft"), [] { return new frmPrepDraft; });
    RegisterScreen(QStringLiteral("frmScoutReport"), [] { return new frmScoutReport; });
    RegisterScreen(QStringLiteral("frmProcRep"), [] { return new frmProcRep; });
    RegisterScreen(QStringLiteral("frmPickProfile"), [] { return new frmPickProfile; });
    RegisterScreen(QStringLiteral("frmSignProspect"), [] { return new frmSignProspect; });
}

/*
 * Ties each screen name to a function that creates the matching window.
 */
#include "contracts/DraftScreens.h"

#include "contracts/frmAgentsLibres.h"
#include "contracts/frmFASignStart.h"
#include "contracts/frmHistRepechage.h"
#include "contracts/frmNewFreeAgents.h"
#include "contracts/frmPickProfile.h"
#include "contracts/frmPrepDraft.h"
#include "contracts/frmProcRep.h"
#include "contracts/frmScoutReport.h"
#include "contracts/frmSignProspect.h"
#include "desk/ScreenRegistry.h"

// Each entry passes a lambda rather than a window, so registering constructs none of them; a new
// window is made each time its lambda is called. The name string is the key given to the registry,
// so it must match the text used to ask for the screen.
void RegisterDraftScreens()
{
    RegisterScreen(QStringLiteral("frmAgentsLibres"), [] { return new frmAgentsLibres; });
    RegisterScreen(QStringLiteral("frmFASignStart"), [] { return new frmFASignStart; });
    RegisterScreen(QStringLiteral("frmHistRepechage"), [] { return new frmHistRepechage; });
    RegisterScreen(QStringLiteral("frmNewFreeAgents"), [] { return new frmNewFreeAgents; });
    RegisterScreen(QStringLiteral("frmPrepDraft"), [] { return new frmPrepDraft; });
    RegisterScreen(QStringLiteral("frmScoutReport"), [] { return new frmScoutReport; });
    RegisterScreen(QStringLiteral("frmProcRep"), [] { return new frmProcRep; });
    RegisterScreen(QStringLiteral("frmPickProfile"), [] { return new frmPickProfile; });
    RegisterScreen(QStringLiteral("frmSignProspect"), [] { return new frmSignProspect; });
}

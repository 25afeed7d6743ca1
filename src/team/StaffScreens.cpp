/*
 * Ties each staff screen's name to a function that builds a new window when called; registering
 * constructs nothing.
 */
#include "team/StaffScreens.h"

#include "desk/ScreenRegistry.h"
#include "team/frmBlesse.h"
#include "team/frmChangePosition.h"
#include "team/frmCoach.h"
#include "team/frmReplaceInjury.h"
#include "team/frmResponsabilites.h"
#include "team/frmReturnInjury.h"
#include "team/frmSuspensions.h"

void RegisterStaffScreens()
{
    RegisterScreen(QStringLiteral("frmBlesse"), [] { return new frmBlesse; });
    RegisterScreen(QStringLiteral("frmSuspensions"), [] { return new frmSuspensions; });
    RegisterScreen(QStringLiteral("frmReplaceInjury"), [] { return new frmReplaceInjury; });
    RegisterScreen(QStringLiteral("frmReturnInjury"), [] { return new frmReturnInjury; });
    // This screen's constructor loads its data at once from Run.PositionChangePlayer and
    // Run.CallerTag, so both must be set before the function is called.
    RegisterScreen(QStringLiteral("frmChangePosition"), [] { return new frmChangePosition; });
    RegisterScreen(QStringLiteral("frmCoach"), [] { return new frmCoach; });
    RegisterScreen(QStringLiteral("frmResponsabilites"), [] { return new frmResponsabilites; });
}

/*
 * Gives the screen registry a name and a factory for each of four screens; a screen is built when
 * its factory is called, not at registration.
 */
#include "team/GoalieScreens.h"

#include "desk/ScreenRegistry.h"
#include "team/frmAdvancedStrat.h"
#include "team/frmProfondeur.h"
#include "team/frmScheduleGoalie.h"
#include "team/frmScheduleGoalieCamp.h"

void RegisterGoalieScreens()
{
    RegisterScreen(QStringLiteral("frmScheduleGoalie"), [] { return new frmScheduleGoalie; });
    RegisterScreen(QStringLiteral("frmScheduleGoalieCamp"), [] { return new frmScheduleGoalieCamp; });
    RegisterScreen(QStringLiteral("frmAdvancedStrat"), [] { return new frmAdvancedStrat; });
    RegisterScreen(QStringLiteral("frmProfondeur"), [] { return new frmProfondeur; });
}

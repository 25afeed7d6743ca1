#include "shell/NewsStepScreens.h"
#include "shell/ScreenRegistry.h"
#include "shell/SeasonScreens.h"
#include "shell/ShellScreens.h"
#include "team/RosterScreens.h"
#include "team/StaffScreens.h"
#include "team/GoalieScreens.h"

// Each subsystem adds its registration here as its screens land.
void RegisterAllScreens()
{
    RegisterShellScreens();
    RegisterNewsStepScreens();
    RegisterSeasonScreens();
    RegisterRosterScreens();
    RegisterStaffScreens();
    RegisterGoalieScreens();
}

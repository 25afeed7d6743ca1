#include "shell/NewsStepScreens.h"
#include "shell/ScreenRegistry.h"
#include "team/GoalieScreens.h"

// Each subsystem adds its registration here as its screens land.
void RegisterAllScreens()
{
    RegisterNewsStepScreens();
    RegisterGoalieScreens();
}

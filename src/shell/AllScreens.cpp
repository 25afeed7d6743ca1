#include "shell/NewsStepScreens.h"
#include "shell/ScreenRegistry.h"
#include "team/LineScreens.h"

// Each subsystem adds its registration here as its screens land.
void RegisterAllScreens()
{
    RegisterNewsStepScreens();
    RegisterLineScreens();
}

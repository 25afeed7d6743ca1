#include "shell/NewsStepScreens.h"
#include "shell/ScreenRegistry.h"
#include "shell/SeasonScreens.h"

// Each subsystem adds its registration here as its screens land.
void RegisterAllScreens()
{
    RegisterNewsStepScreens();
    RegisterSeasonScreens();
}

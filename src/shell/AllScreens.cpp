#include "shell/NewsStepScreens.h"
#include "shell/ScreenRegistry.h"
#include "shell/SeasonScreens.h"
#include "shell/ShellScreens.h"

// Each subsystem adds its registration here as its screens land.
void RegisterAllScreens()
{
    RegisterShellScreens();
    RegisterNewsStepScreens();
    RegisterSeasonScreens();
}

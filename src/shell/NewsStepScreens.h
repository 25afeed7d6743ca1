#pragma once

// The screens of the career ends and the developer's test screen.
void RegisterNewsStepScreens();

#pragma once

// Registers the screens of the playoff automation and franchise records: the arena screen.
void RegisterPlayoffScreens();

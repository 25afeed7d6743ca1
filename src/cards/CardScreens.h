#pragma once

// Registers the screens of the player cards and team analysis with the screen registry.
void RegisterCardScreens();

#pragma once

// Registers the farm-team, call-up, rookie-camp and final-roster screens.
void RegisterRosterScreens();

#pragma once
#include <functional>

// The week's injury step: countdowns, healed players' stories and places, the clubs' counters.
void HealInjuries();

// How the return screen of a healed skater of the user's club is shown and waited for; tests
// replace it. Returns the previous hook. The default closes the other windows and waits on
// frmReturnInjury.
std::function<void()> SetReturnInjuryHook(std::function<void()> hook);

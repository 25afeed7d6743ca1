#pragma once
#include <QString>

// The computer clubs' coaching staffs.

// A head coach whose club's confidence fell to 20 or less may be fired (a roll above 50) and
// replaced by the best free coach, with a story.
void FireCpuCoaches();
// Every empty staff slot (ranks 1 to 6) of a computer club gets the best free coach by PP.
void HireCpuCoaches();
// Run.FarmCityResult = the farm city of the club (exact key); an unknown key leaves it unchanged.
void GetFarmCity(const QString& club);

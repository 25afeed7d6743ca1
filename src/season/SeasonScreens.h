#pragma once

// Registers the screens of the season's end: the award ceremony, the retirements, the playoff
// bracket, the ballot and the champions' screen.
void RegisterSeasonScreens();

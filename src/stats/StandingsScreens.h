#pragma once

// Registers the standings, team leaders, skater and goalie leaders and fighters' board screens.
void RegisterStandingsScreens();

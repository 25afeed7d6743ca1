#pragma once

// Registers the screens of the staged events and the manager's career, and the news page step
// of the all-star week.
void RegisterCareerScreens();

// Picks the all-star rosters, then shows them as a screen of the menus (nothing waits on it).
void ShowAllStarSelection();

#pragma once

// Registers the player search, the goalie search and the hot-players board.
void RegisterSearchScreens();

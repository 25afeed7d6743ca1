#pragma once

// Registers the screens of the season's end and of a new game: the wait window and the club choice.
void RegisterNewGameScreens();

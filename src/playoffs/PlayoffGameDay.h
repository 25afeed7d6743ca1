#pragma once
#include "playoffs/PlayoffBracket.h"

#include <functional>

// Reports the playoff game just played: the first unplayed game of the schedule, with its
// result in HomeTeam, AwayTeam, HomeGoals and AwayGoals (equal goals count as a visitor win).
// Counts the win in its series, has the round's story written, adds the game's standout players
// from tblGameLog and queues the item (page 1 when the user's club played, else 2). After the
// deciding game of the final it crowns the champion and shows the champion screen when the
// user's club won. A game outside the playoffs, or of a series already decided, counts nothing
// and queues nothing. The caller marks the game played afterwards.
void ReportPlayoffGameDay();

// The round's story writer (by default WritePlayoffGameStory) and the champion screen (by default
// frmGagnantCoupe shown by the shared wait); tests replace them.
using PlayoffStoryWriter = std::function<void(int round)>;
PlayoffStoryWriter& PlayoffStoryHook();
PlayoffHook& ChampionScreenHook();

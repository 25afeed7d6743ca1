#pragma once
#include "desk/NewGameSteps.h"

#include <QString>

// The stand-alone game's preparation of a new league, run by the wait window: the computer
// managers' and the user's rosters, the draft pool, the players' quality of life, the ratings,
// payroll, captains, line-ups, schedule rounds, travel, team needs and the camp goalie plan.
// Most steps belong to the season-upkeep, events and team subsystems, which register them by name
// (desk/NewGameSteps.h); the ratings, payroll and captains of the league data are registered from
// the start. Steps not registered are passed over.

// The new-game batch: every registered step in order, as one change of the league file (a
// failure leaves the league as it was and is passed to the caller).
void RunNewGameBatch();
// The lighter update step: erases the past season's game pages when tblSettings asks for it
// (EraseBox).
void RunUpdateStep();

// Deletes the past season's game pages: the files of "\Matchs\" whose name begins with the
// league's name followed by the previous season's year. Nothing is reported: a file that cannot
// go stays. A league name that could point outside the folder erases nothing.
void EraseHTML();
// Puts every series of tblPlayOffStruct back to its start: no win, not continued, no winner.
void ResetPlayOffs();

// What the wait window runs for a value of QuizQuestionNumber: 11 the new-game batch, 21 the
// update step, anything else nothing.
inline constexpr qint16 NewGameBatchNumber = 11;
inline constexpr qint16 UpdateStepNumber = 21;

#pragma once
#include <QString>
#include <QStringList>

// The all-star rosters: one row per selected player in tblJoueursStar and tblGardiensStar, a copy
// of his own row in which InjuryType holds his conference ("East" or "West").

// Picks each conference's 4 C, 4 RW, 4 LW and 6 D among its healthy skaters and its 3 goalies,
// each group by descending CurStar, then dresses the rosters. A group short of candidates fills
// the places it can.
void SelectAllStarTeams();

// Gives each conference's star skaters their even-strength, power-play, short-handed and shoot-out
// places by Overall, and numbers its healthy star goalies.
void BuildAllStarLines();

// Rows 1 and 2 of page 1 of the week's newspaper: the managed club's all-stars.
void WriteAllStarArticle();

// The fields copied from a player's row into his star row.
const QStringList& AllStarSkaterFields();
const QStringList& AllStarGoalieFields();

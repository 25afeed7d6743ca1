#pragma once
#include <QString>

// The general manager's season history (tblDGHistory, one row per season of the user's club) and
// the confidence steps that follow the playoffs.
//
// PlayOffHistory holds "Inconnu" while the club is alive, "Manqué les séries" when it missed
// the playoffs, then "<round>, D VS <club> en <n> matchs" when it is eliminated or
// "Coupe !!!, V VS <club> en <n> matchs" when it wins the Cup.

namespace PlayoffHistoryValues {
inline const QString Unknown = QStringLiteral("Inconnu");
inline const QString Missed = QStringLiteral("Manqué les séries");
}  // namespace PlayoffHistoryValues

// Appends the season's row for the user's club: points, conference rank, best skater, goalie,
// defenceman and rookie by star rating, head coach and the first playoff verdict.
void AppendSeasonHistory();
// Moves the president's, the public's and the players' confidence by the latest verdict.
void UpdateFaithAfterPlayoffs();
// Lowers by 25 (not below 1) the confidence in the head coach of every club ranked 9 to 15.
void PenalizeMissedPlayoffCoaches();
// Adds a playoff appearance to the head coach of every club ranked 1 to 8.
void CountCoachPlayoffAppearances();

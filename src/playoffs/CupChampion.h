#pragma once

// Closes the playoffs after the deciding game of the final (HomeTeam, AwayTeam, HomeGoals and
// AwayGoals still those of that game): the series winner, WonCup, the "Finaliste" and "Stanley"
// trophies, the champion coach's Cup, the playoffs' most valuable player of the two finalists
// (TopThreeNames/Scores/Kinds), his news item and his "Connie Smythe" trophy. Trophies carry
// SeasonYear + 1, the year the playoffs end.
void CrownCupChampion();

#pragma once

// Rates every club of tblTeam on eight figures computed from its players (Offense, Defense,
// Goalies, Roughness, Spirit, Potential, Prospects, Age) and ranks the clubs on each (rank 1 is
// the highest figure, or the lowest sum of ages). Clubs with equal figures take consecutive ranks
// in the order of their keys.
void ComputeTeamRatings();
// OverallReg = OffenseRank + DefenseRank + GoaliesRank in every club's row (lower is stronger).
void ComputeOverallReg();
// The goalie figure alone: Goalies and GoaliesRank of every club.
void RateTeamGoalies();

// What a player of this Overall weighs in a club's strength figures (skaters and goalies alike).
double StrengthWeight(int overall);

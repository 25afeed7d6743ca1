#pragma once
#include <QString>

// Automatic line-ups: the league-wide builders of the batch, the user's club's builders and the
// check of the user's lines.

// The line fields a skater takes in one role of the line-up: the rank-th best at his position
// (centres 1 to 5, wings 1 to 4, defencemen 1 to 8; centre 5 and defencemen 7 and 8 are the
// league builders' extras). lineNormal 0 when the role does not exist.
struct SlotRole {
    int lineNormal = 0;
    int linePP = 0;
    int lineSH = 0;
    int lineF = 0;
};
SlotRole SlotRoleFor(const QString& position, int rank);

// Every club's lines and goalie order by Overall (injured skaters keep their places) or by
// Potentiel (injured skaters get 100 in every line field); the Cpu forms leave the user's club alone.
void BuildLeagueLinesByOverall();
void BuildLeagueLinesByPotential();
void BuildCpuLinesByOverall();
void BuildCpuLinesByPotential();

// The user's club's lines rebuilt by Overall (goalies untouched), or by Potentiel with the goalie
// order too.
void BuildUserLinesByOverall();
void RebuildUserLinesByPotential();
// Rebuilds the user's lines by Overall when places 1 to 18 are not held exactly 1 to n.
void CheckUserLineGaps();

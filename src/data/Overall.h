#pragma once

// Rewrites Overall (0 to 100) of every skater of tblJoueurs. With the clubs' weights (ApplyAlgo
// of the first row of tblResponsabilites) a club's player is rated with his club's weights and
// percentage, a free agent by a fixed formula; otherwise every skater takes the fixed formula.
void ComputeSkaterOverall();
// The same for every goalie of tblGardiens; the fixed goalie formula tops out at 98.
void ComputeGoalieOverall();

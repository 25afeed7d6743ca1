#pragma once

// Rewrites OverallTrade (the trade value, 0 to 100) of every skater of tblJoueurs: from his Overall
// and potential, or from his club's trade weights when the first row of tblResponsabilites asks for
// them, less the club's loss for a veteran's last contract year at this point of the season.
void ComputeSkaterTradeValues();
// The same for every goalie of tblGardiens; with the fixed value a goalie keeps 95 % of it.
void ComputeGoalieTradeValues();
// The trade value of the skater (goalie) named in Run.PlayerName alone; the main slot is left on his row.
void UpdateSkaterTradeValue();
void UpdateGoalieTradeValue();

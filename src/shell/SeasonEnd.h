#pragma once

// The end-of-season turn's screens (financial verdict, cap change, award ceremony, retirements)
// and the renegotiation of the club's expiring contracts, each waited on.
void RunSeasonEndScreens();

#pragma once
// The stars of last season that the first turn's paper speaks of: the scoring champion, the
// young forward, the 60-goal scorer, Calgary's goalie pair, the record-setting goalie, the
// retiring defenceman, the young defenceman and the injured star. The league a commissioner
// delivers holds them, with the season the paper gives them, on the clubs it names.
#include "demo/DemoKit.h"

namespace demo {

// After the clubs are built, before their lines and payrolls: a club's player of the right
// position becomes the star (name, origin, age, experience, a star's ratings). Takes no draw.
void ShapePreseasonStars(std::deque<Player>& players);

// After last season's figures are made: the stars get the season the paper tells, and nobody
// else outdoes the records it speaks of. Takes no draw.
void GivePreseasonStarsTheirSeason(std::deque<Player>& players);

// The stars' names (the league's keys), for their portraits.
QStringList PreseasonStarNames();

}  // namespace demo

#pragma once
// The league's own procedures between two of the demo season's turns.
#include <QtGlobal>

namespace demo {

// What the league runs after the games of the week before `turn`, from the season's first turn
// on: the injuries and returns; in the season the computer managers' week (waivers, free agents,
// rosters); then every computer club's lines, the playoffs' turns included; in the season the
// clubs' needs. The picked club (Run.UserTeam) is left to its manager.
void DemoLeagueTurn(int turn);

// The picked club's manager's own turn, before the week's games: the desk's automatic builder sets
// his line-up and goalie order (in the camp, the camp's line-up chosen as for the regular season);
// from the week the farm screen opens to him he makes his call-ups there, then has the builder set
// the lines of the men he dresses. The playoffs' turns alike, whether his club still plays or not.
void DemoManagerTurn(int turn);

// A playoff turn (92 to 119), after the games of the week before: the league's step
// (DemoLeagueTurn), its draws from the turn's own stream of `seed` as a season's turn takes them,
// then the manager's turn, unless the league is made for this turn (`week`): that one is his. The
// screens the step opens for the manager are answered by whoever the caller set (DemoManagerScreens).
void DemoPlayoffTurn(int turn, int week, quint32 seed);

}  // namespace demo

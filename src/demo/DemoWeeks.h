#pragma once
// The league's own procedures between two of the demo season's turns.

namespace demo {

// What the league runs after the games of the week before `turn`, from the season's first turn
// on: the injuries and returns; in the season the computer managers' week (waivers, free agents,
// rosters); then every computer club's lines, the playoffs' turns included; in the season the
// clubs' needs. The picked club (Run.UserTeam) is left to its manager.
void DemoLeagueTurn(int turn);

}  // namespace demo

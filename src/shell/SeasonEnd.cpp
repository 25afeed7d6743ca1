#include "shell/SeasonEnd.h"

#include "data/RunState.h"

// The closing screens come with the season and contracts screens; until then the turn only
// marks the season as over, which the cards read.
void RunSeasonEndScreens()
{
    Run.SeasonOver = true;
}

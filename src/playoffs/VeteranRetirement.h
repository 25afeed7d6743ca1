#pragma once

// At most one veteran skater leaves the league in a call, when a percentage draw is 6 or less:
// before week 60 one over 35 whose injury has more than 30 weeks to run (any club); from week
// 60 one over 35 of another club than the user's with more than 40 games in the minors. His row
// is deleted and his story queued (page 1 for the user's club, else 5; priority 10). Reseeds the
// generator.
void RetireVeterans();

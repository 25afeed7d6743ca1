#pragma once
#include <QString>

// A computer club's claim of a player placed on waivers, in the stand-alone game. The claim threshold
// is the computer waiver decision's own table (one function for both).

// Settles one player: a PercentRoll above the threshold sends him to a club other than the user's
// and his own with fewer than `pointsBound` points, drawn among them; his old club fills his place
// from its farm and a page-5 story is queued, all in one transaction. True when he was claimed.
bool SignCPUBallotz(const QString& nom, int pointsBound);
// The bound the callers pass: one more than the league's highest Points, so that every club but the
// user's and the player's own may claim, as in the computer managers' own waiver pass.
int WaiverClaimPointsBound();

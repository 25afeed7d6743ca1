#pragma once
#include <QString>
#include <functional>

// Waivers in the stand-alone game: the claim decision for one player, the computer managers'
// placements and the weekly pass.

// The no-claim value, 0 (always claimed) to 100 (never), by salary, trade value and rating.
int ClaimThreshold(double salaire, int overallTrade, int overall);

// Settles one player on waivers (a skater of tblJoueurs, else a goalie of tblGardiens): a roll
// above the threshold sends him to a random club other than his own and the user's, his old club
// fills his place from its farm, and a story is queued either way. Works on the third and fourth
// query slots only, so that a caller's walk over the main slot goes on; Ballot is left alone.
void DecideWaiverClaim(const QString& nom);

// The position a placement looks at for a roll: below 18 "C", to 35 "LW", to 53 "RW", to 89 "D",
// else "G".
QString WaiverPositionForRoll(int r);
// One computer club may put an expensive, fading veteran on waivers, with a story and the fax.
void PutCpuPlayerOnWaivers();
// Every player on waivers goes to the claim decision (goalies only from a club of more than 4);
// then every player comes off waivers and is one step less tired of contract talks.
void ProcessWaivers();

// How a placement shows the fax of the players on waivers and waits for it; tests replace it.
// Returns the hook it replaces. The default opens frmFax the shared-wait way.
std::function<void()> SetWaiverFaxHook(std::function<void()> hook);

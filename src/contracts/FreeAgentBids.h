#pragma once
#include <QString>

// The user's club's bids of the off-season free-agent hunt (tblFreeAgentsOffers): at most three,
// ranked 1 to 3 by Priority.

// Adds a bid on `nom` (a skater, else a goalie) at `salary` for `years` years, in the place after
// the club's lowest-ranked bid; with three bids held, the new one replaces bid 3. Run.QueuePriority
// is left on the place taken. One transaction.
void WriteFreeAgentBid(const QString& nom, double salary, int years);

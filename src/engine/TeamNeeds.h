#pragma once
#include "trades/TradeValuation.h"  // AddToTradeValueTotal: the one band table
#include <QString>

// Trade needs of the computer-run clubs (tblGMNeeds) and the trade market they feed.

// The need code of a wanted position alone (offered empty) or against an offered one; positions
// are "C", "RW", "LW", "D", "G". 0 for an unknown position or one wanted against itself.
int NeedsCodeFor(const QString& wanted, const QString& offered = QString());
// The wanted and the offered position of a code ("" when the code offers nothing or is 0).
QString NeedsWanted(int code);
QString NeedsOffered(int code);

// Position totals and league ranks of every club, then RankTeamNeeds.
void ComputeTeamNeeds();
// Needs of every club but the user's from its five ranks.
void RankTeamNeeds();
// One club with a need may put a player of its offered position on the market, with a rumour.
void SpreadTradeRumour();
// One player of a computer club may come off the market, with a story.
void WithdrawFromTradeMarket();


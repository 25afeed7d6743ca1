#pragma once
#include "trades/TradeValuation.h"  // AddToTradeValueTotal: the one band table
#include <QString>

// Trade needs of the computer-run clubs (tblGMNeeds) and the trade market they feed.

// The need codes are the trade desk's NeedCode table (trades/NeedCode.h); a player's weighted
// trade value is its AddToTradeValueTotal (trades/TradeValuation.h).

// Position totals and league ranks of every club, then RankTeamNeeds.
void ComputeTeamNeeds();
// Needs of every club but the user's from its five ranks.
void RankTeamNeeds();
// One club with a need may put a player of its offered position on the market, with a rumour.
void SpreadTradeRumour();
// One player of a computer club may come off the market, with a story.
void WithdrawFromTradeMarket();

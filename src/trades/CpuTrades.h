#pragma once
#include <QString>

// Trades between computer-run clubs: the deadline pairs across the conferences and the weekly
// trade by needs. Each trade moves its players (and pick) and writes its history rows, and its news
// when it has one, in one transaction.

// The last pair's clubs and the contender's needed position.
struct DeadlineTradeState {
    QString ContenderTeam;
    QString SellerTeam;
    QString NeededPosition;  // 'None', 'C', 'RW', 'LW', 'D' or 'G'
};
DeadlineTradeState& DeadlineTrades();

// The wanted position of a need code: 0 'None', 1–5 'C', 6–10 'RW', 11–15 'LW', 16–20 'D', else 'G'.
QString NeedPositionOfCode(int needs);
// Reads the club's Needs and sets DeadlineTrades().NeededPosition.
void DecodeNeedPosition(const QString& club);
// The round a veteran of that Overall costs: above 70 → 1, 60 → 2, 55 → 3, 50 → 4, 45 → 5, else 6.
int VeteranPickRound(int overall);

// The 15 pairs (East 1 – West 15 … East 8 – West 8); pairs holding the user's club make no trade.
void RunDeadlineTradePairs();
// The chain of one pair (ContenderTeam, SellerTeam): each falls back on the next. True when a
// trade was made.
bool TradeVeteranForPick();
bool TradeTwoVeteransForYouth();
bool TradeDepthPlayerOneForOne();

// One attempt at a trade between two computer clubs drawn at random, by the first one's need.
// True when a trade was made.
bool MakeComputerTrades();

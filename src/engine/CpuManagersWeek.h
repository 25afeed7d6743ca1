#pragma once
#include <QString>
#include <functional>

// The computer-run managers' week: a buy-out, the trade market's moves and one trade between two
// computer clubs, each reported on the transactions page.

// A club other than the user's: row round(30u) (at most 28) of the others in key order.
QString OtherTeamDraw();
// The verdict sentence is the trade desk's (TradeVerdict of trades/TradeExecution.h, the offer
// screen's thresholds), D being what club A gave minus what it received.
void RunCpuManagersWeek();

// The need-driven trades between computer clubs: the trade desk's MakeComputerTrades; tests
// replace it. Returns the previous one.
std::function<void()> SetMakeComputerTrades(std::function<void()> procedure);

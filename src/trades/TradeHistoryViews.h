#pragma once
#include "desk/StaffCommon.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the trade-deadline and trade-history screens read of tblTradeHistory.

// One trade of the deadline day: the club of its first row (A), its partner (B), and the names of
// what each received, at most three, a pick cut to its first 26 characters.
struct DeadlineTrade {
    int number = 0;
    QString clubA, clubB;
    QStringList receivedA, receivedB;
};
// The trades recorded on the first unplayed game's date, in number order.
std::vector<DeadlineTrade> DeadlineDayTrades();
// The deadline screen's background for n trades left from the page's first: TradeDeadline0 to 4.
QString DeadlineBackground(int tradesLeft);

// The history list: one line per trade, newest first, "<date>\t<OldTeam>-<NewTeam>" from its first
// row; every trade, or those where `club` gave or received (empty: all).
QStringList TradeHistoryLines(const QString& club);

// One item panel of the history screen.
struct HistoryPanel {
    QString photo;  // stored path
    QString name;
    QString movement;
    QString status;
};
struct HistoryTrade {
    int number = 0;
    QString clubA, clubB;
    int receivedA = 0, receivedB = 0;      // rows received (all, even past the fourth)
    std::vector<HistoryPanel> left, right;  // at most four each
};
// The (index+1)-th trade of the list; number 0 when there is none.
HistoryTrade TradeHistoryDetail(const QString& club, int index);
// "TradeHistory0.jpg" for no trade, else "TradeHistory<l><r>.jpg" with 1 to 3 as they are and 4 for
// any other count.
QString TradeHistoryBackground(const HistoryTrade& trade);

// The card a history panel opens: the player's name, or a refusal.
struct HistoryCard {
    QString nom;
    DeskMessage refusal;
};
HistoryCard HistoryCardTarget(const QString& name, const QString& status);

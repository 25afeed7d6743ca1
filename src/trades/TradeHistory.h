#pragma once
#include "platform/Value.h"

#include <QString>
#include <vector>

// Draft picks as the trade lists, offers and the trade history name them, and the one recorder of
// completed trades in tblTradeHistory.

// "Choix au repêchage Ronde <round> (de <origin>)."
QString PickText(int round, const QString& origin);
// The text of a tblDraftChoice row held by `holder`: a From of "NA" is the holder's own pick.
QString PickTextOfRow(int round, const QString& from, const QString& holder);
// A text beginning "Cho" is a pick (a player's Nom is an initial, a dot and a surname).
bool IsPickText(const QString& text);
// The round read from the first 26 characters ("Choix au repêchage Ronde 1" … "8"), 0 when none.
int PickRound(const QString& text);
// The club between "(de " and the next ")", empty when the text holds none.
QString PickOrigin(const QString& text);

// One item changing clubs: a player's Nom or a pick's text.
struct TradeItem {
    QString nom;
    QString oldTeam;
    QString newTeam;
};

// The MatchDate of the first game not yet played, as stored (null when every game is played).
Value FirstUnplayedGameDate();

// Records one trade: a new number (the highest so far plus 1, 1 on an empty table), one row per
// item in the order given, Choice "NA" for a player and "Non déterminé" for a pick, TradeDate the
// first unplayed game's date. Writes in one transaction (a savepoint inside the caller's) and
// leaves the query slots alone. Returns the trade's number.
int RecordTrade(const std::vector<TradeItem>& items);

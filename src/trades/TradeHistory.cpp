/*
 * Builds and parses the text that names a draft pick, and appends completed trades to
 * tblTradeHistory. The builder and the round parser share one prefix, while IsPickText and
 * PickRound rely on its first letters and its length, so a change of wording must keep them in
 * step. RecordTrade uses the pick test to fill Choice and the schedule to date its rows.
 */
#include "trades/TradeHistory.h"

#include "data/LeagueQuery.h"

namespace {
const QString tradeHistoryPickPrefix = QStringLiteral("Choix au repêchage Ronde ");
}  // namespace

QString PickText(int round, const QString& origin)
{
    return tradeHistoryPickPrefix + QString::number(round) + QStringLiteral(" (de ") + origin + QStringLiteral(").");
}

QString PickTextOfRow(int round, const QString& from, const QString& holder)
{
    return PickText(round, from == QLatin1String("NA") ? holder : from);
}

bool IsPickText(const QString& text) { return text.startsWith(QLatin1String("Cho")); }

int PickRound(const QString& text)
{
    // The prefix is 25 characters long, so 26 reach just past the first digit: "… Ronde 3 (de X)."
    // is cut to "… Ronde 3" and gives 3.
    const QString head = text.left(26);
    for (int round = 1; round <= 8; ++round)
        if (head == tradeHistoryPickPrefix + QString::number(round))
            return round;
    return 0;
}

QString PickOrigin(const QString& text)
{
    const int open = text.indexOf(QLatin1String("(de "));
    if (open < 0)
        return {};
    const int start = open + 4;
    const int close = text.indexOf(QLatin1Char(')'), start);
    return close < 0 ? text.mid(start) : text.mid(start, close - start);
}

Value FirstUnplayedGameDate()
{
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT MatchDate FROM tblSchedule WHERE Done = 0 ORDER BY MatchDate LIMIT 1"));
    if (rs.RecordCount() == 0)
        return {};
    rs.MoveFirst();
    return rs["MatchDate"];
}

int RecordTrade(const std::vector<TradeItem>& items)
{
    auto db = LeagueConnection();
    Transaction tx(db);
    const Value day = FirstUnplayedGameDate();
    Recordset rs = db->Query(QStringLiteral("SELECT * FROM tblTradeHistory ORDER BY NoIdent DESC"));
    int number = 1;
    // The descending order puts the highest number first: 41 there makes this trade 42.
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        number = rs["NoIdent"].toInt() + 1;
    }
    for (const TradeItem& item : items) {
        rs.AddNew();
        rs.Set(QStringLiteral("NoIdent"), number);
        rs.Set(QStringLiteral("Nom"), item.nom);
        rs.Set(QStringLiteral("OldTeam"), item.oldTeam);
        rs.Set(QStringLiteral("NewTeam"), item.newTeam);
        rs.Set(QStringLiteral("Choice"),
               IsPickText(item.nom) ? QStringLiteral("Non déterminé") : QStringLiteral("NA"));
        rs.Set(QStringLiteral("TradeDate"), day);
        rs.Update();
    }
    tx.Commit();
    return number;
}

/*
 * Reads tblTradeHistory for the deadline and history screens, turning its one row per item into
 * one entry per trade. Rows arrive ordered by NoIdent, so a trade's rows are adjacent and a change
 * of number marks a new trade; its first row names clubs A and B. The helpers load the shared
 * query slots in Run: each look-up on the main slot replaces what the previous one left there, so
 * a loop that runs further queries needs its own copy or must have finished. TradeHistoryLines and
 * TradeHistoryDetail share one query, which lets a line's position serve as the trade's index.
 */
#include "trades/TradeHistoryViews.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "trades/TradeHistory.h"

#include <QDate>

namespace {

// The rows that went to (or came from) one club in one trade, in the order the file returns them.
QStringList tradeViewsNames(int number, const QString& field, const QString& club)
{
    QStringList names;
    // The field is one of two fixed names.
    Run.QueryText = QStringLiteral("Select * From tblTradeHistory Where NoIdent = ? And %1 = ?").arg(field);
    // Reloads the main slot, so a caller still walking its own rows must hold them in a copy. The
    // column name goes in by arg because a placeholder can bind only values.
    OpenLeagueQuery(Run.QueryText, {number, club});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return names;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        names << rs["Nom"].toString();
    return names;
}

// NoIdent must stay the first sort key, since the callers skip repeated numbers by comparing
// neighbours. OldTeam comes next, so the giver that sorts first becomes club A: in a trade between
// X and Y where both give, the line reads X-Y.
QString tradeViewsListSql(const QString& club)
{
    return club.isEmpty() ? QStringLiteral("Select * From tblTradeHistory Order By NoIdent Desc, OldTeam, Nom")
                          : QStringLiteral("Select * From tblTradeHistory Where (OldTeam = ? Or NewTeam = ?) "
                                           "Order By NoIdent Desc, OldTeam, Nom");
}

// The filtered query has two placeholders, so the club is bound twice; the unfiltered one takes no
// parameters.
Params tradeViewsListParams(const QString& club) { return club.isEmpty() ? Params{} : Params{club, club}; }

// Where the player is now, read on the second slot.
QString tradeViewsStatus(const QString& nom)
{
    // Skaters are searched first, then goalies; a name in neither table counts as retired.
    OpenLeagueQuery2(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.SecondRecordset.RecordCount() == 0)
        OpenLeagueQuery2(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    if (Run.SecondRecordset.RecordCount() == 0)
        return QStringLiteral("Retraité");
    Run.SecondRecordset.MoveFirst();
    const QString equipe = Run.SecondRecordset["Equipe"].toString();
    return equipe == QLatin1String("FA") ? QStringLiteral("Agent Libre") : QStringLiteral("Joue pour ") + equipe;
}

std::vector<HistoryPanel> tradeViewsPanels(int number, const QString& club, int& count)
{
    std::vector<HistoryPanel> panels;
    OpenLeagueQuery(QStringLiteral("Select * From tblTradeHistory Where NoIdent = ? And NewTeam = ?"), {number, club});
    // Copied: the status look-ups run on the second slot, but the portraits test files.
    Recordset rs = Run.MainRecordset;
    // The count covers all rows while the loop stops at four panels: six items give a count of 6
    // and four panels.
    count = rs.RecordCount();
    if (count == 0)
        return panels;
    for (rs.MoveFirst(); !rs.IsEOF() && panels.size() < 4; rs.MoveNext()) {
        HistoryPanel p;
        p.name = rs["Nom"].toString();
        p.movement = rs["OldTeam"].toString() + QStringLiteral(" -> ") + rs["NewTeam"].toString();
        // A pick's Choice holds "Non déterminé" until it is settled, and is shown as
        // "Non-repêché", the exact text HistoryCardTarget tests for. Any other Choice passes
        // through as the status, which that function then looks up as a player's name.
        if (p.name.startsWith(QLatin1String("Cho"))) {
            p.photo = QStringLiteral("\\Images\\Autres\\TradeHistory\\Choice.jpg");
            const QString choice = rs["Choice"].toString();
            p.status = choice == QStringLiteral("Non déterminé") ? QStringLiteral("Non-repêché") : choice;
        } else {
            p.photo = PortraitFallback(p.name);
            p.status = tradeViewsStatus(p.name);
        }
        panels.push_back(p);
    }
    return panels;
}

int tradeViewsDigit(int n) { return n >= 1 && n <= 3 ? n : 4; }

}  // namespace

std::vector<DeadlineTrade> DeadlineDayTrades()
{
    std::vector<DeadlineTrade> trades;
    const Value day = FirstUnplayedGameDate();
    OpenLeagueQuery(QStringLiteral("Select * From tblTradeHistory Where TradeDate = ? Order By NoIdent"), {day});
    // A copy, because FirstUnplayedGameDate and the name look-ups are separate queries and the
    // main slot is reloaded for each trade below.
    Recordset rows = Run.MainRecordset;
    if (rows.RecordCount() == 0)
        return trades;
    // Zero can stand for "no trade yet" because RecordTrade numbers from 1.
    int previous = 0;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const int number = rows["NoIdent"].toInt();
        if (number == previous)
            continue;
        previous = number;
        trades.push_back({number, rows["OldTeam"].toString(), rows["NewTeam"].toString(), {}, {}});
    }
    for (DeadlineTrade& t : trades) {
        auto shown = [](const QStringList& names) {
            QStringList out;
            for (const QString& n : names.mid(0, 3))
                out << (n.startsWith(QLatin1String("Choi")) ? n.left(26) : n);
            return out;
        };
        // What A received is what B gave, hence the rows whose OldTeam is club B, and the reverse
        // for B.
        t.receivedA = shown(tradeViewsNames(t.number, QStringLiteral("OldTeam"), t.clubB));
        t.receivedB = shown(tradeViewsNames(t.number, QStringLiteral("OldTeam"), t.clubA));
    }
    return trades;
}

QString DeadlineBackground(int tradesLeft)
{
    // Counts are held within the five pictures: 7 trades left shows number 4.
    return QStringLiteral("\\Images\\Autres\\TradeDeadline\\TradeDeadline%1.jpg").arg(qBound(0, tradesLeft, 4));
}

QStringList TradeHistoryLines(const QString& club)
{
    QStringList lines;
    OpenLeagueQuery(tradeViewsListSql(club), tradeViewsListParams(club));
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return lines;
    int previous = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const int number = rs["NoIdent"].toInt();
        if (number == previous)
            continue;
        previous = number;
        // The first ten characters are the yyyy-MM-dd part, so a stored time is ignored; text that
        // does not parse as a date is shown as stored.
        const QDate date = QDate::fromString(rs["TradeDate"].toString().left(10), Qt::ISODate);
        const QString shown = date.isValid() ? DeskLocale().toString(date, QLocale::ShortFormat)
                                             : rs["TradeDate"].toString();
        lines << shown + QLatin1Char('\t') + rs["OldTeam"].toString() + QLatin1Char('-') + rs["NewTeam"].toString();
    }
    return lines;
}

HistoryTrade TradeHistoryDetail(const QString& club, int index)
{
    HistoryTrade trade;
    OpenLeagueQuery(tradeViewsListSql(club), tradeViewsListParams(club));
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0 || index < 0)
        return trade;
    // Starting at -1 makes the first distinct number index 0. With rows numbered 9, 9, 8, index 1
    // passes over the second 9 and stops at 8.
    int previous = 0, seen = -1;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const int number = rs["NoIdent"].toInt();
        if (number == previous)
            continue;
        previous = number;
        if (++seen == index) {
            trade.number = number;
            trade.clubA = rs["OldTeam"].toString();
            trade.clubB = rs["NewTeam"].toString();
            break;
        }
    }
    // The number is still 0 when the index lies past the last trade.
    if (trade.number == 0)
        return trade;
    // `rs` refers to the main slot, which these calls reload, so the number and both clubs were
    // copied out and the loop left before this point.
    trade.left = tradeViewsPanels(trade.number, trade.clubA, trade.receivedA);
    trade.right = tradeViewsPanels(trade.number, trade.clubB, trade.receivedB);
    return trade;
}

QString TradeHistoryBackground(const HistoryTrade& trade)
{
    const QString folder = QStringLiteral("\\Images\\Autres\\TradeHistory\\");
    if (trade.number == 0)
        return folder + QStringLiteral("TradeHistory0.jpg");
    return folder + QStringLiteral("TradeHistory%1%2.jpg")
                        .arg(tradeViewsDigit(trade.receivedA))
                        .arg(tradeViewsDigit(trade.receivedB));
}

HistoryCard HistoryCardTarget(const QString& name, const QString& status)
{
    // This comes first because an undrafted pick has no player to look up; its status would
    // otherwise be searched as a name and reported as retired.
    if (status == QStringLiteral("Non-repêché"))
        return {{}, {QStringLiteral("Ce joueur n'a pas été encore repêché."), QStringLiteral("Erreur Carte")}};
    // A drafted pick opens the card of the player named in its status, any other item that of its
    // own name.
    const QString nom = name.startsWith(QLatin1String("Choix")) ? status : name;
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        return {{}, {QStringLiteral("Ce joueur a pris sa retraite."), QStringLiteral("Erreur Carte")}};
    return {nom, {}};
}

/*
 * Reads the lifetime record between two clubs and supplies the figures compared beside it.
 * ReadMatchup finds the opponent's column and the user's row in tblMatchup, ParseMatchupCell turns
 * the cell into a MatchupRecord, and MatchupRecordText words it. A missing or malformed cell
 * travels on as a record with readable set to false, which the text turns into a notice.
 * CompareRanks and NextOpponents stand apart from that path and work on ranks and on the schedule.
 */
#include "cards/HeadToHead.h"

#include "data/LeagueQuery.h"
#include "data/LeagueSchema.h"
#include "platform/EngineOrder.h"
#include "platform/Recordset.h"

namespace {

// Accepts the digits 0 to 9 only, so a sign or a decimal point is refused. The ok flag catches
// numbers too large for an int; out is written only on success.
bool parseWhole(const QString& text, int& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return false;
    out = v;
    return true;
}

}  // namespace

MatchupRecord ParseMatchupCell(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return {};
    // The cell 3,1,12,8, splits into five parts, the last one empty and dropped. A real fifth
    // value stays and fails the count below, while 3,1,12, has four parts but fails on the empty
    // one.
    QStringList parts = text.split(QLatin1Char(','));
    // Every number is followed by a comma: the text after the last one is empty.
    if (parts.size() == 5 && parts.last().trimmed().isEmpty())
        parts.removeLast();
    MatchupRecord bad;
    bad.readable = false;
    if (parts.size() != 4)
        return bad;
    int v[4];
    for (int i = 0; i < 4; ++i)
        if (!parseWhole(parts[i], v[i]))
            return bad;
    return {v[0], v[1], v[2], v[3], true};
}

QString MatchupRecordText(const MatchupRecord& r)
{
    if (!r.readable)
        return QStringLiteral("Fiche non disponible.");
    return QString::number(r.wins) + QStringLiteral(" victoires, ") + QString::number(r.losses)
           + QStringLiteral(" défaites, ") + QString::number(r.goalsFor) + QStringLiteral(" BP, ")
           + QString::number(r.goalsAgainst) + QStringLiteral(" BC.");
}

QString MatchupTitle(const QString& opponent)
{
    return QStringLiteral("Fiche à vie contre ") + opponent + QStringLiteral(" :");
}

MatchupRecord ReadMatchup(const QString& userTeam, const QString& opponent)
{
    MatchupRecord unreadable;
    unreadable.readable = false;
    const auto db = LeagueConnection();
    const QString column = TeamColumnName(opponent);
    // A column name cannot be bound as a parameter, so the SQL text takes only a name that the
    // table itself reports. Team is ruled out because it holds the row's key, not a record.
    QString real;
    // Named as the engine names a column: A to Z without case, every other letter as it is.
    for (const QString& c : db->Columns(QStringLiteral("tblMatchup")))
        if (EngineSameKey(c, column) && !EngineSameKey(c, QStringLiteral("Team")))
            real = c;
    if (real.isEmpty())
        return unreadable;
    QString quoted = real;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString sql = QStringLiteral("Select \"") + quoted + QStringLiteral("\" As Cell From tblMatchup Where Team = ?");
    Recordset rs = db->Query(sql, {TeamColumnName(userTeam)});
    // A file that names the row by the club's key as it stands ('St.Louis') is read all the same.
    if (rs.RecordCount() == 0 && TeamColumnName(userTeam) != userTeam)
        rs = db->Query(sql, {userTeam});
    if (rs.RecordCount() == 0)
        return unreadable;
    return ParseMatchupCell(rs["Cell"].toString());
}

MarkerSide CompareRanks(int userRank, int opponentRank)
{
    // A gap of three places decides: ranks 4 and 7 give -3 and UserOnly, ranks 4 and 6 give -2 and
    // both markers.
    const int d = userRank - opponentRank;
    if (d <= -3)
        return MarkerSide::UserOnly;
    if (d >= 3)
        return MarkerSide::OpponentOnly;
    return MarkerSide::Both;
}

const QStringList& MatchupRankFields()
{
    static const QStringList fields{QStringLiteral("OffenseRank"), QStringLiteral("DefenseRank"),
                                    QStringLiteral("RoughnessRank"), QStringLiteral("GoaliesRank"),
                                    QStringLiteral("SpiritRank")};
    return fields;
}

QStringList NextOpponents(const QString& userTeam, int limit)
{
    // Ordered by game number, so that "next" means the schedule's next games.
    Recordset walk = LeagueConnection()->Query(
        QStringLiteral("Select Home, Away From tblSchedule Where (Home = ? Or Away = ?) And Done = 0 "
                       "And Home <> 'CampdesRecrues1' And Home <> 'CampdesRecrues2' Order By NoAuto Limit ?"),
        {userTeam, userTeam, limit});
    QStringList opponents;
    for (int i = 0; i < walk.RecordCount(); ++i, walk.MoveNext()) {
        const QString home = walk["Home"].toString();
        // The query matches the user's club on either side, so the opponent is whichever side is
        // not his.
        opponents << (EngineSameKey(home, userTeam) ? walk["Away"].toString() : home);
    }
    return opponents;
}

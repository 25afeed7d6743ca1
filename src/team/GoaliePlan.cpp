/*
 * Keeps the club's goalie order and its goalie choices for coming games in the league database.
 * Reading and writing the plan go through the same query, so the n-th caption written lands on the
 * n-th game read, as long as the unplayed games stay the same. Bench order and plan are stored
 * apart: changing who dresses leaves plan entries naming the old goalie until ResetStaleGoaliePlan
 * clears them. The remaining functions turn values into French display text and write nothing.
 */
#include "team/GoaliePlan.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/Formats.h"
#include "desk/ActionsFile.h"

#include <cmath>

namespace {

constexpr int kLastWeekOfResets = 90;
// Week 91 still shows the season's fields although plan resets stopped after week 90, so the two
// limits are not interchangeable.
constexpr int kLastWeekOfSeasonStats = 91;

Recordset planWindowQuery()
{
    return LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblSchedule WHERE (Home = ? OR Away = ?) AND Done = 0 ORDER BY NoAuto"),
        {Run.UserTeam, Run.UserTeam});
}

}  // namespace

// Counts through the healthy goalies in order, so ties and gaps vanish: places 2, 2 and 5 become
// 1, 2 and 3, equal places being settled by rowid. An injured goalie's place is not reserved, so a
// healthy one may end with the same number.
void RenumberGoalieBench()
{
    auto db = LeagueConnection();
    Recordset rs = db->Query(
        QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND Injury = 0 ORDER BY BenchPos, rowid"),
        {Run.UserTeam});
    LeagueTransaction tx;
    int i = 1;
    for (; rs.HasCurrent(); rs.MoveNext(), ++i) {
        if (rs["BenchPos"].isNull() || rs["BenchPos"].toInt() != i) {
            rs.Edit();
            rs.Set(QStringLiteral("BenchPos"), i);
            rs.Update();
        }
    }
    tx.Commit();
}

// The order is by rowid, not by BenchPos, so names[0] may be the backup; injured goalies count
// too.
std::array<QString, 2> DressedGoalies()
{
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? AND BenchPos < 3 ORDER BY rowid"), {Run.UserTeam});
    std::array<QString, 2> names;
    for (int i = 0; i < 2 && rs.HasCurrent(); ++i, rs.MoveNext())
        names[i] = rs["Nom"].toString();
    return names;
}

int ResetStaleGoaliePlan()
{
    if (Run.CurrentRound > kLastWeekOfResets)
        return 0;
    const auto dressed = DressedGoalies();
    return ResetStaleGoaliePlan(Run.UserTeam, dressed[0], dressed[1]);
}

std::vector<GoaliePlanGame> GoaliePlanWindow()
{
    Recordset rs = planWindowQuery();
    std::vector<GoaliePlanGame> games;
    for (; rs.HasCurrent() && static_cast<int>(games.size()) < kGoaliePlanWindow; rs.MoveNext()) {
        GoaliePlanGame g;
        g.noAuto = rs["NoAuto"].toInt();
        g.atHome = EngineSameKey(rs["Home"].toString(), Run.UserTeam);
        g.opponent = rs[g.atHome ? "Away" : "Home"].toString();
        g.goalie = rs[g.atHome ? "GoalieHome" : "GoalieAway"].toString();
        games.push_back(g);
    }
    return games;
}

// Neither plan column appears in the query's filter or sort, so a row written here keeps its place
// in the window.
void WriteGoaliePlan(const QStringList& captions)
{
    Recordset rs = planWindowQuery();
    LeagueTransaction tx;
    for (int k = 0; k < kGoaliePlanWindow && k < captions.size() && rs.HasCurrent(); ++k, rs.MoveNext()) {
        const bool atHome = EngineSameKey(rs["Home"].toString(), Run.UserTeam);
        const QString& caption = captions[k];
        rs.Edit();
        rs.Set(atHome ? QStringLiteral("GoalieHome") : QStringLiteral("GoalieAway"),
               caption == kGoalieEmptySlot ? kGoalieCoachChoice : caption);
        rs.Update();
    }
    tx.Commit();
}

// The new places are fixed numbers, not the old values exchanged: goalies at 1 and 4 end at 2 and
// 1.
bool SwapStarterAndBackup()
{
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos, rowid"), {Run.UserTeam});
    if (rs.RecordCount() < 2)
        return false;
    LeagueTransaction tx;
    rs.MoveFirst();
    rs.Edit();
    rs.Set(QStringLiteral("BenchPos"), 2);
    rs.Update();
    rs.MoveNext();
    rs.Edit();
    rs.Set(QStringLiteral("BenchPos"), 1);
    rs.Update();
    tx.Commit();
    return true;
}

QString GoalieNumberText(const Value& value)
{
    if (value.type() != Value::Type::Real)
        return value.toString();
    const double d = value.toDouble();
    // A whole number loses its decimals, 12.0 giving "12", while 2.5 falls through to "2,5". The
    // 1e15 bound keeps the cast within qint64.
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QStringList GoalieStatsRow(const Recordset& goalie, int currentRound)
{
    // The prefix picks the column set: "Match" becomes CurMatch up to week 91 and PlayOffsMatch
    // from week 92.
    const QString p = currentRound > kLastWeekOfSeasonStats ? QStringLiteral("PlayOffs") : QStringLiteral("Cur");
    auto num = [&](const char* field) { return GoalieNumberText(goalie[p + QLatin1String(field)]); };
    return {goalie["Nom"].toString(),
            num("Match"),
            num("Minutes"),
            num("V"),
            num("D"),
            num("DP"),
            num("DF"),
            FormatNumber(goalie[p + QStringLiteral("MBA")].toDouble(), QStringLiteral("0.00")),
            SavePercentText(goalie[p + QStringLiteral("PCT")].toDouble()),
            num("BL"),
            num("Tirs")};
}

QString OpponentRankText(int rankConf)
{
    if (rankConf == 1)
        return QStringLiteral("1er");
    if (rankConf == 2)
        return QStringLiteral("2ème");
    return QString::number(rankConf) + QStringLiteral("e");
}

QString OpponentToolTip(const QString& club)
{
    Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {club});
    if (!rs.HasCurrent())
        return QString();
    return QStringLiteral("Classement : ") + rs["V"].toString() + QStringLiteral("-") + rs["D"].toString()
           + QStringLiteral("-") + rs["DF"].toString() + QStringLiteral("-") + rs["DP"].toString() + QStringLiteral(", ")
           + rs["Points"].toString() + QStringLiteral(" PTS, Conférence : ") + OpponentRankText(rs["RankConf"].toInt());
}

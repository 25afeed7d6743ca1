/*
 * Handles the border between a club and its farm team: the farm's statistics, the call-up order,
 * and the exchange of a farm player for a club player. One number in a player's row places him,
 * LineNormal for a skater and BenchPos for a goalie; from a fixed value upward it means the farm
 * and also gives his turn in the call-up order. The order list and MoveInCallUpOrder() use the
 * same query, so a list index points to the same player in both. Moving a player one step counts
 * on consecutive numbers, which RenumberFarmOrder() works out.
 */
#include "team/FarmMoves.h"

#include "data/LeagueQuery.h"
#include "platform/Dialogs.h"
#include "platform/EngineOrder.h"
#include "platform/Formats.h"

#include <vector>

namespace {

// The column that places a player of each kind, and where the farm begins.
struct KindInfo {
    const char* table;
    const char* place;
    // The lowest number that means the farm: a skater at 22 is with the club, one at 23 is on the
    // farm.
    int firstFarmPlace;
};

KindInfo info(PlayerKind kind)
{
    // The statistics and club lists below write the same limits into their SQL (> 22 and < 23, > 2
    // and < 3), so a change here has to be made there too.
    return kind == PlayerKind::Skater ? KindInfo{"tblJoueurs", "LineNormal", 23} : KindInfo{"tblGardiens", "BenchPos", 3};
}

// The healthy farm players not on waivers, in call-up order.
Recordset farmInOrder(const QString& team, PlayerKind kind)
{
    const KindInfo k = info(kind);
    // Table and column names cannot be bound as parameters, so arg() inserts them from the fixed
    // texts of KindInfo; the team and the limit are bound.
    return LeagueConnection()->Query(QStringLiteral("SELECT * FROM %1 WHERE Equipe = ? AND %2 > ? AND Ballot = 0 "
                                                    "AND Injury = 0 ORDER BY %2")
                                         .arg(QLatin1String(k.table), QLatin1String(k.place)),
                                     {team, k.firstFarmPlace - 1});
}

void addToPlace(Recordset& rs, const char* place, int delta)
{
    rs.Edit();
    rs.Set(QLatin1String(place), rs[QLatin1String(place)].toInt() + delta);
    rs.Update();
}

QString tabbed(const QStringList& columns) { return columns.join(QLatin1Char('\t')); }

}  // namespace

// The text goes straight behind ORDER BY. For the scoring columns an equal total puts the player
// with fewer games first: 20 goals in 40 games come ahead of 20 in 60. Points compare goals before
// games.
QString FarmSkaterOrderBy(FarmSkaterSort sort)
{
    switch (sort) {
    case FarmSkaterSort::Nom: return QStringLiteral("Nom");
    case FarmSkaterSort::Team: return QStringLiteral("Equipe, Nom");
    case FarmSkaterSort::Position: return QStringLiteral("Position, Nom");
    case FarmSkaterSort::Games: return QStringLiteral("MinMatch DESC, MinButs DESC");
    case FarmSkaterSort::Goals: return QStringLiteral("MinButs DESC, MinMatch");
    case FarmSkaterSort::Assists: return QStringLiteral("MinPasses DESC, MinMatch");
    case FarmSkaterSort::Points: return QStringLiteral("MinPoints DESC, MinButs DESC, MinMatch");
    case FarmSkaterSort::PlusMinus: return QStringLiteral("MinPlusMinus DESC, MinMatch");
    case FarmSkaterSort::Pim: return QStringLiteral("MinPIM DESC, MinMatch");
    case FarmSkaterSort::PowerPlay: return QStringLiteral("MinBAN DESC, MinMatch");
    case FarmSkaterSort::ShortHanded: return QStringLiteral("MinBDN DESC, MinMatch");
    case FarmSkaterSort::ShootOut: return QStringLiteral("MinBF DESC, MinMatch");
    case FarmSkaterSort::GameWinning: return QStringLiteral("MinBG DESC, MinMatch");
    case FarmSkaterSort::Shots: return QStringLiteral("MinShots DESC, MinMatch");
    }
    // Reached for a value outside the enumerators. Without a default in the switch, compilers can
    // warn when a new enumerator has no case.
    return QStringLiteral("Nom");
}

QString FarmGoalieOrderBy(FarmGoalieSort sort)
{
    switch (sort) {
    case FarmGoalieSort::Nom: return QStringLiteral("Nom");
    case FarmGoalieSort::Team: return QStringLiteral("Equipe, Nom");
    case FarmGoalieSort::Games: return QStringLiteral("MinMatch DESC");
    case FarmGoalieSort::Minutes: return QStringLiteral("MinMinutes DESC");
    // Ascending, unlike the other figures, because a lower goals-against average is the better
    // one.
    case FarmGoalieSort::Average: return QStringLiteral("MinMBA");
    case FarmGoalieSort::GoalsAgainst: return QStringLiteral("MinBC DESC");
    case FarmGoalieSort::Wins: return QStringLiteral("MinV DESC");
    case FarmGoalieSort::Losses: return QStringLiteral("MinD DESC");
    case FarmGoalieSort::LossesDF: return QStringLiteral("MinDF DESC");
    case FarmGoalieSort::LossesDP: return QStringLiteral("MinDP DESC");
    case FarmGoalieSort::SavePct: return QStringLiteral("MinPCT DESC");
    case FarmGoalieSort::Shutouts: return QStringLiteral("MinBL DESC");
    case FarmGoalieSort::Shots: return QStringLiteral("MinTirs DESC");
    }
    return QStringLiteral("Nom");
}

QString FarmTeamName(const QString& team)
{
    // The name comes from the Ligue of the club's first staff row outside "DUV", so it follows the
    // coaches' data and not the table in FarmCityOf().
    return LeagueConnection()
        ->Scalar(QStringLiteral("SELECT Ligue FROM tblCoach WHERE Equipe = ? AND Ligue <> 'DUV' ORDER BY rowid LIMIT 1"),
                 {team})
        .toString();
}

void RenumberFarmOrder(const QString& team)
{
    LeagueTransaction transaction;
    for (PlayerKind kind : {PlayerKind::Skater, PlayerKind::Goalie}) {
        const KindInfo k = info(kind);
        Recordset rs = farmInOrder(team, kind);
        int n = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Injured players and those on waivers are not in this result, so they take no number
            // in the count.
            ++n;
            // A player already at his place is not written again.
            const Value place = rs[QString::fromLatin1(k.place)];
            // The target is the farm's first place plus the players before him: the third skater's
            // is 22 + 3 = 25, the first goalie's 2 + 1 = 3. A place held in a type other than Int
            // does not match, even with an equal number.
            if (place.type() == Value::Type::Int && place.toLongLong() == k.firstFarmPlace - 1 + n)
                continue;
            rs.Edit();
            rs.Set(QLatin1String(k.place), k.firstFarmPlace - 1 + n);
            rs.Update();
        }
    }
}

QStringList FarmSkaterStatLines(const QString& team, FarmSkaterSort sort)
{
    const QString farm = FarmTeamName(team);
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 22 AND Ballot = 0 AND Injury = 0 "
                       "ORDER BY ")
            + FarmSkaterOrderBy(sort),
        {team});
    QStringList lines;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList columns{rs["Nom"].toString(), farm, rs["Position"].toString()};
        // Eleven figures after the three texts make fourteen columns, in the order of the cases in
        // FarmSkaterOrderBy().
        for (const char* field : {"MinMatch", "MinButs", "MinPasses", "MinPoints", "MinPlusMinus", "MinPim", "MinBAN",
                                  "MinBDN", "MinBF", "MinBG", "MinShots"})
            columns << rs[QLatin1String(field)].toString();
        lines << tabbed(columns);
    }
    return lines;
}

QStringList FarmGoalieStatLines(const QString& team, FarmGoalieSort sort)
{
    const QString farm = FarmTeamName(team);
    Recordset rs = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? AND BenchPos > 2 AND Ballot = 0 AND Injury = 0 "
                       "ORDER BY ")
            + FarmGoalieOrderBy(sort),
        {team});
    QStringList lines;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The position is a fixed "G", which is why FarmGoalieOrderBy() has no case for that
        // column. The other columns follow the order of its cases.
        lines << tabbed({rs["Nom"].toString(), farm, QStringLiteral("G"), rs["MinMatch"].toString(),
                         rs["MinMinutes"].toString(), FormatNumber(rs["MinMBA"].toDouble(), QStringLiteral("0.00")),
                         rs["MinBC"].toString(), rs["MinV"].toString(), rs["MinD"].toString(), rs["MinDF"].toString(),
                         rs["MinDP"].toString(),
                         SavePercentText(rs["MinPCT"].toDouble()),
                         rs["MinBL"].toString(), rs["MinTirs"].toString()});
    }
    return lines;
}

QStringList CallUpOrderLines(const QString& team, PlayerKind kind)
{
    // MoveInCallUpOrder() takes an index into these lines, so both must keep using farmInOrder().
    Recordset rs = farmInOrder(team, kind);
    QStringList lines;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString position = kind == PlayerKind::Skater ? rs["Position"].toString() : QStringLiteral("G");
        lines << rs["Nom"].toString() + QStringLiteral(" (") + position + QStringLiteral(")");
    }
    return lines;
}

int MoveInCallUpOrder(const QString& team, PlayerKind kind, int selected, int direction)
{
    // A negative index means no selection. The direction is -1 towards the top of the list or 1
    // towards the bottom.
    if (selected < 0 || (direction != -1 && direction != 1))
        return -1;
    LeagueTransaction transaction;
    Recordset rs = farmInOrder(team, kind);
    const int other = selected + direction;
    // The first player cannot go up nor the last one down; -1 tells the caller that nothing moved.
    if (selected >= rs.RecordCount() || other < 0 || other >= rs.RecordCount())
        return -1;
    const char* place = info(kind).place;
    // The upper of the two goes one number down the order, the lower one number up.
    const int upper = std::min(selected, other);
    rs.MoveFirst();
    rs.Move(upper);
    // This changes the order when the two numbers are consecutive: 24 and 25 give 25 and 24. With
    // a gap, 24 and 27 give 25 and 26, and the order stays as it was.
    addToPlace(rs, place, +1);
    rs.MoveNext();
    addToPlace(rs, place, -1);
    // The moved player's new index, for the list to select.
    return other;
}

QStringList ClubPlayerLines(const QString& team, PlayerKind kind)
{
    const bool skater = kind == PlayerKind::Skater;
    // Injury and Ballot are not tested here, unlike in the farm lists, so hurt players and those
    // on waivers appear too.
    Recordset rs = LeagueConnection()->Query(
        skater ? QStringLiteral("SELECT Nom, Position FROM tblJoueurs WHERE Equipe = ? AND LineNormal < 23 ORDER BY Nom")
               : QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? AND BenchPos < 3 ORDER BY Nom"),
        {team});
    QStringList lines;
    for (; !rs.IsEOF(); rs.MoveNext())
        lines << rs["Nom"].toString() + QStringLiteral(" (") + (skater ? rs["Position"].toString() : QStringLiteral("G"))
                     + QStringLiteral(")");
    return lines;
}

QString NameBefore(const QString& line, QChar separator)
{
    // The text before the first separator is returned untrimmed: a tab cuts a statistics line to
    // the name, while "(" on a "Nom (C)" line leaves the blank before it. A line without the
    // separator comes back whole.
    const int at = line.indexOf(separator);
    return at < 0 ? line : line.left(at);
}

bool CallUpGoesThroughWaivers(PlayerKind kind, const QString& clubName)
{
    // The limit is strict: 3 years of experience pass without waivers, 4 do not. The player is
    // found by name alone, with no test of his club.
    return LeagueConnection()
               ->Scalar(QStringLiteral("SELECT Experience FROM %1 WHERE Nom = ?").arg(QLatin1String(info(kind).table)),
                        {clubName})
               .toInt()
           > 3;
}

CallUpResult CallUpWith(const QString& team, PlayerKind kind, const QString& farmName, const QString& clubName,
                        const std::function<bool()>& putOnWaivers)
{
    const KindInfo k = info(kind);
    const QString table = QLatin1String(k.table);
    const QString place = QLatin1String(k.place);
    auto db = LeagueConnection();
    auto rowOf = [&](const QString& nom) {
        return db->Query(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(table), {nom});
    };
    // Both must still be where the dialog found them: the farm player on the farm, the other on
    // the club, both of this club.
    auto inPlace = [&](const QString& nom, bool onFarm) {
        Recordset rs = rowOf(nom);
        if (rs.RecordCount() == 0 || !EngineSameKey(rs["Equipe"].toString(), team))
            return false;
        // One comparison serves both cases: a skater at 25 gives true and fits onFarm = true, one
        // at 7 gives false and fits onFarm = false.
        return (rs[place].toInt() >= k.firstFarmPlace) == onFarm;
    };
    // Tested ahead of the waiver question, so the user is not asked about an exchange that can no
    // longer take place.
    if (!inPlace(farmName, true) || !inPlace(clubName, false))
        return CallUpResult::NotAvailable;

    const bool throughWaivers = CallUpGoesThroughWaivers(kind, clubName);
    if (throughWaivers) {
        // Called just when waivers apply, so the callback must be set whenever the club player has
        // more than 3 years of experience.
        if (!putOnWaivers())
            return CallUpResult::Declined;
        const int available = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Equipe = ? AND Ballot = 0").arg(table),
                                         {team})
                                  .toInt();
        // The count covers club and farm and still includes the player about to go on waivers: 28
        // skaters pass and leave 27, while 27 are refused. For goalies the least is 5.
        if (available < (kind == PlayerKind::Skater ? 28 : 5))
            return CallUpResult::NotEnoughPlayers;
    }

    LeagueTransaction transaction;
    Recordset down = rowOf(clubName);
    Recordset up = rowOf(farmName);
    // With Ballot set, the player sent down is left out of farmInOrder() even though he receives a
    // farm number below.
    if (throughWaivers) {
        down.Edit();
        down.Set(QStringLiteral("Ballot"), true);
        down.Update();
    }
    if (kind == PlayerKind::Skater) {
        static const char* const lineFields[] = {"LineNormal", "LinePP", "LineSH", "LineF"};
        std::vector<Value> kept;
        for (const char* f : lineFields)
            kept.push_back(down[QLatin1String(f)]);
        // Copied before the farm player's row is edited, since his LineNormal is overwritten with
        // the club player's place.
        const Value farmPlace = up["LineNormal"];
        up.Edit();
        // He takes over all four line places. If the club player had LineNormal 7 and LinePP 2,
        // the farm player gets 7 and 2.
        for (int i = 0; i < 4; ++i)
            up.Set(QLatin1String(lineFields[i]), kept[i]);
        up.Update();
        down.Edit();
        down.Set(QStringLiteral("LineNormal"), farmPlace);
        // The loop starts at 1 because LineNormal has just received the farm place; the other
        // three become 0, as a farm player holds no place on those lines.
        for (int i = 1; i < 4; ++i)
            down.Set(QLatin1String(lineFields[i]), 0);
        down.Update();
    } else {
        // A goalie has one place column, so the two BenchPos values are exchanged, for example 2
        // and 3. Both are read before either row is edited.
        const Value clubPlace = down["BenchPos"];
        const Value farmPlace = up["BenchPos"];
        up.Edit();
        up.Set(QStringLiteral("BenchPos"), clubPlace);
        up.Update();
        down.Edit();
        down.Set(QStringLiteral("BenchPos"), farmPlace);
        down.Update();
        // The goalie sent down can no longer be named for a game; the coach chooses instead.
        db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieHome = 'NA' WHERE GoalieHome = ?"), {clubName});
        db->Exec(QStringLiteral("UPDATE tblSchedule SET GoalieAway = 'NA' WHERE GoalieAway = ?"), {clubName});
    }
    return CallUpResult::Done;
}

CallUpResult CallUpPlayer(const QString& team, PlayerKind kind, const QString& farmName, const QString& clubName)
{
    // CallUpWith() holds the rules and this wrapper supplies the dialog: an answer other than Yes
    // makes the callback false and ends in Declined.
    const CallUpResult result = CallUpWith(team, kind, farmName, clubName, [&] {
        return MsgBox(QStringLiteral("Étant donné que ") + clubName
                          + QStringLiteral(" compte plus de 3 années d'expérience dans la DUV, vous devrez le soumettre au "
                                           "ballottage. Voulez-vous continuer ?"),
                      MsgButtons::YesNo, QStringLiteral("Confirmation ballottage"))
               == MsgAnswer::Yes;
    });
    // Just this refusal gets a message here; NotAvailable, Declined and Done go back to the caller
    // without one.
    if (result == CallUpResult::NotEnoughPlayers)
        MsgBox(kind == PlayerKind::Skater
                   ? QStringLiteral("Vous ne disposez pas de suffisament de joueurs dans votre organisation pour en "
                                    "soumettre un au ballottage.")
                   : QStringLiteral("Vous ne disposez pas de suffisament de gardiens dans votre organisation pour en "
                                    "soumettre un au ballottage."),
               MsgButtons::OK, QStringLiteral("Erreur Ballottage"));
    return result;
}

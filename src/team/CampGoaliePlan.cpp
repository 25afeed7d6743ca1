/*
 * Keeps the goalie plan for the user club's training-camp games: who starts, who relieves him and
 * when. The plan's readers and writers begin from the same ordered query, so a game number is a
 * row's position in NoAuto order, not a stored value. A fresh plan takes opponents from the
 * schedule and the two best healthy goalies, a repair replaces pairs that no longer hold, and the
 * setters change one field of one game. Run.UserTeam is read at each call, so it must be set
 * first.
 */
#include "team/CampGoaliePlan.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"

namespace {

const QString kNever = QStringLiteral("Jamais");

Recordset query(const QString& sql, const Params& params = {}) { return LeagueConnection()->Query(sql, params); }

Recordset campRows()
{
    return query(QStringLiteral("SELECT * FROM tblScheduleGoalieCamp WHERE Equipe = ? ORDER BY NoAuto"), {Run.UserTeam});
}

// The club's camp row j (1-based), or a result without a current row.
Recordset campRow(int game)
{
    Recordset rs = campRows();
    // Checked before Move(): a club with three rows has no game 4, and the empty result makes the
    // caller's HasCurrent() test fail.
    if (game < 1 || game > kCampGoalieGames || rs.RecordCount() < game)
        return Recordset();
    rs.Move(game - 1);
    return rs;
}

bool isHealthyClubGoalie(const QString& nom)
{
    return LeagueConnection()
               ->Scalar(QStringLiteral("SELECT count(*) FROM tblGardiens WHERE Nom = ? AND Injury = 0 AND Equipe = ?"),
                        {nom, Run.UserTeam})
               .toInt()
           > 0;
}

// The club's two healthy goalies of highest Potentiel (an empty text for a missing one).
std::pair<QString, QString> bestHealthyGoalies()
{
    // rowid settles equal Potentiel, so the same pair comes back while the data is unchanged;
    // RepairCampGoaliePlan() compares rows with it.
    Recordset rs = query(
        QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? AND Injury = 0 ORDER BY Potentiel DESC, rowid"),
        {Run.UserTeam});
    QString first, second;
    if (rs.HasCurrent()) {
        first = rs["Nom"].toString();
        rs.MoveNext();
        if (rs.HasCurrent())
            second = rs["Nom"].toString();
    }
    return {first, second};
}

void writeRow(Recordset& rs, const QString& g1, const QString& g2, const QString& substitution)
{
    rs.Edit();
    rs.Set(QStringLiteral("Gardien1"), g1);
    rs.Set(QStringLiteral("Gardien2"), g2);
    rs.Set(QStringLiteral("Substitution"), substitution);
    rs.Update();
}

}  // namespace

const QStringList& CampSubstitutions()
{
    static const QStringList list{kNever, QStringLiteral("Après la 1ère période"), QStringLiteral("Après la 2ème période")};
    return list;
}

std::vector<CampGoalieGame> CampGoaliePlan()
{
    std::vector<CampGoalieGame> games;
    Recordset rs = campRows();
    for (; rs.HasCurrent() && static_cast<int>(games.size()) < kCampGoalieGames; rs.MoveNext())
        games.push_back({rs["NoAuto"].toInt(), rs["VS"].toString(), rs["Gardien1"].toString(), rs["Gardien2"].toString(),
                         rs["Substitution"].toString()});
    return games;
}

QStringList HealthyGoalieNames()
{
    Recordset rs = query(QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? AND Injury = 0 ORDER BY Nom, rowid"),
                         {Run.UserTeam});
    QStringList names;
    for (; rs.HasCurrent(); rs.MoveNext())
        names << rs["Nom"].toString();
    return names;
}

int RepairCampGoaliePlan()
{
    Recordset rs = campRows();
    // Fetched once ahead of the loop: the repair writes plan rows, not goalies, so the best pair
    // stays the same throughout.
    const auto best = bestHealthyGoalies();
    LeagueTransaction tx;
    int written = 0;
    for (int j = 1; j <= kCampGoalieGames && rs.HasCurrent(); ++j, rs.MoveNext()) {
        // Both names must hold. If just the relief goalie is hurt, the starter and the
        // substitution are replaced as well.
        if (isHealthyClubGoalie(rs["Gardien1"].toString()) && isHealthyClubGoalie(rs["Gardien2"].toString()))
            continue;
        // With one healthy goalie the second name is empty and fails the check above at each later
        // call. This comparison keeps such a row from being written and counted again.
        if (rs["Gardien1"].toString() == best.first && rs["Gardien2"].toString() == best.second
            && rs["Substitution"].toString() == kNever)
            continue;  // already as good as the club can make it
        writeRow(rs, best.first, best.second, kNever);
        ++written;
    }
    tx.Commit();
    return written;
}

int CampGamesLeft()
{
    return LeagueConnection()
        ->Scalar(QStringLiteral("SELECT count(*) FROM tblSchedule WHERE Round > 2 AND Camp = 1 AND (Home = ? OR Away = ?) "
                                "AND Done = 0"),
                 {Run.UserTeam, Run.UserTeam})
        .toInt();
}

// With 3 games left, column 1 needs 4 and is locked, while columns 2 to 4 need 3, 2 and 1 and stay
// open. With 0 left, or more than 4, all four are locked.
bool CampColumnEnabled(int column, int gamesLeft) { return gamesLeft >= 5 - column && gamesLeft <= kCampGoalieGames; }

bool SetCampGoalie(int game, bool second, const QString& goalie, const QString& otherGoalie, QString* stored)
{
    Recordset rs = campRow(game);
    const QString field = second ? QStringLiteral("Gardien2") : QStringLiteral("Gardien1");
    if (!rs.HasCurrent()) {
        if (stored)
            stored->clear();
        return false;
    }
    // The other goalie comes from the caller and is not read from the row, so the caller must pass
    // the name its other list currently holds.
    if (goalie == otherGoalie) {
        if (stored)
            *stored = rs[field].toString();
        return false;
    }
    rs.Edit();
    rs.Set(field, goalie);
    rs.Update();
    if (stored)
        *stored = goalie;
    return true;
}

bool SetCampSubstitution(int game, const QString& substitution)
{
    Recordset rs = campRow(game);
    if (!rs.HasCurrent())
        return false;
    rs.Edit();
    rs.Set(QStringLiteral("Substitution"), substitution);
    rs.Update();
    return true;
}

void InitCampGoalieSchedule()
{
    Recordset camp = campRows();
    Recordset games = query(QStringLiteral("SELECT * FROM tblSchedule WHERE Camp = 1 AND NoAuto > 2 AND (Home = ? OR Away = ?) "
                                           "ORDER BY NoAuto"),
                            {Run.UserTeam, Run.UserTeam});
    const auto best = bestHealthyGoalies();
    LeagueTransaction tx;
    // Plan rows and scheduled games advance side by side, the first row taking the first game.
    for (int i = 1; i <= kCampGoalieGames && camp.HasCurrent(); ++i, camp.MoveNext()) {
        camp.Edit();
        // When the games run out before the plan rows, the remaining rows keep their VS but still
        // get the goalies and "Jamais".
        if (games.HasCurrent()) {
            // The opponent is the side that is not the user's club: Away for a home game,
            // otherwise Home.
            const bool atHome = EngineSameKey(games["Home"].toString(), Run.UserTeam);
            camp.Set(QStringLiteral("VS"), games[atHome ? "Away" : "Home"]);
            games.MoveNext();
        }
        camp.Set(QStringLiteral("Gardien1"), best.first);
        camp.Set(QStringLiteral("Gardien2"), best.second);
        camp.Set(QStringLiteral("Substitution"), kNever);
        camp.Update();
    }
    tx.Commit();
}

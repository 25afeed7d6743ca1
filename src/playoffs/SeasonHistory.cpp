/*
 * Keeps the yearly record of the user's club and turns playoff results into confidence.
 * AppendSeasonHistory gathers its values through a series of queries and then adds one row with a
 * first verdict; UpdateFaithAfterPlayoffs later reads the newest row and converts the start of its
 * verdict into a step, so it needs the final verdict to be there. The two coach passes walk a list
 * of clubs on the second query slot while the main slot looks up and edits each coach.
 */
#include "playoffs/SeasonHistory.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <algorithm>

namespace {

// The first row's name of a query on the main slot, or empty when it has none.
QString seasonHistoryFirstName(const QString& sql, const Params& params)
{
    // Each call replaces the rows of the main slot, so a caller must copy out what it still needs
    // first.
    OpenLeagueQuery(sql, params);
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return QString();
    rs.MoveFirst();
    return rs["Nom"].toString();
}

// Keeps a confidence between 1 and 100: 20 - 30 becomes 1, and 95 + 10 becomes 100.
int seasonHistoryClamp(int value) { return std::clamp(value, 1, 100); }

}  // namespace

void AppendSeasonHistory()
{
    const QString team = Run.UserTeam;
    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {team});
    // Copied into locals because the next query reuses the slot; both stay 0 when the club has no
    // row.
    int rankConf = 0;
    int points = 0;
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        rankConf = Run.MainRecordset["RankConf"].toInt();
        points = Run.MainRecordset["Points"].toInt();
    }
    // The best is simply the first row by falling CurStar. Equal ratings have no second sort key,
    // so which of them comes first is up to the database.
    const QString bestScorer =
        seasonHistoryFirstName(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By CurStar Desc"), {team});
    const QString bestGoalie =
        seasonHistoryFirstName(QStringLiteral("Select * From tblGardiens Where Equipe = ? Order By CurStar Desc"), {team});
    const QString bestDefense = seasonHistoryFirstName(
        QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Position = 'D' Order By CurStar Desc"), {team});

    QString bestRookie = QStringLiteral("Aucun");
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Experience = 0 Order By CurStar Desc"),
                    {team});
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        bestRookie = Run.MainRecordset["Nom"].toString();
        // Saved before the goalie query below replaces the skater's row.
        const float skaterStar = Run.MainRecordset["CurStar"].toFloat();
        OpenLeagueQuery(
            QStringLiteral("Select * From tblGardiens Where Equipe = ? And Experience = 0 Order By CurStar Desc"), {team});
        if (Run.MainRecordset.RecordCount() > 0) {
            Run.MainRecordset.MoveFirst();
            // Only a better goalie takes the place: on equal ratings the skater keeps it.
            if (Run.MainRecordset["CurStar"].toFloat() > skaterStar)
                bestRookie = Run.MainRecordset["Nom"].toString();
        }
    }
    const QString coach = seasonHistoryFirstName(
        QStringLiteral("Select * From tblCoach Where Equipe = ? And Fonction = 'Coach' And Ligue = 'DUV'"), {team});

    OpenLeagueQuery(QStringLiteral("tblDGHistory"));
    Recordset& rs = Run.MainRecordset;
    // Checked before AddNew so that a table that cannot be written stops the method with the
    // database's message.
    if (!rs.IsUpdatable())
        throw DbError(QStringLiteral("Historique du DG inaccessible : %1").arg(rs.Error()));
    rs.AddNew();
    rs.Set(QStringLiteral("Year"), Run.SeasonYear);
    rs.Set(QStringLiteral("PTS"), points);
    rs.Set(QStringLiteral("RankConf"), rankConf);
    // Ranks 1 to 8 start as Unknown and get their real verdict during the playoffs. Rank 9 and
    // below get Missed at once, and its first letters lead to the -30 step in
    // UpdateFaithAfterPlayoffs.
    rs.Set(QStringLiteral("PlayOffHistory"), rankConf < 9 ? PlayoffHistoryValues::Unknown : PlayoffHistoryValues::Missed);
    rs.Set(QStringLiteral("BestScorer"), bestScorer);
    rs.Set(QStringLiteral("BestGoalie"), bestGoalie);
    rs.Set(QStringLiteral("BestDefense"), bestDefense);
    rs.Set(QStringLiteral("BestRookie"), bestRookie);
    rs.Set(QStringLiteral("Coach"), coach);
    rs.Update();
}

void UpdateFaithAfterPlayoffs()
{
    // The falling NoAuto decides between rows of the same year, so the one with the highest number
    // counts.
    OpenLeagueQuery(QStringLiteral("Select * From tblDGHistory Order By Year Desc, NoAuto Desc"));
    if (Run.MainRecordset.RecordCount() == 0)
        return;
    Run.MainRecordset.MoveFirst();
    // Only three characters are compared, so the round and club details after them do not matter.
    // Rewording a verdict's beginning where it is written means changing the tests below too.
    const QString prefix = Run.MainRecordset["PlayOffHistory"].toString().left(3);

    // The step is worked out before the club query below replaces the history row. A prefix
    // outside the list, such as the "Inc" of an undecided season, leaves the confidence as it is.
    int step = 0;
    bool toFull = false;
    if (prefix == QLatin1String("Man"))
        step = -30;
    else if (prefix == QLatin1String("2e "))
        step = 10;
    else if (prefix == QLatin1String("Dem"))
        step = 15;
    else if (prefix == QLatin1String("Fin"))
        step = 25;
    else if (prefix == QLatin1String("Cou"))
        toFull = true;
    else
        return;

    OpenLeagueQuery(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {Run.UserTeam});
    Recordset& rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    rs.Edit();
    for (const char* field : {"FaithPrez", "FaithPopu", "FaithPlayer"}) {
        const QString name = QString::fromLatin1(field);
        // A Cup ignores the old value and sets 100. Otherwise the step is added and limited: with
        // 80, a missed playoff gives 50, and "Fin" gives 105, cut to 100.
        rs.Set(name, toFull ? 100 : seasonHistoryClamp(rs[name].toInt() + step));
    }
    rs.Update();
}

void PenalizeMissedPlayoffCoaches()
{
    // A pass stopped half-way and run again would penalise some coaches twice.
    LeagueTransaction transaction;
    for (const char* conference : {"East", "West"}) {
        // The clubs ranked 9 to 15, one after the other; the second slot keeps the list while the
        // main slot edits each coach.
        OpenLeagueQuery2(
            QStringLiteral("Select * From tblTeam Where Conference = ? And RankConf > 8 Order By RankConf, Equipe"),
            {QString::fromLatin1(conference)});
        Recordset& clubs = Run.SecondRecordset;
        if (clubs.RecordCount() == 0)
            continue;
        clubs.MoveFirst();
        // A continue still runs MoveNext, so a club without a coach does not hold up the list. The
        // count stops after seven clubs even if the query returns more.
        for (int i = 1; i <= 7 && !clubs.IsEOF(); ++i, clubs.MoveNext()) {
            OpenLeagueQuery(
                QStringLiteral("Select * From tblCoach Where Equipe = ? And Fonction = 'Coach' And Ligue = 'DUV'"),
                {clubs["Equipe"].toString()});
            Recordset& coach = Run.MainRecordset;
            if (coach.RecordCount() == 0)
                continue;
            coach.MoveFirst();
            coach.Edit();
            // A confidence of 60 becomes 35; 20 would become -5 and is held at 1.
            coach.Set(QStringLiteral("Faith"), std::max(coach["Faith"].toInt() - 25, 1));
            coach.Update();
        }
    }
}

void CountCoachPlayoffAppearances()
{
    LeagueTransaction transaction;
    // There is no conference filter, so the top eight of both conferences come in one list.
    OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where RankConf < 9"));
    Recordset& clubs = Run.SecondRecordset;
    if (clubs.RecordCount() == 0)
        return;
    clubs.MoveFirst();
    // The clubs stay on the second slot because the coach query in the loop replaces the main one
    // on every turn.
    for (int i = 0; i < clubs.RecordCount(); ++i, clubs.MoveNext()) {
        OpenLeagueQuery(QStringLiteral("Select * From tblCoach Where Equipe = ? And Rank = 1"), {clubs["Equipe"].toString()});
        Recordset& coach = Run.MainRecordset;
        if (coach.RecordCount() == 0)
            continue;
        coach.MoveFirst();
        coach.Edit();
        coach.Set(QStringLiteral("PlayOffApp"), coach["PlayOffApp"].toInt() + 1);
        coach.Update();
    }
}

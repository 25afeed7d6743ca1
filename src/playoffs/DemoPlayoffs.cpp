#include "playoffs/DemoPlayoffs.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "newspaper/NewsQueue.h"
#include "playoffs/PlayoffBracket.h"
#include "playoffs/PlayoffGameDay.h"
#include "playoffs/SeasonHistory.h"
#include "platform/LeagueDb.h"

#include <algorithm>
#include <random>

namespace {

// The caller's own league connection, if it has one open: a league file admits one connection.
std::shared_ptr<LeagueDb> demoPlayoffsCallerConnection()
{
    if (Run.DatabasePath.isEmpty())
        return nullptr;
    try {
        return LeagueConnection();
    } catch (const DbError&) {
        return nullptr;
    }
}

// Puts back the run state, the caller's connection and the hooks the demo replaces, however the
// play ends; the demo file's connection is let go.
struct DemoPlayoffsScope {
    RunState saved = Run;
    std::shared_ptr<LeagueDb> callerDb = demoPlayoffsCallerConnection();
    PlayoffHook screen = ChampionScreenHook();
    ~DemoPlayoffsScope()
    {
        ChampionScreenHook() = screen;
        CloseDatabases();
        Run = saved;
        if (callerDb)
            AdoptLeagueConnection(callerDb);
    }
};

// A playoff game has a winner: the better club by points is favoured a little, and a level
// score goes to overtime.
std::pair<int, int> demoPlayoffsScore(std::mt19937& rng, int homePoints, int awayPoints)
{
    std::uniform_int_distribution<int> goals(0, 5);
    int home = goals(rng);
    int away = goals(rng);
    if (home == away) {
        const double homeEdge = 0.55 + (homePoints - awayPoints) / 200.0;
        std::uniform_real_distribution<double> u(0.0, 1.0);
        (u(rng) < homeEdge ? home : away) += 1;
    }
    return {home, away};
}

int demoPlayoffsPoints(LeagueDb& db, const QString& team)
{
    return db.Scalar(QStringLiteral("Select Points From tblTeam Where Equipe = ?"), {team}).toInt();
}

// Two standouts a side for the game log, picked among the club's best dressed skaters, with
// their playoff figures brought up to date.
void demoPlayoffsLog(LeagueDb& db, std::mt19937& rng, int game, const QString& team, int goals)
{
    Recordset rs = db.Query(QStringLiteral("Select Nom From tblJoueurs Where Equipe = ? And LineNormal Between 1 And 18 "
                                           "Order By Overall Desc, Nom Limit 6"),
                            {team});
    std::vector<QString> names;
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        names.push_back(rs["Nom"].toString());
    std::shuffle(names.begin(), names.end(), rng);
    int left = goals;
    for (size_t k = 0; k < names.size() && k < 2; ++k) {
        const int b = k == 0 ? (left + 1) / 2 : left;
        left -= b;
        const int a = int(rng() % 3);
        const QString text = QStringLiteral("%1 B, %2 A").arg(b).arg(a);
        db.Exec(QStringLiteral("Insert Into tblGameLog (NoGame, Equipe, Joueur, ButTotal, GameLog) Values (?, ?, ?, ?, ?)"),
                {game, team, names[k], b, text});
        db.Exec(QStringLiteral("Update tblJoueurs Set PlayOffsButs = PlayOffsButs + ?, PlayOffsPasses = PlayOffsPasses + ?, "
                               "PlayOffsPoints = PlayOffsPoints + ?, PlayOffsStar = PlayOffsStar + ? Where Nom = ?"),
                {b, a, a + b, 1.0 + b + 0.5 * a, names[k]});
    }
}

void demoPlayoffsPlayWeek(LeagueDb& db, std::mt19937& rng, int week)
{
    Recordset games = db.Query(QStringLiteral("Select NoAuto, Home, Away From tblSchedule Where Round = ? And NoAuto >= ? "
                                              "And Done = 0 Order By NoAuto"),
                               {week, kFirstPlayoffGameNo});
    for (int i = 0; i < games.RecordCount(); ++i, games.MoveNext()) {
        const int no = games["NoAuto"].toInt();
        const PlayoffGamePlace place = PlayoffGamePlaceOf(no);
        const QString winner =
            db.Scalar(QStringLiteral("Select Winner From tblPlayOffStruct Where Serie = ?"), {place.serie}).toString();
        if (winner != QLatin1String("NA")) {
            // The series is over: the game is not played.
            db.Exec(QStringLiteral("Update tblSchedule Set Done = 1 Where NoAuto = ?"), {no});
            continue;
        }
        Run.HomeTeam = games["Home"].toString();
        Run.AwayTeam = games["Away"].toString();
        const auto [home, away] =
            demoPlayoffsScore(rng, demoPlayoffsPoints(db, Run.HomeTeam), demoPlayoffsPoints(db, Run.AwayTeam));
        Run.HomeGoals = qint16(home);
        Run.AwayGoals = qint16(away);
        demoPlayoffsLog(db, rng, no, Run.AwayTeam, away);
        demoPlayoffsLog(db, rng, no, Run.HomeTeam, home);
        ReportPlayoffGameDay();
        db.Exec(QStringLiteral("Update tblSchedule Set ScoreHome = ?, ScoreAway = ?, Done = 1 Where NoAuto = ?"),
                {home, away, no});
    }
}

// A league delivered for a turn carries only that turn's news: the items of the turns before are
// let go, their rows left free for the next ones.
void demoPlayoffsFreeQueue(LeagueDb& db)
{
    const QString none = QStringLiteral("None");
    db.Exec(QStringLiteral("Update tblHeadlinesAction Set Page = 0, Headline = ?, Article = ?, Picture = ?, Priority = 0 "
                           "Where Headline <> ? Or Article <> ?"),
            {none, none, none, none, none});
}

// The league page shows the three newest playoff items.
void demoPlayoffsLeaguePage(LeagueDb& db)
{
    Recordset rs = db.Query(QStringLiteral("Select * From tblHeadlinesAction Where Headline <> 'None' "
                                           "Order By rowid Desc Limit 3"));
    if (rs.RecordCount() == 0)
        return;
    BlankArticleSlots();
    for (int k = 0; k < rs.RecordCount(); ++k, rs.MoveNext()) {
        ArticleSlot& slot = Run.ArticleSlots[size_t(k)];
        slot.Headline = rs["Headline"].toString();
        slot.Article = rs["Article"].toString();
        QString picture = rs["Picture"].toString();
        if (picture.startsWith(Run.AppFolder))
            picture = picture.mid(Run.AppFolder.size());
        slot.Picture = picture;
        slot.Priority = rs["Priority"].toShort();
    }
    WritePageSlots(2);
}

}  // namespace

void PlayDemoPlayoffs(const std::shared_ptr<LeagueDb>& db, const DemoPlayoffOptions& o)
{
    if (o.week < 91)
        return;
    DemoPlayoffsScope scope;
    Run = RunState();
    Run.AppFolder = o.folder;
    Run.DatabasePath = db->Path();
    Run.UserTeam = o.team;
    Run.SeasonYear = o.seasonYear;
    AdoptLeagueConnection(db);
    ChampionScreenHook() = {};  // nobody to show it to

    std::mt19937 rng(o.seed ^ 0x5EA5u);
    AppendSeasonHistory();
    PenalizeMissedPlayoffCoaches();
    CountCoachPlayoffAppearances();
    const int last = std::min(o.week, 118);
    for (int week = 91; week <= last; ++week) {
        Run.CurrentRound = qint16(week);
        FillPlayoffRound();
        if (week < o.week) {
            // What this week's games report is the next turn's news; what came before is stale.
            demoPlayoffsFreeQueue(*db);
            demoPlayoffsPlayWeek(*db, rng, week);
        }
    }
    Recordset history = db->Query(QStringLiteral("Select PlayOffHistory From tblDGHistory Order By Year Desc, NoAuto Desc"));
    if (history.RecordCount() > 0 && history["PlayOffHistory"].toString() != PlayoffHistoryValues::Unknown)
        UpdateFaithAfterPlayoffs();
    demoPlayoffsLeaguePage(*db);
}

#include "demo/DemoPlayoffs.h"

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

struct DemoPlayoffsGameScore {
    int home = 0;
    int away = 0;
    bool overtime = false;
};

// A playoff game has a winner: the better club by points is favoured a little, and a level
// score goes to overtime.
DemoPlayoffsGameScore demoPlayoffsScore(std::mt19937& rng, int homePoints, int awayPoints)
{
    std::uniform_int_distribution<int> goals(0, 5);
    DemoPlayoffsGameScore score;
    score.home = goals(rng);
    score.away = goals(rng);
    if (score.home == score.away) {
        const double homeEdge = 0.55 + (homePoints - awayPoints) / 200.0;
        std::uniform_real_distribution<double> u(0.0, 1.0);
        (u(rng) < homeEdge ? score.home : score.away) += 1;
        score.overtime = true;
    }
    return score;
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

// The rest of a game's figures for one side: every dressed skater and the starting goalie play it.
// They come from their own draws so that the series' outcomes do not depend on them.
void demoPlayoffsSideFigures(LeagueDb& db, std::mt19937& rng, const QString& team, int scored, int allowed,
                             bool overtime)
{
    const bool won = scored > allowed;
    Recordset rs = db.Query(QStringLiteral("Select NoAuto From tblJoueurs Where Equipe = ? And LineNormal Between 1 And 18"),
                            {team});
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
        const int r = int(rng() % 10);
        const int plusMinus = won ? (r < 4 ? 1 : r < 8 ? 0 : -1) : (r < 4 ? -1 : r < 8 ? 0 : 1);
        const int pim = rng() % 5 == 0 ? 2 : 0;
        const int shots = 1 + int(rng() % 4);
        db.Exec(QStringLiteral("Update tblJoueurs Set PlayOffsMatch = PlayOffsMatch + 1, "
                               "PlayOffsPlusMinus = PlayOffsPlusMinus + ?, PlayOffsPIM = PlayOffsPIM + ?, "
                               "PlayOffsShots = PlayOffsShots + ? Where NoAuto = ?"),
                {plusMinus, pim, shots, rs["NoAuto"]});
    }
    // A scorer shot at least as often as he scored.
    db.Exec(QStringLiteral("Update tblJoueurs Set PlayOffsShots = PlayOffsButs Where Equipe = ? And PlayOffsShots < PlayOffsButs"),
            {team});
    const QString goalie = db.Scalar(QStringLiteral("Select Nom From tblGardiens Where Equipe = ? And Injury = 0 "
                                                    "Order By BenchPos, Nom Limit 1"),
                                     {team})
                               .toString();
    if (goalie.isEmpty())
        return;
    const int minutes = 60 + (overtime ? 1 + int(rng() % 19) : 0);
    const int shotsAgainst = allowed + 20 + int(rng() % 15);
    db.Exec(QStringLiteral("Update tblGardiens Set PlayOffsMatch = PlayOffsMatch + 1, PlayOffsMinutes = PlayOffsMinutes + ?, "
                           "PlayOffsV = PlayOffsV + ?, PlayOffsD = PlayOffsD + ?, PlayOffsBC = PlayOffsBC + ?, "
                           "PlayOffsTirs = PlayOffsTirs + ?, PlayOffsBL = PlayOffsBL + ? Where Nom = ? And Equipe = ?"),
            {minutes, won ? 1 : 0, won ? 0 : 1, allowed, shotsAgainst, allowed == 0 ? 1 : 0, goalie, team});
    // The averages follow the totals: goals against per sixty minutes, saves per thousand shots.
    db.Exec(QStringLiteral("Update tblGardiens Set PlayOffsMBA = Round(PlayOffsBC * 60.0 / PlayOffsMinutes, 2), "
                           "PlayOffsPCT = Round(1000.0 * (PlayOffsTirs - PlayOffsBC) / PlayOffsTirs) "
                           "Where Nom = ? And Equipe = ? And PlayOffsMinutes > 0 And PlayOffsTirs > 0"),
            {goalie, team});
}

void demoPlayoffsPlayWeek(LeagueDb& db, std::mt19937& rng, std::mt19937& figures, int week)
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
        const DemoPlayoffsGameScore score =
            demoPlayoffsScore(rng, demoPlayoffsPoints(db, Run.HomeTeam), demoPlayoffsPoints(db, Run.AwayTeam));
        const int home = score.home;
        const int away = score.away;
        Run.HomeGoals = qint16(home);
        Run.AwayGoals = qint16(away);
        demoPlayoffsLog(db, rng, no, Run.AwayTeam, away);
        demoPlayoffsLog(db, rng, no, Run.HomeTeam, home);
        demoPlayoffsSideFigures(db, figures, Run.AwayTeam, away, home, score.overtime);
        demoPlayoffsSideFigures(db, figures, Run.HomeTeam, home, away, score.overtime);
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
    std::mt19937 figures(o.seed ^ 0xF16Eu);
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
            demoPlayoffsPlayWeek(*db, rng, figures, week);
        }
    }
    Recordset history = db->Query(QStringLiteral("Select PlayOffHistory From tblDGHistory Order By Year Desc, NoAuto Desc"));
    if (history.RecordCount() > 0 && history["PlayOffHistory"].toString() != PlayoffHistoryValues::Unknown)
        UpdateFaithAfterPlayoffs();
    demoPlayoffsLeaguePage(*db);
}

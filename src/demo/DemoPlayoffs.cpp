#include "demo/DemoPlayoffs.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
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

double demoPlayoffsUnit(std::mt19937& rng) { return rng() / 4294967296.0; }

// One draw among weights (all zero: the first).
size_t demoPlayoffsPick(std::mt19937& rng, const std::vector<double>& weights)
{
    double total = 0;
    for (double w : weights)
        total += w;
    double x = demoPlayoffsUnit(rng) * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (x < weights[i])
            return i;
        x -= weights[i];
    }
    return 0;
}

// One side's figures of a game, as in the regular season: each goal goes to a dressed skater by
// his shot and his ice time (a defenceman far less often than a forward), with up to two
// assists; every dressed skater plays, shoots at least as often as he scores, and is on the ice
// for some goals. The two best of the side go into the game log. Returns the side's shots.
int demoPlayoffsSide(LeagueDb& db, std::mt19937& rng, int game, const QString& team, int scored, int allowed)
{
    struct Line {
        Value noAuto;
        QString nom;
        double shot = 0, pass = 0, ice = 0;
        bool defence = false;
        int goals = 0, assists = 0, shots = 0, plusMinus = 0, pim = 0;
    };
    std::vector<Line> side;
    Recordset rs = db.Query(QStringLiteral("Select NoAuto, Nom, Position, LineNormal, TirPoig, LancerFrap, ContRond, QualPass "
                                           "From tblJoueurs Where Equipe = ? And LineNormal Between 1 And 18 "
                                           "Order By LineNormal, Nom"),
                            {team});
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
        Line l;
        l.noAuto = rs["NoAuto"];
        l.nom = rs["Nom"].toString();
        const int line = rs["LineNormal"].toInt();
        l.ice = line <= 5 ? 1.5 : line <= 10 ? 1.2 : line <= 15 ? 0.9 : 0.6;
        l.defence = rs["Position"].toString() == QLatin1String("D");
        const double off = rs["TirPoig"].toDouble() + rs["LancerFrap"].toDouble() + rs["ContRond"].toDouble();
        l.shot = off * off * l.ice * (l.defence ? 0.3 : 1.0);
        const double pass = rs["QualPass"].toDouble() + rs["ContRond"].toDouble();
        l.pass = pass * pass * l.ice * (l.defence ? 0.8 : 1.0);
        side.push_back(l);
    }
    const bool won = scored > allowed;
    int shots = 0;
    if (!side.empty()) {
        std::vector<double> shotWeights, iceWeights;
        for (const Line& l : side) {
            shotWeights.push_back(l.shot);
            iceWeights.push_back(l.ice);
        }
        for (int g = 0; g < scored; ++g) {
            const size_t scorer = demoPlayoffsPick(rng, shotWeights);
            ++side[scorer].goals;
            ++side[scorer].shots;
            std::vector<double> passWeights;
            for (size_t k = 0; k < side.size(); ++k)
                passWeights.push_back(k == scorer ? 0.0 : side[k].pass);
            const int assists = demoPlayoffsUnit(rng) < 0.15 ? 0 : demoPlayoffsUnit(rng) < 0.35 ? 1 : 2;
            for (int a = 0; a < assists; ++a) {
                const size_t k = demoPlayoffsPick(rng, passWeights);
                passWeights[k] = 0;
                ++side[k].assists;
            }
        }
        // Shots that did not go in, a minor penalty now and then.
        for (int left = 18 + int(rng() % 14); left > 0; --left)
            ++side[demoPlayoffsPick(rng, shotWeights)].shots;
        for (Line& l : side) {
            if (l.shots == 0)
                l.shots = 1;
            if (rng() % 6 == 0)
                l.pim = 2;
            const double on = l.ice / 3.0;
            if (demoPlayoffsUnit(rng) < on)
                l.plusMinus += won ? 1 : -1;
            if (demoPlayoffsUnit(rng) < on / 2)
                l.plusMinus += won ? -1 : 1;
        }
        for (const Line& l : side)
            shots += l.shots;
        for (const Line& l : side)
            db.Exec(QStringLiteral("Update tblJoueurs Set PlayOffsMatch = PlayOffsMatch + 1, PlayOffsButs = PlayOffsButs + ?, "
                                   "PlayOffsPasses = PlayOffsPasses + ?, PlayOffsPoints = PlayOffsPoints + ?, "
                                   "PlayOffsPlusMinus = PlayOffsPlusMinus + ?, PlayOffsPIM = PlayOffsPIM + ?, "
                                   "PlayOffsShots = PlayOffsShots + ? Where NoAuto = ?"),
                    {l.goals, l.assists, l.goals + l.assists, l.plusMinus, l.pim, l.shots, l.noAuto});
        // The side's two best go into the game log and take the stars.
        std::vector<const Line*> best;
        for (const Line& l : side)
            best.push_back(&l);
        std::stable_sort(best.begin(), best.end(), [](const Line* a, const Line* b) {
            return 2 * a->goals + a->assists > 2 * b->goals + b->assists;
        });
        for (size_t k = 0; k < best.size() && k < 2; ++k) {
            const Line& l = *best[k];
            db.Exec(QStringLiteral("Insert Into tblGameLog (NoGame, Equipe, Joueur, ButTotal, GameLog) Values (?, ?, ?, ?, ?)"),
                    {game, team, l.nom, l.goals, QStringLiteral("%1 B, %2 A").arg(l.goals).arg(l.assists)});
            db.Exec(QStringLiteral("Update tblJoueurs Set PlayOffsStar = PlayOffsStar + ? Where NoAuto = ?"),
                    {1.0 + l.goals + 0.5 * l.assists, l.noAuto});
        }
    }
    return shots;
}

// The starting goalie plays the whole game and faces the other side's shots.
void demoPlayoffsGoalie(LeagueDb& db, const QString& team, bool won, int allowed, int shotsAgainst, int minutes)
{
    const QString goalie = db.Scalar(QStringLiteral("Select Nom From tblGardiens Where Equipe = ? And Injury = 0 "
                                                    "Order By BenchPos, Nom Limit 1"),
                                     {team})
                               .toString();
    if (goalie.isEmpty())
        return;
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
        const int awayShots = demoPlayoffsSide(db, figures, no, Run.AwayTeam, away, home);
        const int homeShots = demoPlayoffsSide(db, figures, no, Run.HomeTeam, home, away);
        const int minutes = 60 + (score.overtime ? 1 + int(figures() % 19) : 0);
        demoPlayoffsGoalie(db, Run.AwayTeam, away > home, home, homeShots, minutes);
        demoPlayoffsGoalie(db, Run.HomeTeam, home > away, away, awayShots, minutes);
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

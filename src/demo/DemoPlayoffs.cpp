#include "demo/DemoPlayoffs.h"

#include "demo/DemoGate.h"
#include "demo/DemoInjuries.h"
#include "demo/DemoKit.h"
#include "demo/DemoManagerScreens.h"
#include "demo/DemoWeeks.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "engine/Honours.h"
#include "engine/SeasonResets.h"
#include "playoffs/PlayoffBracket.h"
#include "playoffs/PlayoffGameDay.h"
#include "playoffs/SeasonHistory.h"
#include "platform/LeagueDb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>

namespace {

// The injuries of a playoff game draw from a stream of the game's own, so that the rest of the
// playoffs' draws stay where they are.
constexpr quint32 kDemoPlayoffsInjuryStream = 0xB1E5u;

// The final's last week; the next turn is the season's last.
constexpr int kDemoPlayoffsLastWeek = 118;

// Puts back the run state, the caller's connection and the hooks the demo replaces, however the
// play ends; the demo file's connection is let go. The manager's screens are answered as in the
// season while it lives.
struct DemoPlayoffsScope {
    RunState saved = Run;
    std::shared_ptr<LeagueDb> callerDb = demo::DemoCallerConnection();
    PlayoffHook screen = ChampionScreenHook();
    DemoManagerScreens manager;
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

// A goal of a game and what it was: on the power play, short-handed, the game-winner, the tying
// goal. Counted as the season's games count them; a playoff game has no shoot-out, so no goal of
// it is a shoot-out goal.
struct DemoPlayoffsGoal {
    double minute = 0;
    int side = 0;  // 0 home, 1 away
    bool powerPlay = false, shortHanded = false, winner = false, tying = false;
};

int demoPlayoffsPoisson(std::mt19937& rng, double lambda)
{
    const double limit = std::exp(-lambda);
    int k = 0;
    double p = 1.0;
    do {
        ++k;
        p *= demoPlayoffsUnit(rng);
    } while (p > limit);
    return k - 1;
}

// The game's goals in time order, of the season's kinds: regulation goals at random minutes,
// then the overtime winner; the power plays of each side (`powerPlays`) bound its power-play goals.
std::vector<DemoPlayoffsGoal> demoPlayoffsGoals(std::mt19937& rng, const DemoPlayoffsGameScore& score,
                                                const int powerPlays[2])
{
    const int finalScore[2] = {score.home, score.away};
    const int winner = score.home > score.away ? 0 : 1;
    int regulation[2] = {score.home, score.away};
    if (score.overtime)
        --regulation[winner];
    std::vector<DemoPlayoffsGoal> goals;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < regulation[s]; ++i) {
            DemoPlayoffsGoal g;
            g.minute = demoPlayoffsUnit(rng) * 60.0;
            g.side = s;
            goals.push_back(g);
        }
    std::sort(goals.begin(), goals.end(), [](const DemoPlayoffsGoal& a, const DemoPlayoffsGoal& b) { return a.minute < b.minute; });
    if (score.overtime) {
        DemoPlayoffsGoal g;
        g.minute = 60.0 + demoPlayoffsUnit(rng) * 19.0;
        g.side = winner;
        goals.push_back(g);
    }
    int lead[2] = {0, 0}, powerPlayGoals[2] = {0, 0};
    for (DemoPlayoffsGoal& g : goals) {
        const int s = g.side, o = 1 - s;
        if (powerPlayGoals[s] < powerPlays[s] && demoPlayoffsUnit(rng) < 0.22) {
            g.powerPlay = true;
            ++powerPlayGoals[s];
        } else if (demoPlayoffsUnit(rng) < 0.03) {
            g.shortHanded = true;
        }
        ++lead[s];
        g.tying = lead[s] == lead[o];
        g.winner = s == winner && lead[s] == finalScore[o] + 1;
        // A late goal into an empty net is an ordinary goal; whether it was is still drawn, so
        // that the later draws of a seed's playoffs stay where they are.
        if (s == winner && g.minute > 57 && g.minute < 60 && lead[s] - lead[o] >= 2)
            demoPlayoffsUnit(rng);
    }
    return goals;
}

// Who played one side of a game, with his ice time, and the side's shots.
struct DemoPlayoffsSideGame {
    int shots = 0;
    std::vector<Value> men;
    std::vector<double> ice;
};

// A healthy dressed skater of a side, his weights in the game's draws, and his figures of it.
struct DemoPlayoffsLine {
    Value noAuto;
    QString nom;
    double shot = 0, pass = 0, ice = 0, rough = 0;
    bool defence = false;
    int goals = 0, assists = 0, shots = 0, plusMinus = 0, pim = 0;
    int powerPlay = 0, powerPlayAssists = 0, shortHanded = 0, shortHandedAssists = 0, winners = 0, tying = 0;
};

// The side's healthy men of places 1 to 18 (a hurt man keeps his place, as the line-ups leave him,
// but not his ice): a man shoots by his hands and his ice time, a defenceman far less often than
// a forward, passes likewise, and takes penalties by his roughness.
std::vector<DemoPlayoffsLine> demoPlayoffsLines(LeagueDb& db, const QString& team)
{
    std::vector<DemoPlayoffsLine> lines;
    Recordset rs = db.Query(QStringLiteral("Select NoAuto, Nom, Position, LineNormal, TirPoig, LancerFrap, ContRond, QualPass, "
                                           "Robust, Bagarre From tblJoueurs Where Equipe = ? And LineNormal Between 1 And 18 "
                                           "And Injury = 0 Order By LineNormal, Nom"),
                            {team});
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
        DemoPlayoffsLine l;
        l.noAuto = rs["NoAuto"];
        l.nom = rs["Nom"].toString();
        const int line = rs["LineNormal"].toInt();
        l.ice = line <= 5 ? 1.5 : line <= 10 ? 1.2 : line <= 15 ? 0.9 : 0.6;
        l.defence = rs["Position"].toString() == QLatin1String("D");
        const double off = rs["TirPoig"].toDouble() + rs["LancerFrap"].toDouble() + rs["ContRond"].toDouble();
        l.shot = off * off * l.ice * (l.defence ? 0.3 : 1.0);
        const double pass = rs["QualPass"].toDouble() + rs["ContRond"].toDouble();
        l.pass = pass * pass * l.ice * (l.defence ? 0.8 : 1.0);
        l.rough = std::pow(rs["Robust"].toDouble() + rs["Bagarre"].toDouble() + 2.0, 1.5);
        lines.push_back(l);
    }
    return lines;
}

std::vector<double> demoPlayoffsShotWeights(const std::vector<DemoPlayoffsLine>& lines)
{
    std::vector<double> weights;
    for (const DemoPlayoffsLine& l : lines)
        weights.push_back(l.shot);
    return weights;
}

// Each goal of the side goes to a skater by his shot, with up to two assists, and counts as what
// it was.
void demoPlayoffsCreditGoals(std::mt19937& rng, std::vector<DemoPlayoffsLine>& lines, int side,
                             const std::vector<DemoPlayoffsGoal>& goals)
{
    const std::vector<double> shotWeights = demoPlayoffsShotWeights(lines);
    for (const DemoPlayoffsGoal& g : goals) {
        if (g.side != side)
            continue;
        const size_t scorer = demoPlayoffsPick(rng, shotWeights);
        DemoPlayoffsLine& s = lines[scorer];
        ++s.goals;
        ++s.shots;
        s.powerPlay += g.powerPlay ? 1 : 0;
        s.shortHanded += g.shortHanded ? 1 : 0;
        s.winners += g.winner ? 1 : 0;
        s.tying += g.tying ? 1 : 0;
        std::vector<double> passWeights;
        for (size_t k = 0; k < lines.size(); ++k)
            passWeights.push_back(k == scorer ? 0.0 : lines[k].pass);
        const int assists = demoPlayoffsUnit(rng) < 0.15 ? 0 : demoPlayoffsUnit(rng) < 0.35 ? 1 : 2;
        for (int a = 0; a < assists; ++a) {
            const size_t k = demoPlayoffsPick(rng, passWeights);
            passWeights[k] = 0;
            ++lines[k].assists;
            lines[k].powerPlayAssists += g.powerPlay ? 1 : 0;
            lines[k].shortHandedAssists += g.shortHanded ? 1 : 0;
        }
    }
}

// The shots that did not go in, the side's minor penalties (`penalties`), and the goals each
// skater was on the ice for: every skater shoots at least as often as he scores.
void demoPlayoffsCreditPlay(std::mt19937& rng, std::vector<DemoPlayoffsLine>& lines, int penalties, bool won)
{
    const std::vector<double> shotWeights = demoPlayoffsShotWeights(lines);
    std::vector<double> roughWeights;
    for (const DemoPlayoffsLine& l : lines)
        roughWeights.push_back(l.rough);
    for (int left = 18 + int(rng() % 14); left > 0; --left)
        ++lines[demoPlayoffsPick(rng, shotWeights)].shots;
    for (int k = 0; k < penalties; ++k)
        lines[demoPlayoffsPick(rng, roughWeights)].pim += 2;
    for (DemoPlayoffsLine& l : lines) {
        if (l.shots == 0)
            l.shots = 1;
        const double on = l.ice / 3.0;
        if (demoPlayoffsUnit(rng) < on)
            l.plusMinus += won ? 1 : -1;
        if (demoPlayoffsUnit(rng) < on / 2)
            l.plusMinus += won ? -1 : 1;
    }
}

// The side's two best by their goals and assists (goals counting double), the first of equals first.
std::vector<size_t> demoPlayoffsBest(const std::vector<DemoPlayoffsLine>& lines)
{
    std::vector<size_t> best(lines.size());
    for (size_t k = 0; k < best.size(); ++k)
        best[k] = k;
    std::stable_sort(best.begin(), best.end(), [&](size_t a, size_t b) {
        return 2 * lines[a].goals + lines[a].assists > 2 * lines[b].goals + lines[b].assists;
    });
    if (best.size() > 2)
        best.resize(2);
    return best;
}

double demoPlayoffsStar(const DemoPlayoffsLine& l) { return 1.0 + l.goals + 0.5 * l.assists; }

// The figures count in the playoffs and in the week, each skater's in one write; the side's two
// best take the stars there too.
void demoPlayoffsWriteFigures(LeagueDb& db, const std::vector<DemoPlayoffsLine>& lines, const std::vector<size_t>& best)
{
    static const QString figures = [] {
        QStringList sets;
        for (const char* period : {"PlayOffs", "Week"})
            sets << QStringLiteral("%1Match = %1Match + 1, %1Buts = %1Buts + ?, "
                                   "%1Passes = %1Passes + ?, %1Points = %1Points + ?, %1PlusMinus = %1PlusMinus + ?, "
                                   "%1PIM = %1PIM + ?, %1Shots = %1Shots + ?, %1BAN = %1BAN + ?, %1BANA = %1BANA + ?, "
                                   "%1BDN = %1BDN + ?, %1BDNA = %1BDNA + ?, %1BG = %1BG + ?, %1BE = %1BE + ?")
                        .arg(QLatin1String(period));
        return sets.join(QStringLiteral(", "));
    }();
    static const QString plain = QStringLiteral("Update tblJoueurs Set %1 Where NoAuto = ?").arg(figures);
    static const QString starred =
        QStringLiteral("Update tblJoueurs Set %1, PlayOffsStar = PlayOffsStar + ?, WeekStar = WeekStar + ? Where NoAuto = ?").arg(figures);
    for (size_t k = 0; k < lines.size(); ++k) {
        const DemoPlayoffsLine& l = lines[k];
        Params values;
        for (int period = 0; period < 2; ++period)
            values.insert(values.end(), {l.goals, l.assists, l.goals + l.assists, l.plusMinus, l.pim, l.shots, l.powerPlay,
                                         l.powerPlayAssists, l.shortHanded, l.shortHandedAssists, l.winners, l.tying});
        const bool star = std::find(best.begin(), best.end(), k) != best.end();
        if (star) {
            values.push_back(demoPlayoffsStar(l));
            values.push_back(demoPlayoffsStar(l));
        }
        values.push_back(l.noAuto);
        db.Exec(star ? starred : plain, values);
    }
}

// The side's two best go into the game log.
void demoPlayoffsGameLog(LeagueDb& db, int game, const QString& team, const std::vector<DemoPlayoffsLine>& lines,
                         const std::vector<size_t>& best)
{
    for (const size_t k : best) {
        const DemoPlayoffsLine& l = lines[k];
        db.Exec(QStringLiteral("Insert Into tblGameLog (NoGame, Equipe, Joueur, ButTotal, GameLog) Values (?, ?, ?, ?, ?)"),
                {game, team, l.nom, l.goals, QStringLiteral("%1 B, %2 A").arg(l.goals).arg(l.assists)});
    }
}

// One side's figures of a game, as in the regular season: its goals to its dressed skaters, its
// shots, penalties and plus-minus; every healthy dressed skater plays; the side's minors are the
// other side's power plays. The two best of the side go into the game log.
DemoPlayoffsSideGame demoPlayoffsSide(LeagueDb& db, std::mt19937& rng, int game, const QString& team, int side,
                                      const std::vector<DemoPlayoffsGoal>& goals, int penalties)
{
    std::vector<DemoPlayoffsLine> lines = demoPlayoffsLines(db, team);
    int scored = 0, allowed = 0;
    for (const DemoPlayoffsGoal& g : goals)
        ++(g.side == side ? scored : allowed);
    DemoPlayoffsSideGame played;
    for (const DemoPlayoffsLine& l : lines) {
        played.men.push_back(l.noAuto);
        played.ice.push_back(l.ice);
    }
    if (lines.empty())
        return played;
    demoPlayoffsCreditGoals(rng, lines, side, goals);
    demoPlayoffsCreditPlay(rng, lines, penalties, scored > allowed);
    for (const DemoPlayoffsLine& l : lines)
        played.shots += l.shots;
    const std::vector<size_t> best = demoPlayoffsBest(lines);
    demoPlayoffsWriteFigures(db, lines, best);
    demoPlayoffsGameLog(db, game, team, lines, best);
    return played;
}

// Now and then a man of a side is hurt, as in a game of the season; he plays no game until he
// heals.
void demoPlayoffsHurt(LeagueDb& db, quint32 seed, int game, const DemoPlayoffsSideGame* sides[2])
{
    demo::Dice dice((seed * 2654435761u) ^ (kDemoPlayoffsInjuryStream + quint32(game) * 40503u));
    for (int s = 0; s < 2; ++s)
        if (const std::optional<demo::DemoInjury> injury = demo::DrawDemoInjury(dice, sides[s]->ice))
            db.Exec(QStringLiteral("Update tblJoueurs Set Injury = 1, InjuryTime = ?, InjuryType = ? Where NoAuto = ?"),
                    {injury->weeks, injury->type, sides[s]->men[injury->man]});
}

// The starting goalie plays the whole game and faces the other side's shots; an overtime loss
// counts in the week as the season counts it.
void demoPlayoffsGoalie(LeagueDb& db, const QString& team, bool won, bool overtime, int allowed, int shotsAgainst,
                        int minutes)
{
    const QString goalie = db.Scalar(QStringLiteral("Select Nom From tblGardiens Where Equipe = ? And Injury = 0 "
                                                    "Order By BenchPos, Nom Limit 1"),
                                     {team})
                               .toString();
    if (goalie.isEmpty())
        return;
    const int loss = won ? 0 : 1;
    db.Exec(QStringLiteral("Update tblGardiens Set PlayOffsMatch = PlayOffsMatch + 1, PlayOffsMinutes = PlayOffsMinutes + ?, "
                           "PlayOffsV = PlayOffsV + ?, PlayOffsD = PlayOffsD + ?, PlayOffsBC = PlayOffsBC + ?, "
                           "PlayOffsTirs = PlayOffsTirs + ?, PlayOffsBL = PlayOffsBL + ?, "
                           "WeekMatch = WeekMatch + 1, WeekMinutes = WeekMinutes + ?, WeekV = WeekV + ?, WeekD = WeekD + ?, "
                           "WeekDP = WeekDP + ?, WeekBC = WeekBC + ?, WeekBCF = WeekBCF + ?, WeekTirs = WeekTirs + ?, "
                           "WeekBL = WeekBL + ? Where Nom = ? And Equipe = ?"),
            {minutes, won ? 1 : 0, loss, allowed, shotsAgainst, allowed == 0 ? 1 : 0, minutes, won ? 1 : 0,
             overtime ? 0 : loss, overtime ? loss : 0, allowed, allowed, shotsAgainst, allowed == 0 ? 1 : 0, goalie, team});
    // The averages follow the totals: goals against per sixty minutes, saves per thousand shots.
    for (const char* period : {"PlayOffs", "Week"})
        db.Exec(QStringLiteral("Update tblGardiens Set %1MBA = Round(%1BC * 60.0 / %1Minutes, 2), "
                               "%1PCT = Round(1000.0 * (%1Tirs - %1BC) / %1Tirs) "
                               "Where Nom = ? And Equipe = ? And %1Minutes > 0 And %1Tirs > 0")
                    .arg(QLatin1String(period)),
                {goalie, team});
}

// A club's week in the standings: the game's result, home or away, its goals and power plays.
void demoPlayoffsClubWeek(LeagueDb& db, const QString& team, bool home, bool won, bool overtime, int scored,
                          int allowed, int powerPlayGoals, int powerPlayGoalsAgainst, int powerPlays)
{
    const QString where = home ? QStringLiteral("Home") : QStringLiteral("Away");
    const QString result = won ? QStringLiteral("V") : overtime ? QStringLiteral("DP") : QStringLiteral("D");
    db.Exec(QStringLiteral("Update tblTeam Set WeekMatch = WeekMatch + 1, Week%1 = Week%1 + 1, Week%1%2 = Week%1%2 + 1, "
                           "WeekPoints = WeekPoints + ?, WeekBP = WeekBP + ?, WeekBC = WeekBC + ?, WeekPPG = WeekPPG + ?, "
                           "WeekPPGA = WeekPPGA + ?, WeekPPGAtt = WeekPPGAtt + ? Where Equipe = ?")
                .arg(result, where),
            {won ? 2 : overtime ? 1 : 0, scored, allowed, powerPlayGoals, powerPlayGoalsAgainst, powerPlays, team});
    db.Exec(QStringLiteral("Update tblTeam Set WeekPPPCT = Round(1000.0 * WeekPPG / WeekPPGAtt) / 10 "
                           "Where Equipe = ? And WeekPPGAtt > 0"),
            {team});
}

// The home club's gate, as a season home game brings it: the crowd around the club's last one,
// at its prices, counted in the statement.
void demoPlayoffsGate(LeagueDb& db, std::mt19937& rng, const QString& team, std::map<QString, double>& usualCrowd)
{
    Recordset t = db.Query(QStringLiteral("Select Attendance, PrixHotDog, PrixBiere, PrixPopcorn, PrixBleu, PrixBlanc, "
                                          "PrixRouge, PrixConc From tblTeam Where Equipe = ?"),
                           {team});
    if (t.IsEOF())
        return;
    if (!usualCrowd.count(team))
        usualCrowd[team] = t["Attendance"].toDouble();
    const std::array<double, 7> prices{t["PrixHotDog"].toDouble(), t["PrixBiere"].toDouble(), t["PrixPopcorn"].toDouble(),
                                       t["PrixBleu"].toDouble(),   t["PrixBlanc"].toDouble(), t["PrixRouge"].toDouble(),
                                       t["PrixConc"].toDouble()};
    const DemoGate g = DemoHomeGate(prices, usualCrowd[team], demoPlayoffsUnit(rng));
    db.Exec(QStringLiteral("Update tblTeam Set RevBillets = RevBillets + ?, RevBiere = RevBiere + ?, "
                           "RevHotDogs = RevHotDogs + ?, RevConc = RevConc + ?, RevAcces = RevAcces + ?, "
                           "Actif = Actif + ?, Balance = Balance + ?, Attendance = ? Where Equipe = ?"),
            {g.billets, g.biere, g.hotDogs, g.conc, g.acces, g.total(), g.total(), g.crowd, team});
}

// The week's games still to play. A series decided leaves none: its games are closed then.
std::vector<int> demoPlayoffsWeekGames(LeagueDb& db, int week)
{
    std::vector<int> games;
    Recordset rs = db.Query(QStringLiteral("Select NoAuto From tblSchedule Where Round = ? And NoAuto >= ? "
                                           "And Done = 0 Order By NoAuto"),
                            {week, kFirstPlayoffGameNo});
    for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
        games.push_back(rs["NoAuto"].toInt());
    return games;
}

// Once a series has its winner, the games it no longer needs are done without a score, so that
// nothing that takes the first game not done as the next one to play meets them. The manager's
// trips to those games, planned when the round was filled, are done with them: the trip planner
// offers only trips not done.
void demoPlayoffsCloseDecidedSeries(LeagueDb& db, int game)
{
    const PlayoffGamePlace place = PlayoffGamePlaceOf(game);
    const QString winner =
        db.Scalar(QStringLiteral("Select Winner From tblPlayOffStruct Where Serie = ?"), {place.serie}).toString();
    if (winner == QLatin1String("NA"))
        return;
    const bool managersSeries =
        db.Scalar(QStringLiteral("Select Count(*) From tblSchedule Where NoAuto = ? And (Home = ? Or Away = ?)"),
                  {game, Run.UserTeam, Run.UserTeam})
            .toInt() > 0;
    for (int g = place.game + 1; g <= 7; ++g) {
        const int no = PlayoffGameNo(place.series, g);
        db.Exec(QStringLiteral("Update tblSchedule Set ScoreHome = 0, ScoreAway = 0, Done = 1 Where NoAuto = ? And Done = 0"),
                {no});
        // Until the next round is filled, the manager's trips of those weeks are this series' only.
        if (managersSeries)
            db.Exec(QStringLiteral("Update tblVoyage Set Done = 1 Where Done = 0 "
                                   "And Round = (Select Round From tblSchedule Where NoAuto = ?)"),
                    {no});
    }
}

void demoPlayoffsPlayWeek(LeagueDb& db, std::mt19937& rng, std::mt19937& figures, quint32 seed, const std::vector<int>& games,
                          std::map<QString, double>& usualCrowd)
{
    for (const int no : games) {
        Recordset game = db.Query(QStringLiteral("Select Home, Away From tblSchedule Where NoAuto = ?"), {no});
        Run.HomeTeam = game["Home"].toString();
        Run.AwayTeam = game["Away"].toString();
        const DemoPlayoffsGameScore score =
            demoPlayoffsScore(rng, demoPlayoffsPoints(db, Run.HomeTeam), demoPlayoffsPoints(db, Run.AwayTeam));
        const int home = score.home;
        const int away = score.away;
        Run.HomeGoals = qint16(home);
        Run.AwayGoals = qint16(away);
        const int powerPlays[2] = {std::max(1, demoPlayoffsPoisson(figures, 3.6)),
                                   std::max(1, demoPlayoffsPoisson(figures, 3.6))};
        const std::vector<DemoPlayoffsGoal> goals = demoPlayoffsGoals(figures, score, powerPlays);
        int powerPlayGoals[2] = {0, 0};
        for (const DemoPlayoffsGoal& g : goals)
            powerPlayGoals[g.side] += g.powerPlay ? 1 : 0;
        const DemoPlayoffsSideGame awaySide = demoPlayoffsSide(db, figures, no, Run.AwayTeam, 1, goals, powerPlays[0]);
        const DemoPlayoffsSideGame homeSide = demoPlayoffsSide(db, figures, no, Run.HomeTeam, 0, goals, powerPlays[1]);
        const int awayShots = awaySide.shots, homeShots = homeSide.shots;
        const int minutes = 60 + (score.overtime ? 1 + int(figures() % 19) : 0);
        demoPlayoffsGoalie(db, Run.AwayTeam, away > home, score.overtime, home, homeShots, minutes);
        demoPlayoffsGoalie(db, Run.HomeTeam, home > away, score.overtime, away, awayShots, minutes);
        demoPlayoffsClubWeek(db, Run.HomeTeam, true, home > away, score.overtime, home, away, powerPlayGoals[0],
                             powerPlayGoals[1], powerPlays[0]);
        demoPlayoffsClubWeek(db, Run.AwayTeam, false, away > home, score.overtime, away, home, powerPlayGoals[1],
                             powerPlayGoals[0], powerPlays[1]);
        demoPlayoffsGate(db, figures, Run.HomeTeam, usualCrowd);
        const DemoPlayoffsSideGame* sides[2] = {&homeSide, &awaySide};
        demoPlayoffsHurt(db, seed, no, sides);
        ReportPlayoffGameDay();
        db.Exec(QStringLiteral("Update tblSchedule Set ScoreHome = ?, ScoreAway = ?, Done = 1 Where NoAuto = ?"),
                {home, away, no});
        demoPlayoffsCloseDecidedSeries(db, no);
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

// The turn's start, before its games: the first playoff turn honours the season's last week, which
// clears its figures; later turns clear the playoff week before. The league delivered for a turn
// then holds the figures of its last week.
void demoPlayoffsStartWeek(LeagueDb& db, int week)
{
    if (week != 91) {
        ResetWeekStats();
        return;
    }
    const QString date = db.Scalar(QStringLiteral("Select Max(MatchDate) From tblSchedule Where Round = 90")).toString();
    WeekAwardDate = QDate::fromString(date.left(10), Qt::ISODate);
    AwardPlayersOfWeek();
    WeekAwardDate = QDate();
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
    // The managers' playoff appearances are counted as the head coaches' are.
    db->Exec(QStringLiteral("Update tblMultiGM Set PlayOffs = PlayOffs + 1 "
                            "Where Equipe In (Select Equipe From tblTeam Where RankConf < 9)"));
    // And the manager's own career record in the settings, as the commissioner keeps it.
    db->Exec(QStringLiteral("Update tblSettings Set PlayOffApp = PlayOffApp + 1 "
                            "Where Exists (Select 1 From tblTeam Where Equipe = ? And RankConf < 9)"),
             {o.team});
    std::map<QString, double> usualCrowd;
    // Each turn after the first (the season's weeks end with its step and its manager's turn)
    // opens with the league's step and the manager's turn, after the games of the week before,
    // then plays its own week; the season's last turn, after the final, plays none.
    for (int week = 91; week <= o.week; ++week) {
        Run.CurrentRound = qint16(week);
        if (week <= kDemoPlayoffsLastWeek)
            FillPlayoffRound();
        if (week > 91)
            demo::DemoPlayoffTurn(week, o.week, o.seed);
        if (week < o.week && week <= kDemoPlayoffsLastWeek) {
            // What this week's games report is the next turn's news; what came before is stale.
            demoPlayoffsFreeQueue(*db);
            const std::vector<int> games = demoPlayoffsWeekGames(*db, week);
            // A week without a game keeps the figures of the last week that had one.
            if (games.empty())
                continue;
            demoPlayoffsStartWeek(*db, week);
            demoPlayoffsPlayWeek(*db, rng, figures, o.seed, games, usualCrowd);
        }
    }
    // The Cup goes on its manager's record as on its head coach's.
    db->Exec(QStringLiteral("Update tblMultiGM Set Cup = Cup + 1 Where Equipe In (Select Equipe From tblTeam Where WonCup = 1)"));
    db->Exec(QStringLiteral("Update tblSettings Set Cup = Cup + 1 Where Exists (Select 1 From tblTeam Where Equipe = ? And WonCup = 1)"),
             {o.team});
    Recordset history = db->Query(QStringLiteral("Select PlayOffHistory From tblDGHistory Order By Year Desc, NoAuto Desc"));
    if (history.RecordCount() > 0 && history["PlayOffHistory"].toString() != PlayoffHistoryValues::Unknown)
        UpdateFaithAfterPlayoffs();
    demoPlayoffsLeaguePage(*db);
}

#include "demo/DemoWeeks.h"

#include "demo/DemoKit.h"
#include "demo/DemoManagerScreens.h"

#include "career/Travel.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewGameSteps.h"
#include "engine/CpuManagersWeek.h"
#include "engine/EngineSteps.h"
#include "engine/ComputerContracts.h"
#include "engine/Honours.h"
#include "engine/InjuryRecovery.h"
#include "engine/SeasonResets.h"
#include "engine/TeamNeeds.h"
#include "platform/QueryRows.h"
#include "platform/Random.h"
#include "playoffs/FranchiseRecords.h"
#include "team/LineBuilder.h"
#include "team/RookieCamp.h"
#include "upkeep/LineUps.h"
#include "upkeep/RosterMinimums.h"
#include "upkeep/WaiverDecision.h"

#include <QDate>

#include <sqlcipher/sqlite3.h>

#include <unordered_set>

// The season up to the turn, played a week at a time on the league file: the maker plays the
// week's games, as the commissioner's program would, and writes their figures to the file; then
// the league's own procedures run as they do between two turns (honours, injuries, the computer
// managers' week, the camp, the all-star break, the records), and what they changed on the file
// is what the next week's games are played with.

namespace demo {

namespace {

// The league's random draws taken from one of the demo's streams while a procedure runs.
class DemoRandomSource : public RandomSource {
public:
    explicit DemoRandomSource(quint32 seed) : m_dice(seed) {}
    float next() override { return float(m_dice.between(0, (1 << 24) - 1)) / 16777216.0f; }

private:
    Dice m_dice;
};

// The stream of `seed` installed as the league's source for the scope's life; the source before
// is put back however the scope ends.
class DemoWeeksDraws {
public:
    explicit DemoWeeksDraws(quint32 seed) : m_source(seed), m_previous(SetRandomSource(&m_source)) {}
    ~DemoWeeksDraws() { SetRandomSource(m_previous); }
    DemoWeeksDraws(const DemoWeeksDraws&) = delete;
    DemoWeeksDraws& operator=(const DemoWeeksDraws&) = delete;

private:
    DemoRandomSource m_source;
    RandomSource* m_previous;
};

// The draws of the league's procedures in a turn: a stream of the turn's own, so that what
// happens in a turn is the same whatever week the league is made for.
quint32 demoWeeksTurnStream(quint32 seed, int turn)
{
    return (seed * 2654435761u) ^ (Maker::kAfterStream + quint32(turn) * 7919u);
}

// The screens the procedures open for the manager, answered as he would, and the honours'
// dates, put back however the season ends.
struct QuietProcedures {
    DemoManagerScreens manager;
    ~QuietProcedures()
    {
        WeekAwardDate = QDate();
        CurrentGameDate = QDate();
    }
};

QDate demoWeeksDate(int round) { return QDate::fromString(MatchDate(round), Qt::ISODate); }

// The items of the turns before are let go, their rows left free for the next ones: a league
// delivered for a turn carries that turn's news only.
void demoWeeksFreeQueue(LeagueDb& db)
{
    const QString none = QStringLiteral("None");
    db.Exec(QStringLiteral("UPDATE tblHeadlinesAction SET Page = 0, Headline = ?, Article = ?, Picture = ?, Priority = 0 "
                           "WHERE Headline <> ? OR Article <> ?"),
            {none, none, none, none, none});
}

}  // namespace

void DemoLeagueTurn(int turn)
{
    if (turn <= kFirstRegularRound)
        return;
    HealInjuries();
    if (turn <= kLastRegularRound) {
        RunCpuManagersWeek();
        // Last turn's waivers are settled before this turn's go up, so that the manager sees them.
        ProcessWaivers();
        PutCpuPlayerOnWaivers();
        SignFreeAgentsCpu();
        FillCpuRosterMinimums();
    }
    // A man back from injury goes past his club's deepest: his manager gives him his lines again,
    // in the playoffs as in the season, whether his club still plays or not.
    BuildCpuLinesByOverall();
    if (turn <= kLastRegularRound) {
        ComputeTeamNeeds();
        RankTeamNeeds();
    }
}

void DemoManagerTurn(int turn)
{
    BuildUserLines(turn < kFirstRegularRound ? LineBuild::CampOverall : LineBuild::Season);
    if (turn >= kFirstRegularRound && ManageDemoFarm() > 0)
        BuildUserLines(LineBuild::Season);
}

void DemoPlayoffTurn(int turn, int week, quint32 seed)
{
    DemoWeeksDraws draws(demoWeeksTurnStream(seed, turn));
    DemoLeagueTurn(turn);
    if (turn < week)
        DemoManagerTurn(turn);
}

void Maker::writeStart(LeagueDb& db)
{
    for (const Club& c : m_clubs)
        m_managers[c.key] = m_names.fullName();
    for (auto& byName : m_byName)
        byName.clear();
    for (Player& p : m_players)
        m_byName[p.goalie ? 1 : 0][p.nom] = &p;
    writeLeague(db);
    writePlayers(db);
    writeTeams(db);
    writeSchedule(db);
    writeStaff(db);
    writeDraft(db);
    for (int i = 0; i < 5; ++i)
        insert(db, QStringLiteral("tblHeadlinesAction"),
               {{"Page", 0}, {"Headline", "None"}, {"Article", "None"}, {"Picture", "None"}, {"Priority", 0}});
    // The franchise's records of this league, held by nobody yet.
    for (int k = 1; k <= kFranchiseRecordRows; ++k)
        insert(db, QStringLiteral("tblDGRecords"),
               {{"NoAuto", k}, {"Type", "Current"}, {"Player", "None"}, {"Number", 0}, {"Details", " "}, {"Year", 0},
                {"Team", "None"}, {"Week", 0}, {"NickName", "None"}});
}

void Maker::playOnFile(const std::shared_ptr<LeagueDb>& db)
{
    DemoLeagueRunScope scope(db, m_o);
    QuietProcedures quiet;
    Run.MainUserNickName = db->Scalar(QStringLiteral("SELECT MainUserNickName FROM tblSettings")).toString();
    newGameBatch(*db);
    const int last = std::min(m_o.week - 1, kLastRegularRound);
    for (int week = 1; week <= last; ++week) {
        startTurn(*db, week + 1);
        playWeek(week);
        pushWeek(*db, week);
        betweenTurns(*db, week + 1);
    }
    // The league year's charges run on through the playoff weeks, whoever still plays.
    for (int week = kLastRegularRound + 1; week < m_o.week; ++week)
        weekExpenses(week);
}

// The league's start as the desk prepares a new game, by its own batch of steps: the rosters
// filled, the draft pool built and graded, the ratings, payroll, captains, line-ups, travel and
// needs. The calendar's rounds are left as they are: here the calendar is the commissioner's.
void Maker::newGameBatch(LeagueDb& db)
{
    // A desk that has not registered its subsystems (the maker on its own) registers those the
    // batch needs; a desk that has keeps what it registered.
    if (!MissingNewGameSteps().isEmpty())
        RegisterEngineSteps();
    if (!IsNewGameStepRegistered(NewGameSteps::BuildTravelItinerary))
        RegisterNewGameStep(NewGameSteps::BuildTravelItinerary, BuildTravelItinerary);
    DemoWeeksDraws draws((m_o.seed * 2654435761u) ^ kAfterStream);
    Run.CurrentRound = 1;
    for (const QString& name : NewGameStepNames())
        if (name != NewGameSteps::AssignScheduleRounds)
            RunNewGameStep(name);
    // The manager's own first line-up, as the desk's rebuild by ratings makes it.
    BuildUserLinesByOverall();
    manageUserClub(1);
    for (const auto& [nom, seen] : m_scouting)
        update(db, QStringLiteral("tblProspects"), QStringLiteral("Nom"), nom, seen);
    pullRosters(db);
    balancePayrolls(db);
    rosterViews();
}

// The line-ups the batch made dress other men than the contracts were drawn for: the contracts of
// a club whose dressed payroll falls outside the floor and the cap are brought inside, as the
// commissioner's league starts legal.
void Maker::balancePayrolls(LeagueDb& db)
{
    auto ceiling = [](const Player* p) { return p->experience == 0 ? 925000.0 : 9000000.0; };
    for (const Club& c : m_clubs) {
        std::vector<Player*> dressed;
        double sum = 0;
        for (Player* p : clubSkaters(c.key))
            if (p->lineNormal >= 1 && p->lineNormal <= 22)
                dressed.push_back(p);
        for (Player* g : clubGoalies(c.key))
            if (g->benchPos < 3)
                dressed.push_back(g);
        for (const Player* p : dressed)
            sum += p->salaire;
        const double target = std::clamp(sum, kMinPlafond + 1000000.0, kMaxPlafond - 1000000.0);
        if (dressed.empty() || sum == target)
            continue;
        for (int pass = 0; pass < 30; ++pass) {
            double now = 0;
            for (const Player* p : dressed)
                now += p->salaire;
            for (Player* p : dressed)
                p->salaire = std::max(500000.0, std::min(ceiling(p), p->salaire * target / now));
        }
        for (Player* p : dressed) {
            p->salaire = 5000 * std::round(p->salaire / 5000);
            db.Exec(QStringLiteral("UPDATE %1 SET Salaire = ? WHERE Nom = ?")
                        .arg(p->goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs")),
                    {p->salaire, p->nom});
        }
    }
    RunNewGameStep(NewGameSteps::ComputePayroll);
}

void Maker::writeEnd(LeagueDb& db)
{
    pastStatistics(true);
    std::vector<Player*> all;
    for (Player& p : m_players)
        if (!p.gone) {
            p.overallTrade = TradeValueFixed(p, m_o.week);
            all.push_back(&p);
        }
    pushPlayers(db, all, false);
    writeTeams(db);
    writeMatchups(db);
    writeSeasonRecords(db);
    writeNews(db);
    db.Exec(QStringLiteral("UPDATE tblSettings SET TempRound = ?"), {m_o.week});
}

// The start of the turn whose games are those of week `turn` - 1: the news of the turn before
// let go, then the honours of the week before (which clear its figures) and of a month that
// ends there, so that the week's games are played on cleared figures and the league delivered
// for `turn` holds those of its last week, as a turn of the league runs.
void Maker::startTurn(LeagueDb& db, int turn)
{
    const int games = turn - 1, honoured = turn - 2;
    Run.CurrentRound = qint16(turn);
    db.Exec(QStringLiteral("UPDATE tblSettings SET TempRound = ?"), {turn});
    demoWeeksFreeQueue(db);
    const bool seasonWeek = honoured >= kFirstRegularRound && honoured <= kLastRegularRound;
    if (!seasonWeek)
        return;
    // The players' rows are cleared as the week's games are written: a player who plays again is
    // written once.
    m_weekReset = std::make_unique<HeldWeekReset>();
    if (honoured != kAllStarBreak) {
        WeekAwardDate = demoWeeksDate(honoured);
        AwardPlayersOfWeek();
    } else {
        ResetWeekStats();
    }
    resetPeriod(pWeek);
    // A month is honoured once it is over; the season's first days count with the next month.
    if (honoured > kFirstRegularRound + 3 && demoWeeksDate(games).month() != demoWeeksDate(honoured).month()) {
        CurrentGameDate = demoWeeksDate(games);
        AwardPlayersOfMonth();
        resetPeriod(pMonth);
    }
}

// What the league runs after the games of the week before `turn`, in the order of a turn's
// change: the camp, the records, the injuries, the computer managers, the all-star break.
void Maker::betweenTurns(LeagueDb& db, int turn)
{
    const int played = turn - 1;
    DemoWeeksDraws draws(demoWeeksTurnStream(m_o.seed, turn));
    // The rookie camp rates each organisation's rookies after the first two weeks.
    if (turn == 2 || turn == 3)
        for (const Club& c : m_clubs)
            RookiesUpdate(c.key);
    // The season's opening turn: the camp's figures are let go.
    if (turn == kFirstRegularRound) {
        ResetWeekStats();
        ResetMonthStats();
        resetPeriod(pWeek);
        resetPeriod(pMonth);
    }
    const bool seasonWeek = played >= kFirstRegularRound && played <= kLastRegularRound;
    // The manager's club's records: its players' season figures each week, the club's own once
    // its 82 games are played.
    if (seasonWeek && played != kAllStarBreak)
        CheckSeasonPlayerRecords();
    if (played == kLastRegularRound)
        CheckSeasonTeamRecords();
    DemoLeagueTurn(turn);
    if (turn == kAllStarBreak - 1)
        DemoAllStarTeams();
    if (turn == kAllStarBreak)
        DemoSkillsContest(db, m_o.seed);
    manageUserClub(turn);
    pullRosters(db);
    rosterViews();
}

// The manager's own turn, before the week's games the maker goes on to play, the playoffs' first
// included (the playoffs play his later ones). The turn the league is made for is left to him.
void Maker::manageUserClub(int turn)
{
    if (turn < m_o.week)
        DemoManagerTurn(turn);
}

// The week's games on the file: the scores, the figures of everyone who played, the standings.
void Maker::pushWeek(LeagueDb& db, int week)
{
    std::vector<Player*> touched(m_touched.begin(), m_touched.end());
    std::sort(touched.begin(), touched.end(), [](const Player* a, const Player* b) { return a->nom < b->nom; });
    m_touched.clear();
    if (m_weekReset) {
        QSet<QString> written[2];
        for (const Player* p : touched)
            written[p->goalie ? 1 : 0].insert(p->nom);
        m_weekReset->release(written[0], written[1]);
        m_weekReset.reset();
    }
    pushPlayers(db, touched, true);
    for (const Game& g : m_games)
        if (g.round == week)
            db.Exec(QStringLiteral("UPDATE tblSchedule SET ScoreHome = ?, ScoreAway = ?, Done = 1 WHERE NoAuto = ?"),
                    {g.scoreHome, g.scoreAway, g.noAuto});
    if (week < kFirstRegularRound)
        return;
    for (const Club& c : m_clubs) {
        Row r;
        for (const auto& [prefix, period] : {std::pair(QString(), pCur), std::pair(QStringLiteral("Week"), pWeek),
                                             std::pair(QStringLiteral("Month"), pMonth)})
            for (auto& f : StandingsRow(prefix, m_lines[c.key][size_t(period)]))
                r.push_back(f);
        update(db, QStringLiteral("tblTeam"), QStringLiteral("Equipe"), c.key, r);
    }
}

// What the procedures changed, taken back: who plays where, on which line, hurt or not, and
// under what contract; the players a club signed from outside join, those let go leave.
void Maker::pullRosters(LeagueDb& db)
{
    // Read straight off one statement per table, as the query slots would read each cell, then
    // taken in: a player who joined is read whole before the next.
    enum { Nom, Equipe, Position, Injury, InjuryTime, InjuryType, Salaire, AnneeCont, Overall, Emotion, ProspectTime, Age,
           Experience, Lines, Columns = Lines + 4 };
    std::unordered_set<const Player*> seen;
    for (const bool goalie : {false, true}) {
        const QByteArray sql = goalie ? QByteArrayLiteral("SELECT Nom, Equipe, Position, Injury, InjuryTime, InjuryType, Salaire, "
                                                          "AnneeCont, Overall, Emotion, ProspectTime, Age, Experience, BenchPos "
                                                          "FROM tblGardiens")
                                      : QByteArrayLiteral("SELECT Nom, Equipe, Position, Injury, InjuryTime, InjuryType, Salaire, "
                                                          "AnneeCont, Overall, Emotion, ProspectTime, Age, Experience, LineNormal, "
                                                          "LinePP, LineSH, LineF FROM tblJoueurs");
        const size_t columns = goalie ? Lines + 1 : Columns;
        m_rosterCells.clear();
        WalkQuery(db, sql, {}, [&](sqlite3_stmt* st) {
            for (size_t i = 0; i < columns; ++i)
                m_rosterCells.push_back(QueryCell(st, int(i)));
        });
        auto& byName = m_byName[goalie ? 1 : 0];
        for (size_t at = 0; at < m_rosterCells.size(); at += columns) {
            const Value* row = &m_rosterCells[at];
            const QString nom = row[Nom].toString();
            Player*& p = byName[nom];
            if (!p) {
                m_players.push_back(joinedPlayer(db, goalie, nom));
                p = &m_players.back();
            }
            seen.insert(p);
            p->gone = false;
            p->equipe = row[Equipe].toString();
            p->position = row[Position].toString();
            if (goalie) {
                p->benchPos = row[Lines].toInt();
            } else {
                p->lineNormal = row[Lines].toInt();
                p->linePP = row[Lines + 1].toInt();
                p->lineSH = row[Lines + 2].toInt();
                p->lineF = row[Lines + 3].toInt();
            }
            p->injury = row[Injury].toBool();
            p->injuryTime = row[InjuryTime].toInt();
            p->injuryType = row[InjuryType].toString();
            p->salaire = row[Salaire].toDouble();
            p->anneeCont = row[AnneeCont].toInt();
            p->overall = row[Overall].toInt();
            p->emotion = row[Emotion].toInt();
            p->prospectTime = row[ProspectTime].toInt();
            p->age = row[Age].toInt();
            p->experience = row[Experience].toInt();
        }
    }
    for (Player& p : m_players)
        if (!p.gone && !seen.count(&p)) {
            p.gone = true;
            p.equipe.clear();
        }
}

// A player a procedure brought into the league: his ratings and whatever figures the file
// gives him, so that writing his figures back keeps them.
Player Maker::joinedPlayer(LeagueDb& db, bool goalie, const QString& nom)
{
    const QString table = goalie ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(table), {nom});
    Player p;
    p.goalie = goalie;
    p.nom = nom;
    const QStringList columns = db.Columns(table);
    auto number = [&](const QString& column) {
        return columns.contains(column, Qt::CaseInsensitive) ? rs[column].toDouble() : 0.0;
    };
    const auto& attrNames = goalie ? kGoalieAttrNames : kSkaterAttrNames;
    for (int i = 0; i < 12; ++i)
        p.attr[size_t(i)] = int(number(S(attrNames[i])));
    for (int per = 0; per < kPeriods; ++per)
        for (int i = 0; i < (goalie ? int(kGoStats) : int(kSkStats)); ++i)
            p.stats[size_t(per)][size_t(i)] =
                number(S(kPeriodNames[per]) + S(goalie ? kGoStatNames[i] : kSkStatNames[i]));
    if (!goalie) {
        p.hits = int(number(QStringLiteral("CurHits")));
        p.fights = int(number(QStringLiteral("CurFights")));
        p.fightsWin = int(number(QStringLiteral("CurFightsWin")));
        p.fightsLoss = int(number(QStringLiteral("CurFightsLoss")));
        p.fightsTie = int(number(QStringLiteral("CurFightsTie")));
        p.fightSeconds = int(number(QStringLiteral("CurFightsLength")));
    }
    p.overallTrade = int(number(QStringLiteral("OverallTrade")));
    return p;
}

// Each club's dressed skaters and goalies, and its strength, from the rosters as they stand.
void Maker::rosterViews()
{
    for (Club& c : m_clubs) {
        m_skatersOf[c.key] = clubSkaters(c.key);
        m_goaliesOf[c.key] = clubGoalies(c.key);
        double sum = 0;
        int n = 0;
        for (const Player* p : m_skatersOf[c.key])
            if (p->lineNormal >= 1 && p->lineNormal <= 18) {
                sum += p->overall;
                ++n;
            }
        const auto& goalies = m_goaliesOf[c.key];
        if (n > 0 && !goalies.empty())
            c.strength = sum / n * 0.8 + goalies.front()->overall * 0.2;
    }
}

// The period's figures set back to nothing, as the league's reset does on the file.
void Maker::resetPeriod(int period)
{
    for (Player& p : m_players)
        p.stats[size_t(period)].fill(0);
    for (auto& [key, lines] : m_lines)
        lines[size_t(period)] = TeamLine();
}

// Each farm club's share of wins: a rate of its own, the same whatever week the league is made for.
std::map<QString, double> Maker::farmWinRates()
{
    Dice dice(m_o.seed ^ 0xC0ACu);
    std::map<QString, double> out;
    for (const Club& c : m_clubs)
        out[c.key] = 0.35 + 0.3 * dice.uniform();
    return out;
}

// Each farm club's games and wins so far: as many games as its big club, a record of its own.
std::map<QString, std::pair<int, int>> Maker::farmRecords()
{
    const std::map<QString, double> rates = farmWinRates();
    std::map<QString, std::pair<int, int>> out;
    for (const Club& c : m_clubs) {
        const int games = m_lines[c.key][pCur].match;
        out[c.key] = {games, RoundEven(games * rates.at(c.key))};
    }
    return out;
}

// The managers' and the head coaches' records: their past seasons and this one, which is their
// club's (the farm coach's, his farm club's).
void Maker::writeSeasonRecords(LeagueDb& db)
{
    const std::map<QString, std::pair<int, int>> farm = farmRecords();
    for (const Club& c : m_clubs) {
        const TeamLine& t = m_lines[c.key][pCur];
        const int losts = t.d + t.df + t.dp;
        if (!(c.key == m_o.team && m_o.firstTurn)) {
            db.Exec(QStringLiteral("UPDATE tblMultiGM SET Match = Match + ?, V = V + ?, D = D + ? WHERE Equipe = ?"),
                    {t.match, t.v, losts, c.key});
            // The manager's own career record, kept in the settings as the commissioner keeps it:
            // his games and wins are those of the season's games, as in the managers' table; the
            // playoffs count there as appearances and Cups.
            if (c.key == m_o.team)
                db.Exec(QStringLiteral("UPDATE tblSettings SET Games = Games + ?, W = W + ?"), {t.match, t.v});
        }
        const int farmWins = farm.at(c.key).second;
        for (const auto& [rank, wins] : {std::pair(1, t.v), std::pair(4, farmWins)})
            db.Exec(QStringLiteral("UPDATE tblCoach SET CurGames = ?, CurWins = ?, CurLosts = ?, CarGames = CarGames + ?, "
                                   "CarWins = CarWins + ?, CarLosts = CarLosts + ? WHERE Equipe = ? AND Rank = ?"),
                    {t.match, wins, t.match - wins, t.match, wins, t.match - wins, c.key, rank});
    }
}

}  // namespace demo

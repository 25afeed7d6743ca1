#include "demo/DemoLeague.h"
#include "data/LeagueSchema.h"
#include "platform/LeagueDb.h"
#include "desk/FileScramble.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

const char* const kKey = "cle-demo-tests";

DemoLeagueOptions Options(const QString& folder, int week, quint32 seed = 7, bool firstTurn = false)
{
    DemoLeagueOptions o;
    o.folder = folder;
    o.week = week;
    o.seed = seed;
    o.firstTurn = firstTurn;
    o.key = QString::fromLatin1(kKey);
    return o;
}

std::shared_ptr<LeagueDb> Make(const DemoLeagueOptions& o)
{
    QString error;
    EXPECT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    return LeagueDb::Open(DemoLeagueFilePath(o), QString::fromLatin1(kKey));
}

QByteArray TableHash(LeagueDb& db, const QString& table, const QString& order)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
    for (; !rs.IsEOF(); rs.MoveNext())
        for (int i = 0; i < rs.FieldCount(); ++i)
            hash.addData((rs.Field(rs.FieldName(i)).toString() + QLatin1Char('|')).toUtf8());
    return hash.result();
}

int Int(LeagueDb& db, const QString& sql, const Params& params = {}) { return db.Scalar(sql, params).toInt(); }

// What the schedule says of one club's done regular-season games.
struct Played { int games = 0, wins = 0, goalsFor = 0, goalsAgainst = 0; };

std::map<QString, Played> PlayedFromSchedule(LeagueDb& db)
{
    std::map<QString, Played> out;
    Recordset rs = db.Query(QStringLiteral("SELECT * FROM tblSchedule WHERE Done = 1 AND Camp = 0 AND NoAuto < 1293"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int sh = rs["ScoreHome"].toInt(), sa = rs["ScoreAway"].toInt();
        EXPECT_NE(sh, sa) << "a game ends with a winner";
        Played& h = out[rs["Home"].toString()];
        Played& a = out[rs["Away"].toString()];
        ++h.games, ++a.games;
        h.goalsFor += sh, h.goalsAgainst += sa, a.goalsFor += sa, a.goalsAgainst += sh;
        (sh > sa ? h : a).wins += 1;
    }
    return out;
}

// Standings, the goalies' records and the skaters' goals all agree with the games played.
void ExpectSeasonAddsUp(LeagueDb& db, int week)
{
    SCOPED_TRACE(week);
    EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE Camp = 0 AND NoAuto < 1293"), 1230);
    EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE Done = 1 AND Round >= ?", {week}), 0);
    EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE Done = 0 AND Round < ? AND NoAuto < 1293", {week}), 0);
    // Before week 91 the playoff games wait for the bracket: a place on the better seed's side.
    if (week < 91) {
        EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE NoAuto >= 1293 AND Done = 1"), 0);
        EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE Home = '1EastCupFinal'"), 4);
        EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE Away = '1EastCupFinal'"), 3);
    }
    const auto played = PlayedFromSchedule(db);
    Recordset team = db.Query(QStringLiteral("SELECT * FROM tblTeam"));
    ASSERT_EQ(team.RecordCount(), 30);
    for (; !team.IsEOF(); team.MoveNext()) {
        const QString key = team["Equipe"].toString();
        SCOPED_TRACE(key.toStdString());
        const Played p = played.count(key) ? played.at(key) : Played{};
        EXPECT_EQ(Int(db, "SELECT count(*) FROM tblSchedule WHERE Camp = 0 AND NoAuto < 1293 AND (Home = ? OR Away = ?)",
                      {key, key}),
                  82);
        const int v = team["V"].toInt(), d = team["D"].toInt(), df = team["DF"].toInt(), dp = team["DP"].toInt();
        EXPECT_EQ(team["Match"].toInt(), p.games);
        EXPECT_EQ(v + d + df + dp, p.games);
        EXPECT_EQ(v, p.wins);
        EXPECT_EQ(team["Points"].toInt(), 2 * v + df + dp);
        EXPECT_EQ(team["BP"].toInt(), p.goalsFor);
        EXPECT_EQ(team["BC"].toInt(), p.goalsAgainst);
        EXPECT_EQ(team["VHome"].toInt() + team["VAway"].toInt(), v);
        EXPECT_EQ(Int(db, "SELECT sum(CurPoints) - sum(CurButs) - sum(CurPasses) FROM tblJoueurs WHERE Equipe = ?", {key}), 0);
    }
    // A player's figures go with him when he changes clubs: the goalies' and skaters' totals are
    // the league's.
    const int wins = Int(db, "SELECT sum(V) FROM tblTeam");
    const int goalsFor = Int(db, "SELECT sum(BP) FROM tblTeam");
    EXPECT_EQ(Int(db, "SELECT sum(CurV) FROM tblGardiens"), wins);
    EXPECT_EQ(Int(db, "SELECT sum(CurMatch) FROM tblGardiens"), Int(db, "SELECT sum(Match) FROM tblTeam"));
    // A shoot-out winner's extra goal belongs to nobody, so skaters' goals fall short of BP by at most the wins.
    const int goals = Int(db, "SELECT sum(CurButs) FROM tblJoueurs");
    EXPECT_LE(goals, goalsFor);
    EXPECT_GE(goals, goalsFor - wins);
    // Conference ranks are a permutation of 1..15 in each conference, in points order.
    for (const char* conf : {"East", "West"}) {
        Recordset rs = db.Query(QStringLiteral("SELECT * FROM tblTeam WHERE Conference = ? ORDER BY RankConf"), {conf});
        ASSERT_EQ(rs.RecordCount(), 15);
        int rank = 0, previous = 1 << 30;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_EQ(rs["RankConf"].toInt(), ++rank);
            EXPECT_LE(rs["Points"].toInt(), previous);
            previous = rs["Points"].toInt();
        }
    }
}

TEST(DemoLeague, SameSeedGivesTheSameLeagueAndAnotherSeedAnother)
{
    QTemporaryDir a, b, c;
    auto dbA = Make(Options(a.path(), 30, 11));
    auto dbB = Make(Options(b.path(), 30, 11));
    auto dbC = Make(Options(c.path(), 30, 12));
    const std::pair<const char*, const char*> tables[] = {
        {"tblJoueurs", "Nom"}, {"tblGardiens", "Nom"}, {"tblTeam", "Equipe"}, {"tblSchedule", "NoAuto"},
        {"tblCoach", "Nom"}, {"tblProspects", "NoAuto"}, {"tblMultiLeagueInfos", "NomLigue"},
        {"tblTradeHistory", "NoIdent, Nom"}};
    for (const auto& [table, order] : tables) {
        SCOPED_TRACE(table);
        const QByteArray hashA = TableHash(*dbA, table, order);
        EXPECT_EQ(hashA, TableHash(*dbB, table, order));
        EXPECT_NE(hashA, TableHash(*dbC, table, order));
    }
    QFile idA(DemoIdentityFilePath(Options(a.path(), 30))), idB(DemoIdentityFilePath(Options(b.path(), 30)));
    ASSERT_TRUE(idA.open(QIODevice::ReadOnly) && idB.open(QIODevice::ReadOnly));
    EXPECT_EQ(idA.readAll(), idB.readAll());
}

TEST(DemoLeague, StandingsAndStatisticsAddUpWithTheGamesPlayed)
{
    for (int week : {1, 47, 119}) {
        QTemporaryDir dir;
        auto db = Make(Options(dir.path(), week));
        ExpectSeasonAddsUp(*db, week);
        EXPECT_EQ(Int(*db, "SELECT TempRound FROM tblSettings"), week);
    }
}

// In the last camp week the camp's games are the month's figures, and the season has none yet.
TEST(DemoLeague, CampGamesFillTheMonthFiguresTheCampStoriesRead)
{
    QTemporaryDir dir;
    auto db = Make(Options(dir.path(), 7));
    EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblSchedule WHERE Camp = 1 AND Done = 1"), 45);
    EXPECT_EQ(Int(*db, "SELECT sum(CurMatch) + sum(CurButs) + sum(CurPoints) FROM tblJoueurs"), 0);
    EXPECT_EQ(Int(*db, "SELECT sum(CurMatch) FROM tblGardiens"), 0);
    EXPECT_EQ(Int(*db, "SELECT sum(Match) FROM tblTeam"), 0);
    for (const QString& key : TeamKeys()) {
        SCOPED_TRACE(key.toStdString());
        const int games = Int(*db, "SELECT count(*) FROM tblSchedule WHERE Camp = 1 AND Done = 1 AND (Home = ?1 OR Away = ?1)", {key});
        const int goalsFor = Int(*db, "SELECT coalesce(sum(CASE WHEN Home = ?1 THEN ScoreHome ELSE ScoreAway END), 0) "
                                      "FROM tblSchedule WHERE Camp = 1 AND Done = 1 AND (Home = ?1 OR Away = ?1)", {key});
        EXPECT_EQ(games, 3);
        EXPECT_EQ(Int(*db, "SELECT sum(MonthMatch) FROM tblGardiens WHERE Equipe = ?", {key}), games);
        const int goals = Int(*db, "SELECT sum(MonthButs) FROM tblJoueurs WHERE Equipe = ?", {key});
        EXPECT_LE(goals, goalsFor);
        EXPECT_GE(goals, goalsFor - games);
        EXPECT_EQ(Int(*db, "SELECT sum(MonthPoints) - sum(MonthButs) - sum(MonthPasses) FROM tblJoueurs WHERE Equipe = ?", {key}), 0);
        // The camp leader the week-7 story names has points to his name.
        EXPECT_GT(Int(*db, "SELECT max(MonthPoints) FROM tblJoueurs WHERE Equipe = ?", {key}), 0);
    }
}

// The all-star rosters arrive with the league from the selection week on, the skills contest's
// entrants and results from the contest's week on.
TEST(DemoLeague, AllStarRostersFromWeek58AndTheSkillsContestFromWeek59)
{
    struct Case { int week; int skaters; int goalies; int entrants; } cases[] = {
        {57, 0, 0, 0}, {58, 36, 6, 0}, {59, 36, 6, 30}, {100, 36, 6, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        QTemporaryDir dir;
        auto db = Make(Options(dir.path(), c.week));
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueursStar"), c.skaters);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblGardiensStar"), c.goalies);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblAbilities"), c.entrants);
        if (c.skaters == 0)
            continue;
        for (const char* conference : {"East", "West"}) {
            EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueursStar WHERE InjuryType = ? AND Position = 'D'", {conference}), 6);
            EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueursStar WHERE InjuryType = ? AND LineNormal > 0", {conference}),
                      18);
            // The stars come from the conference's clubs.
            EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueursStar s JOIN tblTeam t ON t.Equipe = s.Equipe "
                               "WHERE s.InjuryType = ? AND t.Conference <> ?", {conference, conference}),
                      0);
        }
        if (c.entrants == 0)
            continue;
        for (const char* event : {"ASControl", "ASFastest", "ASHardShot", "ASAccuracy"}) {
            EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblAbilities a JOIN tblJoueursStar s ON s.Nom = a.Nom AND s.Equipe = a.Equipe "
                               "WHERE a.Competition = ?", {event}),
                      6)
                << event;
            EXPECT_GT(Int(*db, "SELECT min(Result1) FROM tblAbilities WHERE Competition = ?", {event}), 0) << event;
        }
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblAbilities a JOIN tblGardiensStar g ON g.Nom = a.Nom "
                           "WHERE a.Competition = 'ASGoalieBreak'"),
                  6);
    }
}

TEST(DemoLeague, HonoursOfEachWeekPlayedAndOfEachMonthOverAndTheSiteInTheFolder)
{
    struct Case { int week; int weeks; QStringList months; } cases[] = {
        // A week is honoured at the start of the next turn, before its games: the league of week W
        // holds the figures of week W - 1 and its players of the weeks up to W - 2.
        {7, 0, {}},                                                      // camp only: no honour yet
        {20, 11, {}},                                                    // weeks 8 to 18: October is not over
        {47, 38, {"Octobre", "Novembre"}},                               // up to 15 December; the season's first
                                                                         // day counts with October
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        QTemporaryDir dir;
        auto db = Make(Options(dir.path(), c.week));
        // The site is named by its path under the program folder, never by where the folder lies.
        EXPECT_EQ(db->Scalar("SELECT Site FROM tblMultiLeagueInfos").toString(), "Site/");
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurSemMois WHERE Type = 'Semaine' AND Description = 'Offensif'"
                           " AND Nom IN (SELECT Nom FROM tblJoueurs)"), c.weeks);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurSemMois WHERE Type = 'Semaine' AND Description = 'Defensif'"
                           " AND Nom IN (SELECT Nom FROM tblGardiens)"), c.weeks);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurSemMois WHERE Semaine <> 0 OR Annee <> 2012"), 0);
        for (const char* kind : {"Offensif", "Defensif"}) {
            QStringList months;
            Recordset rs = db->Query("SELECT Mois FROM tblJoueurSemMois WHERE Type = 'Mois' AND Description = ? ORDER BY NoAuto", {kind});
            for (; !rs.IsEOF(); rs.MoveNext())
                months << rs["Mois"].toString();
            EXPECT_EQ(months, c.months) << kind;
        }
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurSemMois WHERE Type = 'MoisRecrue' AND Nom IN "
                           "(SELECT Nom FROM tblJoueurs WHERE Experience = 0 UNION SELECT Nom FROM tblGardiens WHERE Experience = 0)"),
                  c.months.size());
        // Week 20's honours are those of its own month, newest last.
        if (c.week == 20) {
            EXPECT_EQ(db->Scalar("SELECT Mois FROM tblJoueurSemMois WHERE Type = 'Semaine' ORDER BY NoAuto DESC LIMIT 1").toString(),
                      "Octobre");
        }
    }
}

TEST(DemoLeague, EveryClubCanDressALineUpWithinTheCap)
{
    QTemporaryDir dir;
    auto db = Make(Options(dir.path(), 40));
    const double cap = db->Scalar("SELECT MaxPlafond FROM tblSettings").toDouble();
    const double floor = db->Scalar("SELECT MinPlafond FROM tblSettings").toDouble();
    EXPECT_EQ(cap, 64300000.0);
    EXPECT_EQ(floor, 48300000.0);
    for (const QString& key : TeamKeys()) {
        SCOPED_TRACE(key.toStdString());
        const char* healthy = "SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Position = ? AND Injury = 0";
        EXPECT_GE(Int(*db, healthy, {key, "C"}), 6);
        EXPECT_GE(Int(*db, healthy, {key, "LW"}), 6);
        EXPECT_GE(Int(*db, healthy, {key, "RW"}), 6);
        EXPECT_GE(Int(*db, healthy, {key, "D"}), 8);
        EXPECT_GE(Int(*db, "SELECT count(*) FROM tblGardiens WHERE Equipe = ? AND Injury = 0", {key}), 3);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblGardiens WHERE Equipe = ? AND BenchPos IN (1, 2)", {key}), 2);
        // Each of the 18 places of the lines holds exactly one skater of the right position. The
        // computer clubs' line-ups are rebuilt each turn around the injured, who keep their old place
        // until they are back; the manager's own are his to mend.
        const bool user = key == QLatin1String("Montreal");
        for (int slot = 1; slot <= 18; ++slot) {
            Recordset rs = db->Query(user ? "SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal = ?"
                                          : "SELECT * FROM tblJoueurs WHERE Equipe = ? AND LineNormal = ? AND Injury = 0",
                                     {key, slot});
            ASSERT_EQ(rs.RecordCount(), 1) << "slot " << slot;
            rs.MoveFirst();
            const int inLine = (slot - 1) % 5;
            const char* expected[] = {"C", "LW", "RW", "D", "D"};
            EXPECT_EQ(rs["Position"].toString(), QString::fromLatin1(expected[inLine])) << "slot " << slot;
        }
        EXPECT_GE(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE Equipe = ?", {QStringLiteral("Prospect ") + key}), 1);
        // The dressed payroll as the desk computes it, and as the club's row holds it.
        const double mass =
            db->Scalar("SELECT (SELECT sum(Salaire) FROM tblJoueurs WHERE Equipe = ?1 AND LineNormal < 23)"
                       " + (SELECT sum(Salaire) FROM tblGardiens WHERE Equipe = ?1 AND BenchPos < 3)",
                       {key})
                .toDouble();
        // The manager's club stays inside the floor and the cap; the computer clubs' line-ups move
        // with the season, and their payroll with them.
        if (user) {
            EXPECT_GE(mass, floor);
            EXPECT_LE(mass, cap);
        }
        EXPECT_EQ(db->Scalar("SELECT SalaryMass FROM tblTeam WHERE Equipe = ?", {key}).toDouble(), mass);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblCoach WHERE Equipe = ?", {key}), 6);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblScouts WHERE Equipe = ?", {key}), 3);
    }
    EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE (Salaire < 500000 OR Salaire > 9000000) "
                       "AND Equipe NOT LIKE 'Prospect %' AND Equipe <> 'FA'"),
              0);
    EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE Injury = 0 AND InjuryType <> 'NA'"), 0);
    EXPECT_GT(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE Injury = 1 AND InjuryType <> 'NA'"), 0);
    EXPECT_GE(Int(*db, "SELECT count(*) FROM tblQuestionsDebut"), 15);
    EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblHeadlines"), 15);
    // The last page's pictures are bare logo file names of real clubs (each its story's club, not the
    // manager's), ready to be re-based on the logos folder.
    Recordset page5 = db->Query(QStringLiteral("SELECT Picture FROM tblHeadlines WHERE Page = 5 ORDER BY NoArticle"));
    ASSERT_EQ(page5.RecordCount(), 3);
    for (; !page5.IsEOF(); page5.MoveNext()) {
        const QString picture = page5["Picture"].toString();
        EXPECT_FALSE(picture.contains(QLatin1Char('\\')) || picture.contains(QLatin1Char('/'))) << picture.toStdString();
        EXPECT_TRUE(picture.endsWith(".gif") && TeamKeys().contains(picture.chopped(4))) << picture.toStdString();
    }
    // The league's generators have family names to draw from, European and not.
    EXPECT_GE(Int(*db, "SELECT count(*) FROM tblChoixNomOri WHERE Europeen = 1"), 100);
    EXPECT_GE(Int(*db, "SELECT count(*) FROM tblChoixNomOri WHERE Europeen = 0"), 100);
}

// The league starts legal: with the line-ups of the new-game batch, every club dresses a payroll
// between the floor and the cap.
TEST(DemoLeague, EveryClubStartsInsideTheFloorAndTheCap)
{
    QTemporaryDir dir;
    auto db = Make(Options(dir.path(), 1));
    const double cap = db->Scalar("SELECT MaxPlafond FROM tblSettings").toDouble();
    const double floor = db->Scalar("SELECT MinPlafond FROM tblSettings").toDouble();
    for (const QString& key : TeamKeys()) {
        SCOPED_TRACE(key.toStdString());
        const double mass =
            db->Scalar("SELECT (SELECT sum(Salaire) FROM tblJoueurs WHERE Equipe = ?1 AND LineNormal < 23)"
                       " + (SELECT sum(Salaire) FROM tblGardiens WHERE Equipe = ?1 AND BenchPos < 3)",
                       {key})
                .toDouble();
        EXPECT_GE(mass, floor);
        EXPECT_LE(mass, cap);
        EXPECT_EQ(db->Scalar("SELECT SalaryMass FROM tblTeam WHERE Equipe = ?", {key}).toDouble(), mass);
    }
}

// The franchise's records follow the manager's club: none before the season, its players' season
// figures as they go, the club's own once its 82 games are played.
TEST(DemoLeague, TheClubsRecordsFollowItsSeason)
{
    for (const int week : {1, 30, 95}) {
        SCOPED_TRACE(week);
        QTemporaryDir dir;
        const DemoLeagueOptions o = Options(dir.path(), week);
        auto db = Make(o);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblDGRecords WHERE Type = 'Current'"), 138);
        const int held = Int(*db, "SELECT count(*) FROM tblDGRecords WHERE Player <> 'None'");
        if (week == 1) {
            EXPECT_EQ(held, 0);
            continue;
        }
        EXPECT_GT(Int(*db, "SELECT count(*) FROM tblDGRecords WHERE NoAuto BETWEEN 17 AND 61 AND Player <> 'None'"), 0);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblDGRecords WHERE Player <> 'None' AND (Team <> ? OR Year <> 2012)", {o.team}),
                  0);
        // The most goals of a season is a player's goals so far.
        const QString scorer = db->Scalar("SELECT Player FROM tblDGRecords WHERE NoAuto = 17").toString();
        if (scorer != "None") {
            EXPECT_EQ(db->Scalar("SELECT Number FROM tblDGRecords WHERE NoAuto = 17").toInt(),
                      Int(*db, "SELECT CurButs FROM tblJoueurs WHERE Nom = ?", {scorer}));
        }
        const int clubRows = Int(*db, "SELECT count(*) FROM tblDGRecords WHERE NoAuto > 106 AND Player <> 'None'");
        if (week < 91) {
            EXPECT_EQ(clubRows, 0);
        } else {
            EXPECT_EQ(clubRows, 31);
            EXPECT_EQ(db->Scalar("SELECT Number FROM tblDGRecords WHERE NoAuto = 107").toInt(),
                      Int(*db, "SELECT V FROM tblTeam WHERE Equipe = ?", {o.team}));
        }
    }
}

// The GM's corner, the trade history and the deadline screen read these: the trades the computer
// managers made before the turn, and waivers in the regular season only.
TEST(DemoLeague, TradeHistoryMarketAndWaiversOfTheOtherClubs)
{
    struct Case { int week; int minTrades; } cases[] = {{5, 0}, {20, 0}, {71, 1}, {100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        QTemporaryDir dir;
        const DemoLeagueOptions o = Options(dir.path(), c.week);
        auto db = Make(o);
        const QString user = o.team;
        const int trades = Int(*db, "SELECT count(DISTINCT NoIdent) FROM tblTradeHistory");
        EXPECT_GE(trades, c.minTrades);
        if (c.week < 9) {
            EXPECT_EQ(trades, 0);
        }
        // Each trade joins two clubs, neither the manager's, and was made by the turn.
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM (SELECT NoIdent FROM tblTradeHistory GROUP BY NoIdent "
                           "HAVING count(DISTINCT OldTeam) <> 2 OR count(DISTINCT NewTeam) <> 2)"), 0);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblTradeHistory WHERE OldTeam = ? OR NewTeam = ? OR OldTeam = NewTeam "
                           "OR Choice <> 'NA'", {user, user}), 0);
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblTradeHistory h WHERE TradeDate > "
                           "(SELECT min(MatchDate) FROM tblSchedule WHERE Done = 0)"), 0);
        // A player on the market belongs to a club.
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE TradeAvail AND Equipe NOT IN (SELECT Equipe FROM tblTeam)"), 0);
        // Waivers are a regular-season matter, never the manager's players nor the dressed ones.
        if (c.week < 9 || c.week > 91) {
            EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE Ballot"), 0);
        }
        EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblJoueurs WHERE Ballot AND (Equipe IN (?, 'FA') OR LineNormal <= 22)",
                      {user}), 0);
    }
}

// The award ceremony and the retirements of the season's last week read these rows.
TEST(DemoLeague, NomineesAndRetirementsInTheSeasonsLastWeekOnly)
{
    QTemporaryDir before, last;
    auto early = Make(Options(before.path(), 118));
    EXPECT_EQ(Int(*early, "SELECT count(*) FROM tblNominees"), 0);
    EXPECT_EQ(Int(*early, "SELECT count(*) FROM tblRetirement"), 0);

    const DemoLeagueOptions o = Options(last.path(), 119);
    auto db = Make(o);
    struct Case { const char* categorie; const char* check; } cases[] = {
        {"Hart", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"},
        {"Lester B.Pearson", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"},
        {"Calder", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ? AND Experience <= 1"},
        {"Selke", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ? AND Position <> 'D'"},
        {"Norris", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ? AND Position = 'D'"},
        {"Lady Bing", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"},
        {"King Clancy", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"},
        {"Bill Masterton", "SELECT count(*) FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"},
        {"Vezina", "SELECT count(*) FROM tblGardiens WHERE Nom = ? AND Equipe = ? AND LastMatch > 29"},
        {"Jack Adams", "SELECT count(*) FROM tblCoach WHERE Nom = ? AND Equipe = ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categorie);
        Recordset rs = db->Query("SELECT Nom, Equipe FROM tblNominees WHERE Categorie = ? ORDER BY NoAuto",
                                 {QString::fromLatin1(c.categorie)});
        ASSERT_EQ(rs.RecordCount(), 3);
        QStringList names;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            names << rs["Nom"].toString();
            EXPECT_EQ(Int(*db, c.check, {rs["Nom"].toString(), rs["Equipe"].toString()}), 1) << names.last().toStdString();
        }
        names.removeDuplicates();
        EXPECT_EQ(names.size(), 3);
    }
    // The most valuable player is the season's leading scorer.
    EXPECT_EQ(db->Scalar("SELECT Nom FROM tblNominees WHERE Categorie = 'Hart' ORDER BY NoAuto").toString(),
              db->Scalar("SELECT Nom FROM tblJoueurs WHERE Equipe IN (SELECT Equipe FROM tblTeam) AND LastMatch > 60 "
                         "ORDER BY LastPoints DESC, LastButs DESC, Nom").toString());
    const int jennings = Int(*db, "SELECT count(*) FROM tblNominees WHERE Categorie = 'Jennings'");
    EXPECT_TRUE(jennings == 1 || jennings == 2) << jennings;
    EXPECT_EQ(Int(*db, "SELECT count(DISTINCT Equipe) FROM tblNominees WHERE Categorie = 'Jennings'"), 1);

    // A few veterans retire, none of the manager's club, each a real player of his club.
    EXPECT_GE(Int(*db, "SELECT count(*) FROM tblRetirement"), 3);
    EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblRetirement r WHERE Age < 34 OR Equipe = ? OR Raison = '' OR NOT EXISTS "
                       "(SELECT 1 FROM tblJoueurs j WHERE j.Nom = r.Nom AND j.Equipe = r.Equipe AND j.Age = r.Age "
                       "UNION ALL SELECT 1 FROM tblGardiens g WHERE g.Nom = r.Nom AND g.Equipe = r.Equipe AND g.Age = r.Age)",
                  {o.team}),
              0);
}

TEST(DemoLeague, IdentityFileNamesTheClubOfTheLeagueAndTheTurn)
{
    QTemporaryDir dir;
    DemoLeagueOptions o = Options(dir.path(), 1, 3, true);
    o.team = QStringLiteral("NY Igloos");
    o.email = QStringLiteral("gérant@ligue.example");
    auto db = Make(o);
    ASSERT_TRUE(db);

    QFile f(DemoIdentityFilePath(o));
    ASSERT_TRUE(f.fileName().endsWith(QStringLiteral("Sauvegarde/Quillmere_NY Igloos.Idt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    bytes.chop(2);
    ASSERT_EQ(bytes.count('\n'), 0);
    QStringDecoder fromCp1252("Windows-1252");
    const QString plain = fromCp1252.decode(FileUnscramble(bytes));
    ASSERT_TRUE(plain.startsWith(QStringLiteral("@@@")) && plain.endsWith(QStringLiteral("@@@"))) << plain.toStdString();
    const QStringList fields = plain.mid(3, plain.size() - 6).split(QStringLiteral("@@@"));
    ASSERT_EQ(fields.size(), 7) << plain.toStdString();
    EXPECT_EQ(fields[0], "NY Igloos");
    EXPECT_EQ(fields[1], QStringLiteral("gérant@ligue.example"));
    EXPECT_EQ(fields[2], "True");
    EXPECT_EQ(fields[3], db->Scalar("SELECT LeagueIdent FROM tblMultiLeagueInfos").toString());
    EXPECT_EQ(fields[4], db->Scalar("SELECT TurnID FROM tblMultiLeagueInfos").toString());
    EXPECT_EQ(fields[5], "False");
    EXPECT_EQ(fields[6], "True");

    EXPECT_EQ(db->Scalar("SELECT EXEVersion FROM tblMultiLeagueInfos").toString(), "3.01");
    EXPECT_EQ(db->Scalar("SELECT NomLigue FROM tblMultiLeagueInfos").toString(), "Quillmere");
    // Before the first turn the manager has no profile; the computer clubs' managers have one.
    EXPECT_EQ(db->Scalar("SELECT MainUserFirstName FROM tblTeam WHERE Equipe = 'NY Igloos'").toString(), "NA");
    EXPECT_NE(db->Scalar("SELECT MainUserFirstName FROM tblTeam WHERE Equipe = 'Boston'").toString(), "NA");
    EXPECT_EQ(db->Scalar("SELECT UserType FROM tblMultiGM WHERE Equipe = 'NY Igloos'").toString(), "Humain");
    // Five other clubs have human managers.
    EXPECT_EQ(Int(*db, "SELECT count(*) FROM tblMultiGM WHERE UserType = 'CPU'"), 24);
    // The copy the desk opens by default, and a picture for every club.
    EXPECT_TRUE(QFile::exists(dir.filePath("Database/Vespra.mdb")));
    for (const QString& key : TeamKeys())
        EXPECT_TRUE(QFile::exists(dir.filePath("Images/Logos/" + key + ".jpg"))) << key.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("Images/CustomJoueurs/Joueur26.jpg")));
    // The empty-slot pictures are left to the desk's own set, installed only where no file is.
    EXPECT_FALSE(QFile::exists(dir.filePath("Images/Autres/Vide.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("Images/Joueurs/Vide.jpg")));
}

TEST(DemoLeague, BadOptionsAreRefusedAndAnExistingLeagueIsKept)
{
    QTemporaryDir dir;
    QString error;
    DemoLeagueOptions o = Options(dir.path(), 0);
    EXPECT_FALSE(MakeDemoLeague(o, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("semaine"))) << error.toStdString();
    o.week = 120;
    EXPECT_FALSE(MakeDemoLeague(o, &error));
    o.week = 10;
    o.team = QStringLiteral("Quebec");
    EXPECT_FALSE(MakeDemoLeague(o, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Quebec"))) << error.toStdString();
    // A name echoed shows what a listing would not: it never reads as a club's.
    o.team = QStringLiteral("Mont") + QChar(0x200B) + QStringLiteral("real");
    EXPECT_FALSE(MakeDemoLeague(o, &error));
    EXPECT_EQ(error.toStdString(), QStringLiteral("Équipe inconnue : « Mont\\x200breal ». Équipes possibles : %1.")
                                       .arg(TeamKeys().join(QStringLiteral(", ")))
                                       .toStdString());
    o.team = QStringLiteral("Montreal");
    // The one rule of a safe file name, the desk's too (platform/SafeFileName.h).
    const struct {
        QString name;
        const char* shown;
    } names[] = {
        {QStringLiteral("../Ailleurs"), "../Ailleurs"},
        {QString(), ""},
        {QStringLiteral("Ligue[1]"), "Ligue[1]"},
        {QStringLiteral("Quill") + QChar(0) + QStringLiteral("mere"), "Quill\\x00mere"},
        {QChar(0x202E) + QStringLiteral("Quillmere") + QChar(0x3164), "\\x202eQuillmere\\x3164"},
    };
    for (const auto& [name, shown] : names) {
        o.leagueName = name;
        EXPECT_FALSE(MakeDemoLeague(o, &error));
        EXPECT_EQ(error.toStdString(), "Nom de ligue refusé : « " + std::string(shown) + " ».");
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Sauvegarde"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    o.leagueName = QStringLiteral("Quillmere");

    ASSERT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    QFile league(DemoLeagueFilePath(o));
    ASSERT_TRUE(league.open(QIODevice::ReadOnly));
    const QByteArray before = league.readAll();
    league.close();
    o.seed = 99;
    EXPECT_FALSE(MakeDemoLeague(o, &error));
    ASSERT_TRUE(league.open(QIODevice::ReadOnly));
    EXPECT_EQ(league.readAll(), before);
    league.close();
    // Replaced for a club that sorts after the old one: the old club's identity file would win.
    const QString oldIdentity = DemoIdentityFilePath(o);
    o.force = true;
    o.team = QStringLiteral("Toronto");
    EXPECT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    ASSERT_TRUE(league.open(QIODevice::ReadOnly));
    EXPECT_NE(league.readAll(), before);
    EXPECT_FALSE(QFile::exists(oldIdentity));
    EXPECT_TRUE(QFile::exists(DemoIdentityFilePath(o)));
}

}  // namespace

// The stand-alone game's batch, the computer managers' weekly procedures and the playoffs, run
// end to end on the demo league: no error, no loop, and the league left consistent.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "engine/ComputerCoaches.h"
#include "engine/ComputerContracts.h"
#include "engine/CpuManagersWeek.h"
#include "engine/FreeAgentPool.h"
#include "engine/Honours.h"
#include "engine/InjuryRecovery.h"
#include "upkeep/LineUps.h"
#include "upkeep/RosterMinimums.h"
#include "engine/TeamNeeds.h"
#include "upkeep/WaiverDecision.h"
#include "platform/Random.h"
#include "shell/NewGameBatch.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/LeagueTableRows.h"
#include "support/RecordingAudio.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

struct EngineDemoLeague {
    explicit EngineDemoLeague(int week)
    {
        CloseDatabases();
        ResetRunState();
        ResetShellServices();
        options.folder = folder.path();
        options.week = week;
        options.key = QStringLiteral("cle-demo-engine");
        QString error;
        ok = MakeDemoLeague(options, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        ::Run.AppFolder = folder.path();
        ::Run.DatabasePath = DemoLeagueFilePath(options);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + options.key;
        ::Run.UserTeam = options.team;
        ::Run.CurrentRound = static_cast<qint16>(week);
        Randomize(4242.0);
    }
    ~EngineDemoLeague()
    {
        ResetShellServices();
        CloseDatabases();
        ResetRunState();
    }
    Value scalar(const QString& sql, const Params& p = {}) { return LeagueConnection()->Scalar(sql, p); }
    QTemporaryDir folder;
    DemoLeagueOptions options;
    bool ok = false;
    RecordingAudio audio;
    // The procedures' clock reseedings leave the seed's draws alone: what a test sees follows from
    // the seed, not from the moment each procedure runs.
    HoldRandomSeed hold;
};

// The screens the procedures open for the manager (the waiver fax, a healed player's return, the
// scout's report), answered at once for as long as it lives.
struct EngineDemoLeagueScreensAnswered {
    std::function<void()> fax = SetWaiverFaxHook([] {});
    std::function<void()> injury = SetReturnInjuryHook([] {});
    std::function<void()> scout = SetScoutReportHook([] {});
    ~EngineDemoLeagueScreensAnswered()
    {
        SetScoutReportHook(scout);
        SetReturnInjuryHook(injury);
        SetWaiverFaxHook(fax);
    }
};

// Within a club, no two healthy skaters share a place of a line-up field, and no two healthy goalies
// a bench place (an injured player keeps his place while the builders fill it).
void ExpectNoSharedPlaces(const char* when)
{
    auto db = LeagueConnection();
    struct Field { const char* name; int last; } fields[] = {
        {"LineNormal", 21}, {"LinePP", 10}, {"LineSH", 8}, {"LineF", 5}};
    for (const Field& f : fields) {
        Recordset rs = db->Query(QStringLiteral("SELECT Equipe, \"%1\" AS Place, COUNT(*) AS N FROM tblJoueurs "
                                                "WHERE Equipe IN (SELECT Equipe FROM tblTeam) AND Injury = 0 AND \"%1\" BETWEEN 1 AND ? "
                                                "GROUP BY Equipe, \"%1\" HAVING COUNT(*) > 1")
                                     .arg(QString::fromLatin1(f.name)),
                                 {f.last});
        for (; !rs.IsEOF(); rs.MoveNext())
            ADD_FAILURE() << when << ": " << rs["N"].toInt() << " skaters of " << rs["Equipe"].toString().toStdString()
                          << " on " << f.name << " " << rs["Place"].toInt();
    }
    Recordset goalies = db->Query(QStringLiteral("SELECT Equipe, BenchPos, COUNT(*) AS N FROM tblGardiens "
                                                 "WHERE Equipe IN (SELECT Equipe FROM tblTeam) AND Injury = 0 "
                                                 "GROUP BY Equipe, BenchPos HAVING COUNT(*) > 1"));
    for (; !goalies.IsEOF(); goalies.MoveNext())
        ADD_FAILURE() << when << ": goalies of " << goalies["Equipe"].toString().toStdString() << " share bench place "
                      << goalies["BenchPos"].toInt();
}

// Every computer-run club holds at least the league's minimum at each position (the user's club
// is his to fill).
void ExpectRosterMinimums(const char* when)
{
    auto db = LeagueConnection();
    for (const char* position : {"C", "LW", "RW", "D"}) {
        Recordset rs = db->Query(QStringLiteral("SELECT t.Equipe, (SELECT COUNT(*) FROM tblJoueurs j WHERE j.Equipe = t.Equipe "
                                                "AND j.Position = ?) AS N FROM tblTeam t WHERE t.Equipe <> ?"),
                                 {QString::fromLatin1(position), ::Run.UserTeam});
        for (; !rs.IsEOF(); rs.MoveNext())
            EXPECT_GE(rs["N"].toInt(), RosterMinimum(QString::fromLatin1(position)))
                << when << ": " << rs["Equipe"].toString().toStdString() << " " << position;
    }
    Recordset rs = db->Query(QStringLiteral("SELECT t.Equipe, (SELECT COUNT(*) FROM tblGardiens g WHERE g.Equipe = t.Equipe) AS N "
                                            "FROM tblTeam t WHERE t.Equipe <> ?"), {::Run.UserTeam});
    for (; !rs.IsEOF(); rs.MoveNext())
        EXPECT_GE(rs["N"].toInt(), RosterMinimum(QStringLiteral("G"))) << when << ": " << rs["Equipe"].toString().toStdString();
}

// No queued or recorded text keeps a placeholder that was never replaced.
void ExpectNoPlaceholders(const char* when)
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]|\\{[A-Za-z]*\\}|<<|>>|\\bNULL\\b|\\bnan\\b"));
    auto db = LeagueConnection();
    Recordset rs = db->Query(QStringLiteral("SELECT Headline, Article FROM tblHeadlinesAction UNION ALL "
                                            "SELECT Headline, Article FROM tblHeadlines"));
    for (; !rs.IsEOF(); rs.MoveNext())
        for (const char* field : {"Headline", "Article"}) {
            const QString text = rs[QString::fromLatin1(field)].toString();
            EXPECT_FALSE(text.contains(placeholder)) << when << ": " << text.toStdString();
        }
}

// Every pick of the coming draft is held by some club: none lost, none doubled.
void ExpectEveryPickHeld(const char* when, int picksBefore)
{
    auto db = LeagueConnection();
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblDraftChoice")).toInt(), picksBefore) << when;
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblDraftChoice WHERE Equipe NOT IN (SELECT Equipe FROM tblTeam)")).toInt(), 0)
        << when;
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tblDraftChoice GROUP BY "
                                        "CASE WHEN \"From\" = 'NA' THEN Equipe ELSE \"From\" END, ChoixRonde HAVING COUNT(*) > 1)"))
                  .toInt(),
              0)
        << when;
}

// The computer managers' procedures of a week, in the order a turn runs them.
const std::pair<const char*, void (*)()> kComputerManagersWeek[] = {
    {"HealInjuries", HealInjuries},
    {"FillCpuRosterMinimums", FillCpuRosterMinimums},
    {"ExtendCpuContract", ExtendCpuContract},
    {"DecideCpuProspects", DecideCpuProspects},
    {"SignFreeAgentsCpu", SignFreeAgentsCpu},
    {"TrimCpuRosters", TrimCpuRosters},
    {"PutCpuPlayerOnWaivers", PutCpuPlayerOnWaivers},
    {"ProcessWaivers", ProcessWaivers},
    {"ComputeTeamNeeds", ComputeTeamNeeds},
    {"RankTeamNeeds", RankTeamNeeds},
    {"SpreadTradeRumour", SpreadTradeRumour},
    {"WithdrawFromTradeMarket", WithdrawFromTradeMarket},
    {"RunCpuManagersWeek", RunCpuManagersWeek},
    {"BuildCpuLinesByOverall", BuildCpuLinesByOverall},
    {"CheckUserLineGaps", CheckUserLineGaps},
    {"CapFreeAgentSkaters", CapFreeAgentSkaters},
    {"CapFreeAgentGoalies", CapFreeAgentGoalies},
    {"CountDownScouting", CountDownScouting},
    {"AwardPlayersOfWeek", AwardPlayersOfWeek},
    {"PublishNewsQueue", PublishNewsQueue},
};

// A clock that moves on at each reading, as the procedures' reseedings meet it on a busy machine.
double g_engineClockSeconds = 0;
double EngineMovingClock()
{
    g_engineClockSeconds += 0.731;
    return g_engineClockSeconds;
}

}  // namespace

TEST(EngineOnDemoLeague, TheNewGameBatchPreparesAWholeLeague)
{
    RegisterAllScreens();
    ASSERT_TRUE(MissingNewGameSteps().isEmpty());
    EngineDemoLeague demo(1);
    ASSERT_TRUE(demo.ok);
    const int picks = demo.scalar("SELECT COUNT(*) FROM tblDraftChoice").toInt();
    ASSERT_NO_THROW(RunNewGameBatch());
    EXPECT_GT(demo.scalar("SELECT COUNT(*) FROM tblProspects").toInt(), 0);
    ExpectNoSharedPlaces("batch");
    ExpectRosterMinimums("batch");
    ExpectNoPlaceholders("batch");
    ExpectEveryPickHeld("batch", picks);
    // Names are the players' keys: the generated players and prospects take names nobody holds.
    EXPECT_EQ(demo.scalar("SELECT COUNT(*) FROM (SELECT Nom FROM (SELECT Nom FROM tblJoueurs UNION ALL SELECT Nom FROM tblGardiens "
                          "UNION ALL SELECT Nom FROM tblProspects) GROUP BY Nom HAVING COUNT(*) > 1)")
                  .toInt(),
              0);
    // Every club's healthy dressed skaters fill its eighteen places.
    Recordset rs = LeagueConnection()->Query(QStringLiteral(
        "SELECT t.Equipe, (SELECT COUNT(*) FROM tblJoueurs j WHERE j.Equipe = t.Equipe AND j.LineNormal BETWEEN 1 AND 18) AS N FROM tblTeam t"));
    for (; !rs.IsEOF(); rs.MoveNext())
        EXPECT_EQ(rs["N"].toInt(), 18) << rs["Equipe"].toString().toStdString();
}

TEST(EngineOnDemoLeague, ComputerManagersRunSeveralWeeks)
{
    RegisterAllScreens();
    EngineDemoLeague demo(20);
    ASSERT_TRUE(demo.ok);
    const EngineDemoLeagueScreensAnswered answered;
    const int picks = demo.scalar("SELECT COUNT(*) FROM tblDraftChoice").toInt();
    const int skaters = demo.scalar("SELECT COUNT(*) FROM tblJoueurs").toInt();
    ExpectNoSharedPlaces("demo");
    for (int week = 20; week < 23; ++week) {
        ::Run.CurrentRound = static_cast<qint16>(week);
        const std::string at = "week " + std::to_string(week);
        for (auto& [name, step] : kComputerManagersWeek)
            ASSERT_NO_THROW(step()) << at << " " << name;
        ExpectNoSharedPlaces(at.c_str());
        ExpectRosterMinimums(at.c_str());
        ExpectNoPlaceholders(at.c_str());
        ExpectEveryPickHeld(at.c_str(), picks);
    }
    EXPECT_GT(demo.scalar("SELECT COUNT(*) FROM tblHeadlines").toInt() + demo.scalar("SELECT COUNT(*) FROM tblHeadlinesAction").toInt(), 0);
    // The weeks moved players about, they did not make the league lose or double anyone.
    EXPECT_EQ(demo.scalar("SELECT COUNT(*) FROM (SELECT Nom FROM tblJoueurs GROUP BY Nom HAVING COUNT(*) > 1)").toInt(), 0);
    EXPECT_GT(demo.scalar("SELECT COUNT(*) FROM tblJoueurs").toInt(), skaters / 2);
}

// The procedures reseed from the clock as they go; after a seed from a number, what they do
// follows from the seed, not from the moment each one runs (a run that took another path once
// stopped on a waiver fax nobody answered).
TEST(EngineOnDemoLeague, ComputerManagersWeeksAfterASeedDoNotDependOnTheClock)
{
    RegisterAllScreens();
    EngineDemoLeague demo(20);
    ASSERT_TRUE(demo.ok);
    CloseDatabases();
    const QString made = DemoLeagueFilePath(demo.options);
    const EngineDemoLeagueScreensAnswered answered;
    const RandomClock clock = SetRandomClock(EngineMovingClock);
    LeagueTableRows leagues[2];
    for (int run = 0; run < 2; ++run) {
        const QString copy = made + QStringLiteral(".run%1.mdb").arg(run);
        ASSERT_TRUE(QFile::copy(made, copy));
        ::Run.DatabasePath = copy;
        g_engineClockSeconds = run == 0 ? 3600.0 : 50000.0;
        SetRandomState(kRandomLaunchState);
        Randomize(4242.0);
        for (int week = 20; week < 23; ++week) {
            ::Run.CurrentRound = static_cast<qint16>(week);
            for (auto& [name, step] : kComputerManagersWeek)
                ASSERT_NO_THROW(step()) << "week " << week << " " << name;
        }
        leagues[run] = ReadLeagueTableRows(*LeagueConnection());
        CloseDatabases();
    }
    SetRandomClock(clock);
    ExpectSameLeagueTableRows(leagues[0], leagues[1], "the weeks played at two moments");
}

TEST(EngineOnDemoLeague, PlayoffWeeksKeepEverySeriesWithinSevenGames)
{
    for (int week : {91, 100, 110, 118}) {
        EngineDemoLeague demo(week);
        ASSERT_TRUE(demo.ok) << week;
        auto db = LeagueConnection();
        Recordset rs = db->Query(QStringLiteral("SELECT * FROM tblPlayOffStruct ORDER BY NoAuto"));
        ASSERT_EQ(rs.RecordCount(), 15);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int c1 = rs["Count1"].toInt(), c2 = rs["Count2"].toInt();
            const QString winner = rs["Winner"].toString();
            EXPECT_LE(std::max(c1, c2), 4) << week << " " << rs["Serie"].toString().toStdString();
            EXPECT_LE(c1 + c2, 7) << week << " " << rs["Serie"].toString().toStdString();
            EXPECT_EQ(std::max(c1, c2) == 4, winner != "NA" && !winner.isEmpty())
                << week << " " << rs["Serie"].toString().toStdString() << " " << winner.toStdString();
        }
        // Nobody plays in two series of one round.
        EXPECT_EQ(demo.scalar("SELECT COUNT(*) FROM (SELECT Team, Round FROM ("
                              "SELECT Home AS Team, NoAuto AS G, CASE WHEN NoAuto <= 1348 THEN 1 WHEN NoAuto <= 1376 THEN 2 "
                              "WHEN NoAuto <= 1390 THEN 3 ELSE 4 END AS Round FROM tblSchedule WHERE NoAuto >= 1293 "
                              "UNION ALL SELECT Away, NoAuto, CASE WHEN NoAuto <= 1348 THEN 1 WHEN NoAuto <= 1376 THEN 2 "
                              "WHEN NoAuto <= 1390 THEN 3 ELSE 4 END FROM tblSchedule WHERE NoAuto >= 1293) "
                              "WHERE Team IN (SELECT Equipe FROM tblTeam) GROUP BY Team, Round HAVING COUNT(*) <> 7)")
                      .toInt(),
                  0)
            << week;
        ExpectNoSharedPlaces(("playoff week " + std::to_string(week)).c_str());
        ExpectNoPlaceholders(("playoff week " + std::to_string(week)).c_str());
    }
}

#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "platform/LeagueDb.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "playoffs/FranchiseRecords.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

// The first test leaves behind, as a test that fails half-way would, one of each kind of state a
// test can change: a seam of a module (a failing disk), a module's values (the box score, the
// program database's connection), the environment and a seed hold never ended. Each test after it
// (a suite runs in order) finds none of them. Shuffled, a check may run first and find the launch
// state by itself; the state left then still goes before the next test.
std::weak_ptr<LeagueDb> g_programDatabaseLeft;

TEST(LaunchStateAcrossTests, ATestLeavesEachKindOfStateBehind)
{
    SetSaveFileFolderSyncFault(EIO);

    GameBoxScore[3].second.name = QStringLiteral("Lemieux");
    GameBoxScore[3].second.goals = 4;
    GameBoxScore[21].goalsAgainstFirst = 7;
    GameRecordTeam = QStringLiteral("Montreal");

    ASSERT_TRUE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    qputenv("ORVALIS_LEFT_BY_A_TEST", "oui");
    qputenv("HOME", "/nulle-part");
    qunsetenv("QT_QPA_PLATFORM");

    static std::vector<std::unique_ptr<HoldRandomSeed>> holds;
    holds.push_back(std::make_unique<HoldRandomSeed>());
    EXPECT_TRUE(RandomSeedHeld());

    TestLeague league;
    CreateLeagueFile(league.path("Database/Vespra.mdb"), TestLeague::Key);
    const std::shared_ptr<LeagueDb> program = ProgramDatabase();
    ASSERT_TRUE(program);
    g_programDatabaseLeft = program;
}

TEST(LaunchStateAcrossTests, TheNextWritesIntoAHealthyFolder)
{
    QTemporaryDir dir;
    const SaveFileResult result = SaveFileAtomicallyOrError(dir.filePath("Options.txt"), "Sound = True\n");
    EXPECT_EQ(result.error, 0);
    EXPECT_FALSE(result.inPlace);
}

TEST(LaunchStateAcrossTests, TheNextFindsAnEmptyBoxScore)
{
    for (size_t slot = 0; slot < GameBoxScore.size(); ++slot) {
        SCOPED_TRACE(slot);
        const GameBoxSlot& s = GameBoxScore[slot];
        EXPECT_TRUE(s.first.name.isEmpty());
        EXPECT_TRUE(s.second.name.isEmpty());
        EXPECT_EQ(s.second.goals, 0);
        EXPECT_EQ(s.goalsAgainstFirst, 0);
    }
    EXPECT_TRUE(GameRecordTeam.isEmpty());
}

TEST(LaunchStateAcrossTests, TheNextFindsTheEnvironmentOfTheLaunch)
{
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORVALIS_LEFT_BY_A_TEST"));
    EXPECT_NE(qgetenv("HOME"), "/nulle-part");
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
}

TEST(LaunchStateAcrossTests, TheNextFindsNoSeedHeld)
{
    EXPECT_FALSE(RandomSeedHeld());
    // Its own hold is counted from nothing, and ends with its scope.
    {
        HoldRandomSeed hold;
        EXPECT_TRUE(RandomSeedHeld());
    }
    EXPECT_FALSE(RandomSeedHeld());
}

TEST(LaunchStateAcrossTests, TheNextFindsTheProgramDatabaseClosed)
{
    EXPECT_TRUE(g_programDatabaseLeft.expired()) << "the connection a test opened outlived it";
}

}  // namespace

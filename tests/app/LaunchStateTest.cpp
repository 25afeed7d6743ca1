#include "TestLeague.h"

#include "data/LeagueFile.h"
#include "maker/DemoFolderLock.h"
#include "platform/LeagueLockFile.h"
#include "platform/LeagueDb.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "playoffs/FranchiseRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// The first test leaves behind, as a test that fails half-way would, one of each kind of state a
// test can change: the modules' test seams (a failing disk, refused locks, hooks), a module's
// values (the box score, the program database's connection), the environment and a seed hold
// never ended. Each test after it (a suite runs in order) finds none of them. Shuffled, a check may
// run first and find the launch state by itself; the state left then still goes before the next
// test.
std::weak_ptr<LeagueDb> g_programDatabaseLeft;
bool g_leftStepHookRan = false;
bool g_leftReadHookRan = false;
void LaunchStateLeftStepHook(SaveFileStep) { g_leftStepHookRan = true; }

TEST(LaunchStateAcrossTests, ATestLeavesEachKindOfStateBehind)
{
    SetSaveFileFolderSyncFault(EIO);
    SetSaveFileStepHook(LaunchStateLeftStepHook);
    SetLeagueHoldLockRefusal(ENOLCK);
    demo::SetDemoFolderLockRefusal(ENOLCK);
    SetLeagueLockFileReadHook([] { g_leftReadHookRan = true; });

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
    EXPECT_FALSE(g_leftStepHookRan) << "a step hook a test set ran in the next";
}

TEST(LaunchStateAcrossTests, TheNextTakesTheSystemsLocks)
{
    QTemporaryDir dir;
    const QString league = dir.filePath("Ligue.mdb");
    QFile file(league);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    EXPECT_EQ(LockLeagueHoldByte(file.handle(), &lock), 0) << "the hold's lock refused";
    {
        demo::DemoFolderLock folder(dir.path());
        EXPECT_TRUE(folder.refusal().isEmpty());
        // Held by the system's lock, which another description of the folder then cannot take.
        const int other = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the maker's folder lock refused";
        ::close(other);
    }
    QFile stale(LeagueLockFilePath(league));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("autre-machine\n4242\n");
    stale.close();
    LeagueLockFileHolder(LeagueLockFilePath(league));
    EXPECT_FALSE(g_leftReadHookRan) << "a lock file read hook a test set ran in the next";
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

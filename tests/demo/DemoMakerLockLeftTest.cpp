// What kills and power cuts leave of the maker's hold on its folder: a lock file made but never
// written (a kill before its first write, a power cut before its data reached the disk) is settled
// by the next maker that holds the system's lock, which then makes its league; one that another
// computer's maker may be writing, or that is not such a file, stands. A take-over token left by a
// taker killed as it let it go, once the lock file it took over is gone, goes with the next run.
#include "DemoMakerRuns.h"
#include "maker/DemoFolderLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QStringList kLockLeftFirstRun = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"),
                                       QStringLiteral("99")};

QString LockLeftFile(const QString& folder) { return QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou")); }

// The lock file and its take-over tokens, as they stand in `folder`.
std::string LockLeftNames(const QString& folder)
{
    return QDir(folder)
        .entryList({QStringLiteral("CreateurLigue-verrou*")}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name)
        .join(QStringLiteral(", "))
        .toStdString();
}

// Dated an hour ago: what a power cut leaves for the next start.
void LockLeftAged(const QString& path)
{
    const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), hourAgo, AT_SYMLINK_NOFOLLOW), 0);
}

QByteArray LockLeftHost() { return QSysInfo::machineHostName().toUtf8(); }

struct LockLeft {
    const char* name;
    bool killed;         // left by a maker killed before its first write into it; else placed, dated
    QByteArray bytes;    // what is placed
    bool settled;        // the next run removes it and makes its league
};

void PrintTo(const LockLeft& c, std::ostream* out) { *out << c.name; }

class DemoMakerLockLeft : public ::testing::TestWithParam<LockLeft> {};

TEST_P(DemoMakerLockLeft, ALockFileNeverWrittenIsSettledByTheNextRunThatHoldsTheFolderAnyOtherStands)
{
    const LockLeft c = GetParam();
    QTemporaryDir dir;
    const QString where = dir.filePath(QStringLiteral("ligue"));
    const QString lockFile = LockLeftFile(where);
    if (c.killed) {
        const MakerRun killed = RunMaker(where, kLockLeftFirstRun, {std::nullopt, QStringLiteral("1:kill-lock-write"), {}});
        ASSERT_TRUE(killed.killed) << killed.errors.toStdString();
        ASSERT_TRUE(QFileInfo(lockFile).isFile());
        ASSERT_EQ(QFileInfo(lockFile).size(), 0) << "killed before its first write";
    } else {
        WriteTestFile(lockFile, c.bytes);
        LockLeftAged(lockFile);
    }
    const MakerRun next = RunMaker(where, kLockLeftFirstRun);
    if (c.settled) {
        EXPECT_EQ(next.errors.toStdString(), "");
        EXPECT_EQ(next.exitCode, 0);
        ExpectWholeNewLeague(where, {}, QStringLiteral("Montreal"));
        EXPECT_EQ(LockLeftNames(where), "");
        EXPECT_EQ(Leftovers(where), "");
        return;
    }
    EXPECT_EQ(next.exitCode, 1);
    EXPECT_EQ(next.errors.toStdString(),
              QStringLiteral("Erreur : Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de "
                             "verrou « %2 » s'y trouve, mais il ne dit pas quel créateur de ligue l'a laissé. Si aucun "
                             "créateur de ligue ne tourne, supprimez ce fichier, puis réessayez.\n")
                  .arg(where, lockFile)
                  .toStdString());
    EXPECT_EQ(FileBytes(lockFile), c.bytes) << "left as it was";
    EXPECT_FALSE(QFileInfo::exists(QDir(where).filePath(QStringLiteral("Sauvegarde")))) << "nothing made";
}

INSTANTIATE_TEST_SUITE_P(
    Left, DemoMakerLockLeft,
    ::testing::Values(LockLeft{"KilledAtItsFirstWrite", true, {}, true}, LockLeft{"EmptyAfterAPowerCut", false, {}, true},
                      LockLeft{"NulBytesAfterAPowerCut", false, QByteArray(48, '\0'), true},
                      LockLeft{"CutShort", false, LockLeftHost() + "\n12", true},
                      LockLeft{"CutShortInItsHostName", false, LockLeftHost().left(1), true},
                      LockLeft{"CutShortAnotherComputers", false, "autre-poste-" + LockLeftHost() + "\n12", false},
                      LockLeft{"NotALockFile", false, "des notes\nsur trois\nlignes\nde plus", false}),
    [](const ::testing::TestParamInfo<LockLeft>& info) { return std::string(info.param.name); });

// A lock file just made, empty, that a maker of another computer (whom this computer's lock does not
// reach) writes while this maker looks at it: it stands, and the maker is refused naming that
// computer.
TEST(DemoFolderLockLeft, AnEmptyLockFileWrittenWhileTheMakerWatchesItStands)
{
    QTemporaryDir dir;
    const QString lockFile = LockLeftFile(dir.path());
    const QByteArray other = "autre-poste\n4242\n00000000-0000-0000-0000-000000000000 pid:[1]\n17\n";
    WriteTestFile(lockFile, {});
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, other.constData(), size_t(other.size())), other.size());
            ::close(fd);
        }
    });
    const auto started = std::chrono::steady_clock::now();
    QString refusal;
    {
        const demo::DemoFolderLock lock(dir.path());
        refusal = lock.refusal();
    }
    writer.join();
    EXPECT_EQ(refusal.toStdString(),
              QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de verrou "
                             "« %2 » le réserve pour un créateur de ligue de l'ordinateur « autre-poste », qui tourne "
                             "peut-être encore. Si aucun créateur de ligue ne tourne, supprimez ce fichier, puis "
                             "réessayez.")
                  .arg(QDir::toNativeSeparators(dir.path()), QDir::toNativeSeparators(lockFile))
                  .toStdString());
    EXPECT_EQ(FileBytes(lockFile), other);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

// A replacement killed at a step, then the next run killed as it lets go the take-over token of the
// killed run's lock file, which it had removed: a run after them settles the replacement, makes its
// league, and leaves nothing of the three: no token, lock file, waiting file or record.
class DemoMakerTwoKills : public DemoMakerOnDisk, public ::testing::WithParamInterface<int> {};

TEST_P(DemoMakerTwoKills, AReplacementKilledThenItsTakeOverKilledLeaveNothingAfterTheNextRun)
{
    const int step = GetParam();
    QTemporaryDir dir;
    const QString where = dir.filePath(QStringLiteral("ligue"));
    CopyProgramFolder(folder.path(), where);
    const MakerRun replacing = RunMaker(where, kToToronto, {std::nullopt, QStringLiteral("%1:kill-op").arg(step), {}});
    ASSERT_TRUE(replacing.killed) << replacing.errors.toStdString();
    ASSERT_TRUE(QFileInfo(LockLeftFile(where)).isFile());
    const MakerRun takingOver = RunMaker(where, kToToronto, {std::nullopt, QStringLiteral("1:kill-token"), {}});
    ASSERT_TRUE(takingOver.killed) << takingOver.errors.toStdString();
    ASSERT_FALSE(QFileInfo::exists(LockLeftFile(where))) << "the killed run's lock file went before its token";
    ASSERT_NE(LockLeftNames(where), "") << "its token stands";

    const MakerRun next = RunMaker(where, kToToronto);
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    ExpectWholeNewLeague(where, before, QStringLiteral("Toronto"));
    EXPECT_EQ(LockLeftNames(where), "");
    EXPECT_EQ(Leftovers(where), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, DemoMakerTwoKills, ::testing::Values(1, 6, 12, 20));

}  // namespace

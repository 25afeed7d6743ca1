// A hold that creates a league file and is then refused (another holder's lock file beside it, a
// lock file that cannot be read, a disk refusing locks with a holder's lock file there) takes away
// the file it made, and only while its name is still that file: another's file renamed over that
// name as the hold looks beside the league stays, byte for byte.
#include "platform/LeagueDb.h"
#include "platform/LeagueLockFile.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kHoldRefusedForeign = QByteArrayLiteral("la ligue d'un autre programme");

// The test's seams, put back however the case ends.
struct HoldRefusedSeams {
    ~HoldRefusedSeams()
    {
        SetLeagueLockFileReadHook({});
        SetLeagueHoldLockRefusal(0);
    }
};

TEST(LeagueHoldRefusedRemoval, AFileSwappedInAtTheNameOfAFileTheHoldMadeStays)
{
    enum class Beside { LiveHolder, Fifo, LiveHolderOnADiskWithoutLocks };
    const struct {
        const char* what;
        Beside beside;
    } cases[] = {
        {"another holder's lock file", Beside::LiveHolder},
        {"a lock file that is a FIFO", Beside::Fifo},
        {"another holder's lock file, on a disk that refuses locks", Beside::LiveHolderOnADiskWithoutLocks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HoldRefusedSeams seams;
        QTemporaryDir dir;
        const QString league = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Ligue.mdb");
        const QString lockFile = LeagueLockFilePath(league);
        const QString foreign = dir.filePath(QStringLiteral("autre.mdb"));
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kHoldRefusedForeign) == kHoldRefusedForeign.size());
        file.close();
        std::optional<LeagueLockFileTaken> taken;
        if (c.beside == Beside::Fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lockFile).constData(), 0644), 0);
        } else {
            taken = TakeLeagueLockFile(lockFile);
            ASSERT_TRUE(taken.has_value());
        }
        if (c.beside == Beside::LiveHolderOnADiskWithoutLocks)
            SetLeagueHoldLockRefusal(ENOLCK);
        // As the hold reads what stands beside the new league, another program renames its own
        // file over it.
        bool swapped = false;
        SetLeagueLockFileReadHook([&] {
            struct stat st {};
            if (swapped || ::lstat(QFile::encodeName(league).constData(), &st) != 0)
                return;
            swapped = ::rename(QFile::encodeName(foreign).constData(), QFile::encodeName(league).constData()) == 0;
        });
        bool refused = false;
        try {
            LeagueDb::Create(league, QString::fromLatin1(TestLeague::Key));
        } catch (const LeagueFileInUse&) {
            refused = true;
        }
        SetLeagueLockFileReadHook({});
        EXPECT_TRUE(refused) << "the hold was not refused";
        ASSERT_TRUE(swapped) << "the hold never looked beside the file it made";
        EXPECT_EQ(FileBytes(league), kHoldRefusedForeign) << "the file put there left as it stands";
        if (taken)
            ReleaseLeagueLockFile(lockFile, *taken);
        else
            ::unlink(QFile::encodeName(lockFile).constData());
    }
}

}  // namespace

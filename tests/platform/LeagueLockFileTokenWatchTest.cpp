// A take-over token that names nobody is judged by this computer's clock, never by its date, which
// the clock of whichever computer made it set: one that stays as it is for the whole watch is a
// killed taker's and goes, whatever its date; one its taker writes meanwhile stands, however old
// its date says it is.
#include "platform/LeagueLockFile.h"
#include "support/ProcessFacts.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <ctime>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TokenWatchCase {
    const char* name;
    time_t dateFromNow;  // the token's date, from this computer's clock
    bool written;        // its taker writes it while it is watched
};

void PrintTo(const TokenWatchCase& c, std::ostream* out) { *out << c.name; }

constexpr time_t kTokenWatchYear = 365 * 24 * 3600;

class LeagueLockFileTokenWatch : public ::testing::TestWithParam<TokenWatchCase> {
protected:
    void TearDown() override { SetLeagueLockFileReadHook({}); }
};

TEST_P(LeagueLockFileTokenWatch, AnUnwrittenTokenIsWatchedByThisComputersClock)
{
    const TokenWatchCase c = GetParam();
    QTemporaryDir dir;
    const QString lockFile = dir.filePath(QStringLiteral("Ligue.mdb-verrou"));
    // This desk's own lines give its machine, its system and the form of a holder's lines.
    QList<QByteArray> mine;
    {
        const std::optional<LeagueLockFileTaken> own = TakeLeagueLockFile(lockFile);
        ASSERT_TRUE(own);
        mine = FileBytes(lockFile).split('\n');
        ReleaseLeagueLockFile(lockFile, *own);
    }
    ASSERT_EQ(mine.size(), 5);
    // Left by a holder that has ended; its token made by a taker that never wrote it, or is
    // writing it now: a process that runs (this one's parent).
    const QByteArray stale = mine[0] + '\n' + EndedProcessNumber() + '\n' + mine[2] + '\n' + mine[3] + '\n';
    const QByteArray taker = mine[0] + '\n' + QByteArray::number(qint64(::getppid())) + '\n' + mine[2] + '\n'
                             + ProcessStartTicks(::getppid()) + '\n';
    {
        QFile file(lockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(stale) == stale.size());
    }
    const QString token = lockFile + QStringLiteral("-reprise-")
                          + QString::fromLatin1(QCryptographicHash::hash(stale, QCryptographicHash::Sha1).toHex().left(16));
    const int fd = ::open(QFile::encodeName(token).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const time_t date = ::time(nullptr) + c.dateFromNow;
    const struct timespec dated[2] = {{date, 0}, {date, 0}};
    ASSERT_EQ(::futimens(fd, dated), 0);

    std::atomic<bool> looked{false};
    std::thread writer;
    if (c.written)
        SetLeagueLockFileReadHook([&] {
            if (looked.exchange(true))
                return;
            writer = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_EQ(::write(fd, taker.constData(), size_t(taker.size())), taker.size());
            });
        });
    const auto started = std::chrono::steady_clock::now();
    const std::optional<LeagueLockFileTaken> taken = TakeLeagueLockFile(lockFile);
    const auto took = std::chrono::steady_clock::now() - started;
    if (writer.joinable())
        writer.join();
    SetLeagueLockFileReadHook({});
    ::close(fd);

    if (!c.written) {
        ASSERT_TRUE(taken);
        EXPECT_FALSE(QFile::exists(token));
        EXPECT_GE(took, std::chrono::seconds(2)) << "watched the whole wait, whatever its date says";
        ReleaseLeagueLockFile(lockFile, *taken);
        EXPECT_FALSE(QFile::exists(lockFile));
        return;
    }
    EXPECT_FALSE(taken);
    EXPECT_LT(took, std::chrono::seconds(2)) << "a change ends the watch";
    EXPECT_EQ(FileBytes(token), taker) << "kept as its taker wrote it";
    EXPECT_EQ(FileBytes(lockFile), stale);
    EXPECT_TRUE(LeagueLockFileBlocked(dir.filePath(QStringLiteral("Ligue.mdb")), lockFile).contains(token));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, LeagueLockFileTokenWatch,
    ::testing::Values(TokenWatchCase{"dated a year ahead, never written", kTokenWatchYear, false},
                      TokenWatchCase{"dated a year back, never written", -kTokenWatchYear, false},
                      TokenWatchCase{"dated a year ahead, written by its taker", kTokenWatchYear, true},
                      TokenWatchCase{"dated a year back, written by its taker", -kTokenWatchYear, true}),
    [](const ::testing::TestParamInfo<TokenWatchCase>& info) {
        return std::string(info.param.dateFromNow > 0 ? "Ahead" : "Back") + (info.param.written ? "Written" : "Unwritten");
    });

}  // namespace

// A lock file made empty on another computer of a shared folder, whose clock is behind this one's,
// looks long unwritten by its date: a holder of this computer that settles such files must watch it
// by its own clock, and leave it to the holder that writes it an instant later.
#include "platform/LeagueLockFile.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kSettleOtherHolder = "autre-poste\n4242\n00000000-0000-0000-0000-000000000000 pid:[1]\n17\n";

struct SettleCase {
    const char* name;
    std::optional<int> writtenAfterMs;  // its holder writes it this long after the settler's first look
};

void PrintTo(const SettleCase& c, std::ostream* out) { *out << c.name; }

class LeagueLockFileSettle : public ::testing::TestWithParam<SettleCase> {
protected:
    void TearDown() override { SetLeagueLockFileReadHook({}); }
};

TEST_P(LeagueLockFileSettle, AnEmptyLockFileDatedBackIsWatchedByThisComputersClock)
{
    const SettleCase c = GetParam();
    QTemporaryDir dir;
    const QString lockFile = dir.filePath(QStringLiteral("Ligue.mdb-verrou"));
    // Made by its holder, who keeps it open to write it; dated by a clock 10 s behind this one.
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const struct timespec behind[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
    ASSERT_EQ(::futimens(fd, behind), 0);

    std::atomic<bool> looked{false};
    std::thread writer;
    if (c.writtenAfterMs)
        SetLeagueLockFileReadHook([&] {
            if (looked.exchange(true))
                return;
            writer = std::thread([fd, after = *c.writtenAfterMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(after));
                EXPECT_EQ(::write(fd, kSettleOtherHolder.constData(), size_t(kSettleOtherHolder.size())),
                          kSettleOtherHolder.size());
            });
        });
    const auto started = std::chrono::steady_clock::now();
    const bool settled = SettleUnwrittenLeagueLockFile(lockFile);
    const auto took = std::chrono::steady_clock::now() - started;
    if (writer.joinable())
        writer.join();
    SetLeagueLockFileReadHook({});
    ::close(fd);

    if (!c.writtenAfterMs) {
        EXPECT_TRUE(settled);
        EXPECT_FALSE(QFile::exists(lockFile));
        EXPECT_GE(took, std::chrono::seconds(2)) << "watched the whole wait, whatever its date says";
        return;
    }
    EXPECT_FALSE(settled);
    EXPECT_EQ(FileBytes(lockFile), kSettleOtherHolder) << "kept as its holder wrote it";
    EXPECT_LT(took, std::chrono::seconds(2)) << "a change ends the watch";
    EXPECT_FALSE(TakeLeagueLockFile(lockFile));
    const LeagueLockFileAccount account = LeagueLockFileAccountOf(lockFile);
    EXPECT_EQ(account.state, LeagueLockFileAccount::State::Held);
    EXPECT_EQ(account.host.toStdString(), "autre-poste");
    EXPECT_TRUE(account.tokens.isEmpty());
    EXPECT_EQ(LeagueLockFileHolder(lockFile).toStdString(),
              QStringLiteral("Le fichier de verrou « %1 » le réserve pour l'ordinateur « autre-poste ». Si aucun "
                             "bureau n'a cette ligue ouverte, supprimez ce fichier.")
                  .arg(lockFile)
                  .toStdString());
    EXPECT_EQ(FileBytes(lockFile), kSettleOtherHolder);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeagueLockFileSettle,
                         ::testing::Values(SettleCase{"WrittenByItsHolderJustAfterTheFirstLook", 300},
                                           SettleCase{"LeftUnwritten", std::nullopt}),
                         [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

}  // namespace

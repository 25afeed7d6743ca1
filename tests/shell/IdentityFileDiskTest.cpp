// The identity file read by a disk that fails: the file is there, so the manager is told that the
// disk could not read it, never that he has no such file; the start ends on it with nothing
// written, and once the disk is mended the next start leaves what an undisturbed one leaves. The
// same for a read the disk cuts short: no byte where the file holds some.
#include "FailingDeskRead.h"
#include "TurnStartPlay.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether `fd` is an identity file.
bool identityDiskIsIdentity(int fd)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    return n > 0 && QByteArray(target, int(n)).endsWith(".Idt");
}

// Whether a read of `fd` starts before the end of its file: one at the end reads nothing anyway.
bool identityDiskInsideTheFile(int fd)
{
    struct stat st {};
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    return ::fstat(fd, &st) == 0 && at >= 0 && at < st.st_size;
}

// The files of the folders a start writes, each name with its bytes' hash. The engine's empty
// journal, left by the last commit and gone as the league is closed, holds nothing.
QStringList identityDiskFiles(const QString& home)
{
    QStringList files;
    for (const QString& folder : turnPlayWrittenFolders())
        for (const QFileInfo& f : QDir(home + QLatin1Char('/') + folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            if (f.size() > 0 || !f.fileName().endsWith(QLatin1String("-journal")))
                files << folder + QLatin1Char('/') + f.fileName() + QLatin1Char(' ')
                             + QString::fromLatin1(QCryptographicHash::hash(FileBytes(f.filePath()), QCryptographicHash::Sha1).toHex());
    return files;
}

// The reads of identity files, counted; the nth failing as a disk that could not read (EIO), or,
// cut short, giving no byte (only the reads that start inside the file are counted then), the
// folders a start writes taken down at that moment.
using IdentityDiskFault = FailingDeskRead::Fault;
struct IdentityDiskReads {
    IdentityDiskReads(int n, QString home, IdentityDiskFault fault = IdentityDiskFault::Read)
        : previous(FileLayerCalls().read)
    {
        FileLayerCalls().read = [this, n, home, fault](int fd, void* data, size_t size) -> ssize_t {
            if (identityDiskIsIdentity(fd) && (fault == IdentityDiskFault::Read || identityDiskInsideTheFile(fd))
                && ++count == n) {
                atFailure = identityDiskFiles(home);
                if (fault == IdentityDiskFault::Short)
                    return 0;
                errno = EIO;
                return -1;
            }
            return previous(fd, data, size);
        };
    }
    ~IdentityDiskReads() { FileLayerCalls().read = previous; }
    IdentityDiskReads(const IdentityDiskReads&) = delete;
    IdentityDiskReads& operator=(const IdentityDiskReads&) = delete;
    bool failed() const { return atFailure.has_value(); }
    std::function<ssize_t(int, void*, size_t)> previous;
    int count = 0;
    std::optional<QStringList> atFailure;
};

struct IdentityDiskCase {
    const char* name;
    TurnPlayLeague league;
    bool identityOfTheTurnBefore;
    IdentityDiskFault fault = IdentityDiskFault::Read;
};

void PrintTo(const IdentityDiskCase& c, std::ostream* out) { *out << c.name; }

void identityDiskProgramFolder(const IdentityDiskCase& c, const QString& home)
{
    turnPlayProgramFolder(c.league, home);
    if (c.identityOfTheTurnBefore)
        turnPlayIdentityOfTheTurnBefore(home, false);
}

// What a start left: the league's rows and the identity file's bytes.
struct IdentityDiskLeft {
    QString rows;
    QByteArray identity;
    bool operator==(const IdentityDiskLeft& o) const { return rows == o.rows && identity == o.identity; }
};

// `playedIn`: the program folder where the week was played, which the pages' pictures name.
IdentityDiskLeft identityDiskLeft(const QString& home, const QString& playedIn = QString())
{
    QString rows = turnPlayRowsIn(turnPlayOpenedRows(home), home);
    if (!playedIn.isEmpty())
        rows = turnPlayRowsIn(rows, playedIn);
    return {rows, FileBytes(turnPlayIdentity(home))};
}

// An undisturbed start on `home`: how many reads of identity files it makes (of the fault's kind).
int identityDiskCount(const QString& home, IdentityDiskFault fault)
{
    IdentityDiskReads counted(0, home, fault);
    TurnPlayHooks hooks;
    hooks.atScreen = turnPlayAnswer;
    const TurnPlayStart start = turnPlayStart(home, hooks);
    CloseDatabases();
    EXPECT_TRUE(start.reachedEnd()) << start.events.join(" | ").toStdString();
    return counted.count;
}

// A start on `home` whose nth read of an identity file fails: the first thing shown after it tells
// the disk's failure on the file, never a missing file, and the start ends there, the league and
// the files beside it as the failed read found them. Then the next start, on a mended disk: it
// leaves what an undisturbed start leaves.
void identityDiskFailOnce(const QString& home, int n, IdentityDiskFault fault, const IdentityDiskLeft& undisturbed,
                          const std::string& where, const QString& playedIn = QString())
{
    TurnPlayStart stopped;
    std::optional<QStringList> atFailure;
    {
        IdentityDiskReads failing(n, home, fault);
        TurnPlayHooks hooks;
        hooks.atScreen = turnPlayAnswer;
        hooks.faultCame = [&failing] { return failing.failed(); };
        stopped = turnPlayStart(home, hooks);
        CloseDatabases();
        atFailure = failing.atFailure;
    }
    const std::string told = where + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(atFailure) << told;
    const qsizetype at = stopped.firstTold(QStringLiteral("Le disque n'a pas pu lire le fichier"));
    ASSERT_GE(at, 0) << told;
    EXPECT_EQ(stopped.firstAfterFault, at) << told;
    EXPECT_TRUE(stopped.events[at].contains(QStringLiteral("Le fichier Idt « ") + turnPlayIdentity(home))) << told;
    EXPECT_EQ(stopped.events.size(), at + 1) << told;
    EXPECT_TRUE(stopped.ended) << told;
    EXPECT_FALSE(stopped.reachedEnd()) << told;
    for (const QString& box : stopped.boxes)
        EXPECT_FALSE(box.contains(QStringLiteral("manquant"), Qt::CaseInsensitive)) << where << ": " << box.toStdString();
    EXPECT_EQ(identityDiskFiles(home), *atFailure) << told;

    TurnPlayHooks hooks;
    hooks.atScreen = turnPlayAnswer;
    const TurnPlayStart next = turnPlayStart(home, hooks);
    CloseDatabases();
    EXPECT_TRUE(next.reachedEnd()) << where << ", next start: " << next.events.join(" | ").toStdString();
    for (const QString& box : next.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur"))) << where << ", next start: " << box.toStdString();
    EXPECT_TRUE(identityDiskLeft(home, playedIn) == undisturbed)
        << where << ": the next start did not leave what an undisturbed start leaves";
}

class IdentityFileDisk : public ::testing::TestWithParam<IdentityDiskCase> {};

// Each read of the identity file in a whole start failed once; then each read of the start that
// follows a failure after the week's commit, which reads the file where the week is already saved.
TEST_P(IdentityFileDisk, AReadTheDiskFailsIsToldAsSuchAndChangesNothing)
{
    const IdentityDiskCase& c = GetParam();
    IdentityDiskLeft undisturbed;
    int reads = 0;
    {
        QTemporaryDir home;
        identityDiskProgramFolder(c, home.path());
        reads = identityDiskCount(home.path(), c.fault);
        undisturbed = identityDiskLeft(home.path());
    }
    // Each read of the file counted cut short, and its data and its end each counted failing.
    ASSERT_GE(reads, c.fault == IdentityDiskFault::Short ? 2 : 3)
        << "the start read the identity file fewer times than it opens and rewrites it";
    // The program folder as the first failure after the week's commit left it.
    QTemporaryDir committed;
    bool committedKept = false;
    QString playedIn;
    for (int n = 1; n <= reads; ++n) {
        QTemporaryDir home;
        identityDiskProgramFolder(c, home.path());
        identityDiskFailOnce(home.path(), n, c.fault, undisturbed,
                             "read " + std::to_string(n) + " of " + std::to_string(reads));
        if (!committedKept) {
            QTemporaryDir stopped;
            identityDiskProgramFolder(c, stopped.path());
            IdentityDiskReads failing(n, stopped.path(), c.fault);
            TurnPlayHooks hooks;
            hooks.atScreen = turnPlayAnswer;
            turnPlayStart(stopped.path(), hooks);
            CloseDatabases();
            if (turnPlayMarked(stopped.path())) {
                turnPlayProgramFolder(c.league, committed.path(), stopped.path());
                committedKept = true;
                playedIn = stopped.path();
            }
        }
    }
    ASSERT_TRUE(committedKept) << "no read failed after the week's commit";
    QTemporaryDir counting;
    turnPlayProgramFolder(c.league, counting.path(), committed.path());
    const int after = identityDiskCount(counting.path(), c.fault);
    for (int n = 1; n <= after; ++n) {
        QTemporaryDir home;
        turnPlayProgramFolder(c.league, home.path(), committed.path());
        identityDiskFailOnce(home.path(), n, c.fault, undisturbed,
                             "after the week's commit, read " + std::to_string(n) + " of " + std::to_string(after), playedIn);
    }
    std::printf("[ points   ] %d reads of the identity file failed in turn, then %d after the week's commit\n", reads,
                after);
}

const IdentityDiskCase kIdentityDiskCases[] = {
    {"Week20", {20}, true},
    {"FirstTurn", {20, true}, false},
    {"Week119", {119, false, true}, true},
    {"Week20CutShort", {20}, true, IdentityDiskFault::Short},
    {"FirstTurnCutShort", {20, true}, false, IdentityDiskFault::Short},
    {"Week119CutShort", {119, false, true}, true, IdentityDiskFault::Short},
};

INSTANTIATE_TEST_SUITE_P(Starts, IdentityFileDisk, ::testing::ValuesIn(kIdentityDiskCases),
                         [](const ::testing::TestParamInfo<IdentityDiskCase>& info) { return std::string(info.param.name); });

}  // namespace

// The maker holds its folder by the system's lock and by a lock file, so that a maker on either
// kind of disk sees it: where the file system refuses the lock, the lock file alone stands, a
// second maker is refused, a lock file whose maker is provably gone is taken over, any other is
// named with its take-over tokens, one that cannot be read or written is told with why.
#include "DemoMakerRuns.h"
#include "maker/DemoFolderLock.h"
#include "platform/SafeFileName.h"

#include "support/ChildUnderFileLimit.h"
#include "support/ProcessFacts.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

struct DemoFolderLockRefused {
    explicit DemoFolderLockRefused(int error) { demo::SetDemoFolderLockRefusal(error); }
    ~DemoFolderLockRefused() { demo::SetDemoFolderLockRefusal(0); }
};

}  // namespace

TEST(DemoFolderLock, ADiskWithoutLocksIsHeldByALockFileThatASecondMakerSees)
{
    QTemporaryDir dir;
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"));
    const QString busy = QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait "
                                        "terminé, puis réessayez. Son fichier de verrou est « %2 ».")
                             .arg(QDir::toNativeSeparators(dir.path()), QDir::toNativeSeparators(lockFile));
    for (const int refusal : {ENOLCK, EINVAL}) {
        SCOPED_TRACE(refusal);
        const DemoFolderLockRefused refused(refusal);
        {
            const demo::DemoFolderLock first(dir.path());
            EXPECT_EQ(first.refusal().toStdString(), "");
            EXPECT_TRUE(QFileInfo::exists(lockFile));
            const demo::DemoFolderLock second(dir.path());
            EXPECT_EQ(second.refusal().toStdString(), busy.toStdString());
        }
        EXPECT_FALSE(QFileInfo::exists(lockFile)) << "the lock file outlived its maker";
        const demo::DemoFolderLock again(dir.path());
        EXPECT_EQ(again.refusal().toStdString(), "");
    }
    // A maker on a disk with locks still sees a lock file that stands.
    const DemoFolderLockRefused refused(ENOLCK);
    const demo::DemoFolderLock withoutLocks(dir.path());
    demo::SetDemoFolderLockRefusal(0);
    const demo::DemoFolderLock withLocks(dir.path());
    EXPECT_EQ(withLocks.refusal().toStdString(), busy.toStdString());
}

// The lock file stands whichever way the folder is held: one that cannot be written refuses the
// maker, with the system's cause, on either kind of disk, and nothing is left.
TEST(DemoFolderLock, ALockFileThatCannotBeWrittenIsToldWithItsCauseAndNothingIsLeft)
{
    for (const int refusal : {ENOLCK, 0}) {
        SCOPED_TRACE(refusal);
        QTemporaryDir dir;
        const DemoFolderLockRefused refused(refusal);
        const std::optional<QString> said = SaidByChildUnderFileLimit(0, [&dir] {
            const demo::DemoFolderLock lock(dir.path());
            return lock.refusal();
        });
        ASSERT_TRUE(said);
        EXPECT_EQ(said->toStdString(),
                  QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : %2le fichier "
                                 "de verrou « %3 » ne peut pas y être écrit (Le fichier dépasse la taille permise sur ce "
                                 "disque). Libérez de l'espace sur le disque, puis réessayez.")
                      .arg(QDir::toNativeSeparators(dir.path()),
                           refusal ? QStringLiteral("son disque refuse les verrous, et ") : QString(),
                           QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"))))
                      .toStdString());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
}

// A folder the maker may not open has no lock of the system's: the lock file alone holds it where
// it can be written, and where it cannot, the refusal says the folder could not be opened, and why,
// never that its disk refuses locks.
TEST(DemoFolderLock, AFolderThatCannotBeOpenedIsToldAsThat)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("Dossier"));
    const QString lockFile = QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        mode_t mode;
        QString said;
    } cases[] = {
        {0333, QString()},
        {0, QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : il ne peut pas être "
                           "ouvert (Vous n'avez pas le droit de lire ce dossier), et le fichier de verrou « %2 » ne peut "
                           "pas y être écrit (Vous n'avez pas le droit d'écrire dans ce dossier). Donnez-vous le droit "
                           "d'écrire dans ce dossier et sur ce fichier (ou demandez-le à l'administrateur de "
                           "l'ordinateur), puis réessayez.")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(lockFile))},
    };
    for (const auto& [mode, said] : cases) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
        const std::optional<QString> refusal = SaidByChildWithoutRootRights([&folder, &lockFile] {
            const demo::DemoFolderLock lock(folder);
            return lock.refusal() + (lock.refusal().isEmpty() && !QFileInfo::exists(lockFile) ? "sans verrou" : "");
        });
        EXPECT_EQ(refusal.value_or(QStringLiteral("l'enfant a échoué")).toStdString(), said.toStdString());
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{})
            << "nothing left";
    }
}

// A maker that holds the system's lock holds the lock file too, so that a maker on another
// computer, whose disk refuses the lock on that shared folder, sees it; and a maker refused the
// lock still asks the system whether another holds it (one that wrote no lock file).
TEST(DemoFolderLock, AMakerOnEitherKindOfDiskSeesTheOther)
{
    QTemporaryDir dir;
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"));
    const QString busy = QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait "
                                        "terminé, puis réessayez.")
                             .arg(QDir::toNativeSeparators(dir.path()));
    {
        const demo::DemoFolderLock withLocks(dir.path());
        ASSERT_EQ(withLocks.refusal().toStdString(), "");
        EXPECT_TRUE(FileBytes(lockFile).startsWith(QSysInfo::machineHostName().toUtf8() + '\n')) << "its lock file";
        // The other computer: a maker whose every lock is refused, in a process of its own.
        MakerDisturbance noLocks;
        noLocks.fault = QStringLiteral("0:nolock");
        const MakerRun other = RunMaker(dir.path(), {QStringLiteral("--week"), QStringLiteral("1")}, noLocks);
        EXPECT_EQ(other.exitCode, 1);
        EXPECT_EQ(other.errors.toStdString(),
                  (QStringLiteral("Erreur : ") + busy
                   + QStringLiteral(" Son fichier de verrou est « %1 ».\n").arg(QDir::toNativeSeparators(lockFile)))
                      .toStdString());
        EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("Sauvegarde")))) << "nothing made";
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile)) << "let go with the folder";
    // A holder of the system's lock that wrote no lock file (an earlier maker).
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX | LOCK_NB), 0);
    {
        const DemoFolderLockRefused refused(ENOLCK);
        const demo::DemoFolderLock withoutLocks(dir.path());
        EXPECT_EQ(withoutLocks.refusal().toStdString(), busy.toStdString());
    }
    ::close(folder);
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

namespace {

// The lines a lock file of this process holds: its machine, its number, its system, its start.
QList<QByteArray> folderLockOwnLines(const QString& folder)
{
    const QString probe = QDir(folder).filePath(QStringLiteral("sonde-verrou"));
    const std::optional<LeagueLockFileTaken> own = TakeLeagueLockFile(probe);
    if (!own)
        return {};
    const QList<QByteArray> lines = FileBytes(probe).split('\n');
    ReleaseLeagueLockFile(probe, *own);
    return lines;
}

QString folderLockToken(const QString& lockFile, const QByteArray& bytes)
{
    return lockFile + QStringLiteral("-reprise-")
           + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

// A process of this system that runs until the test ends: a child waiting on a pipe.
class FolderLockLiveProcess {
public:
    FolderLockLiveProcess()
    {
        if (::pipe2(m_channel, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_channel[1]);
            char c;
            while (::read(m_channel[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(m_channel[0]);
    }
    ~FolderLockLiveProcess()
    {
        ::close(m_channel[1]);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    FolderLockLiveProcess(const FolderLockLiveProcess&) = delete;
    FolderLockLiveProcess& operator=(const FolderLockLiveProcess&) = delete;
    pid_t pid() const { return m_pid; }

private:
    int m_channel[2] = {-1, -1};
    pid_t m_pid = -1;
};

enum class FolderLockForm { File, Empty, Folder, Link, Fifo };

struct FolderLockStale {
    const char* name;
    FolderLockForm form;
    QByteArray bytes;  // a file's content, or where a link leads
    bool token;        // an empty take-over token of its content, just made
    enum class Then { TakenOver, Live, Held, Unknown, Blocked, NotAFile } then;
    const char* kind = "";  // NotAFile: what stands there
};

// The stale lock files a maker on a disk refusing locks may meet, from this process's own lines.
std::vector<FolderLockStale> folderLockStaleCases(const QString& folder, const FolderLockLiveProcess& live,
                                                  const UnreapedChild& unreaped)
{
    const QList<QByteArray> mine = folderLockOwnLines(folder);
    if (mine.size() != 5)
        return {};
    const QByteArray ended = EndedProcessNumber();
    auto lines = [&](const QByteArray& host, const QByteArray& pid, const QByteArray& system, const QByteArray& start) {
        return host + '\n' + pid + '\n' + system + '\n' + start + '\n';
    };
    const QByteArray running = QByteArray::number(live.pid());
    const QByteArray runningStart = ProcessStartTicks(live.pid());
    const QByteArray unreapedStart = ProcessStartTicks(unreaped.pid());
    if (live.pid() <= 0 || runningStart.isEmpty() || !unreaped.unreaped() || unreapedStart.isEmpty())
        return {};
    const QByteArray other = lines("autre-poste", ended, "00000000-0000-0000-0000-000000000000", mine[3]);
    using Then = FolderLockStale::Then;
    return {
        {"garbage", FolderLockForm::File, QByteArray("\xff\xfe pas un verrou\x01", 16), false, Then::Unknown},
        {"empty", FolderLockForm::Empty, {}, false, Then::Unknown},
        {"a folder", FolderLockForm::Folder, {}, false, Then::NotAFile, "c'est un dossier"},
        {"a FIFO", FolderLockForm::Fifo, {}, false, Then::NotAFile, "c'est un tube nommé"},
        {"a link to a dead maker's lines", FolderLockForm::Link, "ailleurs", false, Then::NotAFile, "c'est un lien"},
        {"a link that leads nowhere", FolderLockForm::Link, "absent", false, Then::NotAFile, "c'est un lien"},
        {"a link to a folder", FolderLockForm::Link, ".", false, Then::NotAFile, "c'est un lien"},
        {"another machine's", FolderLockForm::File, other, false, Then::Held},
        {"another machine's, its name with a control character", FolderLockForm::File,
         lines("autre\x1b[2J\xe2\x80\xae-poste", ended, "00000000-0000-0000-0000-000000000000", mine[3]), false,
         Then::Held},
        {"another machine's, an empty take-over token beside it", FolderLockForm::File, other, true, Then::Held},
        {"a dead holder, an empty take-over token left so while it is watched", FolderLockForm::File,
         lines(mine[0], ended, mine[2], mine[3]), true, Then::TakenOver},
        {"a live holder of this system", FolderLockForm::File,
         lines(mine[0], running, mine[2], runningStart), false, Then::Live},
        {"a dead holder of this system", FolderLockForm::File, lines(mine[0], ended, mine[2], mine[3]), false,
         Then::TakenOver},
        {"a holder of this system killed, its parent not yet reaping it", FolderLockForm::File,
         lines(mine[0], QByteArray::number(unreaped.pid()), mine[2], unreapedStart), false, Then::TakenOver},
        {"a holder of this system whose number another process took", FolderLockForm::File,
         lines(mine[0], running, mine[2], QByteArray::number(runningStart.toLongLong() + 1)), false,
         Then::TakenOver},
    };
}

// Puts the case's lock file (and token) in `folder`; returns the token's path, empty without one.
QString folderLockPlace(const QString& folder, const FolderLockStale& c)
{
    const QString lockFile = QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou"));
    const QByteArray file = QFile::encodeName(lockFile);
    switch (c.form) {
    case FolderLockForm::File:
    case FolderLockForm::Empty: {
        QFile f(lockFile);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(c.bytes) == c.bytes.size());
        break;
    }
    case FolderLockForm::Folder: EXPECT_EQ(::mkdir(file.constData(), 0755), 0); break;
    case FolderLockForm::Link: EXPECT_EQ(::symlink(c.bytes.constData(), file.constData()), 0); break;
    case FolderLockForm::Fifo: EXPECT_EQ(::mkfifo(file.constData(), 0644), 0); break;
    }
    if (!c.token)
        return QString();
    const QString token = folderLockToken(lockFile, c.bytes);
    QFile t(token);
    EXPECT_TRUE(t.open(QIODevice::WriteOnly));
    return token;
}

void folderLockClear(const QString& folder)
{
    const QString lockFile = QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou"));
    // A link is removed, never what it leads to (the folder itself, for one case).
    const QFileInfo info(lockFile);
    if (info.isDir() && !info.isSymLink())
        QDir(lockFile).removeRecursively();
    QFile::remove(lockFile);
    for (const QString& name : QDir(folder).entryList({QStringLiteral("CreateurLigue-verrou-reprise-*")},
                                                      QDir::AllEntries | QDir::Hidden | QDir::System))
        QFile::remove(QDir(folder).filePath(name));
}

// What a maker is told of the case's lock file in `folder`; empty when it takes it over.
QString folderLockRefusalText(const QString& folder, const FolderLockStale& c, const QString& token)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString lockFile = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou")));
    const QString tokens = token.isEmpty() ? QString() : QStringLiteral(", et le fichier « %1 » en attend la reprise").arg(token);
    const QString remove = token.isEmpty() ? QStringLiteral("ce fichier") : QStringLiteral("ces fichiers");
    using Then = FolderLockStale::Then;
    switch (c.then) {
    case Then::TakenOver: return QString();
    case Then::Live:
        return QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait terminé, "
                              "puis réessayez. Son fichier de verrou est « %2 »%3.")
            .arg(shown, lockFile, tokens);
    case Then::Held:
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de "
                              "verrou « %2 » le réserve pour un créateur de ligue de l'ordinateur « %3 », qui tourne "
                              "peut-être encore%4. Si aucun créateur de ligue ne tourne, supprimez %5, puis réessayez.")
            .arg(shown, lockFile, ShownName(QString::fromUtf8(c.bytes.split('\n').value(0))), tokens, remove);
    case Then::Unknown:
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de "
                              "verrou « %2 » s'y trouve, mais il ne dit pas quel créateur de ligue l'a laissé%3. Si "
                              "aucun créateur de ligue ne tourne, supprimez %4, puis réessayez.")
            .arg(shown, lockFile, tokens, remove);
    case Then::NotAFile:
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                              "verrou « %2 » n'est pas un fichier ordinaire (%3)%4. Si aucun créateur de ligue ne "
                              "tourne, supprimez %5, puis réessayez.")
            .arg(shown, lockFile, QString::fromUtf8(c.kind), tokens, remove);
    case Then::Blocked:
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                              "verrou « %2 » a été laissé par un créateur de ligue qui ne tourne plus, mais le fichier "
                              "« %3 » en bloque la reprise (une reprise interrompue, ou un autre créateur de ligue qui "
                              "démarre en ce moment). Si aucun créateur de ligue ne tourne, supprimez ces fichiers, puis "
                              "réessayez.")
            .arg(shown, lockFile, token);
    }
    return QString();
}

// What stands under a name, told apart by its form and its bytes.
QByteArray folderLockWhatStands(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return "lien:" + QFile::encodeName(info.symLinkTarget());
    if (info.isDir())
        return "dossier";
    if (info.exists() && !info.isFile())
        return "tube";
    return info.exists() ? "fichier:" + FileBytes(path) : "rien";
}

}  // namespace

// On a disk refusing locks, a stale lock file is taken over only when its maker is provably gone;
// every other is refused by a message naming it and each take-over token beside it, and left as it
// was, the token too.
TEST(DemoFolderLock, AStaleLockFileIsTakenOverOnlyWhenItsMakerIsProvablyGoneElseNamedWithItsTokens)
{
    QTemporaryDir dir;
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"));
    const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("ailleurs"));
    const FolderLockLiveProcess live;
    const UnreapedChild unreaped;
    const std::vector<FolderLockStale> cases = folderLockStaleCases(dir.path(), live, unreaped);
    ASSERT_FALSE(cases.empty());
    {
        // Where the link leads: the lines of a dead maker of this system, never followed.
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const auto dead = std::find_if(cases.begin(), cases.end(), [](const FolderLockStale& c) {
            return QByteArray(c.name) == "a dead holder of this system";
        });
        ASSERT_NE(dead, cases.end());
        f.write(dead->bytes);
    }
    const QByteArray elsewhereBytes = FileBytes(elsewhere);
    const DemoFolderLockRefused refused(ENOLCK);
    for (const FolderLockStale& c : cases) {
        // A FIFO is met by the maker run in a process of its own, which a reader that waits
        // cannot hang (below).
        if (c.form == FolderLockForm::Fifo)
            continue;
        SCOPED_TRACE(c.name);
        folderLockClear(dir.path());
        const QString token = folderLockPlace(dir.path(), c);
        const QByteArray before = folderLockWhatStands(lockFile);
        {
            const demo::DemoFolderLock lock(dir.path());
            EXPECT_EQ(lock.refusal().toStdString(), folderLockRefusalText(dir.path(), c, token).toStdString());
            if (c.then == FolderLockStale::Then::TakenOver) {
                const QByteArray now = FileBytes(lockFile);
                EXPECT_TRUE(now.startsWith(QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(::getpid()) + '\n'))
                    << "taken over by this maker: " << now.toStdString();
            }
        }
        if (c.then == FolderLockStale::Then::TakenOver) {
            EXPECT_EQ(folderLockWhatStands(lockFile), "rien") << "let go at the maker's end";
        } else {
            EXPECT_EQ(folderLockWhatStands(lockFile), before) << "left as it was";
        }
        if (!token.isEmpty()) {
            EXPECT_EQ(folderLockWhatStands(token), c.then == FolderLockStale::Then::TakenOver ? "rien" : "fichier:")
                << "the token left as it was, but a killed taker's";
        }
        EXPECT_EQ(FileBytes(elsewhere), elsewhereBytes);
    }
    folderLockClear(dir.path());
}

// The maker itself, run plainly on a disk refusing locks (flock refused in it by the fault
// library) over a stale lock file: it ends at once, takes over a lock file whose maker is
// provably gone (and then finds the league there, which it leaves), or refuses naming the lock file
// and its tokens; the league stays byte for byte.
TEST_F(DemoMakerOnDisk, APlainRunOverAStaleFolderLockOnADiskRefusingLocksEndsAtOnceAndNamesTheLockFile)
{
    const QString lockFile = folder.filePath(QStringLiteral("CreateurLigue-verrou"));
    const FolderLockLiveProcess live;
    const UnreapedChild unreaped;
    const std::vector<FolderLockStale> cases = folderLockStaleCases(folder.path(), live, unreaped);
    ASSERT_FALSE(cases.empty());
    MakerDisturbance noLocks;
    noLocks.fault = QStringLiteral("0:nolock");
    for (const FolderLockStale& c : cases) {
        SCOPED_TRACE(c.name);
        folderLockClear(folder.path());
        const QString token = folderLockPlace(folder.path(), c);
        const QByteArray standing = folderLockWhatStands(lockFile);
        const MakerRun run = RunMakerWithin(kMakerHeldCeiling, folder.path(), {QStringLiteral("--week"), QStringLiteral("1")},
                                            noLocks);
        ASSERT_FALSE(run.held) << "the maker waited on the lock file";
        EXPECT_EQ(run.exitCode, 1);
        const QString refusal = folderLockRefusalText(folder.path(), c, token);
        const QString said = refusal.isEmpty() ? WholeSetStands(folder.path()) : refusal;
        EXPECT_EQ(run.errors.toStdString(), (QStringLiteral("Erreur : ") + said + QLatin1Char('\n')).toStdString());
        EXPECT_EQ(folderLockWhatStands(lockFile), refusal.isEmpty() ? QByteArray("rien") : standing);
        EXPECT_TRUE(LeagueFiles(folder.path()) == before) << "the league, its copy and its site untouched";
    }
    folderLockClear(folder.path());
}

// A lock file nobody may read is told as one that cannot be read, with the system's words, not as
// one that names no maker; whichever kind of disk the maker is on, it is left as it was.
TEST(DemoFolderLock, ALockFileThatCannotBeReadIsToldWithItsError)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"));
    {
        QFile f(lockFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("ailleurs\n1\n") > 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0), 0);
    for (const int refusal : {0, ENOLCK}) {
        SCOPED_TRACE(refusal);
        const DemoFolderLockRefused refused(refusal);
        const std::optional<QString> said = SaidByChildWithoutRootRights([&dir] {
            const demo::DemoFolderLock lock(dir.path());
            return lock.refusal();
        });
        EXPECT_EQ(said.value_or(QStringLiteral("l'enfant a échoué")).toStdString(),
                  QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                                 "verrou « %2 » n'a pas pu être lu (Vous n'avez pas le droit de lire ce fichier). Si "
                                 "aucun créateur de ligue ne tourne, supprimez ce fichier, puis réessayez.")
                      .arg(QDir::toNativeSeparators(dir.path()), QDir::toNativeSeparators(lockFile))
                      .toStdString());
        EXPECT_EQ(FileBytes(lockFile), QByteArray("ailleurs\n1\n"));
    }
}

// The maker itself killed while its parent does not reap it (a parent slow or gone leaves it so
// for seconds): its lock file names a process that has ended, and the next run makes the league.
TEST(DemoFolderLock, AMakerKilledButNotYetReapedHoldsNothing)
{
    QTemporaryDir dir;
    const QString lockFile = QDir(dir.path()).filePath(QStringLiteral("CreateurLigue-verrou"));
    // Everything the child needs, made before the fork: after it, only calls that are safe there.
    const QByteArray program =
        QFile::encodeName(qEnvironmentVariable("ORVALIS_TEST_MAKER", QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league")));
    const QByteArray out = QFile::encodeName(dir.path());
    std::vector<QByteArray> environment{"ORVALIS_LEAGUE_KEY=" + kDiskKey.toUtf8()};
    for (char** e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("ORVALIS_LEAGUE_KEY="))
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (QByteArray& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* const argv[] = {program.constData(), "--out", out.constData(), "--week", "1", nullptr};
    const pid_t maker = ::fork();
    ASSERT_NE(maker, -1);
    if (maker == 0) {
        ::execve(program.constData(), const_cast<char* const*>(argv), envp.data());
        ::_exit(127);
    }
    // Killed once its lock file is whole: it holds the folder.
    bool held = false;
    for (int round = 0; round < 3000 && !held; ++round) {
        held = FileBytes(lockFile).split('\n').size() == 5;
        if (!held)
            ::usleep(5000);
    }
    ::kill(maker, SIGKILL);
    bool unreaped = false;
    for (int round = 0; round < 500 && !unreaped; ++round) {
        unreaped = ProcessState(maker) == "Z";
        if (!unreaped)
            ::usleep(10000);
    }
    EXPECT_TRUE(held) << "its lock file was never seen whole";
    EXPECT_TRUE(unreaped) << ProcessState(maker).toStdString();
    EXPECT_EQ(FileBytes(lockFile).split('\n').value(1), QByteArray::number(maker)) << "left by the killed maker";

    const MakerRun next = RunMaker(dir.path(), {QStringLiteral("--week"), QStringLiteral("1")});
    EXPECT_EQ(ProcessState(maker), "Z") << "reaped before the next run ended: the case was not shown";
    ::waitpid(maker, nullptr, 0);
    EXPECT_EQ(next.errors.toStdString(), "");
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("Sauvegarde/Quillmere.mdb"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(lockFile)) << "let go at the next run's end";
}

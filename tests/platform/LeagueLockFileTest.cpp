// Where the file system refuses the hold's lock on the league file (some network shares), the
// hold must still be seen by every desk and by the maker, in other processes, and be let go when
// it ends; where no lock at all can be had, nothing is opened. The refusal is played through the
// platform's seam; the other processes are this binary started again.
#include "platform/LeagueDb.h"
#include "platform/LeagueLockFile.h"
#include "platform/SaveFile.h"
#include "support/ProcessFacts.h"
#include "support/SwapBeforeRemoval.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kLockFileKey = "cle-du-verrou";
// "refusal|how|path|limit": the errno the hold's lock fails with (0: none), what to do with the
// league ("open" a desk, "write" through one, "hold" as the maker does, "keep" a desk open until
// told, "race-hold" the maker's hold kept once the file named by the fourth part exists), and an
// optional file size limit.
constexpr const char* kLockFileProcessVariable = "ORVALIS_LOCK_FILE_TEST_PROCESS";

QProcessEnvironment lockFileProcessEnv(int refusal, const QString& how, const QString& path, const QString& limit)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLockFileProcessVariable),
               QStringLiteral("%1|%2|%3|%4").arg(refusal).arg(how, path, limit));
    return env;
}

void lockFileStart(QProcess& process, int refusal, const QString& how, const QString& path, const QString& limit = {})
{
    process.setProcessEnvironment(lockFileProcessEnv(refusal, how, path, limit));
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeagueLockFileProcess.*")});
}

// What another process made of the league: "opened", "held|<message>" or "error|<message>".
std::string lockFileOther(int refusal, const QString& how, const QString& path, const QString& limit = {})
{
    QProcess other;
    lockFileStart(other, refusal, how, path, limit);
    if (!other.waitForFinished(60000)) {
        other.kill();
        other.waitForFinished();
    }
    const QString out = QString::fromUtf8(other.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1String("lock-file-process "));
    return (at < 0 ? out + QString::fromUtf8(other.readAllStandardError()) : out.mid(at + 18).section(QLatin1Char('\n'), 0, 0))
        .toStdString();
}

// A desk that keeps the league open in another process until its input is closed or it is killed.
class LockFileKeeper {
public:
    LockFileKeeper(int refusal, const QString& how, const QString& path)
    {
        lockFileStart(m_process, refusal, how, path);
        while (!m_out.contains("lock-file-keeping") && m_process.waitForReadyRead(60000))
            m_out += m_process.readAllStandardOutput();
    }
    ~LockFileKeeper()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }
    bool keeping() const { return m_out.contains("lock-file-keeping"); }
    qint64 pid() const { return m_process.processId(); }
    std::string output() const { return m_out.toStdString(); }
    // Lets go as a desk closing normally does.
    bool close()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(60000) && m_process.exitCode() == 0;
    }
    void kill()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(60000);
    }

private:
    QProcess m_process;
    QByteArray m_out;
};

class LeagueLockFileRefusal {
public:
    explicit LeagueLockFileRefusal(int error) { SetLeagueHoldLockRefusal(error); }
    ~LeagueLockFileRefusal() { SetLeagueHoldLockRefusal(0); }
    LeagueLockFileRefusal(const LeagueLockFileRefusal&) = delete;
    LeagueLockFileRefusal& operator=(const LeagueLockFileRefusal&) = delete;
};

std::string lockFileHeldText(const QString& path)
{
    return QStringLiteral("held|Le fichier ligue « %1 » est déjà utilisé par un autre bureau du DG. "
                          "Fermez l'autre bureau avant d'ouvrir cette ligue.")
        .arg(path)
        .toStdString();
}

class LeagueLockFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Ligue.mdb");
        lockFile = path + "-verrou";
        auto db = LeagueDb::Create(path, kLockFileKey);
        db->Exec("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER DEFAULT 0)");
        db->Exec("INSERT INTO tblJoueurs (Nom, Overall) VALUES (?, ?)", {"A.Alpha", 70});
    }

    QTemporaryDir dir;
    QString path;
    QString lockFile;
};

TEST_F(LeagueLockFileTest, AHoldWhoseLockTheDiskRefusesIsSeenByEveryOtherHolderAndLetGoAtItsEnd)
{
    struct Case {
        const char* name;
        const char* holder;  // "keep": a desk's connection; "keep-hold": the maker's hold alone
        int holderRefusal;
        int otherRefusal;  // the others try with and without it
    };
    const Case cases[] = {
        {"a desk on a disk refusing the lock (EINVAL)", "keep", EINVAL, EINVAL},
        {"a desk on a disk refusing the lock (ENOLCK)", "keep", ENOLCK, ENOLCK},
        {"the maker on a disk refusing the lock (ENOLCK)", "keep-hold", ENOLCK, ENOLCK},
        {"a desk whose lock is granted, the others refused", "keep", 0, EOPNOTSUPP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            LockFileKeeper holder(c.holderRefusal, QString::fromLatin1(c.holder), path);
            ASSERT_TRUE(holder.keeping()) << holder.output();
            EXPECT_EQ(QFile::exists(lockFile), c.holderRefusal != 0) << "a lock file only where the lock is refused";
            for (const int refusal : {0, c.otherRefusal}) {
                SCOPED_TRACE(refusal);
                for (const char* how : {"hold", "open"}) {
                    SCOPED_TRACE(how);
                    const std::string seen = lockFileOther(refusal, QString::fromLatin1(how), path);
                    EXPECT_EQ(seen.substr(0, lockFileHeldText(path).size()), lockFileHeldText(path)) << seen;
                }
            }
            {
                LeagueLockFileRefusal refused(c.otherRefusal);
                EXPECT_THROW(LeagueFileHold{path}, LeagueFileInUse) << "a hold in this process";
            }
            EXPECT_TRUE(holder.close()) << holder.output();
        }
        EXPECT_FALSE(QFile::exists(lockFile)) << "the lock file goes with the hold";
        EXPECT_EQ(lockFileOther(c.otherRefusal, QStringLiteral("write"), path), "opened");
        EXPECT_EQ(lockFileOther(c.holderRefusal, QStringLiteral("hold"), path), "opened");
    }
    EXPECT_EQ(LeagueDb::Open(path, kLockFileKey)->Scalar("SELECT Overall FROM tblJoueurs").toInt(), 99);
}

TEST_F(LeagueLockFileTest, ALockFileOfAKilledDeskIsTakenOverAndAnotherMachinesIsRespected)
{
    {
        LockFileKeeper killed(EINVAL, QStringLiteral("keep"), path);
        ASSERT_TRUE(killed.keeping()) << killed.output();
        killed.kill();
    }
    ASSERT_TRUE(QFile::exists(lockFile)) << "a killed desk leaves its lock file";
    {
        LeagueLockFileRefusal refused(EINVAL);
        auto db = LeagueDb::Open(path, kLockFileKey);
        EXPECT_TRUE(FileBytes(lockFile).startsWith(QSysInfo::machineHostName().toUtf8() + '\n'
                                                   + QByteArray::number(::getpid()) + '\n'))
            << "taken over by this desk";
        EXPECT_EQ(lockFileOther(EINVAL, QStringLiteral("hold"), path).substr(0, lockFileHeldText(path).size()),
                  lockFileHeldText(path));
    }
    EXPECT_FALSE(QFile::exists(lockFile));

    // Another machine's process cannot be asked whether it still runs; a file not yet whole may be
    // being written: both stand, and the manager is told which file it is.
    const QString machine = QStringLiteral("un-autre-poste");
    struct Standing {
        const char* name;
        QByteArray bytes;
        QString says;
    };
    const Standing standing[] = {
        {"another machine's", machine.toUtf8() + "\n" + QByteArray::number(::getpid()) + "\n",
         QStringLiteral(" Le fichier de verrou « %1 » le réserve pour l'ordinateur « %2 ». Si aucun bureau n'a cette "
                        "ligue ouverte, supprimez ce fichier.")
             .arg(lockFile, machine)},
        {"one not yet written", QByteArray(),
         QStringLiteral(" Le fichier de verrou « %1 » le réserve. Si aucun bureau n'a cette ligue ouverte, supprimez ce "
                        "fichier.")
             .arg(lockFile)},
    };
    for (const Standing& s : standing) {
        SCOPED_TRACE(s.name);
        QFile file(lockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(s.bytes);
        file.close();
        const std::string held = lockFileHeldText(path) + s.says.toStdString();
        EXPECT_EQ(lockFileOther(EINVAL, QStringLiteral("open"), path), held);
        EXPECT_EQ(lockFileOther(0, QStringLiteral("hold"), path), held);
        EXPECT_EQ(FileBytes(lockFile), s.bytes) << "left in place";
        ASSERT_TRUE(QFile::remove(lockFile));
    }
}

// The engine's own locks fail on such a disk as the hold's did: the lock file holds the league for
// the engine too, which then writes, and plays a crash's journal back, as anywhere else.
TEST_F(LeagueLockFileTest, OnADiskRefusingLocksTheDeskWritesAndPlaysItsOwnCrashBack)
{
    {
        auto db = LeagueDb::Open(path, kLockFileKey);
        db->Exec("CREATE TABLE tblLignes (Texte TEXT)");
        Transaction tx(*db);
        for (int i = 0; i < 200; ++i)
            db->Exec("INSERT INTO tblLignes (Texte) VALUES (?)", {QString(1000, QLatin1Char('a'))});
    }
    for (const int refusal : {ENOLCK, EINVAL}) {
        SCOPED_TRACE(refusal);
        LeagueLockFileRefusal refused(refusal);
        try {
            // A crash in the middle of a commit: part of the change in the file, its journal beside it.
            {
                auto db = LeagueDb::Open(path, kLockFileKey);
                EXPECT_TRUE(QFile::exists(lockFile)) << "held by its lock file";
                db->Exec("UPDATE tblJoueurs SET Overall = ?", {refusal});
                db->Exec("PRAGMA cache_size = 2");
                db->Begin();
                db->Exec("UPDATE tblLignes SET Texte = ?", {QString(1000, QLatin1Char('b'))});
                ASSERT_TRUE(QFile::exists(path + "-journal"));
                QFile::remove(path + ".crash");
                QFile::remove(path + "-journal.crash");
                ASSERT_TRUE(QFile::copy(path, path + ".crash") && QFile::copy(path + "-journal", path + "-journal.crash"));
                db->Rollback();
            }
            ASSERT_TRUE(QFile::remove(path) && QFile::rename(path + ".crash", path));
            ASSERT_TRUE(QFile::rename(path + "-journal.crash", path + "-journal"));
            auto db = LeagueDb::Open(path, kLockFileKey);
            EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
            EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblLignes WHERE Texte LIKE 'b%'").toInt(), 0);
            EXPECT_EQ(db->Scalar("SELECT Overall FROM tblJoueurs").toInt(), refusal);
        } catch (const DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(lockFile));
    }
}

// The lines this process writes into a lock file: its machine, its number, its boot, its start.
QList<QByteArray> lockFileOwnLines(const QString& lockFile)
{
    const std::optional<LeagueLockFileTaken> own = TakeLeagueLockFile(lockFile);
    if (!own)
        return {};
    const QList<QByteArray> lines = FileBytes(lockFile).split('\n');
    ReleaseLeagueLockFile(lockFile, *own);
    return lines;
}

void lockFileWrite(const QString& lockFile, const QByteArray& bytes)
{
    QFile file(lockFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The take-over token of a lock file that says `bytes` (the lock file's own name, then a hash of
// what it says).
QString lockFileToken(const QString& lockFile, const QByteArray& bytes)
{
    return lockFile + "-reprise-" + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

// A token as a taker leaves it: a link naming its taker, or a file last changed at `changed`
// (seconds since the epoch).
void lockFileWriteToken(const QString& token, bool link, const QByteArray& bytes, time_t changed)
{
    if (link) {
        ASSERT_EQ(::symlink(bytes.constData(), QFile::encodeName(token).constData()), 0);
        return;
    }
    lockFileWrite(token, bytes);
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(token).constData(), times, 0), 0);
}

// A lock file is taken over only when its holder is provably gone: a process of this very boot
// that has ended, or whose number now belongs to a process started at another time. The name of
// the machine and a number that no process has say nothing of a cloned computer, nor of an older
// desk's file, which names no boot. A take-over token left beside a stale lock file is removed
// when its taker is gone, or when it names nobody and stays so while it is watched (a taker killed
// between creating and writing it: a taker's token is otherwise made whole at once); any other
// token stands, and the manager is told which files to remove.
TEST_F(LeagueLockFileTest, ALockFileIsTakenOverOnlyWhenItsHolderIsProvablyGone)
{
    const QList<QByteArray> mine = lockFileOwnLines(lockFile);
    ASSERT_EQ(mine.size(), 5) << FileBytes(lockFile).toStdString();
    const QByteArray ended = EndedProcessNumber();
    auto lines = [&](const QByteArray& pid, const QByteArray& boot, const QByteArray& start) {
        return mine[0] + '\n' + pid + '\n' + boot + '\n' + start + '\n';
    };
    const QByteArray self = QByteArray::number(::getpid());
    const QByteArray stale = lines(ended, mine[2], mine[3]);
    struct Token {
        bool present = false;
        bool link = false;
        QByteArray bytes;
    };
    enum class Outcome { TakenOver, Holder, Blocked };
    struct Case {
        const char* name;
        QByteArray bytes;
        Token token;
        Outcome outcome;
    };
    const Case cases[] = {
        {"this boot, its process ended", stale, {}, Outcome::TakenOver},
        {"this boot, its number now a process started at another time",
         lines(self, mine[2], QByteArray::number(mine[3].toLongLong() + 1)), {}, Outcome::TakenOver},
        {"this boot, its process running", lines(self, mine[2], mine[3]), {}, Outcome::Holder},
        {"a machine of the same name, another boot", lines(ended, "00000000-0000-0000-0000-000000000000", mine[3]), {},
         Outcome::Holder},
        {"an older desk's file of this machine, its process ended", mine[0] + '\n' + ended + '\n', {}, Outcome::Holder},
        {"its process ended, an empty token of a taker killed before writing it", stale, {true, false, {}},
         Outcome::TakenOver},
        {"its process ended, a token cut short", stale, {true, false, mine[0] + "\n12"}, Outcome::TakenOver},
        {"its process ended, the token of a taker that ended", stale, {true, true, lines(ended, mine[2], mine[3])},
         Outcome::TakenOver},
        {"its process ended, the token of a taker still running", stale, {true, true, lines(self, mine[2], mine[3])},
         Outcome::Blocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lockFileWrite(lockFile, c.bytes);
        const QString token = lockFileToken(lockFile, c.bytes);
        if (c.token.present)
            lockFileWriteToken(token, c.token.link, c.token.bytes, ::time(nullptr));
        const std::string seen = lockFileOther(EINVAL, QStringLiteral("write"), path);
        switch (c.outcome) {
        case Outcome::TakenOver:
            EXPECT_EQ(seen, "opened");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QStringLiteral("Ligue.mdb")})
                << "nothing left beside the league";
            break;
        case Outcome::Holder:
            EXPECT_EQ(seen, lockFileHeldText(path)
                                + QStringLiteral(" Le fichier de verrou « %1 » le réserve pour l'ordinateur « %2 ». Si aucun "
                                                 "bureau n'a cette ligue ouverte, supprimez ce fichier.")
                                      .arg(lockFile, QString::fromUtf8(mine[0]))
                                      .toStdString());
            break;
        case Outcome::Blocked:
            EXPECT_EQ(seen, QStringLiteral("held|Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son "
                                           "fichier de verrou « %2 » a été laissé par un bureau qui n'est plus ouvert, mais "
                                           "le fichier « %3 » en bloque la reprise (une reprise interrompue, ou un autre "
                                           "bureau qui ouvre cette ligue en ce moment). Si aucun bureau n'a cette ligue "
                                           "ouverte, supprimez ces fichiers, puis ouvrez-la de nouveau.")
                                .arg(path, lockFile, token)
                                .toStdString());
            break;
        }
        if (c.outcome != Outcome::TakenOver) {
            EXPECT_EQ(FileBytes(lockFile), c.bytes) << "left in place";
            if (c.token.present) {
                EXPECT_TRUE(QFileInfo(token).isSymLink() || QFileInfo(token).isFile()) << "the token left in place";
            }
        }
        QFile::remove(lockFile);
        QFile::remove(token);
    }
}

// A taker removes its take-over token, or a lock file it could not write whole, only while the name
// is still the file it made: another put there just before the removal is left as it stands.
TEST_F(LeagueLockFileTest, ATakerLeavesAnotherFilePutAtItsTokenOrLockFileJustBeforeItRemovesIt)
{
    const QList<QByteArray> mine = lockFileOwnLines(lockFile);
    ASSERT_EQ(mine.size(), 5) << FileBytes(lockFile).toStdString();
    const QByteArray stale = mine[0] + '\n' + EndedProcessNumber() + '\n' + mine[2] + '\n' + mine[3] + '\n';
    const QString token = lockFileToken(lockFile, stale);
    struct Case {
        const char* what;
        QString name;
        int skip;       // looks at the name before the removal's own
        bool fullDisk;  // the lock file's write takes nothing
    } cases[] = {
        {"the token, once the stale lock file it stood for is gone", token, 1, false},
        {"a lock file not written whole", lockFile, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fullDisk)
            lockFileWrite(lockFile, stale);
        else
            FileLayerCalls().write = [](int, const void*, size_t) -> ssize_t { return 0; };
        {
            SwapBeforeRemoval swap(SwapBeforeRemoval::EndingWith(QFile::encodeName(c.name)), "au gérant", c.skip);
            try {
                const std::optional<LeagueLockFileTaken> taken = TakeLeagueLockFile(lockFile);
                EXPECT_FALSE(c.fullDisk);
                ASSERT_TRUE(taken.has_value());
                ReleaseLeagueLockFile(lockFile, *taken);
            } catch (const LeagueLockFileNotWritten& refused) {
                EXPECT_TRUE(c.fullDisk);
                EXPECT_EQ(refused.error(), ENOSPC);
            }
            FileLayerCalls() = FileSystemCallsOfSystem();
            EXPECT_TRUE(swap.swapped());
        }
        EXPECT_EQ(FileBytes(c.name), "au gérant");
        QFile::remove(lockFile);
        QFile::remove(token);
    }
}

// A holder killed whose parent has not reaped it yet (for seconds, when that parent is slow or
// gone) has ended all the same: its lock file is taken over by the next desk, and a temporary
// name it gave is as good as gone.
TEST_F(LeagueLockFileTest, ALockFileOfAHolderKilledButNotYetReapedIsTakenOver)
{
    const QString lock = lockFile;
    const UnreapedChild holder([&lock] { TakeLeagueLockFile(lock); });
    ASSERT_TRUE(holder.unreaped()) << ProcessState(holder.pid()).toStdString();
    const QList<QByteArray> lines = FileBytes(lockFile).split('\n');
    ASSERT_EQ(lines.size(), 5);
    ASSERT_EQ(lines[1], QByteArray::number(holder.pid())) << "written by the holder itself";
    ASSERT_EQ(lines[3], ProcessStartTicks(holder.pid())) << "its start still shown";

    EXPECT_TRUE(ProcessMarkGone({holder.pid(), lines[3].toLongLong(), ThisProcessMark().system}));
    EXPECT_EQ(lockFileOther(EINVAL, QStringLiteral("write"), path), "opened");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("Ligue.mdb")})
        << "nothing left beside the league";
    EXPECT_EQ(ProcessState(holder.pid()), "Z") << "still unreaped when it was taken over";
}

// A holder whose first thread has ended while another runs shows the state of an ended process,
// yet runs: its lock file stands, and so does the mark of a file it writes.
TEST_F(LeagueLockFileTest, ALockFileOfAHolderWhoseFirstThreadEndedWhileAnotherRunsStands)
{
    const QString lock = lockFile;
    const ChildWithoutFirstThread holder([&lock] { TakeLeagueLockFile(lock); });
    ASSERT_TRUE(holder.shown()) << ProcessState(holder.pid()).toStdString() << " " << ProcessThreads(holder.pid());
    ASSERT_EQ(::kill(static_cast<pid_t>(holder.pid()), 0), 0) << "alive";
    const QList<QByteArray> lines = FileBytes(lockFile).split('\n');
    ASSERT_EQ(lines.size(), 5);
    ASSERT_EQ(lines[1], QByteArray::number(holder.pid())) << "written by the holder itself";

    EXPECT_FALSE(ProcessMarkGone({holder.pid(), lines[3].toLongLong(), ThisProcessMark().system}));
    const std::string other = lockFileOther(EINVAL, QStringLiteral("write"), path);
    EXPECT_EQ(other.substr(0, lockFileHeldText(path).size()), lockFileHeldText(path)) << other;
    EXPECT_EQ(FileBytes(lockFile).split('\n').value(1), QByteArray::number(holder.pid())) << "its lock file in place";
}

// Three takers meet a stale lock file: Y reads it, X takes it over, then Y acts on what it read
// while Z comes. Only X may hold the league, and its file stays in place.
TEST_F(LeagueLockFileTest, ThreeTakersOfAStaleLockFileLeaveOneHolder)
{
    const QList<QByteArray> mine = lockFileOwnLines(lockFile);
    ASSERT_EQ(mine.size(), 5);
    lockFileWrite(lockFile, mine[0] + '\n' + EndedProcessNumber() + '\n' + mine[2] + '\n' + mine[3] + '\n');
    std::unique_ptr<LockFileKeeper> x;
    std::string z;
    int reads = 0;
    SetLeagueLockFileReadHook([&] {
        if (++reads == 1)
            x = std::make_unique<LockFileKeeper>(ENOLCK, QStringLiteral("keep-hold"), path);
        else if (reads == 2)
            z = lockFileOther(ENOLCK, QStringLiteral("hold"), path);
    });
    const std::optional<LeagueLockFileTaken> y = TakeLeagueLockFile(lockFile);
    SetLeagueLockFileReadHook({});
    ASSERT_TRUE(x && x->keeping()) << (x ? x->output() : std::string());
    EXPECT_FALSE(y) << "Y took the file X holds";
    if (y)
        ReleaseLeagueLockFile(lockFile, *y);
    EXPECT_EQ(z.substr(0, lockFileHeldText(path).size()), lockFileHeldText(path)) << z;
    EXPECT_TRUE(FileBytes(lockFile).startsWith(mine[0] + '\n' + QByteArray::number(x->pid()) + '\n'))
        << "X's file stays in place: " << FileBytes(lockFile).toStdString();
    EXPECT_TRUE(x->close()) << x->output();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ligue.mdb")})
        << "nothing left beside the league";
}

// Takers started together on a stale lock file, as desks opened at once: each either holds the
// league (and keeps it) or is refused; exactly one holds it, whatever lies beside the lock file.
TEST_F(LeagueLockFileTest, TakersStartedTogetherOnAStaleLockFileLeaveOneHolder)
{
    const QList<QByteArray> mine = lockFileOwnLines(lockFile);
    ASSERT_EQ(mine.size(), 5);
    const QByteArray stale = mine[0] + '\n' + EndedProcessNumber() + '\n' + mine[2] + '\n' + mine[3] + '\n';
    struct Case {
        const char* name;
        int takers;
        bool emptyToken;  // left by a taker killed between creating and writing it
    };
    const Case cases[] = {
        {"3 takers, the lock file alone", 3, false},
        {"8 takers, the lock file alone", 8, false},
        {"3 takers, an empty token beside it", 3, true},
        {"8 takers, an empty token beside it", 8, true},
    };
    const QString go = dir.filePath("depart");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lockFileWrite(lockFile, stale);
        if (c.emptyToken)
            lockFileWriteToken(lockFileToken(lockFile, stale), false, {}, ::time(nullptr) - 60);
        std::vector<std::unique_ptr<QProcess>> takers;
        for (int i = 0; i < c.takers; ++i) {
            takers.push_back(std::make_unique<QProcess>());
            lockFileStart(*takers.back(), ENOLCK, QStringLiteral("race-hold"), path, go);
        }
        std::vector<QByteArray> out(takers.size());
        for (size_t i = 0; i < takers.size(); ++i) {
            while (!out[i].contains("lock-file-ready") && takers[i]->waitForReadyRead(60000))
                out[i] += takers[i]->readAllStandardOutput();
            ASSERT_TRUE(out[i].contains("lock-file-ready")) << out[i].toStdString();
        }
        lockFileWrite(go, "go");
        int holders = 0;
        for (size_t i = 0; i < takers.size(); ++i) {
            while (!out[i].contains("lock-file-keeping") && !out[i].contains("lock-file-process ")
                   && takers[i]->waitForReadyRead(60000))
                out[i] += takers[i]->readAllStandardOutput();
            if (out[i].contains("lock-file-keeping"))
                ++holders;
            else
                EXPECT_TRUE(out[i].contains("lock-file-process held|")) << out[i].toStdString();
        }
        EXPECT_EQ(holders, 1);
        for (auto& taker : takers) {
            taker->closeWriteChannel();
            EXPECT_TRUE(taker->waitForFinished(60000));
        }
        QFile::remove(go);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("Ligue.mdb")})
            << "nothing left beside the league";
    }
}

TEST_F(LeagueLockFileTest, WithNoLockToBeHadTheLeagueIsRefusedInFrenchAndLeftAsItWas)
{
    const QByteArray before = FileBytes(path);
    struct Case {
        const char* name;
        int refusal;
        QString limit;
        QString says;
    };
    const Case cases[] = {
        {"a lock file that cannot be written", ENOLCK, QStringLiteral("0"),
         QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son disque refuse les "
                        "verrous, et le fichier de verrou « %2 » ne peut pas y être écrit (Le fichier dépasse la taille "
                        "permise sur ce disque). Copiez la ligue sur un disque de cet ordinateur, puis ouvrez-la de "
                        "nouveau.")
             .arg(path, lockFile)},
        {"a lock that fails otherwise", EIO, QString(),
         QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau (erreur système %2). Relancez "
                        "le programme ; si l'erreur revient, copiez la ligue sur un disque de cet ordinateur.")
             .arg(path)
             .arg(EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* how : {"write", "hold"}) {
            SCOPED_TRACE(how);
            EXPECT_EQ(lockFileOther(c.refusal, QString::fromLatin1(how), path, c.limit), "error|" + c.says.toStdString());
            EXPECT_EQ(FileBytes(path), before);
            EXPECT_FALSE(QFile::exists(lockFile)) << "no lock file cut short is left";
            EXPECT_FALSE(QFile::exists(path + "-journal"));
        }
    }
}

// The temporary names a whole-file write gave, seen as it stands under its temporary name.
QString& lockFileSeenFolder()
{
    static QString folder;
    return folder;
}
QStringList& lockFileSeenNames()
{
    static QStringList names;
    return names;
}
void lockFileSeeNames(SaveFileStep step)
{
    if (step != SaveFileStep::Named)
        return;
    for (const QString& name : QDir(lockFileSeenFolder()).entryList(QDir::Files | QDir::Hidden))
        if (IsSaveFileTemporaryName(name))
            lockFileSeenNames() << name;
}

// This process's start has one definition, which a forked child does not inherit: the lock file
// it writes and the temporary names it gives carry its own number and start, not its parent's,
// though the parent asked for both before the fork.
TEST_F(LeagueLockFileTest, AForkedChildsLockFileAndTemporaryNamesCarryItsOwnStart)
{
    const std::optional<LeagueLockFileTaken> parentLock = TakeLeagueLockFile(lockFile);
    ASSERT_TRUE(parentLock);
    const QList<QByteArray> parent = FileBytes(lockFile).split('\n');
    ReleaseLeagueLockFile(lockFile, *parentLock);
    ASSERT_EQ(parent.size(), 5);
    ASSERT_EQ(ThisProcessMark().start, parent[3].toLongLong());
    // A tick of the system's clock at least, so that the child's start is not the parent's.
    QThread::msleep(30);

    const QString childLock = dir.filePath("Enfant.mdb-verrou");
    const QString written = dir.filePath("Enfant.txt");
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(channel[0]);
        QByteArray said;
        if (const std::optional<LeagueLockFileTaken> taken = TakeLeagueLockFile(childLock)) {
            said = FileBytes(childLock);
            ReleaseLeagueLockFile(childLock, *taken);
        }
        lockFileSeenFolder() = dir.path();
        SetSaveFileStepHook(lockFileSeeNames);
        SaveFileAtomically(written, "enfant");
        SetSaveFileStepHook(nullptr);
        said += "|" + lockFileSeenNames().join(QLatin1Char('/')).toUtf8();
        const ssize_t sent = ::write(channel[1], said.constData(), static_cast<size_t>(said.size()));
        ::_exit(sent == said.size() ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray heard;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, n);
    ::close(channel[0]);
    // Its start as the system tells it, read while it is a zombie, before it is reaped.
    const QByteArray childStart = ProcessStartTicks(child);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << heard.toStdString();
    ASSERT_FALSE(childStart.isEmpty());
    ASSERT_NE(childStart, parent[3]) << "the child started in the parent's tick";

    const QList<QByteArray> parts = heard.split('|');
    ASSERT_EQ(parts.size(), 2) << heard.toStdString();
    const QList<QByteArray> lines = parts[0].split('\n');
    ASSERT_EQ(lines.size(), 5) << parts[0].toStdString();
    EXPECT_EQ(lines[1], QByteArray::number(child)) << "the child's number";
    EXPECT_EQ(lines[2], parent[2]) << "the same system";
    EXPECT_EQ(lines[3], childStart) << "the child's own start";
    // ".Enfant.txt.orvalis-tmp-<pid>-<start>-<system>-<n>"
    const QList<QByteArray> name = parts[1].split('-');
    ASSERT_EQ(name.size(), 6) << parts[1].toStdString();
    EXPECT_EQ(name[2], QByteArray::number(child)) << parts[1].toStdString();
    EXPECT_EQ(name[3], childStart) << parts[1].toStdString();
    EXPECT_EQ(FileBytes(written), "enfant");
}

}  // namespace

// The other process of the tests above: runs only when started by them.
TEST(LeagueLockFileProcess, TriesTheLeague)
{
    const QString task = qEnvironmentVariable(kLockFileProcessVariable);
    if (task.isEmpty())
        GTEST_SKIP() << "started by the lock file tests as a process of its own";
    const QStringList parts = task.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 4);
    const QString how = parts[1];
    const QString path = parts[2];
    if (how == QLatin1String("race-hold")) {
        // Ready, then all go at once: the limit is the file that says go.
        std::printf("lock-file-ready\n");
        std::fflush(stdout);
        while (!QFile::exists(parts[3]))
            ::usleep(200);
    } else if (!parts[3].isEmpty()) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{parts[3].toULongLong(), parts[3].toULongLong()};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    SetLeagueHoldLockRefusal(parts[0].toInt());
    QString result = QStringLiteral("opened");
    try {
        if (how == QLatin1String("hold")) {
            LeagueFileHold hold(path);
        } else if (how == QLatin1String("keep-hold") || how == QLatin1String("race-hold")) {
            LeagueFileHold hold(path);
            std::printf("lock-file-keeping\n");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
        } else {
            auto db = LeagueDb::Open(path, kLockFileKey);
            if (how == QLatin1String("write"))
                db->Exec("UPDATE tblJoueurs SET Overall = ? WHERE Nom = ?", {99, "A.Alpha"});
            if (how == QLatin1String("keep")) {
                std::printf("lock-file-keeping\n");
                std::fflush(stdout);
                while (std::getchar() != EOF) {
                }
            }
        }
    } catch (const LeagueFileInUse& e) {
        result = QStringLiteral("held|") + e.message();
    } catch (const DbError& e) {
        result = QStringLiteral("error|") + e.message();
    }
    std::printf("lock-file-process %s\n", result.toUtf8().constData());
    std::fflush(stdout);
}

#include "platform/SafeFileName.h"
#include "platform/LeagueLockFile.h"
#include "platform/LaunchValues.h"

#include "platform/DbError.h"
#include "platform/FileLayer.h"
#include "platform/FrenchList.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <signal.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> leagueLockFileRefusal{0};
const LaunchReset leagueLockFileRefusalAtLaunch([] {
    if (leagueLockFileRefusal.load())
        SetLeagueHoldLockRefusal(0);
});

std::function<void()>& leagueLockFileReadHook()
{
    static auto* hook = new std::function<void()>;
    return *hook;
}
const LaunchReset leagueLockFileReadHookAtLaunch([] { leagueLockFileReadHook() = {}; });

// The lock files this process holds: one naming this process is stale only when it is not among them
// (a process of the same number before this one).
QSet<QString>& leagueLockFileOwn()
{
    static auto* own = new QSet<QString>;
    return *own;
}

// A small file read whole, as every file of the program folder is (platform/RegularFile.h):
// nothing but a regular file is opened, and never in a way that waits. Those of /proc are
// regular files that say they are empty until read. False when it cannot be read.
bool leagueLockFileReadSmall(const QByteArray& path, QByteArray* bytes)
{
    RegularFileBytes read = ReadRegularFile(QFile::decodeName(path), 4096);
    if (!read.read())
        return false;
    *bytes = std::move(read.bytes);
    return true;
}

// Which running system a process number belongs to: this boot of this machine, and the process
// namespace (two containers of one machine share its boot, not their process numbers). Empty
// where the system does not say.
QByteArray leagueLockFileSystem()
{
    static const QByteArray system = [] {
        QByteArray boot;
        if (!leagueLockFileReadSmall("/proc/sys/kernel/random/boot_id", &boot))
            return QByteArray();
        boot = boot.trimmed();
        const QByteArray ns = ReadLink(QStringLiteral("/proc/self/ns/pid"));
        if (!boot.isEmpty() && !ns.isEmpty())
            boot += ' ' + ns;
        return boot;
    }();
    return system;
}

// A process of this system as its /proc stat line shows it: when it started, in clock ticks since
// the boot (the 22nd field, counted after its name, which may hold spaces), -1 when there is no
// such process; and whether it has ended though its parent has not yet reaped it: its number and
// start stand until then, for seconds when its parent is slow or gone. The state (Z or X) is its
// first thread's: a process whose first thread has ended shows it while other threads of it run,
// and has ended only once its status counts no thread but that one.
struct LeagueLockFileProcess {
    qint64 start = -1;
    bool ended = false;
};

// The threads of process `pid` its status counts, its ended first thread included while it is not
// reaped; 0 when there is no such process any more. A status that cannot be read or does not say
// counts as a thread that may run.
qint64 leagueLockFileThreads(qint64 pid)
{
    const RegularFileBytes status = ReadRegularFile(QStringLiteral("/proc/%1/status").arg(pid), 64 * 1024);
    if (status.state == RegularFile::Missing)
        return 0;
    const qsizetype at = status.bytes.indexOf("\nThreads:");
    if (!status.read() || at < 0)
        return 2;
    const qsizetype end = status.bytes.indexOf('\n', at + 1);
    bool number = false;
    const qint64 threads = status.bytes.mid(at + 9, end < 0 ? -1 : end - at - 9).trimmed().toLongLong(&number);
    return number ? threads : 2;
}

LeagueLockFileProcess leagueLockFileProcess(qint64 pid)
{
    LeagueLockFileProcess process;
    QByteArray stat;
    if (pid <= 0 || !leagueLockFileReadSmall("/proc/" + QByteArray::number(pid) + "/stat", &stat))
        return process;
    const qsizetype name = stat.lastIndexOf(')');
    if (name < 0)
        return process;
    const QList<QByteArray> fields = stat.mid(name + 2).split(' ');
    bool number = false;
    const qint64 start = fields.size() > 19 ? fields[19].toLongLong(&number) : -1;
    if (!number)
        return process;
    process.start = start;
    process.ended = (fields[0] == "Z" || fields[0] == "X") && leagueLockFileThreads(pid) <= 1;
    return process;
}

qint64 leagueLockFileStartTime(qint64 pid) { return leagueLockFileProcess(pid).start; }

// When this process started: the one definition the lock files and the temporary names share.
// Asked afresh each time rather than kept: a forked child is another process, with a start of its
// own, and a value kept from before the fork would be its parent's.
qint64 leagueLockFileOwnStart() { return leagueLockFileStartTime(::getpid()); }

QString leagueLockFileHost() { return QSysInfo::machineHostName(); }

// What this process writes into a lock file it holds: its machine's name (for the message), its
// number, its system and its start.
QByteArray leagueLockFileMine()
{
    return leagueLockFileHost().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n' + leagueLockFileSystem()
        + '\n' + QByteArray::number(leagueLockFileOwnStart()) + '\n';
}

struct LeagueLockFileContent {
    bool exists = false;
    bool whole = false;      // a machine's name and a process number, each on its line
    bool provable = false;   // with the system and the start that tell whether the process still runs
    QString host;
    qint64 pid = 0;
    QByteArray system;
    qint64 start = -1;
    QByteArray bytes;
    bool link = false;        // a take-over token made as a link, its content in the link itself
    FileId id;                // the file (or link) whose content this is
    QString unreadable;       // what stands there when it cannot be read as one, in French
};

LeagueLockFileContent leagueLockFileRead(const QString& path)
{
    LeagueLockFileContent content;
    const QByteArray file = QFile::encodeName(path);
    int refused = 0;
    const QByteArray target = ReadLinkAt(AT_FDCWD, file, &refused);
    if (!refused) {
        content.exists = true;
        content.link = true;
        content.bytes = target;
    } else if (refused == ENOENT) {
        content.exists = false;
    } else {
        // Anything a manager, a copy or a crash left there (a FIFO, a folder, a file nobody may
        // read) is told as what it is, and never makes the reader wait.
        const RegularFileBytes read = ReadRegularFile(path, 4096);
        content.exists = read.state != RegularFile::Missing;
        if (read.state == RegularFile::NotARegularFile || read.state == RegularFile::Failed)
            content.unreadable = RegularFileRefusalText(read);
        else if (read.read())
            content.bytes = read.bytes;
        content.id = read.id;
    }
    if (const FileLook look = content.link ? LookAtName(AT_FDCWD, file) : FileLook(); look.found()) {
        // A link's content is its text: the link is what was read only while it still says it.
        if (ReadLinkAt(AT_FDCWD, file) == content.bytes)
            content.id = look.id;
    }
    if (content.exists) {
        // An older desk's file holds the first two lines only: it cannot show its holder gone.
        const QList<QByteArray> lines = content.bytes.split('\n');
        if ((lines.size() == 3 || lines.size() == 5) && lines.last().isEmpty() && !lines[0].isEmpty()) {
            bool number = false;
            content.pid = lines[1].toLongLong(&number);
            content.host = QString::fromUtf8(lines[0]);
            content.whole = number && content.pid > 0;
            if (content.whole && lines.size() == 5) {
                content.system = lines[2];
                content.start = lines[3].toLongLong(&number);
                content.provable = number && content.start >= 0 && !content.system.isEmpty();
            }
        }
    }
    if (const std::function<void()>& hook = leagueLockFileReadHook())
        hook();
    return content;
}

// A lock file whose holder is provably gone: a process of this very system that has ended (reaped
// or not), or whose number now belongs to a process started at another time. Anything else stands: another
// machine's or one of a machine of the same name (its process cannot be asked), an older desk's
// file (it does not say which boot), one not yet whole (its holder may be writing it).
bool leagueLockFileStale(const QString& path, const LeagueLockFileContent& content)
{
    const QByteArray system = leagueLockFileSystem();
    if (!content.provable || system.isEmpty() || content.system != system)
        return false;
    if (content.pid == ::getpid() && content.start == leagueLockFileOwnStart())
        return !leagueLockFileOwn().contains(path);
    const LeagueLockFileProcess process = leagueLockFileProcess(content.pid);
    if (process.start >= 0)
        return process.start != content.start || process.ended;
    return ::kill(static_cast<pid_t>(content.pid), 0) != 0 && errno == ESRCH;
}

[[noreturn]] void leagueLockFileRefused(const QString& path, int error)
{
    const QString league = path.chopped(LeagueLockFilePath(QString()).size());
    throw LeagueLockFileNotWritten(
        QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son disque refuse "
                       "les verrous, et le fichier de verrou « %2 » ne peut pas y être écrit (%3). Copiez "
                       "la ligue sur un disque de cet ordinateur, puis ouvrez-la de nouveau.")
            .arg(ShownPath(league), ShownPath(path), SaveFileErrorText(error, path)),
        error);
}

// The take-over token for the file at `path` when it says `bytes`.
QString leagueLockFileToken(const QString& path, const QByteArray& bytes)
{
    return path + QStringLiteral("-reprise-")
           + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

// Creates the token `file` naming this process, whole or not at all: a link whose content is the
// holder's lines, made in one step, so that no taker of this desk ever leaves a token that names
// nobody. Where the disk refuses links, a file created, then written. 0, or the system's error
// (EEXIST: another's stands); `link` says which form it took.
int leagueLockFileMakeToken(const QByteArray& file, const QByteArray& mine, bool* link, FileId* made)
{
    *link = true;
    const QString path = QFile::decodeName(file);
    int error = MakeLink(mine, path);
    if (error == 0) {
        // Known by its identity from here: the link this taker made, removed only while it stands.
        *made = LookAtName(path).id;
        return 0;
    }
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS)
        return error;
    *link = false;
    const int fd = OpenFile(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return errno;
    *made = LookAtOpened(fd).id;
    error = WriteWhole(fd, mine);
    // Removed while still open, so that nobody meets it closed and naming nobody.
    if (error)
        RemoveFileIfSame(path, *made);
    ::close(fd);
    return error;
}

// How long a lock file or a token that names nobody must stay as it is, watched by this computer's
// clock, before it is taken for one whose writer was killed: a holder or a taker writes its own
// the instant it has made it.
constexpr int kLeagueLockFileUnwrittenAge = 2;

// Whether a look at a lock file still sees the file `seen` saw, as it was: the same file, of the
// same size, neither written nor changed since (its dates as this computer's look gives them, never
// read against a clock).
bool leagueLockFileUnchanged(const FileLook& seen, const FileLook& now)
{
    return now.isFile() && SameFile(seen.id, now.id) && now.st.st_size == seen.st.st_size
           && now.st.st_mtim.tv_sec == seen.st.st_mtim.tv_sec && now.st.st_mtim.tv_nsec == seen.st.st_mtim.tv_nsec
           && now.st.st_ctim.tv_sec == seen.st.st_ctim.tv_sec && now.st.st_ctim.tv_nsec == seen.st.st_ctim.tv_nsec;
}

// Whether the file at `path`, read as `content`, stays that very file, as it was, for the whole
// wait of this computer's clock. Its dates say nothing here: they were set by the clock of the
// computer that wrote it, which may be behind this one's or ahead of it, or by a share that keeps
// coarse dates. `seen`, when given, is the look the wait started from.
bool leagueLockFileStaysUnwritten(const QString& path, const LeagueLockFileContent& content, FileLook* seen = nullptr)
{
    const FileLook first = LookAtName(path);
    if (!first.isFile() || !SameFile(content.id, first.id) || first.st.st_size != content.bytes.size())
        return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kLeagueLockFileUnwrittenAge);
    for (auto left = until - std::chrono::steady_clock::now(); left > std::chrono::steady_clock::duration::zero();
         left = until - std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(50)));
        if (!leagueLockFileUnchanged(first, LookAtName(path)))
            return false;
    }
    if (seen)
        *seen = first;
    // A write that kept its size within one tick of a coarse clock shows only in what it holds.
    return leagueLockFileRead(path).bytes == content.bytes;
}

bool leagueLockFileCut(QByteArray bytes);

// A token that names nobody: a file, not a link, cut short or left empty, that stays so while it is
// watched (another's file at its name is no token of a taker's, and stands). Every taker of this
// desk makes its token a link naming it, on a disk that takes links, so that such a file can only
// be a taker's killed between creating it and writing it; whether the disk takes links is known
// once the remover has made its own token (leagueLockFileRemoveStale).
bool leagueLockFileUnwrittenToken(const QString& path, const LeagueLockFileContent& content)
{
    return content.exists && !content.link && !content.provable && content.unreadable.isEmpty() && content.id.known()
           && leagueLockFileCut(content.bytes) && leagueLockFileStaysUnwritten(path, content);
}

// Removes the file at `path` while it still says `stale`, whose writer is provably gone; true when
// it is gone. A name is never emptied under a live holder: takers agree through a token named
// after the content they remove, only the one that creates it removes the file, and it reads the
// file again once it holds the token, so a file that a quicker taker has put in place meanwhile is
// left alone. A token left by a taker killed while it held it is removed the same way, by a token
// of its own, whether it names its taker, gone, or nobody (`unwritten`: only on a disk that takes
// links, where the remover's own token is one).
bool leagueLockFileRemoveStale(const QString& lockPath, const QString& path, const LeagueLockFileContent& stale,
                               int depth, bool unwritten = false)
{
    const QString token = leagueLockFileToken(path, stale.bytes);
    const QByteArray tokenFile = QFile::encodeName(token);
    const QByteArray mine = leagueLockFileMine();
    bool made = false;
    bool link = false;
    FileId tokenId;
    for (int round = 0; round < 2 && !made; ++round) {
        const int error = leagueLockFileMakeToken(tokenFile, mine, &link, &tokenId);
        if (error == 0) {
            made = true;
            break;
        }
        if (error != EEXIST)
            leagueLockFileRefused(lockPath, error);
        const LeagueLockFileContent left = leagueLockFileRead(token);
        if (!left.exists)
            continue;
        const bool gone = leagueLockFileStale(token, left);
        if (depth >= 2 || (!gone && !leagueLockFileUnwrittenToken(token, left))
            || !leagueLockFileRemoveStale(lockPath, token, left, depth + 1, !gone))
            return false;
    }
    if (!made)
        return false;
    bool removed = false;
    if (!unwritten || link) {
        const LeagueLockFileContent now = leagueLockFileRead(path);
        if (!now.exists)
            removed = true;
        else if (now.bytes == stale.bytes && now.link == stale.link)
            removed = RemoveFileIfSame(path, now.id).noneLeft();
    }
    RemoveFileIfSame(token, tokenId);
    return removed;
}

// The tokens that stand in the way of taking over the lock file at `lockPath` when its holder is
// gone: the token of its content, and those of the tokens before it. Empty when none stands.
QStringList leagueLockFileBlockingTokens(const QString& lockPath, const LeagueLockFileContent& content)
{
    QStringList tokens;
    QString path = lockPath;
    QByteArray bytes = content.bytes;
    for (int depth = 0; depth < 3; ++depth) {
        const QString token = leagueLockFileToken(path, bytes);
        const LeagueLockFileContent left = leagueLockFileRead(token);
        if (!left.exists)
            break;
        tokens << token;
        path = token;
        bytes = left.bytes;
    }
    return tokens;
}

// Removes the take-over tokens beside the lock file at `lockPath`, held, whose taker is
// provably gone or that name nobody and were left a while ago: what a taker killed as it removed
// its token leaves once the lock file it took over is gone, a token no lock file stands for and no
// later take-over meets. Each goes by the one rule, through a token of its own, so that a taker
// still under way keeps its token; one that cannot go is left to the next holder.
void leagueLockFileClearTokens(const QString& lockPath)
{
    const QFileInfo lock(lockPath);
    const QByteArray prefix = QFile::encodeName(lock.fileName() + QStringLiteral("-reprise-"));
    QStringList tokens;
    ListFolder(AT_FDCWD, QFile::encodeName(lock.path()), [&](int, const QByteArray& name) {
        if (name.startsWith(prefix))
            tokens << lock.dir().filePath(QFile::decodeName(name));
    });
    // A token's own tokens after it.
    tokens.sort();
    for (const QString& token : std::as_const(tokens)) {
        const LeagueLockFileContent left = leagueLockFileRead(token);
        if (!left.exists || !left.unreadable.isEmpty())
            continue;
        const bool gone = leagueLockFileStale(token, left);
        if (!gone && !leagueLockFileUnwrittenToken(token, left))
            continue;
        try {
            leagueLockFileRemoveStale(lockPath, token, left, 1, !gone);
        } catch (const LeagueLockFileNotWritten&) {
        }
    }
}

// Whether `bytes`, which do not read as a whole lock file, are what a holder of this machine writes
// (its name, its number, its system, its start, each on its line) stopped short: nothing yet, a
// part of it, or the NUL bytes a disk that kept a file's size but not its data shows after a power
// cut. Anything else there is someone's.
bool leagueLockFileCut(QByteArray bytes)
{
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    if (bytes.isEmpty())
        return true;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() > 4)
        return false;
    const QByteArray host = leagueLockFileHost().toUtf8();
    const auto digits = [](const QByteArray& line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        const QByteArray& line = lines[i];
        if (!last && line.isEmpty())
            return false;
        if (i == 0 && (last ? !host.startsWith(line) : line != host))
            return false;
        if ((i == 1 || i == 3) && !digits(line))
            return false;
    }
    return true;
}

// The engine's default file layer, for tests, with its locks refused as on a disk without locks:
// what its lock calls answer when fcntl fails with the refusal's error.
const sqlite3_io_methods* leagueLockFileEngineMethods = nullptr;
sqlite3_io_methods leagueLockFileRefusingMethods;
sqlite3_vfs leagueLockFileRefusingVfs;

int leagueLockFileRefusedLock(sqlite3_file*, int)
{
    switch (leagueLockFileRefusal.load()) {
    case EACCES:
    case EAGAIN:
    case ETIMEDOUT:
    case EBUSY:
    case EINTR:
    case ENOLCK:
        return SQLITE_BUSY;
    case EPERM:
        return SQLITE_PERM;
    default:
        return SQLITE_IOERR_LOCK;
    }
}

int leagueLockFileRefusedCheck(sqlite3_file*, int* reserved)
{
    *reserved = 0;
    return SQLITE_IOERR_CHECKRESERVEDLOCK;
}

int leagueLockFileRefusingOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* engine = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int rc = engine->xOpen(engine, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods && leagueLockFileRefusal.load()) {
        if (!leagueLockFileEngineMethods) {
            leagueLockFileEngineMethods = file->pMethods;
            leagueLockFileRefusingMethods = *file->pMethods;
            leagueLockFileRefusingMethods.xLock = leagueLockFileRefusedLock;
            leagueLockFileRefusingMethods.xCheckReservedLock = leagueLockFileRefusedCheck;
        }
        if (file->pMethods == leagueLockFileEngineMethods)
            file->pMethods = &leagueLockFileRefusingMethods;
    }
    return rc;
}

}  // namespace

int LockLeagueHoldByte(int fd, struct flock* lock)
{
    if (const int error = leagueLockFileRefusal.load()) {
        errno = error;
        return -1;
    }
    return ::fcntl(fd, F_OFD_SETLK, lock);
}

void SetLeagueHoldLockRefusal(int error)
{
    leagueLockFileRefusal.store(error);
    static sqlite3_vfs* const engine = sqlite3_vfs_find("unix");
    if (!engine)
        return;
    if (error) {
        if (!leagueLockFileRefusingVfs.zName) {
            leagueLockFileRefusingVfs = *engine;
            leagueLockFileRefusingVfs.pNext = nullptr;
            leagueLockFileRefusingVfs.zName = "orvalis-verrous-refuses";
            leagueLockFileRefusingVfs.pAppData = engine;
            leagueLockFileRefusingVfs.xOpen = leagueLockFileRefusingOpen;
        }
        sqlite3_vfs_register(&leagueLockFileRefusingVfs, 1);
    } else if (leagueLockFileRefusingVfs.zName) {
        sqlite3_vfs_register(engine, 1);
    }
}

void SetLeagueLockFileReadHook(std::function<void()> hook) { leagueLockFileReadHook() = std::move(hook); }

QString LeagueLockFilePath(const QString& leaguePath) { return leaguePath + QStringLiteral("-verrou"); }

LeagueLockFileAccount LeagueLockFileAccountOf(const QString& lockPath)
{
    LeagueLockFileAccount account;
    const LeagueLockFileContent content = leagueLockFileRead(lockPath);
    if (!content.exists)
        return account;
    // Listed by name: a token of any content, of a token, or left from an earlier lock file.
    const QFileInfo lock(lockPath);
    const QString prefix = lock.fileName() + QStringLiteral("-reprise-");
    const QDir folder = lock.dir();
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name))
        if (name.startsWith(prefix))
            account.tokens << folder.filePath(name);
    if (leagueLockFileStale(lockPath, content)) {
        if (!leagueLockFileBlockingTokens(lockPath, content).isEmpty())
            account.state = LeagueLockFileAccount::State::Blocked;
        return account;
    }
    if (!content.whole) {
        account.state = LeagueLockFileAccount::State::Unknown;
        account.unreadable = content.unreadable;
        return account;
    }
    account.state = LeagueLockFileAccount::State::Held;
    account.host = content.host;
    // Not stale, yet of this system and provable: its process was found running.
    const QByteArray system = leagueLockFileSystem();
    account.live = content.provable && !system.isEmpty() && content.system == system;
    return account;
}

QString LeagueLockFileHolder(const QString& lockPath)
{
    const LeagueLockFileContent content = leagueLockFileRead(lockPath);
    if (!content.exists || leagueLockFileStale(lockPath, content))
        return QString();
    if (!content.whole)
        return QStringLiteral("Le fichier de verrou « %1 » le réserve. Si aucun bureau n'a cette ligue ouverte, "
                              "supprimez ce fichier.")
            .arg(ShownPath(lockPath));
    return QStringLiteral("Le fichier de verrou « %1 » le réserve pour l'ordinateur « %2 ». Si aucun bureau n'a "
                          "cette ligue ouverte, supprimez ce fichier.")
        .arg(ShownPath(lockPath), ShownName(content.host));
}

QString LeagueLockFileUnreadable(const QString& leaguePath, const QString& lockPath)
{
    const LeagueLockFileContent content = leagueLockFileRead(lockPath);
    if (content.unreadable.isEmpty())
        return QString();
    return QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son fichier de verrou "
                          "« %2 » %3. Si aucun bureau n'a cette ligue ouverte, supprimez-le, puis ouvrez-la de "
                          "nouveau.")
        .arg(ShownPath(leaguePath), ShownPath(lockPath), content.unreadable);
}

QString LeagueLockFileBlocked(const QString& leaguePath, const QString& lockPath)
{
    const LeagueLockFileContent content = leagueLockFileRead(lockPath);
    if (!content.exists || !leagueLockFileStale(lockPath, content))
        return QString();
    QStringList tokens = leagueLockFileBlockingTokens(lockPath, content);
    if (tokens.isEmpty())
        return QString();
    for (QString& token : tokens)
        token = QStringLiteral("« %1 »").arg(ShownPath(token));
    const QString named = (tokens.size() == 1 ? QStringLiteral("le fichier %1") : QStringLiteral("les fichiers %1"))
                              .arg(FrenchList(tokens));
    return QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son fichier de verrou « %2 » "
                          "a été laissé par un bureau qui n'est plus ouvert, mais %3 en bloque la reprise (une reprise "
                          "interrompue, ou un autre bureau qui ouvre cette ligue en ce moment). Si aucun bureau n'a "
                          "cette ligue ouverte, supprimez ces fichiers, puis ouvrez-la de nouveau.")
        .arg(ShownPath(leaguePath), ShownPath(lockPath), named);
}

std::optional<LeagueLockFileTaken> TakeLeagueLockFile(const QString& lockPath)
{
    const QByteArray file = QFile::encodeName(lockPath);
    const QByteArray mine = leagueLockFileMine();
    // Each round either takes the file or finds a stale one gone; a few rounds bound a race of takers.
    for (int round = 0; round < 4; ++round) {
        const int fd = OpenFileAt(AT_FDCWD, file, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            // Written whole or not at all: a file cut short would stand for nobody until removed by hand.
            const FileLook made = LookAtOpened(fd);
            int error = made.error ? made.error : WriteWhole(fd, mine);
            if (::close(fd) != 0 && !error)
                error = errno;
            if (error) {
                if (made.found())
                    RemoveFileIfSame(lockPath, made.id);
                leagueLockFileRefused(lockPath, error);
            }
            leagueLockFileOwn().insert(lockPath);
            return LeagueLockFileTaken{made.id.device, made.id.inode, made.id.birth};
        }
        if (errno != EEXIST)
            leagueLockFileRefused(lockPath, errno);
        const LeagueLockFileContent stale = leagueLockFileRead(lockPath);
        if (!stale.exists)
            continue;
        if (!leagueLockFileStale(lockPath, stale) || !leagueLockFileRemoveStale(lockPath, lockPath, stale, 0))
            return std::nullopt;
    }
    return std::nullopt;
}

bool SettleUnwrittenLeagueLockFile(const QString& lockPath)
{
    const LeagueLockFileContent content = leagueLockFileRead(lockPath);
    if (!content.exists || content.link || content.whole || !content.unreadable.isEmpty() || !content.id.known()
        || !leagueLockFileCut(content.bytes))
        return false;
    // A holder on another computer, whom the system's lock of this one may not reach, writes its
    // lock file the instant it has made it: it goes only once it has stayed as it is for the whole
    // wait.
    FileLook seen;
    if (!leagueLockFileStaysUnwritten(lockPath, content, &seen))
        return false;
    // The last look sees it still that very file, unwritten since.
    const QByteArray file = QFile::encodeName(lockPath);
    const FileRemoval removal = RemoveFileIfSame(
        content.id, FileNames::OneName,
        [&] {
            FileLook now = LookAtName(AT_FDCWD, file);
            if (now.found() && !leagueLockFileUnchanged(seen, now))
                now.id = FileId{};
            return now;
        },
        [&] { return FileLayerCalls().unlinkat(AT_FDCWD, file.constData(), 0); });
    return removal.noneLeft();
}

void ReleaseLeagueLockFile(const QString& lockPath, const LeagueLockFileTaken& taken)
{
    // Its holder's work done, while the lock file still keeps every other out: a token's removal
    // never stands between a holder and its work, so that holders killed one after another each
    // get on with it.
    leagueLockFileClearTokens(lockPath);
    leagueLockFileOwn().remove(lockPath);
    // Removed by hand and taken by another meanwhile: that one is not ours to remove.
    RemoveFileIfSame(lockPath, FileId{taken.device, taken.inode, taken.birth});
}

ProcessMark ThisProcessMark()
{
    ProcessMark mark;
    mark.pid = ::getpid();
    mark.start = leagueLockFileOwnStart();
    static const QByteArray digest = [] {
        const QByteArray system = leagueLockFileSystem();
        return system.isEmpty() ? QByteArray()
                                : QCryptographicHash::hash(system, QCryptographicHash::Sha1).toHex().left(12);
    }();
    if (mark.start >= 0)
        mark.system = digest;
    return mark;
}

bool ProcessMarkGone(const ProcessMark& mark)
{
    const ProcessMark own = ThisProcessMark();
    if (own.system.isEmpty() || mark.system != own.system || mark.pid <= 0 || mark.start < 0)
        return false;
    if (mark.pid == own.pid && mark.start == own.start)
        return false;
    LeagueLockFileContent content;
    content.provable = true;
    content.pid = mark.pid;
    content.start = mark.start;
    content.system = leagueLockFileSystem();
    return leagueLockFileStale(QString(), content);
}

qint64 ProcessThreadCount(qint64 pid) { return leagueLockFileThreads(pid); }

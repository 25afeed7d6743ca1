#include "platform/LeagueDb.h"

#include "platform/DeskLog.h"
#include "platform/LeagueLockFile.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <map>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// This process's hold on a league file (LeagueDb.h): its lock on the file, or the lock file beside
// it where the disk refuses that lock, and what another holder is told.

namespace {

// What the link at `path` says, as it says it.
QByteArray leagueFileHoldLinkTarget(const QString& path)
{
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return length > 0 && length < static_cast<ssize_t>(sizeof target) ? QByteArray(target, int(length)) : QByteArray();
}

LeagueFileInUse leagueFileHoldInUse(const QString& path)
{
    return LeagueFileInUse(QStringLiteral("Le fichier ligue « %1 » est déjà utilisé par un autre bureau du DG. "
                                          "Fermez l'autre bureau avant d'ouvrir cette ligue.")
                               .arg(ShownPath(path)));
}

// The byte our hold locks. Lock bytes are advisory and may lie past the end of the file. The
// engine locks only the bytes from 1 GiB (its pending byte) to 1 GiB + 512, and an OFD lock
// conflicts with the engine's POSIX locks even inside one process, so ours sits far above them.
// A byte of the league file itself rather than a lock file beside it: nothing more is left in
// the folder, it works where the folder cannot be written, and the lock follows the file when
// a held file is renamed over the league (the maker's new league). A lock file stands in only
// where the file system refuses the lock (LeagueLockFile.h).
constexpr off_t kLeagueHoldByte = 0x7FFFFF00;
// The engine's own lock bytes: its pending byte at 1 GiB, its reserved byte, and its shared range.
constexpr off_t kLeagueEngineLockStart = 0x40000000;
constexpr off_t kLeagueEngineLockBytes = 512;

// Whether another process holds a lock on those bytes that `lock` of ours would meet; false where
// the system cannot be asked. A POSIX question: the engine's locks of this very process never
// answer it, only those of others (and any open-file-description lock).
bool leagueFileHoldLockSeen(int fd, const struct flock& lock, off_t start, off_t length)
{
    struct flock probe = lock;
    probe.l_start = start;
    probe.l_len = length;
    return ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// A link at the league's name, refused: the hold follows none there, as the engine does not.
LeagueFileIsLink leagueFileHoldLink(const QString& path)
{
    return LeagueFileIsLink(QStringLiteral("Le fichier ligue « %1 » est un lien vers « %2 », et non le fichier "
                                           "lui-même : un fichier ligue n'est ni réservé ni remplacé à travers un lien "
                                           "à son nom. Remplacez ce lien par une copie du fichier qu'il désigne, ou "
                                           "retirez-le, puis réessayez.")
                                .arg(path, ShownName(QFile::decodeName(leagueFileHoldLinkTarget(path)))));
}

// Another program holds the engine's own lock: no desk is known to have the league, only that the
// file is being used or changed.
LeagueFileInUse leagueFileHoldOtherProgram(const QString& path)
{
    return LeagueFileInUse(QStringLiteral("Le fichier ligue « %1 » est utilisé par un autre programme, qui est peut-être "
                                          "en train de le modifier. Attendez qu'il ait fini ou fermez-le, puis ouvrez "
                                          "de nouveau la ligue.")
                               .arg(ShownPath(path)));
}

// The files this process holds, by device and inode, with how many hold each: a second hold in
// the process is refused without opening the file, since closing that descriptor again would drop
// the engine's POSIX locks of the first. A file held only for reading is shared, as the engine
// shares it. Never destroyed: a connection kept in a static may close after it.
struct LeagueFileHoldEntry {
    int fd = -1;  // carries the lock; closed when the last holder lets go
    bool shared = false;
    int holders = 0;
    QString lockFile;  // where the file system refused the lock: the lock file taken instead
    LeagueLockFileTaken lockFileTaken;
};
std::map<std::pair<unsigned long long, unsigned long long>, LeagueFileHoldEntry>& leagueFileHoldFiles()
{
    static auto* held = new std::map<std::pair<unsigned long long, unsigned long long>, LeagueFileHoldEntry>;
    return *held;
}

}  // namespace

LeagueFileInUse LeagueFileHold::otherProgram(const QString& path) { return leagueFileHoldOtherProgram(path); }

LeagueFileHold::LeagueFileHold(const QString& path) : LeagueFileHold(path, false) {}

LeagueFileHold::LeagueFileHold(const QString& path, bool create)
{
    auto& files = leagueFileHoldFiles();
    const QByteArray file = QFile::encodeName(path);
    struct stat st {};
    if (!create && ::lstat(file.constData(), &st) == 0) {
        const auto held = files.find({static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)});
        if (held != files.end()) {
            if (!held->second.shared)
                throw leagueFileHoldInUse(path);
            ++held->second.holders;
            m_device = held->first.first;
            m_inode = held->first.second;
            m_held = true;
            return;
        }
    }
    bool writable = true;
    int fd = -1;
    // Never through a link at the file's name, as the engine opens it.
    if (create) {
        fd = ::open(file.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } else {
        // Never waiting: a FIFO put under the league's name is refused below, not waited on.
        fd = ::open(file.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        // A file the manager may only read is held for reading: readers share it, a writer is refused.
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            writable = false;
            fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        }
    }
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && !create)
            throw DbError(QStringLiteral("Le fichier ligue « %1 » est introuvable.").arg(ShownPath(path)));
        if (error == EEXIST)
            throw DbError(QStringLiteral("Le fichier « %1 » existe déjà.").arg(ShownPath(path)));
        if (error == ELOOP && ::lstat(file.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            throw leagueFileHoldLink(path);
        // The system's reason: a folder that cannot be written is not a file gone from its place.
        if (create)
            throw DbError(QStringLiteral("Impossible de créer le fichier ligue « %1 » (%2). %3, puis réessayez.")
                              .arg(ShownPath(path), SystemErrorText(error, SystemAct::Writing), SaveFileAdvice(error)));
        throw DbError(QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » (%2). Vérifiez qu'il est toujours à sa "
                                     "place et que vous pouvez le lire, puis réessayez.")
                          .arg(ShownPath(path), ReadErrorText(error)));
    }
    if (::fstat(fd, &st) == 0) {
        m_device = static_cast<unsigned long long>(st.st_dev);
        m_inode = static_cast<unsigned long long>(st.st_ino);
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            throw DbError(QStringLiteral("Le fichier ligue « %1 » n'est pas un fichier ordinaire (%2).")
                              .arg(ShownPath(path), FileKindText(st.st_mode)));
        }
    }
    // A held file put under this name while it was being opened: closing this descriptor would
    // drop the engine's locks of the first holder, so it stays open for the process's life.
    if (files.count({m_device, m_inode}))
        throw leagueFileHoldInUse(path);
    struct flock lock {};
    lock.l_type = writable ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLeagueHoldByte;
    lock.l_len = 1;
    LeagueFileHoldEntry entry{fd, !writable, 1, QString(), {}};
    // Closing the descriptor is safe until the entry is kept: no connection of this process has
    // the file. A file just created for the hold goes with it.
    auto letGo = [&] {
        ::close(fd);
        if (create)
            ::unlink(file.constData());
    };
    auto inUse = [&](const QString& why) {
        letGo();
        const LeagueFileInUse plain = leagueFileHoldInUse(path);
        return why.isEmpty() ? plain : LeagueFileInUse(plain.message() + QLatin1Char(' ') + why);
    };
    auto otherProgram = [&] {
        letGo();
        return leagueFileHoldOtherProgram(path);
    };
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString lockFile = LeagueLockFilePath(canonical.isEmpty() ? path : canonical);
    if (LockLeagueHoldByte(fd, &lock) == 0) {
        // A holder on whose side the file system refused the lock leaves only a lock file: where
        // none is, this costs one failed open.
        const QString unreadable = LeagueLockFileUnreadable(path, lockFile);
        if (!unreadable.isEmpty()) {
            letGo();
            throw LeagueFileInUse(unreadable);
        }
        const QString holder = LeagueLockFileHolder(lockFile);
        if (!holder.isEmpty())
            throw inUse(holder);
        // A program in the middle of a change through the engine alone holds the engine's lock
        // bytes, and its journal is live: nothing beside the league may be touched. Taken rather
        // than only asked about, so that no such change starts before this process's connection
        // takes them (letEngineLock). Its lock and ours conflict, whichever process holds it.
        struct flock engine = lock;
        engine.l_start = kLeagueEngineLockStart;
        engine.l_len = kLeagueEngineLockBytes;
        if (::fcntl(fd, F_OFD_SETLK, &engine) == 0)
            m_engineBytes = true;
        else if (errno == EAGAIN || errno == EACCES
                 || leagueFileHoldLockSeen(fd, lock, kLeagueEngineLockStart, kLeagueEngineLockBytes))
            throw otherProgram();
    } else if (errno == EAGAIN || errno == EACCES) {
        throw inUse(QString());
    } else if (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) {
        // No lock on this file system (some network shares and FUSE file systems). The engine's
        // lock alone would leave the maker, which opens no connection, blind to a desk: a lock
        // file beside the league stands instead. A holder whose lock was granted is still seen,
        // where the system can at least be asked about it.
        const int refusal = errno;
        if (leagueFileHoldLockSeen(fd, lock, kLeagueHoldByte, 1))
            throw inUse(QString());
        if (leagueFileHoldLockSeen(fd, lock, kLeagueEngineLockStart, kLeagueEngineLockBytes))
            throw otherProgram();
        std::optional<LeagueLockFileTaken> taken;
        try {
            taken = TakeLeagueLockFile(lockFile);
        } catch (const DbError&) {
            letGo();
            throw;
        }
        if (!taken) {
            // No desk may have it: a take-over that cannot go on is told as what it is.
            QString blocked = LeagueLockFileUnreadable(path, lockFile);
            if (blocked.isEmpty())
                blocked = LeagueLockFileBlocked(path, lockFile);
            if (!blocked.isEmpty()) {
                letGo();
                throw LeagueFileInUse(blocked);
            }
            throw inUse(LeagueLockFileHolder(lockFile));
        }
        entry.lockFile = lockFile;
        entry.lockFileTaken = *taken;
        files[{m_device, m_inode}] = entry;
        m_held = true;
        AppendDeskLog({QStringLiteral("Verrou"), path,
                       QStringLiteral("le disque refuse les verrous (erreur système %1) : fichier de verrou %2")
                           .arg(refusal)
                           .arg(ShownPath(lockFile))});
        return;
    } else {
        const int error = errno;
        letGo();
        throw DbError(QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau (erreur système "
                                     "%2). Relancez le programme ; si l'erreur revient, copiez la ligue sur un disque "
                                     "de cet ordinateur.")
                          .arg(ShownPath(path))
                          .arg(error));
    }
    files[{m_device, m_inode}] = entry;
    m_held = true;
}

void LeagueFileHold::letEngineLock()
{
    if (!m_engineBytes)
        return;
    m_engineBytes = false;
    const auto held = leagueFileHoldFiles().find({m_device, m_inode});
    if (held == leagueFileHoldFiles().end())
        return;
    struct flock unlock {};
    unlock.l_type = F_UNLCK;
    unlock.l_whence = SEEK_SET;
    unlock.l_start = kLeagueEngineLockStart;
    unlock.l_len = kLeagueEngineLockBytes;
    ::fcntl(held->second.fd, F_OFD_SETLK, &unlock);
}

bool LeagueFileHold::byLockFile() const
{
    const auto held = leagueFileHoldFiles().find({m_device, m_inode});
    return held != leagueFileHoldFiles().end() && !held->second.lockFile.isEmpty();
}

LeagueFileHold::~LeagueFileHold()
{
    if (!m_held)
        return;
    auto& files = leagueFileHoldFiles();
    const auto held = files.find({m_device, m_inode});
    if (held == files.end() || --held->second.holders > 0)
        return;
    ::close(held->second.fd);
    if (!held->second.lockFile.isEmpty())
        ReleaseLeagueLockFile(held->second.lockFile, held->second.lockFileTaken);
    files.erase(held);
}

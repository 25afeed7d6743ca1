#include "platform/LeagueDb.h"

#include "platform/DeskLog.h"
#include "platform/FileLayer.h"
#include "platform/LeagueLockFile.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <map>
#include <optional>
#include <tuple>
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
    return ReadLink(path);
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
                                .arg(ShownPath(path), ShownName(QFile::decodeName(leagueFileHoldLinkTarget(path)))));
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
    FileId id;
};
std::map<std::pair<unsigned long long, unsigned long long>, LeagueFileHoldEntry>& leagueFileHoldFiles()
{
    static auto* held = new std::map<std::pair<unsigned long long, unsigned long long>, LeagueFileHoldEntry>;
    return *held;
}

// What the hold asks of the file: that it stands already, not that the hold creates it.
constexpr bool kLeagueFileHoldExisting = false;

}  // namespace

LeagueFileInUse LeagueFileHold::otherProgram(const QString& path) { return leagueFileHoldOtherProgram(path); }

LeagueFileHold::LeagueFileHold(const QString& path) : LeagueFileHold(path, kLeagueFileHoldExisting) {}

void LeagueFileHold::removeCreated(const QString& path) const
{
    RemoveFileIfSame(path, FileId{m_device, m_inode, m_birth}, FileNames::OneName);
}

namespace {

using LeagueFileHoldKey = std::pair<unsigned long long, unsigned long long>;

// The file a hold is being taken on, until its entry is kept: closing the descriptor is safe till
// then (no connection of this process has the file), and a file just created for the hold goes
// with it when the hold is refused.
struct LeagueFileHoldOpening {
    QString path;
    QByteArray file;
    bool create = false;
    int fd = -1;
    bool writable = true;

    // The name goes only while it is still the file this opening made, of that one name: another
    // put there meanwhile is left as it stands.
    void closeRemovingCreated() const
    {
        const FileLook opened = create ? LookAtOpened(fd) : FileLook();
        ::close(fd);
        if (opened.isFile())
            RemoveFileIfSame(AT_FDCWD, file, opened.id, FileNames::OneName);
    }
    LeagueFileInUse inUse(const QString& why) const
    {
        closeRemovingCreated();
        const LeagueFileInUse plain = leagueFileHoldInUse(path);
        return why.isEmpty() ? plain : LeagueFileInUse(plain.message() + QLatin1Char(' ') + why);
    }
    LeagueFileInUse otherProgram() const
    {
        closeRemovingCreated();
        return leagueFileHoldOtherProgram(path);
    }
};

// Why the file could not be opened for the hold, from the system's error.
[[noreturn]] void leagueFileHoldOpenRefused(const LeagueFileHoldOpening& opening, int error)
{
    const QString& path = opening.path;
    if (error == ENOENT && !opening.create)
        throw DbError(QStringLiteral("Le fichier ligue « %1 » est introuvable.").arg(ShownPath(path)));
    if (error == EEXIST)
        throw DbError(QStringLiteral("Le fichier « %1 » existe déjà.").arg(ShownPath(path)));
    if (error == ELOOP && LookAtName(AT_FDCWD, opening.file).isLink())
        throw leagueFileHoldLink(path);
    // The system's reason: a folder that cannot be written is not a file gone from its place.
    if (opening.create)
        throw DbError(QStringLiteral("Impossible de créer le fichier ligue « %1 » (%2). %3, puis réessayez.")
                          .arg(ShownPath(path), SaveFileErrorText(error, path), SaveFileAdvice(error, path)));
    throw DbError(QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » (%2). Vérifiez qu'il est toujours à sa "
                                 "place et que vous pouvez le lire, puis réessayez.")
                      .arg(ShownPath(path), ReadErrorText(error)));
}

// Opens the file never through a link at its name, as the engine opens it, and never waiting: a
// FIFO put under the league's name is refused by the look that follows, not waited on.
void leagueFileHoldOpen(LeagueFileHoldOpening& opening)
{
    const QByteArray& file = opening.file;
    if (opening.create) {
        opening.fd = OpenFileAt(AT_FDCWD, file, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    } else {
        opening.fd = OpenFileAt(AT_FDCWD, file, O_RDWR | O_NONBLOCK | O_NOFOLLOW);
        // A file the manager may only read is held for reading: readers share it, a writer is refused.
        if (opening.fd < 0 && (errno == EACCES || errno == EROFS)) {
            opening.writable = false;
            opening.fd = OpenFileAt(AT_FDCWD, file, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
        }
    }
    if (opening.fd < 0)
        leagueFileHoldOpenRefused(opening, errno);
    // The descriptor is kept for the hold's life: never one of the standard three, which a process
    // started with them closed would hand out first, and where its messages would then be written
    // into the league.
    if (opening.fd <= STDERR_FILENO) {
        const int kept = ::fcntl(opening.fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (kept < 0) {
            const int error = errno;
            opening.closeRemovingCreated();
            leagueFileHoldOpenRefused(opening, error);
        }
        ::close(opening.fd);
        opening.fd = kept;
    }
}

// The identity of the file opened; anything but a regular file is refused.
FileId leagueFileHoldIdentity(const LeagueFileHoldOpening& opening)
{
    const FileLook opened = LookAtOpened(opening.fd);
    if (!opened.found())
        return {};
    if (!opened.isFile()) {
        ::close(opening.fd);
        throw DbError(QStringLiteral("Le fichier ligue « %1 » n'est pas un fichier ordinaire (%2).")
                          .arg(ShownPath(opening.path), FileKindText(opened.st.st_mode)));
    }
    return opened.id;
}

// With our lock on the file: a holder on whose side the file system refused the lock leaves only
// a lock file, and a program in the middle of a change through the engine alone holds the
// engine's lock bytes. Returns whether those bytes are now ours.
bool leagueFileHoldNoOtherHolder(const LeagueFileHoldOpening& opening, const struct flock& lock, const QString& lockFile)
{
    // Where no lock file is, this costs one failed open.
    const QString unreadable = LeagueLockFileUnreadable(opening.path, lockFile);
    if (!unreadable.isEmpty()) {
        opening.closeRemovingCreated();
        throw LeagueFileInUse(unreadable);
    }
    const QString holder = LeagueLockFileHolder(lockFile);
    if (!holder.isEmpty())
        throw opening.inUse(holder);
    // Its journal is live: nothing beside the league may be touched. Taken rather than only asked
    // about, so that no such change starts before this process's connection takes them
    // (letEngineLock). Its lock and ours conflict, whichever process holds it.
    struct flock engine = lock;
    engine.l_start = kLeagueEngineLockStart;
    engine.l_len = kLeagueEngineLockBytes;
    if (::fcntl(opening.fd, F_OFD_SETLK, &engine) == 0)
        return true;
    if (errno == EAGAIN || errno == EACCES
        || leagueFileHoldLockSeen(opening.fd, lock, kLeagueEngineLockStart, kLeagueEngineLockBytes))
        throw opening.otherProgram();
    return false;
}

// No lock on this file system (some network shares and FUSE file systems). The engine's lock
// alone would leave the maker, which opens no connection, blind to a desk: a lock file beside the
// league stands instead. A holder whose lock was granted is still seen, where the system can at
// least be asked about it.
LeagueLockFileTaken leagueFileHoldByLockFile(const LeagueFileHoldOpening& opening, const struct flock& lock,
                                             const QString& lockFile)
{
    if (leagueFileHoldLockSeen(opening.fd, lock, kLeagueHoldByte, 1))
        throw opening.inUse(QString());
    if (leagueFileHoldLockSeen(opening.fd, lock, kLeagueEngineLockStart, kLeagueEngineLockBytes))
        throw opening.otherProgram();
    std::optional<LeagueLockFileTaken> taken;
    try {
        taken = TakeLeagueLockFile(lockFile);
    } catch (const DbError&) {
        opening.closeRemovingCreated();
        throw;
    }
    if (taken)
        return *taken;
    // No desk may have it: a take-over that cannot go on is told as what it is.
    QString blocked = LeagueLockFileUnreadable(opening.path, lockFile);
    if (blocked.isEmpty())
        blocked = LeagueLockFileBlocked(opening.path, lockFile);
    if (!blocked.isEmpty()) {
        opening.closeRemovingCreated();
        throw LeagueFileInUse(blocked);
    }
    throw opening.inUse(LeagueLockFileHolder(lockFile));
}

}  // namespace

// A second hold in this process of a file already held: shared by readers, refused to a writer.
bool LeagueFileHold::joinHeld(const QString& path)
{
    const FileLook named = LookAtName(path);
    if (!named.found())
        return false;
    auto& files = leagueFileHoldFiles();
    // Held files stay open, so no other file can have their device and inode meanwhile.
    const auto held = files.find({named.id.device, named.id.inode});
    if (held == files.end() || !SameFile(held->second.id, named.id))
        return false;
    if (!held->second.shared)
        throw leagueFileHoldInUse(path);
    ++held->second.holders;
    m_device = held->first.first;
    m_inode = held->first.second;
    m_birth = held->second.id.birth;
    m_shared = true;
    m_held = true;
    return true;
}

LeagueFileHold::LeagueFileHold(const QString& path, bool create)
{
    if (!create && joinHeld(path))
        return;
    LeagueFileHoldOpening opening{path, QFile::encodeName(path), create};
    leagueFileHoldOpen(opening);
    const FileId id = leagueFileHoldIdentity(opening);
    m_device = id.device;
    m_inode = id.inode;
    m_birth = id.birth;
    m_shared = !opening.writable;
    auto& files = leagueFileHoldFiles();
    // A held file put under this name while it was being opened: closing this descriptor would
    // drop the engine's locks of the first holder, so it stays open for the process's life.
    if (files.count({m_device, m_inode}))
        throw leagueFileHoldInUse(path);
    struct flock lock {};
    lock.l_type = opening.writable ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLeagueHoldByte;
    lock.l_len = 1;
    LeagueFileHoldEntry entry{opening.fd, !opening.writable, 1, QString(), {}, id};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString lockFile = LeagueLockFilePath(canonical.isEmpty() ? path : canonical);
    if (LockLeagueHoldByte(opening.fd, &lock) == 0) {
        m_engineBytes = leagueFileHoldNoOtherHolder(opening, lock, lockFile);
    } else if (errno == EAGAIN || errno == EACCES) {
        throw opening.inUse(QString());
    } else if (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) {
        const int refusal = errno;
        entry.lockFileTaken = leagueFileHoldByLockFile(opening, lock, lockFile);
        entry.lockFile = lockFile;
        AppendDeskLog({QStringLiteral("Verrou"), ShownPath(path),
                       QStringLiteral("le disque refuse les verrous (erreur système %1) : fichier de verrou %2")
                           .arg(refusal)
                           .arg(ShownPath(lockFile))});
    } else {
        const int error = errno;
        opening.closeRemovingCreated();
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

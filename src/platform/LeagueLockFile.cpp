#include "platform/LeagueLockFile.h"

#include "platform/DbError.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QSet>
#include <QSysInfo>
#include <atomic>
#include <cerrno>
#include <signal.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> leagueLockFileRefusal{0};

// The lock files this process holds: one naming this process is stale only when it is not among them
// (a process of the same number before this one).
QSet<QString>& leagueLockFileOwn()
{
    static auto* own = new QSet<QString>;
    return *own;
}

struct LeagueLockFileContent {
    bool exists = false;
    bool whole = false;  // a machine's name and a process number, each on its line
    QString host;
    qint64 pid = 0;
    QByteArray bytes;
};

LeagueLockFileContent leagueLockFileRead(const QString& path)
{
    LeagueLockFileContent content;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        content.exists = errno != ENOENT;
        return content;
    }
    content.exists = true;
    char buffer[1024];
    ssize_t got = 0;
    while (content.bytes.size() < 4096 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        content.bytes.append(buffer, got);
    ::close(fd);
    const QList<QByteArray> lines = content.bytes.split('\n');
    if (lines.size() == 3 && lines[2].isEmpty() && !lines[0].isEmpty()) {
        bool number = false;
        content.pid = lines[1].toLongLong(&number);
        content.host = QString::fromUtf8(lines[0]);
        content.whole = number && content.pid > 0;
    }
    return content;
}

QString leagueLockFileHost() { return QSysInfo::machineHostName(); }

// A lock file left by a process of this machine that has ended. Anything else stands: another
// machine's (its process cannot be asked), and one not yet whole (its holder may be writing it).
bool leagueLockFileStale(const QString& path, const LeagueLockFileContent& content)
{
    if (!content.whole || content.host != leagueLockFileHost())
        return false;
    if (content.pid == ::getpid())
        return !leagueLockFileOwn().contains(path);
    return ::kill(static_cast<pid_t>(content.pid), 0) != 0 && errno == ESRCH;
}

[[noreturn]] void leagueLockFileRefused(const QString& path, int error)
{
    const QString league = path.chopped(LeagueLockFilePath(QString()).size());
    throw DbError(QStringLiteral("Le fichier ligue « %1 » ne peut pas être réservé pour ce bureau : son disque refuse "
                                 "les verrous, et le fichier de verrou « %2 » ne peut pas y être écrit (%3). Copiez "
                                 "la ligue sur un disque de cet ordinateur, puis ouvrez-la de nouveau.")
                      .arg(league, path, SaveFileErrorText(error)));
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

void SetLeagueHoldLockRefusal(int error) { leagueLockFileRefusal.store(error); }

QString LeagueLockFilePath(const QString& leaguePath) { return leaguePath + QStringLiteral("-verrou"); }

QString LeagueLockFileHolder(const QString& lockPath)
{
    const LeagueLockFileContent content = leagueLockFileRead(lockPath);
    if (!content.exists || leagueLockFileStale(lockPath, content))
        return QString();
    if (!content.whole)
        return QStringLiteral("Le fichier de verrou « %1 » le réserve. Si aucun bureau n'a cette ligue ouverte, "
                              "supprimez ce fichier.")
            .arg(lockPath);
    return QStringLiteral("Le fichier de verrou « %1 » le réserve pour l'ordinateur « %2 ». Si aucun bureau n'a "
                          "cette ligue ouverte, supprimez ce fichier.")
        .arg(lockPath, content.host);
}

std::optional<LeagueLockFileTaken> TakeLeagueLockFile(const QString& lockPath)
{
    const QByteArray file = QFile::encodeName(lockPath);
    const QByteArray mine = leagueLockFileHost().toUtf8() + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
    // Each round either takes the file or finds a stale one gone; a few rounds bound a race of takers.
    for (int round = 0; round < 4; ++round) {
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Written whole or not at all: a file cut short would stand for nobody until removed by hand.
            const ssize_t written = ::write(fd, mine.constData(), static_cast<size_t>(mine.size()));
            const int error = written < 0 ? errno : ENOSPC;
            struct stat st {};
            const bool known = ::fstat(fd, &st) == 0;
            const bool closed = ::close(fd) == 0;
            if (written != mine.size() || !known || !closed) {
                ::unlink(file.constData());
                leagueLockFileRefused(lockPath, written == mine.size() ? errno : error);
            }
            leagueLockFileOwn().insert(lockPath);
            return LeagueLockFileTaken{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
        }
        if (errno != EEXIST)
            leagueLockFileRefused(lockPath, errno);
        const LeagueLockFileContent stale = leagueLockFileRead(lockPath);
        if (!stale.exists)
            continue;
        if (!leagueLockFileStale(lockPath, stale))
            return std::nullopt;
        // Moved aside first: of two desks taking it over at once, one moves the stale file, the other
        // finds it gone, or finds a live one, which it puts back.
        const QByteArray aside = file + ".ancien-" + QByteArray::number(qint64(::getpid()));
        if (::rename(file.constData(), aside.constData()) != 0) {
            if (errno == ENOENT)
                continue;
            leagueLockFileRefused(lockPath, errno);
        }
        if (leagueLockFileRead(QFile::decodeName(aside)).bytes == stale.bytes) {
            ::unlink(aside.constData());
            continue;
        }
        ::rename(aside.constData(), file.constData());
        return std::nullopt;
    }
    return std::nullopt;
}

void ReleaseLeagueLockFile(const QString& lockPath, const LeagueLockFileTaken& taken)
{
    leagueLockFileOwn().remove(lockPath);
    const QByteArray file = QFile::encodeName(lockPath);
    struct stat st {};
    // Removed by hand and taken by another meanwhile: that one is not ours to remove.
    if (::stat(file.constData(), &st) == 0 && static_cast<unsigned long long>(st.st_dev) == taken.device
        && static_cast<unsigned long long>(st.st_ino) == taken.inode)
        ::unlink(file.constData());
}

#include "platform/SaveFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void (*saveFileStepHook)(SaveFileStep) = nullptr;

void saveFileAt(SaveFileStep step)
{
    if (saveFileStepHook)
        saveFileStepHook(step);
}

// What a temporary name adds to its file's: the process's id tells whether the writer still runs.
constexpr char kSaveFileMark[] = ".tmp-";

QByteArray saveFileTempName(const QByteArray& target)
{
    return target + kSaveFileMark + QByteArray::number(::getpid()) + '-'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

// Whether `name` is a temporary name of ours whose writer has ended. Another process's write
// in progress, or this process's (another thread's), keeps its name.
bool saveFileLeftover(const char* name)
{
    const char* mark = nullptr;
    for (const char* at = std::strstr(name, kSaveFileMark); at; at = std::strstr(at + 1, kSaveFileMark))
        mark = at;
    if (!mark || mark == name)
        return false;
    const char* p = mark + sizeof kSaveFileMark - 1;
    long long pid = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p)
        if ((pid = pid * 10 + (*p - '0')) > INT_MAX)
            return false;
    if (p == digits || *p++ != '-' || !*p)
        return false;
    for (; *p; ++p)
        if (!std::strchr("0123456789abcdef", *p))
            return false;
    if (pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void saveFileRemoveLeftovers(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir))
        if (saveFileLeftover(entry->d_name))
            ::unlinkat(fd, entry->d_name, 0);
    ::closedir(dir);
}

QByteArray saveFileFolder(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file a name leads to, through any links: 0, or the system's error number. A link to a
// file not there yet leads to where that file will be.
int saveFileFinalTarget(QByteArray* path)
{
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path->constData(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        if (hops == 40)
            return ELOOP;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(path->constData(), link, sizeof link);
        if (n < 0)
            return errno;
        if (n == sizeof link)
            return ENAMETOOLONG;
        const QByteArray to(link, n);
        *path = to.startsWith('/') ? to : saveFileFolder(*path) + '/' + to;
    }
}

// Written by hand rather than with a save-file class: each step's errno is kept as the system
// gave it, where a class's error text is English and may come from a later call; and the class
// neither syncs the folder nor clears the names a kill left.
int saveFileWrite(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing without an error: the disk has no room left.
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

// Gives the unnamed file `fd` a temporary name beside the target: 0, the system's error number,
// or -1 when the system links no unnamed file here (no /proc, no right to link by descriptor).
int saveFileLinkUnnamed(int fd, const QByteArray& target, QByteArray* temp)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        *temp = saveFileTempName(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp->constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno == EEXIST)
            continue;
        if (errno != ENOENT || ::access("/proc/self/fd", X_OK) == 0) {
            temp->clear();
            return errno;
        }
        if (::linkat(fd, "", AT_FDCWD, temp->constData(), AT_EMPTY_PATH) == 0)
            return 0;
        const int error = errno;
        temp->clear();
        return error == EEXIST ? EEXIST : -1;
    }
    temp->clear();
    return EEXIST;
}

// Writes the new file, unnamed or under a temporary name, and renames it over the target: 0, the
// system's error number, or -1 when an unnamed file cannot be had or linked here.
int saveFilePublish(const QByteArray& target, const QByteArray& folder, const QByteArray& bytes,
                    const struct stat* old, bool unnamed)
{
    QByteArray temp;
    int fd = -1;
    if (unnamed) {
        fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // A kernel or a file system without unnamed files.
        if (fd < 0)
            return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno;
    } else {
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            temp = saveFileTempName(target);
            fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                return errno;
        }
        if (fd < 0)
            return EEXIST;
    }
    // The new file keeps the old one's permissions, as a save in place would.
    int error = old && ::fchmod(fd, old->st_mode & 07777) != 0 ? errno : 0;
    if (!error)
        error = saveFileWrite(fd, bytes);
    // Synced before it takes a name, so what the disk refuses late is seen here too.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (!error) {
        saveFileAt(SaveFileStep::Synced);
        if (unnamed)
            error = saveFileLinkUnnamed(fd, target, &temp);
    }
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error) {
        saveFileAt(SaveFileStep::Named);
        if (::rename(temp.constData(), target.constData()) != 0)
            error = errno;
    }
    if (error) {
        if (!temp.isEmpty())
            ::unlink(temp.constData());
        return error;
    }
    saveFileAt(SaveFileStep::Renamed);
    // The rename itself reaches the disk only with its folder: a power cut then leaves one file or
    // the other. A folder the user may write but not read cannot be synced: the rename stands.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    error = ::fsync(dir) != 0 && errno != EINVAL ? errno : 0;
    ::close(dir);
    return error;
}

int saveFileReplace(const QByteArray& asked, const QByteArray& bytes)
{
    QByteArray target = asked;
    if (const int error = saveFileFinalTarget(&target))
        return error;
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    // A read-only file is refused as a write in place would refuse it (the effective user's rights,
    // an immutable file), though its folder would let a new file take its name.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return errno;
    const QByteArray folder = saveFileFolder(target);
    saveFileRemoveLeftovers(folder);
    const int error = saveFilePublish(target, folder, bytes, exists ? &old : nullptr, true);
    return error == -1 ? saveFilePublish(target, folder, bytes, exists ? &old : nullptr, false) : error;
}

}  // namespace

void SetSaveFileStepHook(void (*hook)(SaveFileStep)) { saveFileStepHook = hook; }

void RemoveSaveFileLeftovers(const QString& folder) { saveFileRemoveLeftovers(QFile::encodeName(folder)); }

int SyncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return error;
}

QString SaveFileErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Le disque est plein");
    case EACCES:
    case EPERM:
        return QStringLiteral("Vous n'avez pas le droit d'écrire dans ce dossier");
    case EROFS:
        return QStringLiteral("Le disque est en lecture seule");
    case EFBIG:
        return QStringLiteral("Le fichier dépasse la taille permise sur ce disque");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Le dossier n'existe pas");
    case EISDIR:
        return QStringLiteral("Un dossier porte déjà ce nom");
    case EIO:
        return QStringLiteral("Le disque n'a pas pu écrire le fichier");
    default: {
        const char* name = ::strerrorname_np(error);
        return QStringLiteral("Le système a refusé l'écriture (erreur %1%2)")
            .arg(error)
            .arg(name ? QStringLiteral(", ") + QString::fromLatin1(name) : QString());
    }
    }
}

QString SaveFileAdvice(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Libérez de l'espace sur le disque");
    case EACCES:
    case EPERM:
        return QStringLiteral("Donnez-vous le droit d'écrire dans ce dossier et sur ce fichier (ou demandez-le à "
                              "l'administrateur de l'ordinateur)");
    case EROFS:
        return QStringLiteral("Rendez le disque accessible en écriture");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Vérifiez que le dossier existe toujours");
    case EISDIR:
        return QStringLiteral("Déplacez le dossier qui porte ce nom");
    default:
        return QStringLiteral("Vérifiez le disque");
    }
}

int SaveFileAtomicallyOrError(const QString& path, const QByteArray& bytes)
{
    return path.isEmpty() ? ENOENT : saveFileReplace(QFile::encodeName(path), bytes);
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const int failure = SaveFileAtomicallyOrError(path, bytes);
    if (failure && error)
        *error = SaveFileErrorText(failure);
    return failure == 0;
}

bool WriteUtf8Lines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return SaveFileAtomically(path, text.toUtf8());
}

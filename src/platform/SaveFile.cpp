#include "platform/SaveFile.h"
#include "platform/LaunchValues.h"

#include "platform/DeskLog.h"
#include "platform/LeagueLockFile.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void (*saveFileStepHook)(SaveFileStep) = nullptr;
const LaunchReset saveFileStepHookAtLaunch([] { saveFileStepHook = nullptr; });

void saveFileAt(SaveFileStep step)
{
    if (saveFileStepHook)
        saveFileStepHook(step);
}

// Every folder sync after a rename fails with this error, for tests, or only that of the folder
// named; 0: the system's.
int saveFileFolderSyncFault = 0;
QByteArray saveFileFolderSyncFaultFolder;
const LaunchReset saveFileFolderSyncFaultAtLaunch([] { SetSaveFileFolderSyncFault(0); });

// For tests: O_TMPFILE refused with this error, as a disk without unnamed files refuses it, and
// each temporary name told before it is created; 0 and no hook: the system's.
int saveFileUnnamedRefusal = 0;
std::function<void(const QString&)> saveFileNamedHook;
const LaunchReset saveFileNamedTemporariesAtLaunch([] { SetSaveFileNamedTemporaries(0); });

// An unnamed file in `folder`, or -1 with errno set.
int saveFileOpenUnnamed(int at, const char* folder)
{
    if (saveFileUnnamedRefusal) {
        errno = saveFileUnnamedRefusal;
        return -1;
    }
    return ::openat(at, folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// The temporary name `temp` created for the write, only where nothing stands (a file or a link
// put there by anyone is neither written through nor replaced): the descriptor, or -1 with errno.
int saveFileOpenNamed(int at, const QByteArray& temp)
{
    if (saveFileNamedHook)
        saveFileNamedHook(QFile::decodeName(temp));
    return ::openat(at, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// A temporary name is the target's with a dot before it and this after it, then the writer's
// process mark ("<pid>-<start>-<system>") and a random part: ".<file>.orvalis-tmp-<mark>-<n>".
constexpr char kSaveFileMark[] = ".orvalis-tmp-";
// Room for the mark and the random part within a file name's 255 bytes.
constexpr qsizetype kSaveFileNameRoom = 255 - 1 - (sizeof kSaveFileMark - 1) - 20 - 1 - 20 - 1 - 12 - 1 - 16;

QByteArray saveFileTempName(const QByteArray& target)
{
    const ProcessMark mark = ThisProcessMark();
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    // A name too long to take the mark is cut: the mark, not the name, tells the writer's own.
    const QByteArray name = target.mid(slash + 1).left(kSaveFileNameRoom);
    return folder + '.' + name + kSaveFileMark + QByteArray::number(mark.pid) + '-'
           + QByteArray::number(std::max<qint64>(mark.start, 0)) + '-'
           + (mark.system.isEmpty() ? QByteArray(12, '0') : mark.system) + '-'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

bool saveFileHex(const QByteArray& text, qsizetype size)
{
    return !text.isEmpty() && (size == 0 || text.size() == size) && text.size() <= 16
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool saveFileDigits(const QByteArray& text)
{
    return !text.isEmpty() && text.size() <= 19
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The mark of the process that gave `name`, when it is one of this writer's temporary names.
std::optional<ProcessMark> saveFileNameMark(const QByteArray& name)
{
    const qsizetype at = name.lastIndexOf(kSaveFileMark);
    // A dot, at least one character of the target's name, then the mark.
    if (at < 2 || name[0] != '.')
        return std::nullopt;
    const QList<QByteArray> parts = name.mid(at + sizeof kSaveFileMark - 1).split('-');
    if (parts.size() != 4 || !saveFileDigits(parts[0]) || !saveFileDigits(parts[1]) || !saveFileHex(parts[2], 12)
        || !saveFileHex(parts[3], 0))
        return std::nullopt;
    ProcessMark mark;
    mark.pid = parts[0].toLongLong();
    mark.start = parts[1].toLongLong();
    mark.system = parts[2];
    return mark;
}

// Whether `name` is a temporary name of ours whose writer provably ended. Another process's write
// in progress, this process's (another thread's), another machine's, keep their names.
bool saveFileLeftover(const char* name)
{
    const std::optional<ProcessMark> mark = saveFileNameMark(QByteArray(name));
    return mark && ProcessMarkGone(*mark);
}

void saveFileRemoveLeftovers(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        // Regular files only: a folder or a link under such a name is no file this writer made.
        struct stat st {};
        if (saveFileLeftover(entry->d_name) && ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(fd, entry->d_name, 0);
    }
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
// `renamed` tells, on failure, that the rename was done and only the folder's sync failed.
int saveFilePublish(const QByteArray& target, const QByteArray& folder, const QByteArray& bytes,
                    const struct stat* old, bool unnamed, bool* renamed)
{
    QByteArray temp;
    int fd = -1;
    if (unnamed) {
        fd = saveFileOpenUnnamed(AT_FDCWD, folder.constData());
        // A kernel or a file system without unnamed files.
        if (fd < 0)
            return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno;
    } else {
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            temp = saveFileTempName(target);
            fd = saveFileOpenNamed(AT_FDCWD, temp);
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
    *renamed = true;
    // The rename itself reaches the disk only with its folder: a power cut then leaves one file or
    // the other. A folder the user may write but not read cannot be synced: the rename stands.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (dir < 0)
        return 0;
    error = ::fsync(dir) != 0 && errno != EINVAL ? errno : 0;
    ::close(dir);
    if (saveFileFolderSyncFault && (saveFileFolderSyncFaultFolder.isEmpty() || saveFileFolderSyncFaultFolder == folder))
        return saveFileFolderSyncFault;
    return error;
}

SaveFileResult saveFileReplace(const QByteArray& asked, const QByteArray& bytes)
{
    SaveFileResult result;
    QByteArray target = asked;
    if ((result.error = saveFileFinalTarget(&target)))
        return result;
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        result.error = EISDIR;
        result.file = QFile::decodeName(target);
        return result;
    }
    // A read-only file is refused as a write in place would refuse it (the effective user's rights,
    // an immutable file), though its folder would let a new file take its name.
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        result.error = errno;
        result.fileRefused = result.error == EACCES || result.error == EPERM;
        result.file = QFile::decodeName(target);
        return result;
    }
    const QByteArray folder = saveFileFolder(target);
    saveFileRemoveLeftovers(folder);
    int error = saveFilePublish(target, folder, bytes, exists ? &old : nullptr, true, &result.inPlace);
    if (error == -1)
        error = saveFilePublish(target, folder, bytes, exists ? &old : nullptr, false, &result.inPlace);
    result.error = error;
    if (!error)
        result.inPlace = false;
    return result;
}

// Gives `fd` (its bytes written) the name `name` in `folder` only where no name stands, whatever
// stands there: a second name is refused over anything (EEXIST), links included, and never follows
// one. 0, the system's error number, or -1 when this file cannot be linked here (an unnamed file
// without /proc; a disk without second names, for a named one).
int saveFileLinkNew(int fd, const QByteArray& temp, int folder, const QByteArray& name)
{
    if (temp.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != ENOENT || ::access("/proc/self/fd", X_OK) == 0)
            return errno;
        if (::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        return errno == EEXIST ? EEXIST : -1;
    }
    if (::linkat(folder, temp.constData(), folder, name.constData(), 0) == 0)
        return 0;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS)
        return errno;
    // A disk without second names: a rename that replaces nothing does the same.
    if (::renameat2(folder, temp.constData(), folder, name.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno == EINVAL || errno == ENOSYS ? -1 : errno;
}

// SaveNewFileAt with an unnamed file, else a named one: as saveFilePublish. `made` gets the new
// file's identity from its own descriptor.
int saveFileNew(int folder, const QByteArray& name, const QByteArray& bytes, bool unnamed, struct stat* made)
{
    QByteArray temp;
    int fd = -1;
    if (unnamed) {
        fd = saveFileOpenUnnamed(folder, ".");
        if (fd < 0)
            return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno;
    } else {
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            temp = saveFileTempName(name);
            fd = saveFileOpenNamed(folder, temp);
            if (fd < 0 && errno != EEXIST)
                return errno;
        }
        if (fd < 0)
            return EEXIST;
    }
    int error = saveFileWrite(fd, bytes);
    if (!error && ::fstat(fd, made) != 0)
        error = errno;
    if (!error)
        error = saveFileLinkNew(fd, temp, folder, name);
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!temp.isEmpty())
        ::unlinkat(folder, temp.constData(), 0);
    return error;
}

}  // namespace

SaveFileResult SaveNewFileAt(int folder, const QString& name, const QByteArray& bytes)
{
    SaveFileResult result;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat made {};
    int error = saveFileNew(folder, encoded, bytes, true, &made);
    if (error == -1)
        error = saveFileNew(folder, encoded, bytes, false, &made);
    // A disk that can give a name only by replacing what may stand there: nothing is written.
    if (error == -1)
        error = ENOTSUP;
    result.error = error;
    if (error == EEXIST)
        result.file = name;
    if (error == 0) {
        result.device = quint64(made.st_dev);
        result.inode = quint64(made.st_ino);
    }
    return result;
}

QString SaveFileTemporaryName(const QString& target) { return QFile::decodeName(saveFileTempName(QFile::encodeName(target))); }

void SetSaveFileStepHook(void (*hook)(SaveFileStep)) { saveFileStepHook = hook; }

void SetSaveFileNamedTemporaries(int unnamedRefusal, std::function<void(const QString&)> named)
{
    saveFileUnnamedRefusal = unnamedRefusal;
    saveFileNamedHook = std::move(named);
}

void RemoveSaveFileLeftovers(const QString& folder) { saveFileRemoveLeftovers(QFile::encodeName(folder)); }

bool IsSaveFileTemporaryName(const QString& name) { return saveFileNameMark(QFile::encodeName(name)).has_value(); }

void SetSaveFileFolderSyncFault(int error, const QString& folder)
{
    saveFileFolderSyncFault = error;
    saveFileFolderSyncFaultFolder = QFile::encodeName(folder);
}

int SyncToDisk(const QString& path)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return error;
}

QString SaveFileErrorText(int error) { return SystemErrorText(error, SystemAct::Writing); }

QString SaveFileAdvice(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Libérez de l'espace sur le disque");
    case EACCES:
        return QStringLiteral("Donnez-vous le droit d'écrire dans ce dossier et sur ce fichier (ou demandez-le à "
                              "l'administrateur de l'ordinateur)");
    case EPERM:
        // Nobody gives himself that right: whoever set the protection lifts it.
        return QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection de ce dossier ou de "
                              "ce fichier");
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

QString SaveFileErrorText(int error, const QString& path) { return SystemErrorTextAt(error, SystemAct::Writing, path); }

QString SaveFileAdvice(int error, const QString& path)
{
    if ((error != EPERM && error != EACCES) || path.isEmpty())
        return SaveFileAdvice(error);
    switch (ProtectionAgainstChange(path, SystemAct::Writing)) {
    case ChangeProtection::File:
        return QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection du fichier « %1 »")
            .arg(ShownPath(path));
    case ChangeProtection::Folder:
        return QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection du dossier « %1 »")
            .arg(ShownPath(QFileInfo(path).isDir() ? path : QFileInfo(path).path()));
    case ChangeProtection::None:
        break;
    }
    return error == EACCES ? SaveFileAdvice(error)
                           : QStringLiteral("Demandez à l'administrateur de l'ordinateur de permettre l'écriture dans ce "
                                            "dossier");
}

// The bytes are written: a failing disk's error is not told as a write that failed.
QString SaveFileSyncErrorText(int error) { return SystemErrorText(error, SystemAct::Syncing); }

QString SaveFileErrorText(const SaveFileResult& result)
{
    // The bytes are under the file's name: only the folder's sync failed, which is what is told.
    if (result.inPlace) {
        QString why = SaveFileSyncErrorText(result.error);
        why[0] = why[0].toLower();
        return QStringLiteral("Le fichier a été écrit, mais son dossier n'a pas pu être synchronisé sur le disque : %1")
            .arg(why);
    }
    if (!result.fileRefused)
        return SaveFileErrorText(result.error);
    const QString file = ShownPath(result.file);
    return result.error == EPERM || IsProtectedAgainstChange(result.file)
               ? QStringLiteral("Le fichier « %1 » refuse l'écriture : il est protégé contre toute modification").arg(file)
               : QStringLiteral("Le fichier « %1 » refuse l'écriture : il est en lecture seule pour vous").arg(file);
}

QString SaveFileAdvice(const SaveFileResult& result)
{
    if (result.error == EISDIR && !result.file.isEmpty())
        return QStringLiteral("Déplacez le dossier « %1 »").arg(ShownPath(result.file));
    if (!result.fileRefused)
        return SaveFileAdvice(result.error);
    if (result.error == EPERM || IsProtectedAgainstChange(result.file))
        return QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection du fichier « %1 »")
            .arg(ShownPath(result.file));
    return QStringLiteral("Retirez la protection en écriture du fichier « %1 » (ou demandez-le à l'administrateur de "
                          "l'ordinateur)")
        .arg(ShownPath(result.file));
}

QString SaveFileNotSyncedText(const SaveFileResult& result)
{
    return QStringLiteral(" contient son nouveau contenu, mais son dossier n'a pas pu être synchronisé sur le disque (%1) "
                          ": une panne de courant pourrait encore le lui reprendre")
        .arg(SaveFileSyncErrorText(result.error));
}

SaveFileResult SaveFileAtomicallyOrError(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return SaveFileResult{ENOENT, false, false, QString()};
    return saveFileReplace(QFile::encodeName(path), bytes);
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const SaveFileResult result = SaveFileAtomicallyOrError(path, bytes);
    if (!result.written() && error)
        *error = SaveFileErrorText(result);
    return result.written();
}

bool SaveFileInPlace(const QString& path, const QByteArray& bytes, QString* notSynced)
{
    const SaveFileResult result = SaveFileAtomicallyOrError(path, bytes);
    if (notSynced)
        notSynced->clear();
    if (result.inPlace) {
        const QString said =
            QStringLiteral("Le fichier « %1 »").arg(ShownPath(path)) + SaveFileNotSyncedText(result) + QLatin1Char('.');
        if (notSynced)
            *notSynced = said;
        // Never lost unsaid: where the log cannot take it and the caller did not ask, the error
        // output has it.
        if (!AppendDeskLog({QStringLiteral("Écriture"), said}) && !notSynced) {
            std::fprintf(stderr, "%s\n", said.toUtf8().constData());
            std::fflush(stderr);
        }
    }
    return result.written() || result.inPlace;
}

bool WriteUtf8Lines(const QString& path, const QStringList& lines, QString* notSynced)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return SaveFileInPlace(path, text.toUtf8(), notSynced);
}

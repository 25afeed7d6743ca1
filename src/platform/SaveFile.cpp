#include "platform/SaveFile.h"
#include "platform/LaunchValues.h"

#include "platform/DeskLog.h"
#include "platform/FileLayer.h"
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

// For tests: each temporary name told before it is created; no hook: none told.
std::function<void(const QString&)> saveFileNamedHook;
const LaunchReset saveFileNamedTemporariesAtLaunch([] { saveFileNamedHook = {}; });

void saveFileNamed(const QByteArray& temp)
{
    if (saveFileNamedHook)
        saveFileNamedHook(QFile::decodeName(temp));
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
    ListFolder(AT_FDCWD, folder, [](int fd, const QByteArray& name) {
        // Regular files only: a folder or a link under such a name is no file this writer made.
        if (!saveFileLeftover(name.constData()))
            return;
        if (const FileLook found = LookAtName(fd, name); found.isFile())
            RemoveFileIfSame(fd, name, found.id);
    });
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
        const FileLook look = LookAtName(AT_FDCWD, *path);
        if (!look.found())
            return look.error == ENOENT ? 0 : look.error;
        if (!look.isLink())
            return 0;
        if (hops == 40)
            return ELOOP;
        int error = 0;
        const QByteArray to = ReadLinkAt(AT_FDCWD, *path, &error);
        if (error)
            return error;
        *path = to.startsWith('/') ? to : saveFileFolder(*path) + '/' + to;
    }
}

// Written by hand rather than with a save-file class: each step's errno is kept as the system
// gave it, where a class's error text is English and may come from a later call; and the class
// neither syncs the folder nor clears the names a kill left.
// Writes the new file, unnamed or under a temporary name, and renames it over the target: 0, the
// system's error number, or -1 when an unnamed file cannot be had or linked here.
// `renamed` tells, on failure, that the rename was done and only the folder's sync failed.
int saveFilePublish(const QByteArray& target, const QByteArray& folder, const QByteArray& bytes,
                    const struct stat* old, bool unnamed, bool* renamed, FileId* made)
{
    NewFile file = OpenNewFile(AT_FDCWD, folder, 0666, unnamed, [&] { return saveFileTempName(target); }, saveFileNamed);
    if (!file.opened())
        return unnamed && NoUnnamedFiles(file.error) ? -1 : file.error;
    // The new file keeps the old one's permissions, as a save in place would.
    int error = old && ::fchmod(file.fd, old->st_mode & 07777) != 0 ? errno : 0;
    if (!error)
        error = WriteWhole(file.fd, bytes);
    // Synced before it takes a name, so what the disk refuses late is seen here too.
    if (!error)
        error = SyncFile(file.fd);
    if (!error) {
        saveFileAt(SaveFileStep::Synced);
        // A temporary name beside the target, for the rename.
        for (int attempt = 0; file.unnamed() && attempt < 16; ++attempt) {
            const QByteArray temp = saveFileTempName(target);
            error = NameNewFile(file, AT_FDCWD, temp);
            if (error == kFileCannotNameUnnamed)
                error = -1;
            if (!error)
                file.temporary = temp;
            if (error != EEXIST)
                break;
        }
    }
    const FileId id = LookAtOpened(file.fd).id;
    *made = id;
    const QByteArray temp = file.temporary;
    file.temporary.clear();
    // A second descriptor holds the file until its temporary name is settled: once the file is
    // closed, its inode may go at once to a file another makes and puts at that name.
    const int held = ::fcntl(file.fd, F_DUPFD_CLOEXEC, 0);
    if (const int closed = CloseNewFile(file, AT_FDCWD); closed && !error)
        error = closed;
    if (!error) {
        saveFileAt(SaveFileStep::Named);
        error = ReplaceName(QFile::decodeName(temp), QFile::decodeName(target));
    }
    if (error && !temp.isEmpty())
        RemoveFileIfSame(AT_FDCWD, temp, id);
    if (held >= 0)
        ::close(held);
    if (error)
        return error;
    saveFileAt(SaveFileStep::Renamed);
    *renamed = true;
    // The rename itself reaches the disk only with its folder: a power cut then leaves one file or
    // the other. A folder the user may write but not read cannot be synced: the rename stands.
    const int dir = OpenFileAt(AT_FDCWD, folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
    if (dir < 0)
        return 0;
    error = SyncOpenedFolder(dir);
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
    const FileLook look = LookAtName(AT_FDCWD, target, FileLink::Followed);
    const struct stat& old = look.st;
    const bool exists = look.found();
    if (exists && S_ISDIR(old.st_mode)) {
        result.error = EISDIR;
        result.file = QFile::decodeName(target);
        return result;
    }
    // A read-only file is refused as a write in place would refuse it (the effective user's rights,
    // an immutable file), though its folder would let a new file take its name.
    if (exists && (result.error = AccessFile(QFile::decodeName(target), W_OK))) {
        result.fileRefused = result.error == EACCES || result.error == EPERM;
        result.file = QFile::decodeName(target);
        return result;
    }
    const QByteArray folder = saveFileFolder(target);
    saveFileRemoveLeftovers(folder);
    FileId made;
    int error = saveFilePublish(target, folder, bytes, exists ? &old : nullptr, true, &result.inPlace, &made);
    if (error == -1)
        error = saveFilePublish(target, folder, bytes, exists ? &old : nullptr, false, &result.inPlace, &made);
    result.error = error;
    if (!error || result.inPlace) {
        result.device = made.device;
        result.inode = made.inode;
        result.birth = made.birth;
    }
    if (!error)
        result.inPlace = false;
    return result;
}

}  // namespace

SaveFileResult SaveNewFileAt(int folder, const QString& name, const QByteArray& bytes)
{
    SaveFileResult result;
    const QByteArray encoded = QFile::encodeName(name);
    // The name is given only where none stands, whatever stands there: a second name is refused
    // over anything (EEXIST), links included, and never follows one.
    const NewFileWritten made = WriteNewFile(
        folder, QByteArrayLiteral("."), encoded, 0666, [&] { return saveFileTempName(encoded); },
        [&](int fd, const FileId&) { return WriteWhole(fd, bytes); }, NewFileKept::Closed, saveFileNamed);
    int error = made.error;
    // A disk that can give a name only by replacing what may stand there: nothing is written.
    if (error == kFileNoFreeName || error == kFileCannotNameUnnamed)
        error = ENOTSUP;
    result.error = error;
    if (error == EEXIST)
        result.file = name;
    if (error == 0) {
        result.device = made.id.device;
        result.inode = made.id.inode;
        result.birth = made.id.birth;
    }
    return result;
}

QString SaveFileTemporaryName(const QString& target) { return QFile::decodeName(saveFileTempName(QFile::encodeName(target))); }

void SetSaveFileStepHook(void (*hook)(SaveFileStep)) { saveFileStepHook = hook; }

void SetSaveFileNamedTemporaries(int unnamedRefusal, std::function<void(const QString&)> named)
{
    saveFileNamedHook = std::move(named);
    // The refusal is the layer's own call answering as such a disk answers.
    FileSystemCalls& calls = FileLayerCalls();
    calls.openat = FileSystemCallsOfSystem().openat;
    if (unnamedRefusal)
        calls.openat = [unnamedRefusal](int folder, const char* name, int flags, mode_t mode) {
            if ((flags & O_TMPFILE) == O_TMPFILE) {
                errno = unnamedRefusal;
                return -1;
            }
            return FileSystemCallsOfSystem().openat(folder, name, flags, mode);
        };
}

void RemoveSaveFileLeftovers(const QString& folder) { saveFileRemoveLeftovers(QFile::encodeName(folder)); }

bool IsSaveFileTemporaryName(const QString& name) { return saveFileNameMark(QFile::encodeName(name)).has_value(); }

void SetSaveFileFolderSyncFault(int error, const QString& folder)
{
    saveFileFolderSyncFault = error;
    saveFileFolderSyncFaultFolder = QFile::encodeName(folder);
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

#include "maker/DemoWaitingFiles.h"

#include "maker/DemoFreeName.h"
#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/SaveFile.h"
#include "platform/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString DemoWaitingSuffix() { return QStringLiteral(".orvalis-part"); }

QString DemoWaitingPath(const QString& path) { return path + DemoWaitingSuffix(); }

QString DemoWaitingNameTakenText(const QString& path, mode_t mode)
{
    return QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais "
                          "ce n'en est pas un (%2) : le créateur de ligues n'y touche pas. Déplacez-le, puis réessayez.")
        .arg(ShownPath(path), DemoStandingText(mode));
}

QString DemoListText(QStringList items)
{
    if (items.size() > 6) {
        const qsizetype more = items.size() - 5;
        items = items.mid(0, 5);
        items << QStringLiteral("%1 autres").arg(more);
    }
    if (items.size() < 2)
        return items.value(0);
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

namespace {

// The system's error, as a sentence's end: in parentheses, then what to do.
QString waitingFilesErrorText(int error, const QString& waiting, DemoWaitingError told)
{
    return told == DemoWaitingError::Named
               ? QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(error, waiting), SaveFileAdvice(error, waiting))
               : QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(error), SaveFileAdvice(error));
}

// Where the disk makes no file without a name: the file is written whole under a temporary name
// marked with this process (which a later run removes once this one has ended), noted in the run's
// record, and only then given its waiting name, where nothing stands: never seen under that name
// before it is noted.
QString waitingFilesNamedAtOnce(const QString& folder, const QString& relative, const QByteArray& bytes,
                                const QString& refused, DemoWaitingError told)
{
    const QString path = QDir(folder).filePath(relative), waiting = DemoWaitingPath(path);
    auto failed = [&](int error) { return refused.arg(ShownPath(path)) + waitingFilesErrorText(error, waiting, told); };
    QString temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = SaveFileTemporaryName(waiting);
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    int error = WriteWhole(fd, bytes);
    const std::optional<DemoWrittenFile> file = error ? std::nullopt : DemoWrittenFileOf(fd);
    ::close(fd);
    QString refusal = error ? failed(error) : !file ? failed(EIO) : demo::DemoNoteWaitingFile(waiting, *file);
    if (refusal.isEmpty()) {
        if (const int moved = DemoMoveToFreeName(temp, waiting)) {
            struct stat st {};
            refusal = moved == EEXIST && ::lstat(QFile::encodeName(waiting).constData(), &st) == 0
                          ? DemoWaitingNameTakenText(waiting, st.st_mode)
                      : moved == kDemoNoFreeName ? DemoFreeNameRefused(refused, path, waiting, kDemoNoFreeName)
                                                 : failed(moved);
        }
    }
    if (!refusal.isEmpty()) {
        // Its own temporary file goes, while the name is still that file.
        if (const auto at = DemoWrittenFileAt(temp); at && file && SameFile(*file, *at))
            ::unlink(QFile::encodeName(temp).constData());
        return refusal;
    }
    NoteDemoWaitingWritten(waiting, *file);
    return {};
}

}  // namespace

QString DemoWriteWaiting(const QString& folder, const QString& relative, const QByteArray& bytes, const QString& refused,
                         DemoWaitingError told)
{
    const QString path = QDir(folder).filePath(relative), waiting = DemoWaitingPath(path);
    auto failed = [&](int error) { return refused.arg(ShownPath(path)) + waitingFilesErrorText(error, waiting, told); };
    // Its folders reached as every folder of the program folder is.
    const QString within = QFileInfo(relative).path();
    const NewFileInstall folders = MakeFoldersWithin(folder, within);
    if (folders.state == NewFileInstall::Kept)
        return QStringLiteral("Impossible d'écrire le fichier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                              "réessayez.")
            .arg(ShownPath(path), ShownPath(folders.blocking), DemoStandingText(folders.mode));
    if (!folders.written())
        return failed(folders.error);
    const int dir = ::open(QFile::encodeName(QDir(folder).filePath(within)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return failed(errno);
    // Made without a name, and noted in the run's record before it takes its waiting name: a run
    // killed at any moment leaves no file there that its record does not show as its own.
    const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        ::close(dir);
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
            return waitingFilesNamedAtOnce(folder, relative, bytes, refused, told);
        return failed(error);
    }
    int error = WriteWhole(fd, bytes);
    const FileLook made = error ? FileLook{} : LookAtOpened(fd);
    if (!error && !made.found())
        error = made.error;
    const std::optional<DemoWrittenFile> file =
        error ? std::nullopt : std::optional(made.id);
    QString refusal = error ? failed(error) : demo::DemoNoteWaitingFile(waiting, *file);
    if (refusal.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const QByteArray name = QFile::encodeName(QFileInfo(waiting).fileName());
        if (::linkat(AT_FDCWD, self.constData(), dir, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            error = errno;
            struct stat st {};
            refusal = error == EEXIST && ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                          ? DemoWaitingNameTakenText(waiting, st.st_mode)
                          : failed(error);
        }
    }
    ::close(fd);
    ::close(dir);
    if (!refusal.isEmpty())
        return refusal;
    NoteDemoWaitingWritten(waiting, *file);
    return {};
}

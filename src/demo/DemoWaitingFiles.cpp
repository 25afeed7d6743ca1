/*
 * Writes a file in full under a waiting name next to its final one, and has the run's record know
 * it as its own. DemoWriteWaiting makes the folders, writes a file that has no name yet, notes its
 * identity and only then links it to the waiting name; on a disk that cannot do this,
 * waitingFilesNamedAtOnce names first and notes after. Both return an empty string on success and
 * otherwise a French message to show.
 */
#include "demo/DemoWaitingFiles.h"

#include "demo/DemoStandingText.h"
#include "platform/SafeFileName.h"
#include "demo/DemoWaitingRecord.h"
#include "demo/DemoWaitingWritten.h"
#include "platform/SaveFile.h"
#include "platform/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

// Up to six items are shown in full; beyond that, five and a count, so seven end in "2 autres" and
// the count is never 1. An empty list gives an empty text.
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

// Where the disk makes no file without a name: the file is written under its waiting name at once,
// and noted as soon as it has it.
QString waitingFilesNamedAtOnce(const QString& folder, const QString& relative, const QByteArray& bytes,
                                const QString& refused)
{
    const QString path = QDir(folder).filePath(relative);
    const NewFileInstall written = InstallNewFile(folder, DemoWaitingPath(relative), bytes);
    switch (written.state) {
    case NewFileInstall::Written: {
        // Starts from what the install reported; the fuller reading of the path is taken only if
        // the inode is the same, so another file that took the name meanwhile is not noted as
        // ours.
        DemoWrittenFile file{written.device, written.inode, 0};
        if (const auto at = DemoWrittenFileAt(DemoWaitingPath(path)); at && at->inode == written.inode)
            file = *at;
        if (const QString refusal = demo::DemoNoteWaitingFile(DemoWaitingPath(path), file); !refusal.isEmpty())
            return refusal;
        NoteDemoWaitingWritten(DemoWaitingPath(path), file);
        return {};
    }
    case NewFileInstall::Kept:
        // Either something already holds the waiting name, or something that is not a folder
        // stands on the way to it; each has its own message.
        if (written.blocking == DemoWaitingPath(path))
            return DemoWaitingNameTakenText(written.blocking, written.mode);
        return QStringLiteral("Impossible d'écrire le fichier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                              "réessayez.")
            .arg(ShownPath(path), ShownPath(written.blocking), DemoStandingText(written.mode));
    case NewFileInstall::Failed:
        break;
    }
    return refused.arg(ShownPath(path))
           + QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(written.error), SaveFileAdvice(written.error));
}

}  // namespace

// refused is a sentence with a %1 for the path; the cause and the advice are added after it.
QString DemoWriteWaiting(const QString& folder, const QString& relative, const QByteArray& bytes, const QString& refused)
{
    const QString path = QDir(folder).filePath(relative), waiting = DemoWaitingPath(path);
    auto failed = [&](int error) {
        return refused.arg(ShownPath(path))
               + QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(error), SaveFileAdvice(error));
    };
    // Its folders reached as every folder of the program folder is.
    const QString within = QFileInfo(relative).path();
    const NewFileInstall folders = MakeFoldersWithin(folder, within);
    if (folders.state == NewFileInstall::Kept)
        return QStringLiteral("Impossible d'écrire le fichier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                              "réessayez.")
            .arg(ShownPath(path), ShownPath(folders.blocking), DemoStandingText(folders.mode));
    if (!folders.written())
        return failed(folders.error);
    // Held open so that the file is created and linked in the same folder, even if its path comes
    // to lead elsewhere meanwhile.
    const int dir = ::open(QFile::encodeName(QDir(folder).filePath(within)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return failed(errno);
    // Made without a name, and noted in the run's record before it takes its waiting name: a run
    // killed at any moment leaves no file there that its record does not show as its own.
    const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Kept before close(), which may change errno.
        const int error = errno;
        ::close(dir);
        // The disk, or a kernel without O_TMPFILE, cannot make a nameless file; other errors are
        // real failures.
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
            return waitingFilesNamedAtOnce(folder, relative, bytes, refused);
        return failed(error);
    }
    int error = 0;
    // A short write goes on from where it stopped: 4,096 bytes taken out of 10,000 leave the next
    // call 5,904. An interrupted one is simply tried again, and empty content writes nothing.
    for (qsizetype done = 0; !error && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            error = errno;
        done += n > 0 ? n : 0;
    }
    const std::optional<DemoWrittenFile> file = error ? std::nullopt : DemoWrittenFileOf(fd);
    // EIO stands in when errno is 0, so that a missing identity still counts as an error.
    if (!error && !file)
        error = errno ? errno : EIO;
    QString refusal = error ? failed(error) : demo::DemoNoteWaitingFile(waiting, *file);
    if (refusal.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const QByteArray name = QFile::encodeName(QFileInfo(waiting).fileName());
        // Linking through /proc with AT_SYMLINK_FOLLOW names the open file without special
        // privileges. linkat never replaces an existing name: it fails with EEXIST, and the holder
        // is then looked at without following a link, to say what it is.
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
    // After a failure before the link, closing fd has already made the nameless file vanish, so
    // nothing half-written stays behind.
    if (!refusal.isEmpty())
        return refusal;
    NoteDemoWaitingWritten(waiting, *file);
    return {};
}

#include "maker/DemoWaitingFiles.h"

#include "maker/DemoFreeName.h"
#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/FrenchList.h"
#include "platform/SafeFileName.h"
#include "maker/DemoWaitingRecord.h"
#include "maker/DemoWaitingWritten.h"
#include "platform/SaveFile.h"
#include "platform/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

QString DemoWaitingSuffix() { return QStringLiteral(".orvalis-part"); }

QString DemoWaitingPath(const QString& path) { return path + DemoWaitingSuffix(); }

QString DemoWaitingNameTakenText(const QString& path, mode_t mode)
{
    return QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais "
                          "ce n'en est pas un (%2) : le créateur de ligues n'y touche pas. Déplacez-le, puis réessayez.")
        .arg(ShownPath(path), DemoStandingText(mode));
}

namespace {

// The system's error, as a sentence's end: in parentheses, then what to do.
QString waitingFilesErrorText(int error, const QString& waiting, DemoWaitingError told)
{
    return told == DemoWaitingError::Named
               ? QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(error, waiting), SaveFileAdvice(error, waiting))
               : QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(error), SaveFileAdvice(error));
}

// The file made without a name in the folder open as `dir`, and noted in the run's record before
// it takes its waiting name: a run killed at any moment leaves no file there that its record does
// not show as its own. Where the disk makes no file without a name, or the system names none, it
// is written whole under a temporary name marked with this process (which a later run removes
// once this one has ended), noted, and only then given its waiting name, where nothing stands:
// never seen under that name before it is noted.
QString waitingFilesWrittenIn(int dir, const QString& path, const QString& waiting, const QByteArray& bytes,
                              const QString& refused, const std::function<QString(int)>& failed)
{
    const QByteArray name = QFile::encodeName(QFileInfo(waiting).fileName());
    QString noted;
    const NewFileWritten made = WriteNewFile(
        dir, QByteArrayLiteral("."), name, 0644, [&] { return QFile::encodeName(SaveFileTemporaryName(waiting)); },
        [&](int fd, const FileId& id) {
            if (const int error = WriteWhole(fd, bytes))
                return error;
            noted = demo::DemoNoteWaitingFile(waiting, id);
            return noted.isEmpty() ? 0 : kNewFileStopped;
        });
    if (made.error == kNewFileStopped)
        return noted;
    if (made.error) {
        const FileLook taken = made.error == EEXIST ? LookAtName(dir, name) : FileLook{};
        return taken.found()                   ? DemoWaitingNameTakenText(waiting, taken.st.st_mode)
               : made.error == kFileNoFreeName ? DemoFreeNameRefused(refused, path, waiting, kFileNoFreeName)
                                               : failed(made.error);
    }
    NoteDemoWaitingWritten(waiting, made.id);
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
    const int dir = OpenFile(QDir(folder).filePath(within), O_RDONLY | O_DIRECTORY);
    if (dir < 0)
        return failed(errno);
    const QString refusal = waitingFilesWrittenIn(dir, path, waiting, bytes, refused, failed);
    ::close(dir);
    return refusal;
}

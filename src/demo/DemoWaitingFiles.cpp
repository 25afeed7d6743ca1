#include "demo/DemoWaitingFiles.h"

#include "demo/DemoStandingText.h"
#include "platform/SafeFileName.h"
#include "demo/DemoWaitingWritten.h"
#include "platform/SaveFile.h"
#include "platform/ShippedFiles.h"

#include <QDir>

QString DemoWaitingSuffix() { return QStringLiteral(".orvalis-part"); }

QString DemoWaitingPath(const QString& path) { return path + DemoWaitingSuffix(); }

QString DemoWaitingNameTakenText(const QString& path, mode_t mode)
{
    return QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais "
                          "ce n'en est pas un (%2) : le créateur de ligues n'y touche pas. Déplacez-le, puis réessayez.")
        .arg(ShownPath(path), DemoStandingText(mode));
}

QString DemoWriteWaiting(const QString& folder, const QString& relative, const QByteArray& bytes, const QString& refused)
{
    const QString path = QDir(folder).filePath(relative);
    const NewFileInstall written = InstallNewFile(folder, DemoWaitingPath(relative), bytes);
    switch (written.state) {
    case NewFileInstall::Written:
        NoteDemoWaitingWritten(DemoWaitingPath(path), {written.device, written.inode});
        return {};
    case NewFileInstall::Kept:
        if (written.blocking == DemoWaitingPath(path))
            return DemoWaitingNameTakenText(written.blocking, written.mode);
        // A folder on its way.
        return QStringLiteral("Impossible d'écrire le fichier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                              "réessayez.")
            .arg(ShownPath(path), ShownPath(written.blocking), DemoStandingText(written.mode));
    case NewFileInstall::Failed:
        break;
    }
    return refused.arg(ShownPath(path))
           + QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(written.error), SaveFileAdvice(written.error));
}

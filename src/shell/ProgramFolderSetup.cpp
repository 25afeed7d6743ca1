#include "shell/ProgramFolderSetup.h"
#include "platform/LaunchValues.h"

#include "art/DeskArt.h"
#include "platform/Dialogs.h"
#include "sound/DeskSound.h"
#include "shell/MainWindowProcs.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// The folders whose shortfall was reported: the desk prepares its folder at start-up and again
// when its window loads, and one box is enough.
QSet<QString> programFolderReported;
const LaunchReset programFolderReportedAtLaunch([] { programFolderReported.clear(); });

QString programFolderCount(int n, const QString& one, const QString& many)
{
    return n == 1 ? QStringLiteral("1 %1").arg(one) : QStringLiteral("%1 %2").arg(n).arg(many);
}

}  // namespace

QString ProgramFolderShortfall(const QString& appFolder, int pictures, int sounds, bool helpPage)
{
    QStringList missing;
    if (pictures > 0)
        missing << programFolderCount(pictures, QStringLiteral("image"), QStringLiteral("images"))
                       + QStringLiteral(" (dossier Images)");
    if (sounds > 0)
        missing << programFolderCount(sounds, QStringLiteral("morceau de musique"), QStringLiteral("morceaux de musique"))
                       + QStringLiteral(" (dossier Musique)");
    if (helpPage)
        missing << QStringLiteral("la page d'aide (dossier Aide)");
    if (missing.isEmpty())
        return QString();
    const QString last = missing.takeLast();
    const QString list = missing.isEmpty() ? last : missing.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
    return QStringLiteral("Les fichiers du bureau n'ont pas tous pu être écrits dans le dossier du programme (%1) : "
                          "il manque %2. Le disque est peut-être plein. Libérez de l'espace, puis relancez le "
                          "programme : il installera ce qui manque. D'ici là, le bureau s'ouvre sans ces fichiers.")
        .arg(QDir::toNativeSeparators(appFolder), list);
}

void PrepareProgramFolder(const QString& appFolder)
{
    if (appFolder.isEmpty())
        return;
    QStringList pictures, sounds;
    bool helpWritten = true;
    std::unique_ptr<QThread> worker(QThread::create([appFolder, &pictures, &sounds, &helpWritten] {
        helpWritten = InstallHelpPage(appFolder);
        InstallDeskPictures(appFolder, &pictures);
        InstallDeskSounds(appFolder, &sounds);
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    std::unique_ptr<QProgressDialog> progress;
    // A folder that already has everything is done before anyone could read a window.
    QTimer slow;
    slow.setSingleShot(true);
    QObject::connect(&slow, &QTimer::timeout, &loop, [&progress] {
        progress = std::make_unique<QProgressDialog>(
            QStringLiteral("Première ouverture : installation des images et de la musique du bureau..."), QString(), 0,
            0);
        progress->setWindowTitle(QStringLiteral("Orvalis"));
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        progress->show();
    });
    worker->start();
    slow.start(300);
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    slow.stop();
    progress.reset();

    const QString shortfall = ProgramFolderShortfall(appFolder, int(pictures.size()), int(sounds.size()), !helpWritten);
    if (shortfall.isEmpty() || programFolderReported.contains(appFolder))
        return;
    programFolderReported.insert(appFolder);
    MsgBox(shortfall, MsgButtons::OK, QStringLiteral("Erreur Installation"), MsgIcon::Exclamation);
}

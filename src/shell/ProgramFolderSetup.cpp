#include "shell/ProgramFolderSetup.h"

#include "art/DeskArt.h"
#include "sound/DeskSound.h"
#include "shell/MainWindowProcs.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

void PrepareProgramFolder(const QString& appFolder)
{
    if (appFolder.isEmpty())
        return;
    std::unique_ptr<QThread> worker(QThread::create([appFolder] {
        InstallHelpPage(appFolder);
        InstallDeskPictures(appFolder);
        InstallDeskSounds(appFolder);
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
}

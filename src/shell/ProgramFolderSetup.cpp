#include "shell/ProgramFolderSetup.h"
#include "platform/FrenchList.h"
#include "platform/LaunchValues.h"

#include "art/DeskArt.h"
#include "platform/DeskLog.h"
#include "platform/Dialogs.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"
#include "platform/RegularFile.h"
#include "sound/DeskSound.h"
#include "shell/MainWindowProcs.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

// The folders whose shortfall was reported: the desk prepares its folder at start-up and again
// when its window loads, and one box is enough.
QSet<QString> programFolderReported;
const LaunchReset programFolderReportedAtLaunch([] { programFolderReported.clear(); });

QString programFolderCount(qsizetype n, const QString& one, const QString& many)
{
    return n == 1 ? QStringLiteral("1 %1").arg(one) : QStringLiteral("%1 %2").arg(n).arg(many);
}

// A folder as the box names it: the program folder's own by its name within it, the program
// folder itself (or anything out of it) by its whole path.
QString programFolderName(const QString& appFolder, const QString& path)
{
    const QString root = QDir::cleanPath(appFolder);
    const QString clean = QDir::cleanPath(path.isEmpty() ? appFolder : path);
    return clean.startsWith(root + QLatin1Char('/')) ? clean.mid(root.size() + 1) : clean;
}

QString programFolderQuoted(const QString& name) { return QStringLiteral("« %1 »").arg(ShownPath(name)); }

// The folders that refused for one reason, each named, but that the folders within one of the
// program folder's own (the picture set's two dozen) are counted after it rather than listed.
QStringList programFolderNamed(const QStringList& folders)
{
    QStringList tops, named;
    // A whole path is a folder of its own.
    auto topOf = [](const QString& folder) {
        return folder.startsWith(QLatin1Char('/')) ? folder : folder.section(QLatin1Char('/'), 0, 0);
    };
    for (const QString& folder : folders)
        if (!tops.contains(topOf(folder)))
            tops << topOf(folder);
    for (const QString& top : tops) {
        QStringList within;
        for (const QString& folder : folders)
            if (topOf(folder) == top)
                within << folder;
        const bool itself = within.contains(top);
        if (within.size() == 1)
            named << programFolderQuoted(within.first());
        else if (itself)
            named << QStringLiteral("%1 (avec %2 de ses dossiers)").arg(programFolderQuoted(top)).arg(within.size() - 1);
        else
            named << QStringLiteral("%1 (%2 de ses dossiers)").arg(programFolderQuoted(top)).arg(within.size());
    }
    return named;
}

// A refusal's reason, as it fits inside parentheses.
QString programFolderReason(const NewFileInstall& install)
{
    return install.why.isEmpty() ? SystemErrorText(install.error, SystemAct::Creating) : install.why;
}

// What to do about folders that refused their files for `error`; `many`: more than one folder;
// `barred`: one of them is protected against any change. The disk's own refusals are a write's;
// rights and protections are the folders'. Nobody gives himself the right a protection bars.
QString programFolderAdvice(int error, bool many, bool barred)
{
    const QString these = many ? QStringLiteral("ces dossiers") : QStringLiteral("ce dossier");
    if ((error == EACCES || error == EPERM) && barred)
        return QStringLiteral("Demandez à l'administrateur de l'ordinateur de retirer la protection de %1").arg(these);
    if (error == EACCES)
        return QStringLiteral("Donnez-vous le droit d'écrire dans %1 (ou demandez-le à l'administrateur de "
                              "l'ordinateur)")
            .arg(these);
    if (error == EPERM)
        return QStringLiteral("Demandez à l'administrateur de l'ordinateur de permettre l'écriture dans %1").arg(these);
    if (error == ENOSPC || error == EDQUOT || error == EFBIG || error == EROFS || error == EIO)
        return SaveFileAdvice(error);
    return many ? QStringLiteral("Faites de ces dossiers des dossiers ordinaires où vous pouvez écrire")
                : QStringLiteral("Faites de ce dossier un dossier ordinaire où vous pouvez écrire");
}

// The faults of the missing files, each told once: what stands on a file's way, by its name, and
// the folders that refused, by the system's reason.
struct ProgramFolderFault {
    NewFileInstall install;
    QStringList folders;  // within the program folder, or whole paths
};

QList<ProgramFolderFault> programFolderFaults(const QString& appFolder, const ProgramFolderMissing& missing)
{
    QList<ProgramFolderFault> faults;
    for (const QList<ShippedFileMissing>* kind : {&missing.help, &missing.pictures, &missing.sounds})
        for (const ShippedFileMissing& file : *kind) {
            const NewFileInstall& install = file.install;
            const QString folder = programFolderName(appFolder, install.blocking);
            auto same = [&](const ProgramFolderFault& fault) {
                return fault.install.state == install.state
                       && (install.state == NewFileInstall::Kept
                               ? fault.install.blocking == install.blocking
                               : programFolderReason(fault.install) == programFolderReason(install));
            };
            const auto found = std::find_if(faults.begin(), faults.end(), same);
            if (found == faults.end())
                faults << ProgramFolderFault{install, {folder}};
            else if (!found->folders.contains(folder))
                found->folders << folder;
        }
    return faults;
}

QString programFolderSentence(const ProgramFolderFault& fault)
{
    if (fault.install.state == NewFileInstall::Kept)
        return QStringLiteral("%1 n'est pas un dossier (%2) : le bureau n'y touche pas.")
            .arg(programFolderQuoted(fault.folders.first()), fault.install.why);
    return fault.folders.size() == 1
               ? QStringLiteral("Le dossier %1 n'a pas pu recevoir ses fichiers (%2).")
                     .arg(programFolderQuoted(fault.folders.first()), programFolderReason(fault.install))
               : QStringLiteral("Les dossiers %1 n'ont pas pu recevoir leurs fichiers (%2).")
                     .arg(FrenchList(programFolderNamed(fault.folders)), programFolderReason(fault.install));
}

// Whether one of a fault's folders is protected against any change, as it stands now.
bool programFolderBarred(const QString& appFolder, const ProgramFolderFault& fault)
{
    return std::any_of(fault.folders.begin(), fault.folders.end(), [&](const QString& folder) {
        return IsProtectedAgainstChange(QDir(appFolder).filePath(folder));
    });
}

QString programFolderAdvices(const QString& appFolder, const QList<ProgramFolderFault>& faults)
{
    QStringList kept, advices;
    for (const ProgramFolderFault& fault : faults) {
        if (fault.install.state == NewFileInstall::Kept) {
            kept << programFolderQuoted(fault.folders.first());
            continue;
        }
        const QString advice =
            programFolderAdvice(fault.install.error, fault.folders.size() > 1, programFolderBarred(appFolder, fault));
        if (!advices.contains(advice))
            advices << advice;
    }
    if (!kept.isEmpty())
        advices.prepend(kept.size() == 1
                            ? QStringLiteral("Remplacez %1 par un dossier, ou par un lien vers un dossier").arg(kept.first())
                            : QStringLiteral("Remplacez %1 par des dossiers, ou par des liens vers des dossiers")
                                  .arg(FrenchList(kept)));
    if (advices.isEmpty())
        return QStringLiteral("Vérifiez le dossier du programme");
    QString joined = advices.takeFirst();
    for (QString advice : advices) {
        advice[0] = advice[0].toLower();
        joined += QStringLiteral(" ; ") + advice;
    }
    return joined;
}

}  // namespace

QStringList ProgramFolderFaults(const QString& appFolder, const ProgramFolderMissing& missing)
{
    QStringList sentences;
    for (const ProgramFolderFault& fault : programFolderFaults(appFolder, missing))
        sentences << programFolderSentence(fault);
    return sentences;
}

QString ProgramFolderShortfall(const QString& appFolder, const ProgramFolderMissing& missing)
{
    QStringList counts;
    if (!missing.pictures.isEmpty())
        counts << programFolderCount(missing.pictures.size(), QStringLiteral("image"), QStringLiteral("images"))
                      + QStringLiteral(" (dossier Images)");
    if (!missing.sounds.isEmpty())
        counts << programFolderCount(missing.sounds.size(), QStringLiteral("morceau de musique"),
                                     QStringLiteral("morceaux de musique"))
                      + QStringLiteral(" (dossier Musique)");
    if (!missing.help.isEmpty())
        counts << QStringLiteral("la page d'aide (dossier Aide)");
    if (counts.isEmpty())
        return QString();
    return QStringLiteral("Les fichiers du bureau n'ont pas tous pu être écrits dans le dossier du programme (%1) : "
                          "il manque %2. %3 %4, puis relancez le programme : il installera ce qui manque. D'ici là, "
                          "le bureau s'ouvre sans ces fichiers.")
        .arg(ShownPath(appFolder), FrenchList(counts), ProgramFolderFaults(appFolder, missing).join(QLatin1Char(' ')),
             programFolderAdvices(appFolder, programFolderFaults(appFolder, missing)));
}

void PrepareProgramFolder(const QString& appFolder)
{
    if (appFolder.isEmpty())
        return;
    ProgramFolderMissing missing;
    std::unique_ptr<QThread> worker(QThread::create([appFolder, &missing] {
        InstallHelpPage(appFolder, &missing.help);
        InstallDeskPictures(appFolder, &missing.pictures);
        InstallDeskSounds(appFolder, &missing.sounds);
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

    if (missing.empty() || programFolderReported.contains(appFolder))
        return;
    programFolderReported.insert(appFolder);
    // Noted where the folder is, whether or not the run knows it yet (the first preparation comes
    // before the run has its folder).
    for (const QString& fault : ProgramFolderFaults(appFolder, missing))
        AppendDeskLogAt(appFolder, {QStringLiteral("Installation"), ShownPath(appFolder), fault});
    MsgBox(ProgramFolderShortfall(appFolder, missing), MsgButtons::OK, QStringLiteral("Erreur Installation"),
           MsgIcon::Exclamation);
}

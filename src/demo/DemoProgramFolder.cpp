/*
 * Creates the folders of a program folder and writes new files under waiting names, turning each
 * outcome into a French message that is empty on success. A path is cut into steps from the
 * outermost folder inward, and the checks and the record of new folders both walk those steps. The
 * making and writing themselves are left to MakeFoldersWithin and InstallNewFile, whose
 * NewFileInstall result says whether the work was done, blocked by something standing there, or
 * failed with a system error. A DemoFoldersMade object remembers what its own calls created, so
 * undoing a run takes the same object that made the folders.
 */
#include "demo/DemoProgramFolder.h"
#include "demo/DemoWaitingWritten.h"

#include "demo/DemoFolderLock.h"
#include "platform/DeskLog.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folders of `relative` under `folder`, each path whole, the outermost first.
QStringList programFolderSteps(const QString& folder, const QString& relative)
{
    // "/p/" with "Site/Logos" gives "/p/Site", then "/p/Site/Logos". The root "/" becomes an empty
    // prefix, so its steps still start with a single slash.
    QString at = folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    QStringList steps;
    for (const QString& part : QDir::cleanPath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        steps << at;
    }
    return steps;
}

QString programFolderNotAFolder(const QString& folder, const QString& sub, const QString& blocking, mode_t mode)
{
    // One arg call with all three values fills the places together, so a "%2" inside a folder's
    // name is not taken for a place to fill.
    return QStringLiteral("Impossible de créer le dossier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                          "réessayez.")
        .arg(DemoShownPath(QDir(folder).filePath(sub)), DemoShownPath(blocking), DemoStandingText(mode));
}

QString programFolderMadeText(const QString& folder, const QString& sub, const NewFileInstall& made)
{
    switch (made.state) {
    case NewFileInstall::Written:
        return {};
    case NewFileInstall::Kept:
        return programFolderNotAFolder(folder, sub, made.blocking, made.mode);
    case NewFileInstall::Failed:
        break;
    }
    return QStringLiteral("Impossible de créer le dossier %1 (%2). %3, puis réessayez.")
        .arg(DemoShownPath(QDir(folder).filePath(sub)), SaveFileErrorText(made.error), SaveFileAdvice(made.error));
}

// What the desk and the maker put at the top of a program folder.
bool programFolderOwnEntry(const QString& name)
{
    // Names match whole and with their case; only the lock file's name is matched as a prefix, to
    // take in its tokens.
    static const QStringList own = {QStringLiteral("Sauvegarde"),        QStringLiteral("Database"),
                                    QStringLiteral("Images"),            QStringLiteral("Site"),
                                    QStringLiteral("Musique"),           QStringLiteral("Aide"),
                                    QStringLiteral("ActionsFile"),       QStringLiteral("Matchs"),
                                    QStringLiteral("Orvalis.ini"),       QStringLiteral("LocalSettings.mlt"),
                                    QStringLiteral("GeneratedEmail.txt"), kDeskLogName};
    // The maker's lock file, and the take-over tokens beside it.
    return own.contains(name) || name.startsWith(demo::DemoFolderLock::FileName());
}

}  // namespace

QString DemoShownPath(const QString& path) { return ShownName(QDir::toNativeSeparators(path)); }

QString DemoStandingText(mode_t mode)
{
    return S_ISREG(mode) ? QStringLiteral("c'est un fichier") : FileKindText(mode);
}

QString DemoNotAProgramFolder(const QString& folder)
{
    // Hidden and system entries are listed too, so a folder holding only dot files does not pass
    // for empty. A missing folder gives an empty list and is accepted.
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty() || std::any_of(entries.begin(), entries.end(), programFolderOwnEntry))
        return {};
    QStringList shown;
    for (const QString& entry : entries.mid(0, 3))
        shown << QStringLiteral("« %1 »").arg(ShownName(entry));
    // The list cannot be empty here, so takeLast is sound. Entries a, b, c, d show as "notamment «
    // a », « b » et « c »"; a single entry shows alone, without "et".
    const QString last = shown.takeLast();
    const QString held = shown.isEmpty() ? last : shown.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
    return QStringLiteral("Le dossier « %1 » n'est pas un dossier de programme : il contient %2%3, et rien de ce "
                          "qu'un dossier de programme contient (Sauvegarde, Database, Images...). Le créateur de "
                          "ligues n'y écrit rien : indiquez un dossier vide, un dossier qui n'existe pas encore ou un "
                          "dossier de programme, puis réessayez.")
        .arg(DemoShownPath(folder), entries.size() > 3 ? QStringLiteral("notamment ") : QString(), held);
}

QString DemoFolderInTheWay(const QString& folder, const QString& sub)
{
    // Going from the outside in lets the walk stop at the first missing step, since nothing can
    // stand below it.
    for (const QString& step : programFolderSteps(folder, sub)) {
        const QByteArray name = QFile::encodeName(step);
        struct stat st {};
        // Missing, it is made; one that cannot be looked at is told by its making.
        if (::lstat(name.constData(), &st) != 0)
            return {};
        struct stat led {};
        // A link passes only when its target is a folder. Otherwise the message describes the link
        // itself, from st, not what it leads to.
        if (S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && ::stat(name.constData(), &led) == 0 && S_ISDIR(led.st_mode)))
            continue;
        return programFolderNotAFolder(folder, sub, step, st.st_mode);
    }
    return {};
}

QString DemoFolderMade(const QString& folder, const QString& sub)
{
    return programFolderMadeText(folder, sub, MakeFoldersWithin(folder, sub));
}

NewFileInstall DemoFoldersMade::make(const QString& folder, const QString& relative)
{
    // Noted before the making, because afterwards a new folder looks like an old one. If Site
    // stands and Site/Logos does not, only Site/Logos is listed; a step that fails with another
    // error than ENOENT is left out.
    QStringList missing;
    for (const QString& step : programFolderSteps(folder, relative)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(step).constData(), &st) != 0 && errno == ENOENT)
            missing << step;
    }
    const NewFileInstall made = MakeFoldersWithin(folder, relative);
    // Run whatever the result, so folders made before a failure part-way are recorded too. Device
    // and inode identify the folder itself, not just its path.
    for (const QString& path : missing) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            m_made.push_back({path, st.st_dev, st.st_ino});
    }
    return made;
}

QString DemoFoldersMade::made(const QString& folder, const QString& sub)
{
    return programFolderMadeText(folder, sub, make(folder, sub));
}

void DemoFoldersMade::remove()
{
    // Parents are recorded before their children, so going backwards empties a folder before its
    // own turn. A folder replaced since has another identity and is left; rmdir refuses one that
    // still holds something.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
        const QByteArray name = QFile::encodeName(it->path);
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == it->device
            && st.st_ino == it->inode)
            ::rmdir(name.constData());
    }
    m_made.clear();
}

QString DemoWaitingSuffix() { return QStringLiteral(".orvalis-part"); }

// Works on relative and whole paths alike, and keeps the waiting file in the same folder as its
// final name.
QString DemoWaitingPath(const QString& path) { return path + DemoWaitingSuffix(); }

QString DemoWaitingNameTakenText(const QString& path, mode_t mode)
{
    return QStringLiteral("« %1 » porte un nom que le créateur de ligues réserve à ses fichiers en cours d'écriture, mais "
                          "ce n'en est pas un (%2) : le créateur de ligues n'y touche pas. Déplacez-le, puis réessayez.")
        .arg(DemoShownPath(path), DemoStandingText(mode));
}

QString DemoWriteWaiting(const QString& folder, const QString& relative, const QByteArray& bytes, const QString& refused)
{
    const QString path = QDir(folder).filePath(relative);
    const NewFileInstall written = InstallNewFile(folder, DemoWaitingPath(relative), bytes);
    switch (written.state) {
    case NewFileInstall::Written:
        // Only a file written by this call is noted, with its identity; one found already standing
        // there is not.
        NoteDemoWaitingWritten(DemoWaitingPath(path), {written.device, written.inode});
        return {};
    case NewFileInstall::Kept:
        // The blocking path tells the two cases apart: the waiting name itself is taken, or a step
        // above it is not a folder. Texts are compared, so both paths must be spelled the same
        // way.
        if (written.blocking == DemoWaitingPath(path))
            return DemoWaitingNameTakenText(written.blocking, written.mode);
        // A folder on its way.
        return QStringLiteral("Impossible d'écrire le fichier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                              "réessayez.")
            .arg(DemoShownPath(path), DemoShownPath(written.blocking), DemoStandingText(written.mode));
    case NewFileInstall::Failed:
        break;
    }
    // The path goes into `refused` before the error text is joined on, so the two sets of numbered
    // places never mix.
    return refused.arg(DemoShownPath(path))
           + QStringLiteral(" (%1). %2, puis réessayez.").arg(SaveFileErrorText(written.error), SaveFileAdvice(written.error));
}

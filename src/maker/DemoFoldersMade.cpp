/*
 * Makes the missing folders on a path inside a program folder, words a failure in French, and
 * takes the made folders away again when a run is refused. One helper cuts a relative path into
 * whole paths, outermost first, and both the look beforehand and the recorded making walk that
 * list. Each recorded folder is held as path plus file identity, in the order of making, and the
 * removal goes through that record backwards and then empties it. The look beforehand and the
 * making share their wording, so the same obstacle is told alike by either.
 */
#include "maker/DemoFoldersMade.h"

#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/FrenchList.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The folders of `relative` under `folder`, each path whole, the outermost first.
QStringList foldersMadeSteps(const QString& folder, const QString& relative)
{
    // A closing slash is dropped before each part is joined on: "/prog/" with "Site//a" gives
    // "/prog/Site", then "/prog/Site/a". An empty relative path gives no step.
    QString at = folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    QStringList steps;
    for (const QString& part : QDir::cleanPath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        steps << at;
    }
    return steps;
}

QString foldersMadeNotAFolder(const QString& folder, const QString& sub, const QString& blocking, mode_t mode)
{
    return QStringLiteral("Impossible de créer le dossier %1 : « %2 » n'est pas un dossier (%3). Déplacez-le, puis "
                          "réessayez.")
        .arg(ShownPath(QDir(folder).filePath(sub)), ShownPath(blocking), DemoStandingText(mode));
}

QString foldersMadeText(const QString& folder, const QString& sub, const NewFileInstall& made)
{
    // Kept means that something other than a folder stands on the way, named by its own path,
    // which may lie above the folder asked for.
    switch (made.state) {
    case NewFileInstall::Written:
        return {};
    case NewFileInstall::Kept:
        return foldersMadeNotAFolder(folder, sub, made.blocking, made.mode);
    case NewFileInstall::Failed:
        break;
    }
    return QStringLiteral("Impossible de créer le dossier %1 (%2). %3, puis réessayez.")
        .arg(ShownPath(QDir(folder).filePath(sub)), SaveFileErrorText(made.error), SaveFileAdvice(made.error));
}

// Whether the message `said` names the path shown `shown`, whole (not the start of a longer name).
bool foldersMadeNamedIn(const QString& said, const QString& shown)
{
    // A match inside a longer name is passed over and the search resumes one character on:
    // "/p/Site" is not named by "/p/Site2", but is by "/p/Site (".
    for (qsizetype at = said.indexOf(shown); at >= 0; at = said.indexOf(shown, at + 1)) {
        const qsizetype end = at + shown.size();
        if (end == said.size())
            return true;
        const QChar next = said[end];
        if (next == QLatin1Char(' ') || next == QChar(0x00A0) || next == QLatin1Char(')') || next == QLatin1Char(',')
            || next == QLatin1Char(';') || next == QLatin1Char(':'))
            return true;
        // A full stop ends the name just at the end of the text or before a space, so "/p/a" is
        // not taken as named by "/p/a.txt".
        if (next == QLatin1Char('.') && (end + 1 == said.size() || said[end + 1].isSpace()))
            return true;
    }
    return false;
}

}  // namespace

QString DemoFolderInTheWay(const QString& folder, const QString& sub)
{
    for (const QString& step : foldersMadeSteps(folder, sub)) {
        const FileLook standing = LookAtName(step);
        // Missing, it is made; one that cannot be looked at is told by its making.
        if (!standing.found())
            return {};
        // A link that leads nowhere or to a file stops the walk, and is described by its own mode,
        // not its target's.
        if (standing.isFolder() || (standing.isLink() && LookAtName(step, FileLink::Followed).isFolder()))
            continue;
        return foldersMadeNotAFolder(folder, sub, step, standing.st.st_mode);
    }
    return {};
}

QString DemoFolderMade(const QString& folder, const QString& sub)
{
    return foldersMadeText(folder, sub, MakeFoldersWithin(folder, sub));
}

NewFileInstall DemoFoldersMade::make(const QString& folder, const QString& relative)
{
    // The missing steps must be noted before the making, since afterwards a made folder looks like
    // one that stood already. They are looked at again even when the making failed, so a chain
    // made halfway is recorded too.
    QStringList missing;
    for (const QString& step : foldersMadeSteps(folder, relative))
        if (LookAtName(step).error == ENOENT)
            missing << step;
    const NewFileInstall made = MakeFoldersWithin(folder, relative);
    for (const QString& path : missing)
        if (const FileLook look = LookAtName(path); look.isFolder())
            m_made.push_back({path, look.id});
    return made;
}

QString DemoFoldersMade::made(const QString& folder, const QString& sub)
{
    return foldersMadeText(folder, sub, make(folder, sub));
}

QString DemoFoldersMade::remove(const QStringList& kept, const QString& said)
{
    QStringList stayed, told;
    // The added slash keeps "/p/Site2" from counting as inside "/p/Site".
    auto within = [](const QString& inner, const QString& folder) {
        return inner == folder || inner.startsWith(folder + QLatin1Char('/'));
    };
    // Inner folders go first, because a folder can be removed only once it is empty.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
        if (std::any_of(kept.begin(), kept.end(), [&](const QString& folder) { return within(folder, it->path); }))
            continue;
        // Looked at just before: a folder put in its place is another's, and one not empty stays.
        const FileLook look = LookAtName(it->path);
        if (!look.isFolder() || !SameFile(it->id, look.id))
            continue;
        const int error = RemoveFolder(it->path);
        if (error == 0 || error == ENOENT)
            continue;
        stayed << it->path;
        // POSIX lets a system report a folder that is not empty by either code; any other error is
        // a refusal worth telling in itself.
        if (error != ENOTEMPTY && error != EEXIST) {
            told << QStringLiteral("Le dossier « %1 », que le créateur de ligues a créé, n'a pas pu être retiré (%2).")
                        .arg(ShownPath(it->path), SystemErrorText(error, SystemAct::Removing));
            continue;
        }
        // What keeps it: neither a made folder that stays nor what the message names.
        QStringList held;
        ListFolder(AT_FDCWD, QFile::encodeName(it->path), [&](int, const QByteArray& entry) {
            const QString path = it->path + QLatin1Char('/') + QFile::decodeName(entry);
            // An inner folder that stays was handled earlier in this backward walk, so its parent
            // does not report it again.
            if (!stayed.contains(path) && !foldersMadeNamedIn(said, ShownPath(path)))
                held << QStringLiteral("« %1 »").arg(ShownBytes(entry));
        });
        // The system lists names in no set order; sorting keeps the sentence stable.
        held.sort();
        if (!held.isEmpty())
            told << QStringLiteral("Le dossier « %1 », que le créateur de ligues a créé, reste en place : il contient %2.")
                        .arg(ShownPath(it->path), FrenchListCut(held, 6));
    }
    m_made.clear();
    return told.join(QLatin1Char(' '));
}

#include "maker/DemoFoldersMade.h"

#include "maker/DemoStandingText.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The folders of `relative` under `folder`, each path whole, the outermost first.
QStringList foldersMadeSteps(const QString& folder, const QString& relative)
{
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

}  // namespace

QString DemoFolderInTheWay(const QString& folder, const QString& sub)
{
    for (const QString& step : foldersMadeSteps(folder, sub)) {
        const FileLook standing = LookAtName(step);
        // Missing, it is made; one that cannot be looked at is told by its making.
        if (!standing.found())
            return {};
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

void DemoFoldersMade::remove(const QStringList& kept)
{
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
        if (std::any_of(kept.begin(), kept.end(), [&](const QString& folder) {
                return folder == it->path || folder.startsWith(it->path + QLatin1Char('/'));
            }))
            continue;
        // Looked at just before: a folder put in its place is another's, and one not empty stays.
        if (const FileLook look = LookAtName(it->path); look.isFolder() && SameFile(it->id, look.id))
            RemoveFolder(it->path);
    }
    m_made.clear();
}

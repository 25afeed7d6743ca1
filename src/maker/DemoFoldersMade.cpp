#include "maker/DemoFoldersMade.h"

#include "maker/DemoStandingText.h"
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
        const QByteArray name = QFile::encodeName(step);
        struct stat st {};
        // Missing, it is made; one that cannot be looked at is told by its making.
        if (::lstat(name.constData(), &st) != 0)
            return {};
        struct stat led {};
        if (S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && ::stat(name.constData(), &led) == 0 && S_ISDIR(led.st_mode)))
            continue;
        return foldersMadeNotAFolder(folder, sub, step, st.st_mode);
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
    for (const QString& step : foldersMadeSteps(folder, relative)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(step).constData(), &st) != 0 && errno == ENOENT)
            missing << step;
    }
    const NewFileInstall made = MakeFoldersWithin(folder, relative);
    for (const QString& path : missing) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            m_made.push_back({path, st.st_dev, st.st_ino});
    }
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
        const QByteArray name = QFile::encodeName(it->path);
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == it->device
            && st.st_ino == it->inode)
            ::rmdir(name.constData());
    }
    m_made.clear();
}

#include "platform/ShippedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool InstallShippedFile(const QString& resource, const QString& target)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    // The copy goes through a temporary file renamed at the end; its size is checked all the
    // same, so that a short write never passes for a picture.
    if (!QFile::copy(resource, target))
        return false;
    if (QFileInfo(target).size() != QFileInfo(resource).size()) {
        QFile::remove(target);
        return false;
    }
    // A copy out of the resources is read-only: the manager may want to replace it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder, QStringList* failed)
{
    if (appFolder.isEmpty())
        return 0;
    const QDir root(appFolder);
    int written = 0;
    QDirIterator it(resourcePrefix, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(resourcePrefix.size());
        const QString target = root.filePath(relative);
        if (QFileInfo::exists(target))
            continue;
        if (InstallShippedFile(source, target))
            ++written;
        else if (failed)
            *failed << relative;
    }
    return written;
}

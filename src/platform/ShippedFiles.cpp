#include "platform/ShippedFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder)
{
    if (appFolder.isEmpty())
        return 0;
    const QDir root(appFolder);
    int written = 0;
    QDirIterator it(resourcePrefix, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = root.filePath(source.mid(resourcePrefix.size()));
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFile::copy(source, target)) {
            // A copy out of the resources is read-only: the manager may want to replace it.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            ++written;
        }
    }
    return written;
}

#include "platform/SaveFile.h"

#include <QSaveFile>

#include <unistd.h>

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered save file flushes at commit, loses the error of that flush on a full
    // disk and renames an empty file over the old one, reporting success. Synced before the rename,
    // so what the disk refuses late is seen here too.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
                         && ::fsync(file.handle()) == 0;
    if (written && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

bool WriteUtf8Lines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return SaveFileAtomically(path, text.toUtf8());
}

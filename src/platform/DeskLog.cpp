#include "platform/DeskLog.h"
#include "platform/LaunchValues.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace {
std::function<QString()>& deskLogSource()
{
    static std::function<QString()> source;
    return source;
}
const LaunchReset deskLogSourceAtLaunch = KeptAtLaunch(deskLogSource());
}  // namespace

std::function<QString()> SetDeskLogFolderSource(std::function<QString()> source)
{
    return std::exchange(deskLogSource(), std::move(source));
}

QString DeskLogPath()
{
    const QString folder = deskLogSource() ? deskLogSource()() : QString();
    if (folder.isEmpty() || !QDir(folder).exists())
        return {};
    return QDir(folder).filePath(kDeskLogName);
}

bool AppendDeskLog(const QStringList& fields)
{
    const QString path = DeskLogPath();
    if (path.isEmpty())
        return false;
    QStringList parts{QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    for (QString field : fields) {
        for (const QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
            field.replace(c, QLatin1Char(' '));
        parts << field;
    }
    const QByteArray line = (parts.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8();
    const QFileInfo before(path);
    const bool existed = before.exists();
    const qint64 size = existed ? before.size() : 0;
    // Unbuffered: the write's own result says whether the line is in the file.
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    if (log.write(line) == line.size())
        return true;
    // Take back whatever part of the line went in; a log this call created goes altogether.
    if (existed)
        log.resize(size);
    log.close();
    if (!existed)
        QFile::remove(path);
    return false;
}

QString NoteInDeskLog(const QStringList& fields, const QString& detail)
{
    if (AppendDeskLog(fields))
        return QStringLiteral("Le détail est noté dans %1, dans le dossier du programme.").arg(kDeskLogName);
    return QStringLiteral("Détail : %1.").arg(detail);
}

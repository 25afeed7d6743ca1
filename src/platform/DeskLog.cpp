#include "platform/DeskLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <utility>

namespace {
std::function<QString()>& deskLogSource()
{
    static std::function<QString()> source;
    return source;
}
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

void AppendDeskLog(const QStringList& fields)
{
    const QString path = DeskLogPath();
    if (path.isEmpty())
        return;
    QStringList parts{QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    for (QString field : fields) {
        for (const QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
            field.replace(c, QLatin1Char(' '));
        parts << field;
    }
    QFile log(path);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        log.write((parts.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
}

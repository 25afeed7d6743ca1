#include "platform/DeskLog.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"

#include "platform/SafeFileName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<QString()>& deskLogSource()
{
    static std::function<QString()> source;
    return source;
}
const LaunchReset deskLogSourceAtLaunch = KeptAtLaunch(deskLogSource());

// The log opened to append: never waiting on what stands at its name (a FIFO), and only a regular
// file written. `created`: the log did not exist before.
int deskLogOpen(const QByteArray& name, bool* created)
{
    int fd = OpenFileAt(AT_FDCWD, name, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK, 0666);
    *created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = OpenFileAt(AT_FDCWD, name, O_WRONLY | O_APPEND | O_NONBLOCK);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool deskLogAppend(const QString& path, const QStringList& fields)
{
    QStringList parts{QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    // A name from outside comes here shown, as in any message (its backslashes are its escapes);
    // what a listing hides is made visible whatever the field holds.
    for (QString field : fields) {
        for (const QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
            field.replace(c, QLatin1Char(' '));
        parts << ShownText(field);
    }
    const QByteArray line = (parts.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8();
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    const int fd = deskLogOpen(name, &created);
    if (fd < 0)
        return false;
    const FileLook before = LookAtOpened(fd);
    // One write: its own result says whether the line is in the file.
    const qint64 n = WriteOnce(fd, line);
    const bool whole = n == line.size();
    // Take back whatever part of the line went in; a log this call created goes altogether.
    if (!whole && !created) {
        [[maybe_unused]] const int taken = ::ftruncate(fd, before.st.st_size);
    }
    ::close(fd);
    // Only while it is still the log this call made: another put there meanwhile is someone's.
    if (!whole && created)
        RemoveFileIfSame(AT_FDCWD, name, before.id);
    return whole;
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

bool AppendDeskLog(const QStringList& fields)
{
    const QString path = DeskLogPath();
    return !path.isEmpty() && deskLogAppend(path, fields);
}

bool AppendDeskLogAt(const QString& folder, const QStringList& fields)
{
    return !folder.isEmpty() && QDir(folder).exists() && deskLogAppend(QDir(folder).filePath(kDeskLogName), fields);
}

QString NoteInDeskLog(const QStringList& fields, const QString& detail)
{
    if (AppendDeskLog(fields))
        return QStringLiteral("Le détail est noté dans %1, dans le dossier du programme.").arg(kDeskLogName);
    return QStringLiteral("Détail : %1.").arg(detail);
}

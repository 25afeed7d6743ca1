#include "ProcessFacts.h"
#include "TestLeague.h"

#include <QList>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

QByteArray EndedProcessNumber()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QByteArray::number(child);
}

QByteArray ProcessStartTicks(qint64 pid)
{
    const QByteArray stat = FileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command's name, in parentheses, may hold blanks: fields are counted after its end.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

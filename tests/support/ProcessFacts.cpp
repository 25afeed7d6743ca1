#include "ProcessFacts.h"
#include "TestLeague.h"

#include <QList>
#include <QString>

#include <csignal>
#include <pthread.h>
#include <sys/syscall.h>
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

QByteArray ProcessState(qint64 pid)
{
    const QByteArray stat = FileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype name = stat.lastIndexOf(')');
    return name < 0 ? QByteArray() : stat.mid(name + 2, 1);
}

UnreapedChild::UnreapedChild(const std::function<void()>& first)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (first)
            first();
        const char ready = 1;
        if (::write(channel[1], &ready, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return;
    }
    m_pid = child;
    char ready = 0;
    const bool readied = ::read(channel[0], &ready, 1) == 1;
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    if (!readied)
        return;
    // The system marks it ended within moments of the signal.
    for (int round = 0; round < 500 && !m_unreaped; ++round) {
        m_unreaped = ProcessState(child) == "Z";
        if (!m_unreaped)
            ::usleep(10000);
    }
}

UnreapedChild::~UnreapedChild()
{
    if (m_pid > 0)
        ::waitpid(static_cast<pid_t>(m_pid), nullptr, 0);
}

int ProcessThreads(qint64 pid)
{
    const QByteArray status = FileBytes(QStringLiteral("/proc/%1/status").arg(pid));
    const qsizetype at = status.indexOf("\nThreads:");
    if (at < 0)
        return -1;
    return status.mid(at + 9, status.indexOf('\n', at + 1) - at - 9).trimmed().toInt();
}

ChildWithoutFirstThread::ChildWithoutFirstThread(const std::function<void()>& first)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (first)
            first();
        pthread_t other;
        auto runs = [](void*) -> void* {
            for (;;)
                ::pause();
        };
        if (::pthread_create(&other, nullptr, runs, nullptr) != 0)
            ::_exit(1);
        const char ready = 1;
        if (::write(channel[1], &ready, 1) != 1)
            ::_exit(1);
        // Ended as pthread_exit ends it, without unwinding through the test's frames (which
        // would catch the unwinding).
        ::syscall(SYS_exit, 0);
        ::_exit(1);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return;
    }
    m_pid = child;
    char ready = 0;
    const bool readied = ::read(channel[0], &ready, 1) == 1;
    ::close(channel[0]);
    if (!readied)
        return;
    for (int round = 0; round < 500 && !m_shown; ++round) {
        m_shown = ProcessState(child) == "Z" && ProcessThreads(child) == 2;
        if (!m_shown)
            ::usleep(10000);
    }
}

ChildWithoutFirstThread::~ChildWithoutFirstThread()
{
    if (m_pid <= 0)
        return;
    ::kill(static_cast<pid_t>(m_pid), SIGKILL);
    ::waitpid(static_cast<pid_t>(m_pid), nullptr, 0);
}

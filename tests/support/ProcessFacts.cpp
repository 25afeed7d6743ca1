#include "ProcessFacts.h"
#include "TestLeague.h"
#include "platform/LeagueLockFile.h"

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

namespace {

// A forked child that runs `first`, then `prepare` (false: it ends there), says through a pipe
// that it is ready, then runs `then`, which never returns: its number (or -1), and whether it said
// it was ready.
struct ProcessFactsChild {
    pid_t pid = -1;
    bool ready = false;
};
ProcessFactsChild processFactsFork(const std::function<void()>& first, const std::function<bool()>& prepare,
                                   void (*then)())
{
    ProcessFactsChild out;
    int channel[2];
    if (::pipe(channel) != 0)
        return out;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (first)
            first();
        const char ready = 1;
        if ((prepare && !prepare()) || ::write(channel[1], &ready, 1) != 1)
            ::_exit(1);
        then();
        ::_exit(1);
    }
    ::close(channel[1]);
    if (child < 0) {
        ::close(channel[0]);
        return out;
    }
    out.pid = child;
    char ready = 0;
    out.ready = ::read(channel[0], &ready, 1) == 1;
    ::close(channel[0]);
    return out;
}

// Whether `shown` came true within five seconds: the system shows a child's end within moments.
bool processFactsShownSoon(const std::function<bool()>& shown)
{
    for (int round = 0; round < 500; ++round) {
        if (shown())
            return true;
        ::usleep(10000);
    }
    return false;
}

[[noreturn]] void processFactsPause()
{
    for (;;)
        ::pause();
}

// Ends the calling thread as pthread_exit ends it, without unwinding through the test's frames
// (which would catch the unwinding).
[[noreturn]] void processFactsEndFirstThread()
{
    ::syscall(SYS_exit, 0);
    ::_exit(1);
}

}  // namespace

UnreapedChild::UnreapedChild(const std::function<void()>& first)
{
    const ProcessFactsChild child = processFactsFork(first, {}, processFactsPause);
    m_pid = child.pid;
    if (child.pid < 0)
        return;
    ::kill(child.pid, SIGKILL);
    m_unreaped = child.ready && processFactsShownSoon([&] { return ProcessState(child.pid) == "Z"; });
}

UnreapedChild::~UnreapedChild()
{
    if (m_pid > 0)
        ::waitpid(static_cast<pid_t>(m_pid), nullptr, 0);
}

int ProcessThreads(qint64 pid) { return int(ProcessThreadCount(pid)); }

ChildWithoutFirstThread::ChildWithoutFirstThread(const std::function<void()>& first)
{
    auto otherThread = [] {
        pthread_t other;
        auto runs = [](void*) -> void* { processFactsPause(); };
        return ::pthread_create(&other, nullptr, runs, nullptr) == 0;
    };
    const ProcessFactsChild child = processFactsFork(first, otherThread, processFactsEndFirstThread);
    m_pid = child.pid;
    m_shown = child.ready && processFactsShownSoon([&] {
        return ProcessState(child.pid) == "Z" && ProcessThreads(child.pid) == 2;
    });
}

ChildWithoutFirstThread::~ChildWithoutFirstThread()
{
    if (m_pid <= 0)
        return;
    ::kill(static_cast<pid_t>(m_pid), SIGKILL);
    ::waitpid(static_cast<pid_t>(m_pid), nullptr, 0);
}

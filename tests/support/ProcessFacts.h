#pragma once
#include <QByteArray>

#include <functional>

// Facts about processes of this system, as the lock files' tests need them.

// The number of a process that has ended: a child made only to end, already reaped.
QByteArray EndedProcessNumber();

// When process `pid` started (the 22nd field of its /proc stat line), as the system writes it;
// empty when it cannot be read. A zombie's can still be read, before it is reaped.
QByteArray ProcessStartTicks(qint64 pid);

// A child of this process killed and left unreaped, a zombie, until this is destroyed: its number
// and start stand in /proc, and its state says it has ended. `first` runs in the child before it
// is killed (to take a lock file as a holder does).
class UnreapedChild {
public:
    explicit UnreapedChild(const std::function<void()>& first = {});
    ~UnreapedChild();
    UnreapedChild(const UnreapedChild&) = delete;
    UnreapedChild& operator=(const UnreapedChild&) = delete;
    qint64 pid() const { return m_pid; }
    // Killed and shown by the system as ended, not yet reaped.
    bool unreaped() const { return m_unreaped; }

private:
    qint64 m_pid = -1;
    bool m_unreaped = false;
};

// A child of this process whose first thread has ended while another of its threads runs: the
// system shows it as ended (state Z) though it is alive, until this is destroyed, which kills and
// reaps it. `first` runs in the child before its first thread ends (to take a lock file).
class ChildWithoutFirstThread {
public:
    explicit ChildWithoutFirstThread(const std::function<void()>& first = {});
    ~ChildWithoutFirstThread();
    ChildWithoutFirstThread(const ChildWithoutFirstThread&) = delete;
    ChildWithoutFirstThread& operator=(const ChildWithoutFirstThread&) = delete;
    qint64 pid() const { return m_pid; }
    // Its first thread ended, another running, as the system shows it.
    bool shown() const { return m_shown; }

private:
    qint64 m_pid = -1;
    bool m_shown = false;
};

// The threads of process `pid` as its status counts them, as the lock files read them
// (ProcessThreadCount); 0 when there is no such process.
int ProcessThreads(qint64 pid);

// The state letter of process `pid` as its /proc stat line gives it ("R", "S", "Z"...); empty when
// there is no such process.
QByteArray ProcessState(qint64 pid);

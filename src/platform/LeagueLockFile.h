#pragma once
#include "platform/DbError.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <functional>
#include <optional>

struct flock;

// The hold's lock on the league file itself, as LeagueFileHold asks for it (fcntl F_OFD_SETLK):
// 0, or -1 with errno set.
int LockLeagueHoldByte(int fd, struct flock* lock);
// For tests: makes that lock fail with `error` (EINVAL, ENOLCK...) as a file system without such
// locks refuses it, and the engine's own locks through its default file layer as well; 0 asks the
// system again.
void SetLeagueHoldLockRefusal(int error);

// Where the file system refuses that lock (some network shares and FUSE file systems), the hold
// is a lock file beside the league: "<league>-verrou", created whole by its one holder and naming
// its machine, its process, the machine's boot and the process's start, removed when the hold
// ends. Every holder looks for one, whichever way it holds, so a desk and the maker see each
// other. A lock file is taken over only when its holder is provably gone: a process of this very
// boot of this machine that has ended (reaped by its parent or not), or whose number now belongs
// to a process started later. Anything else stands (another machine's, one of a machine of the
// same name, one written by an older desk without the boot), and the manager is told which file
// to remove if no desk has the league open.
// Takers of a stale lock file agree through a token beside it, "<lock file>-reprise-<hash of its
// content>", made whole in one step as a link naming its taker (where the disk refuses links, a
// file created, then written). A token whose taker is gone is removed; so is one that names
// nobody, a file left empty or cut short, on a disk that takes links, once it has stayed as it is
// for two seconds of this computer's clock (never judged by its date, set by the clock of whichever
// computer made it): there it can only be a taker's killed between creating and writing it. Any
// other token stands, and the message names the files to remove.
QString LeagueLockFilePath(const QString& leaguePath);

// What a lock file that stands says, for the "in use" message: empty when no live holder's stands.
QString LeagueLockFileHolder(const QString& lockPath);
// The whole "in use" message when the lock file's holder is gone but its take-over is blocked by a
// token that stands (a take-over under way, or one interrupted where its taker cannot be shown
// gone): it names the files to remove. Empty otherwise.
QString LeagueLockFileBlocked(const QString& leaguePath, const QString& lockPath);

// The whole message when something stands at the lock file that cannot be read as one (a FIFO, a
// folder, a file nobody may read): it names it and what it is. Empty otherwise.
QString LeagueLockFileUnreadable(const QString& leaguePath, const QString& lockPath);

// What stands at a lock file, for a holder that words its own refusal (the maker's folder): the
// same reading and the same rule as the two messages above.
struct LeagueLockFileAccount {
    enum class State {
        Free,     // none stands, or its holder is provably gone and nothing blocks the take-over
        Held,     // it names a machine and a process that cannot be shown gone
        Unknown,  // it names nobody: garbage, empty, cut short, a folder, a link to anything else
        Blocked,  // its holder is provably gone, but a take-over token stands in the way
    };
    State state = State::Free;
    bool live = false;   // Held by a process of this system that provably still runs
    QString host;        // Held: the machine it names
    QStringList tokens;  // every take-over token beside it (of its content or any other), by path
    QString unreadable;  // Unknown: it cannot be read as a lock file, and why, in French ("n'est pas
                         // un fichier ordinaire (c'est un tube nommé)"); empty when it was read
};
LeagueLockFileAccount LeagueLockFileAccountOf(const QString& lockPath);

struct LeagueLockFileTaken {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    qint64 birth = 0;  // where the disk says (platform/FileLayer.h's FileId)
};
// Why a lock file could not be written: the desk's message, and the system's error for a holder
// that words its own.
class LeagueLockFileNotWritten : public DbError {
public:
    LeagueLockFileNotWritten(const QString& message, int error) : DbError(message), m_error(error) {}
    int error() const { return m_error; }

private:
    int m_error;
};

// Takes the lock file. Nothing when a live holder's stands (LeagueLockFileHolder then says whose);
// LeagueLockFileNotWritten, in French, when it cannot be written (a full disk, a folder that cannot
// be written).
std::optional<LeagueLockFileTaken> TakeLeagueLockFile(const QString& lockPath);
// For a holder that holds the system's lock on what the lock file guards, so that no holder of
// this machine is writing one: removes the lock file at `lockPath` when it is one of this machine
// left empty or cut short (a kill between its making and its writing, a power cut before its data
// reached the disk), while it is still that very file, of one name, and only once it has been
// watched for two seconds of this computer's clock without a change to its size, its dates or its
// identity (a holder of another computer, which that lock may not reach, writes its own at once;
// the file's own dates, set by that computer's clock, are never read against this one's). A file
// that changes meanwhile stays. True when none stands any more.
bool SettleUnwrittenLeagueLockFile(const QString& lockPath);
// Removes the lock file when it is still the one taken; first, the take-over tokens beside it that
// a gone taker left, which no lock file stands for any more, by the rule a token is removed by.
void ReleaseLeagueLockFile(const QString& lockPath, const LeagueLockFileTaken& taken);

// For tests: runs after each read of a lock file's content, so that other takers can be made to
// act between what a taker read and what it does next; nothing stops the hook.
void SetLeagueLockFileReadHook(std::function<void()> hook);

// A process as the lock files prove it gone, for other files that must show their writer ended
// (a whole-file write's temporary name): its number, its start, and its system (this boot of this
// machine and its process namespace) as a short digest. `system` is empty where the system does
// not say which boot it is: such a mark is never proven gone.
struct ProcessMark {
    qint64 pid = 0;
    qint64 start = -1;
    QByteArray system;
};
ProcessMark ThisProcessMark();
// Whether the process a mark names is provably gone, judged as a lock file's holder is: of this
// very system, and ended, or its number now another's. This process's own mark is never gone.
bool ProcessMarkGone(const ProcessMark& mark);

// The threads of process `pid` its status counts, as a holder's end is judged: an ended first
// thread included while the process is not reaped; 0 when there is no such process; 2 when its
// status cannot be read or does not say.
qint64 ProcessThreadCount(qint64 pid);

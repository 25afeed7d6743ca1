#pragma once
#include "platform/LeagueLockFile.h"

#include <QString>

namespace demo {

// The maker's hold on a program folder from its start to its last rename: a lock on the folder
// itself, which the system lets go however the process ends, and a lock file in the folder, as for
// the desk's hold (platform/LeagueLockFile.h). A second maker is refused instead of mixing its
// files with the first's, whichever kind of disk each sees the folder on: one whose disk refuses
// the lock (another computer on a shared folder) sees the lock file, and still asks the system
// whether another holds the lock, where it can be asked. A maker killed leaves its lock file,
// which the next takes over once that maker is provably gone; one killed before its lock file was
// written, or a power cut, leaves it empty or cut short, which the next maker that holds the
// system's lock removes.
class DemoFolderLock {
public:
    explicit DemoFolderLock(const QString& folder);
    ~DemoFolderLock();
    DemoFolderLock(const DemoFolderLock&) = delete;
    DemoFolderLock& operator=(const DemoFolderLock&) = delete;

    // Empty when held; else why not, in French: another maker holds the folder, a lock file stands
    // whose maker cannot be shown gone (named, with every take-over token beside it, to be removed
    // when no maker runs), or that cannot be read as one (named, with what it is or the system's
    // error), or the lock file cannot be written (with the system's error, and the folder's when it
    // cannot be opened either). A lock file whose maker is provably gone is taken over, as the
    // desk's hold takes over the league's. A folder protected against change (immutable, or
    // append-only: names are added there but never let go) is refused before any file is made
    // there, naming the protection: the lock file could not be removed from it, and one left there
    // by a maker that could not remove it is told as that.
    const QString& refusal() const { return m_refusal; }

    // Lets the folder go: empty when the lock file is gone; else, in French, that it stays and why
    // (the system's error, a protection of the folder named as such), for the run to tell. The
    // next run knows it for the lock of a maker that has ended.
    QString release();

    // The lock file's name in the folder; its take-over tokens' names start with it.
    static QString FileName() { return QStringLiteral("CreateurLigue-verrou"); }

private:
    int m_fd = -1;
    QString m_lockFile;  // the lock file taken
    LeagueLockFileTaken m_taken;
    QString m_refusal;
};

// For tests: makes the folder's lock fail with `error` (ENOLCK...) as a file system without such
// locks refuses it; 0 asks the system again.
void SetDemoFolderLockRefusal(int error);

}  // namespace demo

#pragma once
#include "platform/LeagueLockFile.h"

#include <QString>

namespace demo {

// The maker's hold on a program folder from its start to its last rename: a lock on the folder
// itself, which the system lets go however the process ends. A second maker is refused instead
// of mixing its files with the first's. Where the file system refuses such locks, a lock file in
// the folder stands instead, as for the desk's hold (platform/LeagueLockFile.h).
class DemoFolderLock {
public:
    explicit DemoFolderLock(const QString& folder);
    ~DemoFolderLock();
    DemoFolderLock(const DemoFolderLock&) = delete;
    DemoFolderLock& operator=(const DemoFolderLock&) = delete;

    // Empty when held; else why not, in French: another maker holds the folder, a lock file stands
    // whose maker cannot be shown gone (named, with every take-over token beside it, to be removed
    // when no maker runs), or no lock at all can be had there. A lock file whose maker is provably
    // gone is taken over, as the desk's hold takes over the league's.
    const QString& refusal() const { return m_refusal; }

private:
    int m_fd = -1;
    QString m_lockFile;  // the lock file taken where the file system refused the lock
    LeagueLockFileTaken m_taken;
    QString m_refusal;
};

// For tests: makes the folder's lock fail with `error` (ENOLCK...) as a file system without such
// locks refuses it; 0 asks the system again.
void SetDemoFolderLockRefusal(int error);

}  // namespace demo

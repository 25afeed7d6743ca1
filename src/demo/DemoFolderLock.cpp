#include "demo/DemoFolderLock.h"
#include "platform/LaunchValues.h"

#include "platform/DbError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The error the folder's lock is made to fail with, for tests; 0 asks the system.
int folderLockRefusal = 0;
const LaunchReset folderLockRefusalAtLaunch([] { folderLockRefusal = 0; });

}  // namespace

namespace demo {

void SetDemoFolderLockRefusal(int error) { folderLockRefusal = error; }

DemoFolderLock::DemoFolderLock(const QString& folder)
{
    const QString busy = QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait "
                                        "terminé, puis réessayez.")
                             .arg(QDir::toNativeSeparators(folder));
    const QString lockFile = QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou"));
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A lock on the open file description: it outlives no process, and another maker of this very
    // process (another description) is refused as well.
    if (m_fd >= 0) {
        const int locked = folderLockRefusal ? (errno = folderLockRefusal, -1) : ::flock(m_fd, LOCK_EX | LOCK_NB);
        if (locked == 0) {
            // A maker whose disk refused the lock holds the folder by its lock file alone.
            if (!LeagueLockFileHolder(lockFile).isEmpty())
                m_refusal = busy;
            return;
        }
        if (errno == EWOULDBLOCK) {
            m_refusal = busy;
            return;
        }
    }
    // No such lock here (some network shares and FUSE file systems): the folder is held by a lock
    // file, never left unheld.
    try {
        const std::optional<LeagueLockFileTaken> taken = TakeLeagueLockFile(lockFile);
        if (!taken) {
            m_refusal = busy;
            return;
        }
        m_lockFile = lockFile;
        m_taken = *taken;
    } catch (const DbError&) {
        m_refusal = QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son disque "
                                   "refuse les verrous, et le fichier de verrou « %2 » ne peut pas y être écrit.")
                        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(lockFile));
    }
}

DemoFolderLock::~DemoFolderLock()
{
    if (!m_lockFile.isEmpty())
        ReleaseLeagueLockFile(m_lockFile, m_taken);
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace demo

#include "maker/DemoFolderLock.h"

#include "maker/DemoProgramFolder.h"
#include "platform/FrenchList.h"
#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QStringList>

#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The error the folder's lock is made to fail with, for tests; 0 asks the system.
int folderLockRefusal = 0;
const LaunchReset folderLockRefusalAtLaunch([] { folderLockRefusal = 0; });

QString demoFolderLockQuoted(const QStringList& paths)
{
    QStringList quoted;
    for (const QString& path : paths)
        quoted << QStringLiteral("« %1 »").arg(ShownPath(path));
    return FrenchList(quoted);
}

// The take-over tokens beside the lock file, as a clause that follows what the lock file says.
QString demoFolderLockTokens(const QStringList& tokens)
{
    if (tokens.isEmpty())
        return QString();
    return tokens.size() == 1 ? QStringLiteral(", et le fichier %1 en attend la reprise").arg(demoFolderLockQuoted(tokens))
                              : QStringLiteral(", et les fichiers %1 en attendent la reprise").arg(demoFolderLockQuoted(tokens));
}

// Why the lock file at `lockFile` keeps the maker out of `folder`, in French, from what stands
// there (the account the desk's hold reads too); empty when nothing does.
QString demoFolderLockStanding(const QString& folder, const QString& lockFile, const QString& busy)
{
    LeagueLockFileAccount account = LeagueLockFileAccountOf(lockFile);
    const QString shown = ShownPath(folder);
    const QString file = ShownPath(lockFile);
    const QString tokens = demoFolderLockTokens(account.tokens);
    const QString remove = account.tokens.isEmpty() ? QStringLiteral("ce fichier") : QStringLiteral("ces fichiers");
    // The maker's lock file is never a link: one there, whatever it leads to or says, is told as
    // what it is.
    if (account.state != LeagueLockFileAccount::State::Free) {
        if (const FileLook standing = LookAtName(lockFile); standing.isLink()) {
            account.state = LeagueLockFileAccount::State::Unknown;
            account.unreadable = QStringLiteral("n'est pas un fichier ordinaire (%1)").arg(FileKindText(standing.st.st_mode));
        }
    }
    switch (account.state) {
    case LeagueLockFileAccount::State::Free:
        return QString();
    case LeagueLockFileAccount::State::Held:
        if (account.live)
            return busy + QStringLiteral(" Son fichier de verrou est « %1 »%2.").arg(file, tokens);
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de "
                              "verrou « %2 » le réserve pour un créateur de ligue de l'ordinateur « %3 », qui tourne "
                              "peut-être encore%4. Si aucun créateur de ligue ne tourne, supprimez %5, puis réessayez.")
            .arg(shown, file, ShownName(account.host), tokens, remove);
    case LeagueLockFileAccount::State::Unknown:
        if (!account.unreadable.isEmpty())
            return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier "
                                  "de verrou « %2 » %3%4. Si aucun créateur de ligue ne tourne, supprimez %5, puis "
                                  "réessayez.")
                .arg(shown, file, account.unreadable, tokens, remove);
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : le fichier de "
                              "verrou « %2 » s'y trouve, mais il ne dit pas quel créateur de ligue l'a laissé%3. Si "
                              "aucun créateur de ligue ne tourne, supprimez %4, puis réessayez.")
            .arg(shown, file, tokens, remove);
    case LeagueLockFileAccount::State::Blocked:
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                              "verrou « %2 » a été laissé par un créateur de ligue qui ne tourne plus, mais %3 en "
                              "bloque%4 la reprise (une reprise interrompue, ou un autre créateur de ligue qui démarre "
                              "en ce moment). Si aucun créateur de ligue ne tourne, supprimez ces fichiers, puis "
                              "réessayez.")
            .arg(shown, file,
                 (account.tokens.size() == 1 ? QStringLiteral("le fichier ") : QStringLiteral("les fichiers "))
                     + demoFolderLockQuoted(account.tokens),
                 account.tokens.size() == 1 ? QString() : QStringLiteral("nt"));
    }
    return QString();
}

// Why the maker cannot hold `folder`, protected against change (immutable or append-only): the
// lock file could never be removed from it. One left there by a maker that has ended (which could
// not remove it) is told as such; a lock file that may be another maker's is told as it stands.
// Empty when the folder is not protected.
QString demoFolderLockProtected(const QString& folder, const QString& lockFile, const QString& busy)
{
    if (!IsProtectedAgainstChange(folder))
        return QString();
    const QString why = SystemErrorTextAt(EPERM, SystemAct::Removing, lockFile);
    const QString advice = SaveFileAdvice(EPERM, lockFile);
    if (!LookAtName(lockFile).found())
        return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de "
                              "verrou « %2 » ne pourrait pas en être retiré ensuite (%3). %4, puis réessayez.")
            .arg(ShownPath(folder), ShownPath(lockFile), why, advice);
    const LeagueLockFileAccount account = LeagueLockFileAccountOf(lockFile);
    if (account.state != LeagueLockFileAccount::State::Free && account.state != LeagueLockFileAccount::State::Blocked)
        return demoFolderLockStanding(folder, lockFile, busy);
    return QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : son fichier de verrou "
                          "« %2 » a été laissé par un créateur de ligue qui ne tourne plus et qui n'a pas pu le retirer "
                          "(%3)%4. %5, puis réessayez : le créateur de ligue reprendra alors ce fichier.")
        .arg(ShownPath(folder), ShownPath(lockFile), why, demoFolderLockTokens(account.tokens), advice);
}

}  // namespace

namespace demo {

void SetDemoFolderLockRefusal(int error) { folderLockRefusal = error; }

DemoFolderLock::DemoFolderLock(const QString& folder)
{
    const QString shown = ShownPath(folder);
    const QString busy = QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait "
                                        "terminé, puis réessayez.")
                             .arg(shown);
    const QString lockFile = QDir(folder).filePath(FileName());
    auto refuse = [this](const QString& why) {
        m_refusal = why;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    };
    m_fd = OpenFile(folder, O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened has no lock of the system's: the lock file alone holds it,
    // and a refusal says why the folder could not be opened, not that its disk refuses locks.
    const int unopened = m_fd < 0 ? errno : 0;
    // A lock on the open file description: it outlives no process, and another maker of this very
    // process (another description) is refused as well.
    bool locked = false;
    if (m_fd >= 0) {
        const int taken = folderLockRefusal ? (errno = folderLockRefusal, -1) : ::flock(m_fd, LOCK_EX | LOCK_NB);
        if (taken != 0 && errno == EWOULDBLOCK) {
            refuse(busy);
            return;
        }
        locked = taken == 0;
        // Refused the lock, the maker still asks the system whether another holds it, where the
        // system can at least be asked (as the desk's hold does): a maker whose disk granted it.
        if (!locked && ::flock(m_fd, LOCK_SH | LOCK_NB) == 0)
            ::flock(m_fd, LOCK_UN);
        else if (!locked && errno == EWOULDBLOCK) {
            refuse(busy);
            return;
        }
    }
    // Nothing is made in a folder that would keep it: not even a take-over's token.
    if (const QString protectedFolder = demoFolderLockProtected(folder, lockFile, busy); !protectedFolder.isEmpty()) {
        refuse(protectedFolder);
        return;
    }
    // The lock file stands whichever way the folder is held: a maker on another computer, whose
    // disk refuses the system's lock on this very folder (a shared folder), sees only that.
    try {
        // A holder that lets go between the take and the account is gone: the take is tried again.
        for (int round = 0; round < 3; ++round) {
            const std::optional<LeagueLockFileTaken> taken = TakeLeagueLockFile(lockFile);
            if (taken) {
                m_lockFile = lockFile;
                m_taken = *taken;
                return;
            }
            // Every maker of this computer takes the system's lock before it makes its lock file:
            // one that holds it knows that none here is writing one, and settles one left empty or
            // cut short by a kill or a power cut (a maker of another computer, which this lock may
            // not reach, is told apart by the time such a file has lain unwritten).
            if (locked && SettleUnwrittenLeagueLockFile(lockFile))
                continue;
            const QString standing = demoFolderLockStanding(folder, lockFile, busy);
            if (!standing.isEmpty()) {
                refuse(standing);
                return;
            }
        }
        refuse(busy + QStringLiteral(" Son fichier de verrou est « %1 ».").arg(ShownPath(lockFile)));
    } catch (const LeagueLockFileNotWritten& e) {
        const QString why = unopened ? QStringLiteral("il ne peut pas être ouvert (%1), et ")
                                           .arg(SystemErrorText(unopened, SystemAct::OpeningFolder))
                            : locked ? QString()
                                     : QStringLiteral("son disque refuse les verrous, et ");
        refuse(QStringLiteral("Le dossier « %1 » ne peut pas être réservé pour le créateur de ligue : %2le fichier de "
                              "verrou « %3 » ne peut pas y être écrit (%4). %5, puis réessayez.")
                   .arg(shown, why, ShownPath(lockFile), SaveFileErrorText(e.error(), lockFile),
                        SaveFileAdvice(e.error(), lockFile)));
    }
}

QString DemoFolderLock::release()
{
    if (m_lockFile.isEmpty())
        return QString();
    const QString lockFile = std::exchange(m_lockFile, QString());
    ReleaseLeagueLockFile(lockFile, m_taken);
    // Still the one taken: asked once more, the system says why it stays. A look that fails says
    // nothing of the lock file: it is not told.
    const FileRemoval again = RemoveFileIfSame(lockFile, FileId{m_taken.device, m_taken.inode, m_taken.birth});
    if (again.state != FileRemoval::Failed || !again.found.found())
        return QString();
    const int error = again.error;
    return QStringLiteral("Le fichier de verrou « %1 » n'a pas pu être retiré (%2). %3 : le prochain créateur de ligue le "
                          "reprendra alors.")
        .arg(ShownPath(lockFile), SystemErrorTextAt(error, SystemAct::Removing, lockFile),
             SaveFileAdvice(error, lockFile));
}

DemoFolderLock::~DemoFolderLock()
{
    release();
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace demo

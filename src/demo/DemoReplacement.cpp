#include "demo/DemoReplacement.h"

#include "data/LeagueReplacement.h"
#include "platform/DbError.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error the folder's lock is made to fail with, for tests; 0 asks the system.
int replacementLockRefusal = 0;

// One line of the record: what becomes of the file, and whether an old file was there.
struct ReplacementEntry {
    QString path;  // absolute
    bool removed = false;
    bool hadOld = false;
};

// The record's first line: the new files all have their names (from then on the replacement is
// finished, never undone), or not yet.
const QString kReplacementUnderway = QStringLiteral("Remplacement en cours");
const QString kReplacementDone = QStringLiteral("Remplacement fait");

QString replacementBackup(const QString& path) { return path + QStringLiteral(".ancien"); }

QByteArray replacementName(const QString& path) { return QFile::encodeName(path); }

bool replacementExists(const QString& path)
{
    struct stat st {};
    return ::lstat(replacementName(path).constData(), &st) == 0;
}

bool replacementUnlink(const QString& path)
{
    return ::unlink(replacementName(path).constData()) == 0 || errno == ENOENT;
}

bool replacementRename(const QString& from, const QString& to)
{
    return ::rename(replacementName(from).constData(), replacementName(to).constData()) == 0;
}

bool replacementWriteRecord(const QString& folder, bool done, const std::vector<ReplacementEntry>& entries)
{
    const QDir root(folder);
    QStringList lines{done ? kReplacementDone : kReplacementUnderway};
    for (const ReplacementEntry& e : entries)
        lines << QLatin1String(e.removed ? "D " : "N ") + QLatin1String(e.hadOld ? "1 " : "0 ") + root.relativeFilePath(e.path);
    return WriteUtf8Lines(LeagueReplacementRecordPath(folder), lines);
}

// The record as written; false when it cannot be read whole.
bool replacementReadRecord(const QString& folder, bool* done, std::vector<ReplacementEntry>* entries)
{
    QFile file(LeagueReplacementRecordPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || (lines[0] != kReplacementUnderway && lines[0] != kReplacementDone))
        return false;
    *done = lines[0] == kReplacementDone;
    const QDir root(folder);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.size() < 5 || !QStringLiteral("ND").contains(line[0]) || !QStringLiteral("01").contains(line[2])
            || line[1] != QLatin1Char(' ') || line[3] != QLatin1Char(' '))
            return false;
        entries->push_back({root.filePath(line.mid(4)), line[0] == QLatin1Char('D'), line[2] == QLatin1Char('1')});
    }
    return true;
}

// Every old file back under its name, every new one gone. Each step can be taken again: a run
// killed while undoing is undone by the next.
bool replacementUndo(const QString& folder, const std::vector<ReplacementEntry>& entries)
{
    bool ok = true;
    for (const ReplacementEntry& e : entries) {
        const QString backup = replacementBackup(e.path);
        if (e.hadOld) {
            // The backup may still be a second name of the file in place, which the rename leaves
            // as it is.
            if (replacementExists(backup))
                ok = replacementRename(backup, e.path) && replacementUnlink(backup) && ok;
        } else if (!e.removed) {
            ok = replacementUnlink(e.path) && ok;
        }
        if (!e.removed)
            ok = replacementUnlink(demo::DemoPartPath(e.path)) && ok;
    }
    return ok && replacementUnlink(LeagueReplacementRecordPath(folder));
}

// The new files have their names: the old ones go.
bool replacementFinish(const QString& folder, const std::vector<ReplacementEntry>& entries)
{
    bool ok = true;
    for (const ReplacementEntry& e : entries) {
        if (e.removed)
            ok = replacementUnlink(e.path) && ok;
        if (e.hadOld)
            ok = replacementUnlink(replacementBackup(e.path)) && ok;
    }
    return ok && replacementUnlink(LeagueReplacementRecordPath(folder));
}

QString replacementRunAgain(const QString& folder)
{
    return QStringLiteral(" Relancez le créateur de ligues sur le dossier « %1 » pour le terminer ; d'ici là, le bureau "
                          "du DG n'ouvre pas cette ligue.")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace

namespace demo {

void SetDemoFolderLockRefusal(int error) { replacementLockRefusal = error; }

DemoFolderLock::DemoFolderLock(const QString& folder)
{
    const QString busy = QStringLiteral("Un autre créateur de ligue remplit déjà le dossier « %1 ». Attendez qu'il ait "
                                        "terminé, puis réessayez.")
                             .arg(QDir::toNativeSeparators(folder));
    const QString lockFile = QDir(folder).filePath(QStringLiteral("CreateurLigue-verrou"));
    m_fd = ::open(replacementName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A lock on the open file description: it outlives no process, and another maker of this very
    // process (another description) is refused as well.
    if (m_fd >= 0) {
        const int locked = replacementLockRefusal ? (errno = replacementLockRefusal, -1) : ::flock(m_fd, LOCK_EX | LOCK_NB);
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

QString DemoPartPath(const QString& path) { return path + QStringLiteral(".part"); }

QString ReplaceDemoFiles(const QString& folder, const std::vector<DemoReplacedFile>& files)
{
    const QDir root(folder);
    std::vector<ReplacementEntry> entries;
    for (const DemoReplacedFile& f : files) {
        const QString path = root.filePath(f.path);
        struct stat st {};
        const bool hadOld = ::lstat(replacementName(path).constData(), &st) == 0;
        // Only a file can be kept aside and put back whole.
        if (hadOld && !S_ISREG(st.st_mode))
            return QStringLiteral("« %1 » n'est pas un fichier : déplacez-le, puis réessayez.")
                .arg(QDir::toNativeSeparators(path));
        if (f.removed && !hadOld)
            continue;
        entries.push_back({path, f.removed, hadOld});
        // A second name left by someone else would be taken for the old file.
        if (hadOld && !replacementUnlink(replacementBackup(path)))
            return QStringLiteral("Impossible de retirer le fichier %1.").arg(QDir::toNativeSeparators(replacementBackup(path)));
    }
    const QString full = QStringLiteral(" Le disque est peut-être plein : libérez de l'espace, puis réessayez.");
    if (!replacementWriteRecord(folder, false, entries)) {
        replacementUnlink(LeagueReplacementRecordPath(folder));
        return QStringLiteral("Impossible d'écrire le fichier %1.").arg(LeagueReplacementRecordPath(folder)) + full;
    }
    auto undo = [&](const QString& message) {
        return replacementUndo(folder, entries)
                   ? message
                   : message + QStringLiteral(" Les anciens fichiers n'ont pas tous pu reprendre leur nom.")
                         + replacementRunAgain(folder);
    };

    // Each old file gets its second name while it keeps its own, so that its name never lies
    // empty; where the disk has no second names, it is moved aside.
    for (const ReplacementEntry& e : entries) {
        if (!e.hadOld)
            continue;
        const QByteArray backup = replacementName(replacementBackup(e.path));
        if (::link(replacementName(e.path).constData(), backup.constData()) != 0
            && !replacementRename(e.path, replacementBackup(e.path)))
            return undo(QStringLiteral("Impossible de mettre de côté le fichier %1.").arg(QDir::toNativeSeparators(e.path)));
    }
    for (const ReplacementEntry& e : entries) {
        if (!e.removed && !replacementRename(DemoPartPath(e.path), e.path))
            return undo(QStringLiteral("Impossible de remplacer le fichier %1.").arg(QDir::toNativeSeparators(e.path)));
    }
    for (const ReplacementEntry& e : entries) {
        if (e.removed && !replacementUnlink(e.path))
            return undo(QStringLiteral("Impossible de retirer le fichier %1.").arg(QDir::toNativeSeparators(e.path)));
    }
    if (!replacementWriteRecord(folder, true, entries))
        return undo(QStringLiteral("Impossible d'écrire le fichier %1.").arg(LeagueReplacementRecordPath(folder)) + full);
    // From here the new league is the folder's: an old file that stays behind is the next run's.
    replacementFinish(folder, entries);
    return {};
}

QString FinishCutShortDemoReplacement(const QString& folder)
{
    const QString record = LeagueReplacementRecordPath(folder);
    if (!replacementExists(record))
        return {};
    bool done = false;
    std::vector<ReplacementEntry> entries;
    if (!replacementReadRecord(folder, &done, &entries)) {
        // Written whole before the first rename: a record that does not read was never ours.
        return QStringLiteral("Le fichier %1 ne se lit pas : le remplacement qu'il décrit ne peut être ni achevé ni "
                              "annulé. Restaurez une sauvegarde du dossier, puis retirez ce fichier.")
            .arg(QDir::toNativeSeparators(record));
    }
    if (done ? replacementFinish(folder, entries) : replacementUndo(folder, entries))
        return {};
    return QStringLiteral("Le remplacement interrompu des fichiers de la ligue n'a pas pu être %1.")
               .arg(done ? QStringLiteral("achevé") : QStringLiteral("annulé"))
           + replacementRunAgain(folder);
}

}  // namespace demo

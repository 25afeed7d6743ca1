#include "demo/DemoReplacement.h"

#include "data/LeagueReplacement.h"
#include "data/LeagueSchema.h"
#include "demo/DemoFreeName.h"
#include "demo/DemoProgramFolder.h"
#include "demo/DemoSite.h"
#include "demo/DemoWaitingWritten.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"
#include "platform/SafeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString replacementBackup(const QString& path) { return path + QStringLiteral(".ancien"); }

QByteArray replacementName(const QString& path) { return QFile::encodeName(path); }

// A path as the maker's messages show it.
QString replacementShown(const QString& path) { return ShownPath(path); }

bool replacementUnlink(const QString& path)
{
    return ::unlink(replacementName(path).constData()) == 0 || errno == ENOENT;
}

// A rename over a name that holds the replacement's own file (checked by its caller), or the very
// file renamed: what it replaces is the maker's.
bool replacementRename(const QString& from, const QString& to)
{
    return ::rename(replacementName(from).constData(), replacementName(to).constData()) == 0;
}

// Why a name could not be removed or given back, in French, to follow it in parentheses.
QString replacementRefusedText(int error)
{
    if (error == kDemoNoFreeName)
        return QStringLiteral("ce disque ne donne un nom qu'en remplaçant ce qui le porte peut-être");
    return SystemErrorText(error, SystemAct::Removing);
}

// A step of the replacement the system refused: `what` ("Impossible de … %1") followed by the
// system's error and what to do.
QString replacementRefusedWith(const QString& what, const QString& path, int error)
{
    return DemoFreeNameRefused(what, path, QString(), error);
}

// Whether what stands at an old file's second name is another entry that took that name, not the
// old file (changed or not): another file, or anything but a file. The replacement leaves it.
bool replacementOtherAside(const demo::DemoFileOnDisk& aside, const demo::DemoFileIdentity& old)
{
    return aside.state == demo::DemoFileOnDisk::NotAFile
           || (aside.state == demo::DemoFileOnDisk::File && aside.identity.inode != old.inode);
}

std::vector<demo::DemoReplacedFile> replacementFiles(const QString& leagueName, const QString& team)
{
    const QString league = QStringLiteral("Sauvegarde/") + leagueName + QStringLiteral(".mdb");
    const QString copy = QStringLiteral("Database/Vespra.mdb");
    auto identity = [&](const QString& club) {
        return QStringLiteral("Sauvegarde/") + leagueName + QLatin1Char('_') + club + QStringLiteral(".Idt");
    };
    std::vector<demo::DemoReplacedFile> files{{league}, {copy}, {identity(team)}};
    for (const QString& page : DemoSitePages())
        files.push_back({QStringLiteral("Site/") + page});
    // The old files' crash journals (and the records of what they were written for) would be
    // played back into the new files at their next opening. The desk takes the first club, in key
    // order, whose identity file exists: an older league's file for another club would win.
    for (const QString& path : {league, copy})
        for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-ident")})
            files.push_back({path + suffix, true});
    for (const QString& other : TeamKeys())
        if (other != team)
            files.push_back({identity(other), true});
    return files;
}

// A record that cannot be followed, in French: `why` follows the record's name ("n'est pas un
// fichier ordinaire (…)").
QString replacementRefusal(const QString& record, const QString& folder, const QString& why)
{
    return QStringLiteral("Le fichier %1 %2 : le remplacement qu'il décrit ne peut être ni achevé ni annulé, et rien "
                          "n'a été touché. Vérifiez d'où vient ce fichier et que les fichiers de la ligue du dossier "
                          "« %3 » sont ceux que vous attendez (sinon, restaurez une sauvegarde du dossier), puis "
                          "retirez ce fichier.")
        .arg(replacementShown(record), why, replacementShown(folder));
}

// How what lies under `path` disagrees with the record: `expected` says what the record has
// there ("n'est pas le nouveau fichier …").
QString replacementContradiction(const QString& path, const demo::DemoFileOnDisk& on, const QString& expected,
                                 const demo::DemoFileIdentity& id)
{
    QString detail;
    switch (on.state) {
    case demo::DemoFileOnDisk::Absent:
        detail = QStringLiteral("aucun fichier ne porte ce nom");
        break;
    case demo::DemoFileOnDisk::NotAFile:
        detail = QStringLiteral("ce n'est pas un fichier");
        break;
    case demo::DemoFileOnDisk::Unreadable:
        detail = QStringLiteral("il n'a pas pu être lu : %1").arg(ReadErrorText(on.error));
        break;
    case demo::DemoFileOnDisk::File:
        detail = on.identity.inode == id.inode
                     ? QStringLiteral("son contenu a changé depuis")
                     : QStringLiteral("c'est un autre fichier");
        break;
    }
    return QStringLiteral("est contredit par le disque, où « %1 » %2 (%3)").arg(replacementShown(path), expected, detail);
}

const QString kReplacementNew = QStringLiteral("n'est pas le nouveau fichier que le créateur de ligues a écrit");
const QString kReplacementOldAside = QStringLiteral("n'est pas l'ancien fichier que le créateur de ligues a mis de côté");
const QString kReplacementOldInPlace = QStringLiteral("n'est pas l'ancien fichier, qui devrait porter ce nom");
const QString kReplacementOldRemoved = QStringLiteral("n'est pas l'ancien fichier que le remplacement retire");

}  // namespace

namespace demo {

// How an undo ended.
struct DemoReplacement::Undone {
    bool namesBack = true;  // every old file has its name again, every new one is gone
    Stuck stuck;            // else the first file that stood in the way
    int recordKept = 0;     // else 0: the record could not go (its folder not synced), the error
    QString refused;        // the disk contradicts the record: why, and nothing was touched
    bool done() const { return namesBack && recordKept == 0 && refused.isEmpty(); }
};

DemoReplacement::DemoReplacement(const QString& folder, const QString& leagueName, const QString& team)
    : m_folder(folder),
      m_leagueName(leagueName),
      m_team(team),
      m_record(LeagueReplacementRecordPath(folder)),
      m_files(replacementFiles(leagueName, team))
{
}

QString DemoReplacement::pathOf(const DemoRecordEntry& e) const { return QDir(m_folder).filePath(e.relative); }

DemoReplacementRecord DemoReplacement::record(RecordSays says) const
{
    return {says == RecordSays::Done, m_leagueName, m_team, m_entries};
}

QStringList DemoReplacement::standing() const
{
    QStringList found;
    for (const DemoReplacedFile& f : m_files) {
        const QString path = QDir(m_folder).filePath(f.path);
        struct stat st {};
        if (::lstat(replacementName(path).constData(), &st) == 0)
            found << path;
    }
    return found;
}

// What stood in the way, in French: a sentence.
QString DemoReplacement::stuckText(const Stuck& stuck) const
{
    const QString why = replacementRefusedText(stuck.error);
    return (stuck.to.isEmpty() ? QStringLiteral("« %1 » n'a pas pu être retiré (%2).").arg(replacementShown(stuck.path), why)
                               : QStringLiteral("« %1 » n'a pas pu reprendre le nom « %2 » (%3).")
                                     .arg(replacementShown(stuck.path), replacementShown(stuck.to), why))
           + QLatin1Char(' ') + SaveFileAdvice(stuck.error) + QLatin1Char('.');
}

// The record's entries are this replacement's files, each as it treats it, each once, and every
// file it writes is there: else why not, as what follows the record's name.
QString DemoReplacement::adopt(const DemoReplacementRecord& record)
{
    m_entries.clear();
    QSet<QString> named;
    for (const DemoRecordEntry& e : record.entries) {
        const QString shown = DemoRecordShown(e.relative);
        const auto file =
            std::find_if(m_files.begin(), m_files.end(), [&](const DemoReplacedFile& f) { return f.path == e.relative; });
        if (file == m_files.end())
            return QStringLiteral("nomme « %1 », qui n'est pas un des fichiers de la ligue « %2 » que le créateur de "
                                  "ligues remplace")
                .arg(shown, m_leagueName);
        if (file->removed != e.removed)
            return file->removed
                       ? QStringLiteral("dit de mettre en place « %1 », que le remplacement ne fait que retirer").arg(shown)
                       : QStringLiteral("dit de retirer « %1 », l'un des fichiers que le remplacement met en place").arg(shown);
        if (named.contains(e.relative))
            return QStringLiteral("nomme « %1 » deux fois").arg(shown);
        named.insert(e.relative);
    }
    for (const DemoReplacedFile& f : m_files)
        if (!f.removed && !named.contains(f.path))
            return QStringLiteral("ne nomme pas « %1 », que tout remplacement met en place").arg(DemoRecordShown(f.path));
    m_entries = record.entries;
    return {};
}

// Whether the disk is as the replacement left it at some step: before it is undone, each old file
// under its name or its second name, each new file under its name or its waiting name, or gone;
// before it is finished, each new file under its name, each old one under its second name or gone.
// Another entry at an old file's second name, which took it before the old file could have it or
// once the new file had the old one's name, is none of the replacement's and stays as it stands.
// Empty when it agrees; else the first disagreement, as what follows the record's name. Nothing it
// would rename or remove is then anything but its own.
QString DemoReplacement::disagreement(RecordSays says, DemoUndoBy by) const
{
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e), backup = replacementBackup(path);
        const DemoFileOnDisk here = DemoFileAt(path);
        if (says == RecordSays::Done) {
            if (!e.removed && !here.is(e.written))
                return replacementContradiction(path, here, kReplacementNew, e.written);
            if (e.removed && here.state != DemoFileOnDisk::Absent && !here.is(e.old))
                return replacementContradiction(path, here, kReplacementOldRemoved, e.old);
            if (e.hadOld) {
                const DemoFileOnDisk aside = DemoFileAt(backup);
                if (aside.state != DemoFileOnDisk::Absent && !aside.is(e.old) && !replacementOtherAside(aside, e.old))
                    return replacementContradiction(backup, aside, kReplacementOldAside, e.old);
            }
            continue;
        }
        if (e.hadOld) {
            const DemoFileOnDisk aside = DemoFileAt(backup);
            if (!aside.is(e.old)) {
                // Not yet set aside, or already back: the old file is under its name.
                if (!here.is(e.old))
                    return aside.state == DemoFileOnDisk::Absent
                               ? replacementContradiction(path, here, kReplacementOldInPlace, e.old)
                               : replacementContradiction(backup, aside, kReplacementOldAside, e.old);
            } else if (here.state != DemoFileOnDisk::Absent && !here.is(e.old) && (e.removed || !here.is(e.written))) {
                return replacementContradiction(path, here, QStringLiteral("n'est ni l'ancien fichier ni le nouveau"),
                                                e.removed ? e.old : e.written);
            }
        } else if (here.state != DemoFileOnDisk::Absent && !here.is(e.written)) {
            // No old file lay there: only the new one may go.
            return replacementContradiction(path, here, kReplacementNew, e.written);
        }
        // The run that wrote the record has named what it found at a waiting name; the next run
        // finds it there with nothing to say why.
        if (!e.removed && by == DemoUndoBy::NextRun) {
            const QString part = DemoWaitingPath(path);
            const DemoFileOnDisk waiting = DemoFileAt(part);
            if (waiting.state != DemoFileOnDisk::Absent && !waiting.is(e.written))
                return replacementContradiction(part, waiting, kReplacementNew, e.written);
        }
    }
    return {};
}

// The renames and removals of the replacement reach the disk before the record says what comes
// next: each folder that holds one of its files is synced. 0, else the system's error number.
int DemoReplacement::syncFolders() const
{
    QStringList folders{QFileInfo(m_record).path()};
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = QFileInfo(pathOf(e)).path();
        if (!folders.contains(path))
            folders << path;
    }
    for (const QString& path : folders)
        if (const int error = SyncToDisk(path))
            return error;
    return 0;
}

// The record goes last, once what it describes is on the disk: 0, else the system's error number.
int DemoReplacement::dropRecord() const
{
    if (const int error = syncFolders())
        return error;
    if (!replacementUnlink(m_record))
        return errno;
    SyncToDisk(QFileInfo(m_record).path());
    return 0;
}

// Every old file back under its name, every new one gone, once the disk shows each is the
// replacement's own. Each step can be taken again: a run killed while undoing is undone by the
// next.
DemoReplacement::Undone DemoReplacement::undo(DemoUndoBy by) const
{
    Undone undone;
    undone.refused = disagreement(RecordSays::Underway, by);
    if (!undone.refused.isEmpty()) {
        undone.namesBack = false;
        return undone;
    }
    bool& ok = undone.namesBack;
    Stuck& stuck = undone.stuck;
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e), backup = replacementBackup(path);
        if (e.hadOld) {
            // Only the old file's own second name: another entry that took it stays. It may still
            // be a second name of the file in place, which the rename leaves as it is; where the
            // name lies empty, it is taken back only while nothing stands there.
            if (DemoFileAt(backup).is(e.old)) {
                struct stat st {};
                const int error = ::lstat(replacementName(path).constData(), &st) == 0
                                      ? (replacementRename(backup, path) ? 0 : errno)
                                      : DemoMoveToFreeName(backup, path);
                if (error)
                    ok = stuck.note(backup, error, path);
                else if (!replacementUnlink(backup))
                    ok = stuck.note(backup, errno);
            }
        } else if (!e.removed && !replacementUnlink(path)) {
            ok = stuck.note(path, errno);
        }
        // Only the new file the record names: anything else put at its waiting name stays.
        if (!e.removed && DemoFileAt(DemoWaitingPath(path)).is(e.written) && !replacementUnlink(DemoWaitingPath(path)))
            ok = stuck.note(DemoWaitingPath(path), errno);
    }
    if (ok)
        undone.recordKept = dropRecord();
    return undone;
}

// The new files have their names: the old ones go, once the disk shows each is the replacement's
// own. `stayed` gets the first file that stayed (the record, when it could not go), and why;
// `refused`, when the disk contradicts the record, why (and nothing is touched).
bool DemoReplacement::finish(Stuck* stayed, QString* refused, QStringList* othersAside) const
{
    if (const QString why = disagreement(RecordSays::Done); !why.isEmpty()) {
        if (refused)
            *refused = why;
        return false;
    }
    Stuck stuck;
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e), backup = replacementBackup(path);
        if (e.removed && !replacementUnlink(path))
            stuck.note(path, errno);
        if (!e.hadOld)
            continue;
        // The disk agrees: a file of the old one's inode at its second name is that file.
        struct stat st {};
        if (::lstat(replacementName(backup).constData(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || quint64(st.st_ino) != e.old.inode) {
            if (othersAside)
                *othersAside << backup;
        } else if (!replacementUnlink(backup)) {
            stuck.note(backup, errno);
        }
    }
    if (!stuck.any())
        if (const int error = dropRecord())
            stuck.note(m_record, error);
    if (stayed)
        *stayed = stuck;
    return !stuck.any();
}

// Entries that took the second names of old files, left as they stand, in French; empty when none.
QString DemoReplacement::othersAsideText(const QStringList& othersAside)
{
    QStringList shown;
    for (const QString& backup : othersAside)
        shown << QStringLiteral("« %1 »").arg(replacementShown(backup));
    if (shown.isEmpty())
        return {};
    return (shown.size() == 1
                ? QStringLiteral("%1 a pris, pendant le remplacement, le nom que le créateur de ligues donnait à l'ancien "
                                 "fichier qu'il mettait de côté, mais ce n'est pas cet ancien fichier : le créateur de "
                                 "ligues le laisse tel quel.")
                : QStringLiteral("%1 ont pris, pendant le remplacement, les noms que le créateur de ligues donnait aux "
                                 "anciens fichiers qu'il mettait de côté, mais ce ne sont pas ces anciens fichiers : le "
                                 "créateur de ligues les laisse tels quels."))
        .arg(shown.join(QStringLiteral(", ")));
}

// The old files the refused replacement kept aside are named too: once the record is gone, nothing
// proves them the maker's, and a run would refuse them one by one.
QString DemoReplacement::refusal(const QString& why) const
{
    QStringList aside;
    for (const DemoReplacedFile& f : m_files) {
        const QString backup = replacementBackup(QDir(m_folder).filePath(f.path));
        struct stat st {};
        if (::lstat(replacementName(backup).constData(), &st) == 0)
            aside << QStringLiteral("« %1 »").arg(replacementShown(backup));
    }
    QString text = replacementRefusal(m_record, m_folder, why);
    if (!aside.isEmpty()) {
        text.chop(1);
        text += QStringLiteral(" et déplacez ailleurs les anciens fichiers qu'il avait mis de côté (%1).").arg(aside.join(QStringLiteral(", ")));
    }
    return text;
}

QString DemoReplacement::runAgain() const
{
    return QStringLiteral(" Relancez le créateur de ligues sur le dossier « %1 » pour le terminer ; d'ici là, le bureau "
                          "du DG n'ouvre pas cette ligue.")
        .arg(replacementShown(m_folder));
}

// What an undo that did not end says after the message of what stopped the replacement.
QString DemoReplacement::undoLeft(const Undone& undone) const
{
    if (!undone.refused.isEmpty())
        return QStringLiteral(" Les anciens fichiers n'ont pas été remis en place : le fichier %1 %2.")
                   .arg(replacementShown(m_record), undone.refused)
               + runAgain();
    if (!undone.namesBack)
        return QStringLiteral(" Les anciens fichiers n'ont pas tous pu reprendre leur nom : ") + stuckText(undone.stuck)
               + runAgain();
    return QStringLiteral(" Les anciens fichiers ont repris leur nom, mais leur dossier n'a pas pu être synchronisé sur "
                          "le disque (%1).")
               .arg(SaveFileErrorText(undone.recordKept))
           + runAgain();
}

QString DemoReplacement::LinkRefusal(const QString& path)
{
    return QStringLiteral("« %1 » est un lien vers « %2 », et non le fichier lui-même : le créateur de ligues ne remplace "
                          "pas un fichier à travers un lien. Remplacez ce lien par une copie du fichier qu'il désigne, ou "
                          "retirez-le, puis réessayez.")
        .arg(replacementShown(path), replacementShown(QFileInfo(path).symLinkTarget()));
}

QString DemoReplacement::replace()
{
    m_newInPlace = false;
    m_told.clear();
    m_entries.clear();
    using Step = QString (DemoReplacement::*)();
    for (const Step step : {&DemoReplacement::listEntries, &DemoReplacement::clearAside,
                            &DemoReplacement::takeIdentities, &DemoReplacement::writeUnderway})
        if (QString refused = (this->*step)(); !refused.isEmpty())
            return refused;
    // From the record on, a step that stops undoes the replacement.
    if (const QString refused = swapNames(); !refused.isEmpty()) {
        const Undone u = undo(DemoUndoBy::ThisRun);
        return u.done() ? refused : refused + undoLeft(u);
    }
    return conclude();
}

// The files the replacement touches, each old one checked to be a file it can set aside and put
// back whole: empty, else why not.
QString DemoReplacement::listEntries()
{
    QStringList notAside;  // second names taken by files that are not the old ones
    for (const DemoReplacedFile& f : m_files) {
        const QString path = QDir(m_folder).filePath(f.path);
        struct stat st {};
        const bool hadOld = ::lstat(replacementName(path).constData(), &st) == 0;
        // Only a file can be kept aside and put back whole. A link would be replaced by a file, and
        // what it leads to left as it was.
        if (hadOld && S_ISLNK(st.st_mode))
            return LinkRefusal(path);
        if (hadOld && !S_ISREG(st.st_mode))
            return QStringLiteral("« %1 » n'est pas un fichier : déplacez-le, puis réessayez.").arg(replacementShown(path));
        if (f.removed && !hadOld)
            continue;
        // The old file's second name must be free. One that is already a second name of the file
        // itself goes below; anything else is no leftover of the maker's and would be taken for
        // the old file.
        if (hadOld) {
            const QString backup = replacementBackup(path);
            struct stat aside {};
            if (::lstat(replacementName(backup).constData(), &aside) == 0
                && (!S_ISREG(aside.st_mode) || aside.st_dev != st.st_dev || aside.st_ino != st.st_ino)) {
                notAside << backup;
                continue;
            }
        }
        m_entries.push_back({f.path, f.removed, hadOld, {}, {}});
    }
    return notAsideText(notAside);
}

// Second names of old files taken by something else, all told at once: the manager moves them in
// one go. Empty when there is none.
QString DemoReplacement::notAsideText(const QStringList& notAside)
{
    if (notAside.size() == 1)
        return QStringLiteral("« %1 » porte le nom que le créateur de ligues donne à l'ancien fichier qu'il met de côté "
                              "pendant un remplacement, mais ce n'est pas un autre nom de « %2 » : déplacez-le, puis "
                              "réessayez.")
            .arg(replacementShown(notAside[0]), replacementShown(notAside[0].chopped(replacementBackup({}).size())));
    if (notAside.isEmpty())
        return {};
    QStringList shown;
    for (const QString& backup : notAside)
        shown << QStringLiteral("« %1 »").arg(replacementShown(backup));
    return QStringLiteral("%1 portent les noms que le créateur de ligues donne aux anciens fichiers qu'il met de côté "
                          "pendant un remplacement, mais ce ne sont pas d'autres noms de ces fichiers : déplacez-les, "
                          "puis réessayez.")
        .arg(shown.join(QStringLiteral(", ")));
}

// An old file's second name that is already a second name of the file itself (a replacement
// stopped before this one) goes, and nothing is lost.
QString DemoReplacement::clearAside()
{
    for (const DemoRecordEntry& e : m_entries) {
        const QString backup = replacementBackup(pathOf(e));
        if (e.hadOld && !replacementUnlink(backup)) {
            const int error = errno;
            return QStringLiteral("Impossible de retirer le fichier %1 (%2). %3, puis réessayez.")
                .arg(replacementShown(backup), replacementRefusedText(error), SaveFileAdvice(error));
        }
    }
    return {};
}

// The new files reach the disk before any takes its name: a power cut leaves none half there.
// The record keeps what shows each new file and each old one is the maker's own. A new file is
// synced and read through a descriptor found to be the very file this run wrote, under that one
// name: anything else there is named and left as it stands.
QString DemoReplacement::takeIdentities()
{
    for (DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e);
        if (!e.removed)
            if (const QString refused = takeWritten(e); !refused.isEmpty())
                return refused;
        if (e.hadOld) {
            const DemoFileOnDisk old = DemoFileAt(path);
            if (old.state != DemoFileOnDisk::File)
                return QStringLiteral("Le fichier %1 n'a pas pu être lu (%2). Vérifiez le disque, puis réessayez.")
                    .arg(replacementShown(path), old.error ? ReadErrorText(old.error)
                                                            : QStringLiteral("ce n'est plus un fichier"));
            e.old = old.identity;
        }
    }
    return {};
}

QString DemoReplacement::takeWritten(DemoRecordEntry& e) const
{
    const QString path = pathOf(e), waiting = DemoWaitingPath(path);
    RegularFile file = RegularFile::Open(waiting);
    if (file.state() == RegularFile::Failed)
        return QStringLiteral("Le nouveau fichier %1 n'a pas pu être relu (%2). Vérifiez le disque, puis réessayez.")
            .arg(replacementShown(path), ReadErrorText(file.error()));
    // Known by the descriptor it will be synced and read through, never by the name again.
    if (!file.opened())
        return DemoWaitingForeignText(waiting, DemoWaitingNotWrittenReason(waiting));
    if (const QString what = DemoWaitingNotWrittenReason(waiting, file.info()); !what.isEmpty())
        return DemoWaitingForeignText(waiting, what);
    if (::fsync(file.fd()) != 0 && errno != EINVAL) {
        const int error = errno;
        return QStringLiteral("Le nouveau fichier %1 n'a pas pu être enregistré sur le disque (%2). %3, puis réessayez.")
            .arg(replacementShown(path), SaveFileErrorText(error), SaveFileAdvice(error));
    }
    const DemoFileOnDisk read = DemoFileOf(file);
    if (read.state != DemoFileOnDisk::File)
        return QStringLiteral("Le nouveau fichier %1 n'a pas pu être relu (%2). Vérifiez le disque, puis réessayez.")
            .arg(replacementShown(path), ReadErrorText(read.error));
    e.written = read.identity;
    return {};
}

// Nothing is renamed yet: a record left in place unsynced goes as one that was not written, and
// the message says so, not that it was written.
QString DemoReplacement::writeUnderway()
{
    const SaveFileResult written = SaveFileAtomicallyOrError(m_record, record(RecordSays::Underway).text());
    if (written.written())
        return {};
    if (!written.inPlace) {
        replacementUnlink(m_record);
        return recordRefused(written);
    }
    const QString notSynced =
        QStringLiteral("Le fichier %1 n'a pas pu être enregistré sur le disque : son dossier n'a pas pu être "
                       "synchronisé (%2). ")
            .arg(replacementShown(m_record), SaveFileSyncErrorText(written.error));
    if (!replacementUnlink(m_record)) {
        const int error = errno;
        return notSynced
               + QStringLiteral("Il n'a pas pu être retiré (%1) : aucun fichier de la ligue n'a été remplacé, mais il "
                                "reste.")
                     .arg(replacementRefusedText(error))
               + runAgain();
    }
    return notSynced
           + QStringLiteral("Il a été retiré et aucun fichier de la ligue n'a été remplacé. %1, puis réessayez.")
                 .arg(SaveFileAdvice(written));
}

QString DemoReplacement::recordRefused(const SaveFileResult& result) const
{
    return QStringLiteral("Impossible d'écrire le fichier %1 (%2). %3, puis réessayez.")
        .arg(replacementShown(m_record), SaveFileErrorText(result), SaveFileAdvice(result));
}

// Each old file gets its second name while it keeps its own, so that its name never lies empty
// (where the disk has no second names, it is moved aside); then each new file takes its name, once
// its waiting name is found to be still the file this run wrote, and the files that go are
// removed. Empty when done; else what stopped it, the caller undoing the replacement.
QString DemoReplacement::swapNames()
{
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e), backup = replacementBackup(path);
        if (!e.hadOld)
            continue;
        if (const int error = DemoSecondFreeName(path, backup))
            return DemoFreeNameRefused(QStringLiteral("Impossible de mettre de côté le fichier %1"), path, backup, error);
    }
    // An old file's second name is on the disk before the new file takes its first.
    if (const int error = syncFolders())
        return QStringLiteral("Les fichiers de la ligue n'ont pas pu être mis de côté sur le disque (%1). %2, puis "
                              "réessayez.")
            .arg(SaveFileErrorText(error), SaveFileAdvice(error));
    for (const DemoRecordEntry& e : m_entries) {
        if (e.removed)
            continue;
        const QString path = pathOf(e), waiting = DemoWaitingPath(path);
        if (const QString what = DemoWaitingNotWrittenReason(waiting); !what.isEmpty())
            return DemoWaitingForeignText(waiting, what);
        // Over the old file, kept aside under its second name; where none lay, only while the name
        // is still free.
        const int error = e.hadOld ? (replacementRename(waiting, path) ? 0 : errno) : DemoMoveToFreeName(waiting, path);
        if (error)
            return DemoFreeNameRefused(QStringLiteral("Impossible de remplacer le fichier %1"), path, path, error);
    }
    for (const DemoRecordEntry& e : m_entries)
        if (e.removed && !replacementUnlink(pathOf(e))) {
            const int error = errno;
            return replacementRefusedWith(QStringLiteral("Impossible de retirer le fichier %1"), pathOf(e), error);
        }
    // The new names are on the disk before the record says they are.
    if (const int error = syncFolders())
        return QStringLiteral("Les nouveaux fichiers de la ligue n'ont pas pu être enregistrés sur le disque (%1). %2, "
                              "puis réessayez.")
            .arg(SaveFileErrorText(error), SaveFileAdvice(error));
    return {};
}

// The record says the new files have their names, and the old ones go: empty when all is done.
QString DemoReplacement::conclude()
{
    const QString notFinished = QStringLiteral("La nouvelle ligue est en place, mais le remplacement n'a pas pu être achevé : ");
    // From here on, a message that is not an undo's says the new league is in place.
    m_newInPlace = true;
    const SaveFileResult done = SaveFileAtomicallyOrError(m_record, record(RecordSays::Done).text());
    if (!done.written() && done.inPlace) {
        // The record says « fait », its folder not synced: what it says decides, and a replacement
        // it may call done is never undone. The old files stay under their second names until a
        // run finds the record on the disk: a power cut that takes the record back to « en cours »
        // then puts them back whole.
        return notFinished + QStringLiteral("le fichier %1").arg(replacementShown(m_record)) + SaveFileNotSyncedText(done)
               + QStringLiteral(". ") + SaveFileAdvice(done) + QLatin1Char('.') + runAgain();
    }
    if (!done.written()) {
        // Never renamed over: the record on the disk should still say « en cours », and then the
        // replacement is undone. Read back otherwise, it is left for the next run, which reads it
        // again, and the message says what the reading found.
        const DemoRecordReading back = ReadDemoReplacementRecord(m_record);
        if (back.record && !back.record->done) {
            m_newInPlace = false;
            const Undone u = undo(DemoUndoBy::ThisRun);
            return u.done() ? recordRefused(done) : recordRefused(done) + undoLeft(u);
        }
        return notFinished
               + QStringLiteral("le fichier %1 n'a pas pu être récrit (%2)").arg(replacementShown(m_record), SaveFileErrorText(done))
               + (back.record ? QStringLiteral(", et il dit pourtant que les nouveaux fichiers ont leur nom.")
                              : QStringLiteral(", et sa relecture a échoué : il %1.").arg(back.refusal))
               + runAgain();
    }
    // From here the new league is the folder's: an old file that stays behind is the next run's,
    // and until then the desk refuses the league, so the run says so instead of its success.
    Stuck stayed;
    QString refused;
    QStringList othersAside;
    const bool finished = finish(&stayed, &refused, &othersAside);
    m_told = othersAsideText(othersAside);
    if (!finished)
        return notFinished
               + (!refused.isEmpty() ? QStringLiteral("le fichier %1 %2.").arg(replacementShown(m_record), refused)
                                     : stuckText(stayed))
               + runAgain();
    return {};
}

QString DemoReplacement::FinishCutShort(const QString& folder, QString* told)
{
    const QString path = LeagueReplacementRecordPath(folder);
    struct stat st {};
    // No record, nor any folder to hold one (a file named Sauvegarde is told as that file by the
    // run that needs the folder).
    if (::lstat(replacementName(path).constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    // Written whole before the first rename, naming its league's files only, each with what shows
    // it is the maker's: any other record was never the maker's, and nothing it names is touched.
    const DemoRecordReading reading = ReadDemoReplacementRecord(path);
    if (!reading.record)
        return replacementRefusal(path, folder, reading.refusal);
    const bool done = reading.record->done;
    DemoReplacement replacement(folder, reading.record->leagueName, reading.record->team);
    if (const QString why = replacement.adopt(*reading.record); !why.isEmpty())
        return replacement.refusal(why);
    Stuck stuck;
    QStringList othersAside;
    if (done) {
        QString refused;
        replacement.finish(&stuck, &refused, &othersAside);
        if (!refused.isEmpty())
            return replacement.refusal(refused);
    } else {
        const Undone undone = replacement.undo(DemoUndoBy::NextRun);
        if (!undone.refused.isEmpty())
            return replacement.refusal(undone.refused);
        stuck = undone.stuck;
        if (undone.recordKept)
            stuck.note(replacement.m_record, undone.recordKept);
    }
    if (stuck.any())
        return QStringLiteral("Le remplacement interrompu des fichiers de la ligue n'a pas pu être %1 : ")
                   .arg(done ? QStringLiteral("achevé") : QStringLiteral("annulé"))
               + replacement.stuckText(stuck) + replacement.runAgain();
    if (told) {
        const auto& entries = replacement.m_entries;
        const bool hadOld = std::any_of(entries.begin(), entries.end(), [](const DemoRecordEntry& e) { return e.hadOld; });
        *told = QStringLiteral("Le remplacement interrompu des fichiers de la ligue du dossier « %1 » a été %2.")
                    .arg(replacementShown(folder),
                         done     ? QStringLiteral("achevé : la nouvelle ligue est en place")
                         : hadOld ? QStringLiteral("annulé : l'ancienne ligue est de nouveau en place")
                                  : QStringLiteral("annulé : les fichiers qu'il avait mis en place sont retirés"));
        if (const QString others = othersAsideText(othersAside); !others.isEmpty())
            *told += QLatin1Char(' ') + others;
    }
    return {};
}

}  // namespace demo

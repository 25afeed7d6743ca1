#include "maker/DemoReplacement.h"

#include "maker/DemoFreeName.h"
#include "maker/DemoProgramFolder.h"
#include "maker/DemoReplacementKit.h"
#include "platform/FrenchList.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <vector>

// How a replacement is undone or finished, by the run that wrote its record or the next one, once
// the disk shows what is its own (what either says of what stayed: DemoReplacementUndoText.cpp).

namespace {

// How what lies under `path` disagrees with the record: `expected` says what the record has
// there ("n'est pas le nouveau fichier …").
QString replacementUndoContradiction(const QString& path, const demo::DemoFileOnDisk& on, const QString& expected,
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
        // Told apart by the caller (DemoReplacement::contradiction): a read the disk failed
        // contradicts nothing.
        detail = QStringLiteral("il n'a pas pu être lu : %1").arg(ReadErrorText(on.error));
        break;
    case demo::DemoFileOnDisk::File:
        detail = SameFile(id.file(), on.identity.file())
                     ? QStringLiteral("son contenu a changé depuis")
                     : QStringLiteral("c'est un autre fichier");
        break;
    }
    return QStringLiteral("est contredit par le disque, où « %1 » %2 (%3)").arg(demo::replacement::Shown(path), expected, detail);
}

const QString kReplacementNew = QStringLiteral("n'est pas le nouveau fichier que le créateur de ligues a écrit");
const QString kReplacementOldAside = QStringLiteral("n'est pas l'ancien fichier que le créateur de ligues a mis de côté");
const QString kReplacementOldInPlace = QStringLiteral("n'est pas l'ancien fichier, qui devrait porter ce nom");
const QString kReplacementOldRemoved = QStringLiteral("n'est pas l'ancien fichier que le remplacement retire");

}  // namespace

namespace demo {

QString DemoReplacement::contradiction(const QString& path, const DemoFileOnDisk& on, const QString& expected,
                                       const DemoFileIdentity& id) const
{
    if (on.state == DemoFileOnDisk::Unreadable) {
        m_unread = {path, on.error};
        return unreadText();
    }
    return replacementUndoContradiction(path, on, expected, id);
}

QString DemoReplacement::unreadText() const
{
    return QStringLiteral("« %1 » n'a pas pu être lu : %2").arg(replacement::Shown(m_unread.path), ReadErrorText(m_unread.error));
}

QString replacement::QuotedList(const QStringList& paths)
{
    QStringList quoted;
    for (const QString& path : paths)
        quoted << QStringLiteral("« %1 »").arg(Shown(path));
    return FrenchListCut(quoted, 6);
}

bool DemoReplacement::recordLeft() const { return LookAtName(m_record).found(); }

QStringList DemoReplacement::folders() const
{
    QStringList folders{QFileInfo(m_record).path()};
    for (const DemoReplacedFile& f : m_files) {
        const QString folder = QFileInfo(QDir(m_folder).filePath(f.path)).path();
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

bool DemoReplacement::anyOld() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const DemoRecordEntry& e) { return e.hadOld; });
}

// Whether the disk is as the replacement left it at some step: before it is undone, each old file
// under its name or its second name, each new file under its name or its waiting name, or gone;
// before it is finished, each new file under its name, each old one under its second name or gone.
// Another entry at an old file's second name, which took it before the old file could have it or
// once the new file had the old one's name, is none of the replacement's and stays as it stands; so
// does a file another put at a file's name while its new file still waits, which the run that
// wrote the record has just named (the next run, with only the record to go by, is refused).
// Empty when it agrees; else the first disagreement, as what follows the record's name. Nothing it
// would rename or remove is then anything but its own.
namespace {

// Whether the old file of `e` was replaced at its name by another before it was set aside: neither
// it nor anything is at its second name, and its name holds no file of the replacement's.
bool replacementOldReplaced(const DemoRecordEntry& e, const DemoFileOnDisk& here, const DemoFileOnDisk& aside)
{
    return e.hadOld && aside.state == DemoFileOnDisk::Absent && !here.is(e.old) && (e.removed || !here.is(e.written));
}

}  // namespace

QString DemoReplacement::disagreement(RecordSays says, DemoUndoBy by, std::vector<Judged>* judged) const
{
    m_unread = {};
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = pathOf(e), backup = replacement::Backup(path);
        const DemoFileOnDisk here = DemoFileAt(path);
        if (says == RecordSays::Done) {
            Judged found;
            if (!e.removed && !here.is(e.written))
                return contradiction(path, here, kReplacementNew, e.written);
            if (e.removed && here.state != DemoFileOnDisk::Absent && !here.is(e.old))
                return contradiction(path, here, kReplacementOldRemoved, e.old);
            if (e.removed && here.is(e.old))
                found.here = here.identity.file();
            if (e.hadOld) {
                const DemoFileOnDisk aside = DemoFileAt(backup);
                if (aside.state != DemoFileOnDisk::Absent && !aside.is(e.old) && !replacement::OtherAside(aside, e.old))
                    return contradiction(backup, aside, kReplacementOldAside, e.old);
                if (aside.is(e.old))
                    found.aside = aside.identity.file();
            }
            if (judged)
                judged->push_back(found);
            continue;
        }
        if (e.hadOld) {
            const DemoFileOnDisk aside = DemoFileAt(backup);
            if (!aside.is(e.old)) {
                // Not yet set aside, or already back: the old file is under its name. Or another
                // replaced it at its name before it could be set aside: it is lost, and what stands
                // there is another's, the new file never having taken that name.
                if (!here.is(e.old) && !replacementOldReplaced(e, here, aside))
                    return aside.state == DemoFileOnDisk::Absent
                               ? contradiction(path, here, kReplacementOldInPlace, e.old)
                               : contradiction(backup, aside, kReplacementOldAside, e.old);
            } else if (here.state != DemoFileOnDisk::Absent && !here.is(e.old) && (e.removed || !here.is(e.written))
                       && (by == DemoUndoBy::NextRun || e.removed
                           || (!DemoFileAt(DemoWaitingPath(path)).is(e.written) && !m_othersAt.contains(path)))) {
                return contradiction(path, here, QStringLiteral("n'est ni l'ancien fichier ni le nouveau"),
                                     e.removed ? e.old : e.written);
            }
        } else if (here.state != DemoFileOnDisk::Absent && !here.is(e.written)
                   && (by == DemoUndoBy::NextRun || e.removed
                       || (!DemoFileAt(DemoWaitingPath(path)).is(e.written) && !m_othersAt.contains(path)))) {
            // No old file lay there: only the new one may go. The run that wrote the record named
            // another's file there, while its new one waits still: it stays as it stands.
            return contradiction(path, here, kReplacementNew, e.written);
        }
        // The run that wrote the record has named what it found at a waiting name; the next run
        // finds it there with nothing to say why.
        if (!e.removed && by == DemoUndoBy::NextRun) {
            const QString part = DemoWaitingPath(path);
            const DemoFileOnDisk waiting = DemoFileAt(part);
            // An exchange stopped short leaves the old file there, a second name of it.
            if (waiting.state != DemoFileOnDisk::Absent && !waiting.is(e.written) && !(e.hadOld && waiting.is(e.old)))
                return contradiction(part, waiting, kReplacementNew, e.written);
        }
    }
    return {};
}

// The renames and removals of the replacement reach the disk before the record says what comes
// next: each folder that holds one of its files is synced. A folder that is gone holds no name to
// sync. The first folder the disk refused, and why.
DemoReplacement::FolderFault DemoReplacement::syncFolders() const
{
    QStringList folders{QFileInfo(m_record).path()};
    for (const DemoRecordEntry& e : m_entries) {
        const QString path = QFileInfo(pathOf(e)).path();
        if (!folders.contains(path))
            folders << path;
    }
    for (const QString& path : folders)
        if (const int error = SyncFolder(path); error && error != ENOENT && error != ENOTDIR)
            return {path, error};
    return {};
}

// The record goes last, once what it describes is on the disk.
bool DemoReplacement::dropRecord(FolderFault* fault, Stuck* stuck) const
{
    if (const FolderFault unsynced = syncFolders()) {
        *fault = unsynced;
        return false;
    }
    // Only the record this run wrote or read: another put at its name meanwhile stays, and is named.
    // A run whose record another's file replaced has none left to remove.
    if (const int error = m_recordId.known() ? replacement::Remove(m_record, m_recordId) : 0) {
        // Another's file replaced it at its name: the run's record is gone all the same.
        if (error == EEXIST) {
            m_recordTaken = true;
            return true;
        }
        *stuck = {m_record, QString(), error};
        return false;
    }
    SyncFolder(QFileInfo(m_record).path());
    return true;
}

// Every old file back under its name, every new one gone, once the disk shows each is the
// replacement's own. Each step can be taken again: a run killed while undoing is undone by the
// next.
DemoReplacement::Undone DemoReplacement::undo(DemoUndoBy by) const
{
    Undone undone;
    undone.refused = disagreement(RecordSays::Underway, by);
    if (!undone.refused.isEmpty())
        return undone;
    for (const DemoRecordEntry& e : m_entries)
        undoEntry(e, undone);
    if (undone.notBack.empty() && undone.stuck.empty() && undone.replaced.isEmpty()) {
        Stuck record;
        if (!dropRecord(&undone.folder, &record) && !record.path.isEmpty())
            undone.stuck.push_back(record);
    }
    return undone;
}

void DemoReplacement::undoEntry(const DemoRecordEntry& e, Undone& undone) const
{
    const QString path = pathOf(e), backup = replacement::Backup(path), waiting = DemoWaitingPath(path);
    // Each name goes only while it is still the file judged the replacement's: another put there
    // meanwhile stays, and is named.
    auto remove = [&](const QString& name, const FileId& id, std::vector<Stuck>& stuck) {
        if (const int error = replacement::Remove(name, id); error == EEXIST)
            undone.others << name;
        else if (error)
            stuck.push_back({name, QString(), error});
    };
    if (e.hadOld) {
        const DemoFileOnDisk here = DemoFileAt(path), aside = DemoFileAt(backup);
        if (replacementOldReplaced(e, here, aside)) {
            // Nothing of the replacement's to put back: what stands there stays, and so does the
            // record, until it is moved.
            if (here.state == DemoFileOnDisk::Absent)
                undone.lost << path;
            else
                undone.replaced << path;
        } else if (aside.is(e.old)) {
            giveBack(e, aside.identity.file(), undone);
        } else if (const FileLook atBackup = !e.removed ? LookAtName(backup) : FileLook{};
                   atBackup.isFile() && SameFile(e.written.file(), atBackup.id) && DemoFileAt(path).is(e.old)) {
            // An undo stopped after its exchange left the new file under the old one's second name.
            remove(backup, atBackup.id, undone.stuck);
        }
        // An exchange stopped short left the old file a second name there.
        if (const DemoFileOnDisk atWaiting = !e.removed ? DemoFileAt(waiting) : DemoFileOnDisk{};
            atWaiting.is(e.old) && DemoFileAt(path).is(e.old))
            remove(waiting, atWaiting.identity.file(), undone.stuck);
    } else if (!e.removed) {
        const DemoFileOnDisk here = DemoFileAt(path);
        if (here.is(e.written)) {
            remove(path, here.identity.file(), undone.stuck);
        } else if (here.state != DemoFileOnDisk::Absent) {
            undone.others << path;
        }
    }
    // Only the new file the record names: anything else put at its waiting name stays. One that
    // cannot go stays in the record of the run that wrote it, which the next run follows.
    if (const DemoFileOnDisk atWaiting = !e.removed ? DemoFileAt(waiting) : DemoFileOnDisk{}; atWaiting.is(e.written))
        remove(waiting, atWaiting.identity.file(), undone.waiting);
}

// The old file, kept aside under its second name, takes its own back: where the name lies empty,
// only while nothing stands there; where the old file still holds it, its second name goes; where
// the new file holds it, by an exchange checked afterwards. What another put there stays, and so
// does the old file under its second name, both named.
void DemoReplacement::giveBack(const DemoRecordEntry& e, const FileId& old, Undone& undone) const
{
    const QString path = pathOf(e), backup = replacement::Backup(path);
    auto notBack = [&](int error) { undone.notBack.push_back({backup, path, error}); };
    // A name goes only while it is still the file judged: another put there meanwhile stays, named.
    auto remove = [&](const FileId& id) {
        if (const int error = replacement::Remove(backup, id); error == EEXIST)
            undone.others << backup;
        else if (error)
            undone.stuck.push_back({backup, QString(), error});
    };
    const FileLook found = LookAtName(path);
    if (!found.found()) {
        if (const int error = GiveFreeName(backup, path)) {
            notBack(error);
            if (error == EEXIST)
                undone.others << path;
        }
        return;
    }
    if (found.isFile() && SameFile(old, found.id)) {
        remove(old);
        return;
    }
    const DemoFileOnDisk here = e.removed ? DemoFileOnDisk{} : DemoFileAt(path);
    if (!here.is(e.written)) {
        undone.others << path;
        notBack(EEXIST);
        return;
    }
    const FileExchange exchange = ExchangeChecked(backup, path, here.identity.file());
    switch (exchange.state) {
    case FileExchange::Exchanged:
        break;
    case FileExchange::PutBack:
        // Another took the name between the look and the exchange: it has it back.
        undone.others << path;
        notBack(EEXIST);
        return;
    case FileExchange::NotPutBack:
        undone.others << backup;
        return;
    case FileExchange::Failed:
        notBack(exchange.error);
        return;
    }
    // The name taken must hold the old file: another's put at its second name in the instant
    // before gets that name back.
    if (!replacement::Holds(path, old)) {
        if (ExchangeNames(backup, path) == 0)
            notBack(EEXIST);
        undone.others << backup;
        return;
    }
    remove(here.identity.file());
}

// The new files have their names: the old ones go, once the disk shows each is the replacement's
// own. `stayed` gets the files that stayed, and `fault` a folder that could not be synced before
// the record went; `refused`, when the disk contradicts the record, why (and nothing is touched).
bool DemoReplacement::finish(std::vector<Stuck>* stayed, FolderFault* fault, QString* refused, QStringList* othersAside) const
{
    std::vector<Judged> judged;
    if (const QString why = disagreement(RecordSays::Done, DemoUndoBy::ThisRun, &judged); !why.isEmpty()) {
        if (refused)
            *refused = why;
        return false;
    }
    // Each name goes only while it is still the file the check judged the replacement's, looked at
    // last just before: another's file put there since stays, and is named.
    std::vector<Stuck> stuck;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const DemoRecordEntry& e = m_entries[i];
        const QString path = pathOf(e), backup = replacement::Backup(path);
        if (const int error = e.removed ? replacement::Remove(path, judged[i].here) : 0)
            stuck.push_back({path, QString(), error});
        if (!e.hadOld)
            continue;
        if (const int error = replacement::Remove(backup, judged[i].aside); error == EEXIST) {
            if (othersAside)
                *othersAside << backup;
        } else if (error) {
            stuck.push_back({backup, QString(), error});
        }
    }
    FolderFault unsynced;
    if (stuck.empty()) {
        Stuck record;
        if (!dropRecord(&unsynced, &record) && !record.path.isEmpty())
            stuck.push_back(record);
    }
    if (stayed)
        *stayed = stuck;
    if (fault)
        *fault = unsynced;
    return stuck.empty() && !unsynced;
}

QStringList DemoReplacement::newFilesTaken(QStringList* lost) const
{
    QStringList taken;
    for (const DemoRecordEntry& e : m_entries) {
        if (e.removed)
            continue;
        const QString path = pathOf(e);
        const DemoFileOnDisk here = DemoFileAt(path);
        if (here.is(e.written) || DemoFileAt(DemoWaitingPath(path)).is(e.written))
            continue;
        // Neither under its name nor waiting: lost. Changed in place, it is the record's
        // disagreement to tell; so is a file the disk could not read, which nothing shows is
        // another's.
        if (here.state == DemoFileOnDisk::Absent) {
            if (lost)
                *lost << path;
        } else if (here.state == DemoFileOnDisk::NotAFile
                   || (here.state == DemoFileOnDisk::File && !SameFile(e.written.file(), here.identity.file()))) {
            taken << path;
        }
    }
    return taken;
}

}  // namespace demo

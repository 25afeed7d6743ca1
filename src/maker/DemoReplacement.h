#pragma once
#include "maker/DemoReplacementRecord.h"
#include "platform/FileLayer.h"
#include "platform/SaveFile.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include <sys/types.h>

// How the demo maker puts a new league in place of an old one: every new file is written whole
// beside its name first, under its waiting name (DemoWaitingPath), then all take their names as
// one replacement, which a record in the league folder follows from the first rename to the last
// clean-up. Each old file keeps a second name ("<file>.ancien") until the new files all have
// theirs, so that a failure, or the next run after a kill, can put it back. The record says which league it was for, and
// what proves each file is the one the maker wrote or set aside: a run that finds it acts only
// when the disk agrees with it, and only on the files of that league.
namespace demo {

// One file of a replacement, relative to the program folder: its new content waits under its
// waiting name, or, when `removed`, it goes with the old league (an identity file of another
// club, the old files' crash journals).
struct DemoReplacedFile {
    QString path;
    bool removed = false;
};

// Who undoes a replacement: the run that wrote its record, which has already named whatever it
// found at a waiting name instead of its own, or the next run, which has only the record to go by
// and checks the waiting names too.
enum class DemoUndoBy { ThisRun, NextRun };

// What a replacement may replace: nothing (a first run gives every name only where nothing
// stands), or the old league it found in place (a --force).
enum class DemoReplaces { Nothing, TheOldLeague };

// What a run that finished a cut-short replacement put in place: the league and club it was made
// for, and each new file under its name (absolute), as the disk knows it.
struct DemoFinishedSet {
    QString leagueName;
    QString team;
    std::vector<std::pair<QString, FileId>> files;
};

class DemoReplacement {
public:
    // The replacement, in the program folder `folder` (absolute), of its league files by those of
    // the league `leagueName` made for `team`: the league, its copy under Database, the club's
    // identity file, the site's pages, and what goes with the old league (the league's and the
    // copy's crash journals and their records, the other clubs' identity files).
    DemoReplacement(const QString& folder, const QString& leagueName, const QString& team);

    const QString& folder() const { return m_folder; }
    const QString& recordPath() const { return m_record; }
    const std::vector<DemoReplacedFile>& files() const { return m_files; }

    // Removes the waiting files this run wrote (DemoWaitingWritten), each while its name is still
    // that file: a folder, a link, a FIFO or a file it did not note (a journal the engine left, a
    // file put there in place of the one it wrote) is none it can prove its own, and stays. Empty
    // when none of the run's stays; else a French sentence naming each that stayed, with the
    // system's error and what to do: the run's record keeps them for the next run.
    QString removeParts() const;

    // Why a file of the set that is a link at `path` is not replaced, in French, naming where it
    // leads: the whole message.
    static QString LinkRefusal(const QString& path);

    // What stands already under the names of the files the replacement writes or removes, as
    // paths, whatever it is.
    QStringList standing() const;

    // What stands, once removeParts has removed the maker's own, at the waiting names of the files
    // the replacement writes, or at the league's waiting journal (the engine creates that one
    // through whatever stands there): none of the maker's, each left as it is. Empty when all are
    // free; else a French message naming each and what it is.
    QString partsInTheWay() const;
    // What stands, once removeParts has removed this run's own, at any waiting name a clean-up
    // goes through: none of the maker's, each left as it is, for the manager to move before the
    // next run. Empty when all are free; else a French message naming each and what it is, but
    // those `said` names already.
    QString partsLeftInTheWay(const QString& said = QString()) const;

    // Gives each file its new content, or removes it, as one: an empty result when all is done;
    // else a French message that says which league is in place: every old file as it was (the
    // new ones are left under their waiting names for the caller to remove), or the new league
    // in place and the record left for the next run to finish (the old files' removal failed,
    // or the record that says the new files have their names could not be synced with its
    // folder). A replacement whose record may say so is never undone. Each file is synced before
    // it takes its name, and its folder after. A file in place that is not a file (a folder, a
    // link) is refused before anything.
    // A first run (DemoReplaces::Nothing) that finds anything at one of its names, put there
    // since the set was found free, is refused before anything is renamed, naming each and leaving
    // it as it stands.
    QString replace(DemoReplaces replaces);
    // Whether the message of the last replace() says that the new league is in place, the
    // replacement left for the next run to finish.
    bool newLeagueInPlace() const { return m_newInPlace; }
    // Whether the record of the last replace() stays for the next run, and the folders it then
    // needs: its own and those of the files it names.
    bool recordLeft() const;
    QStringList folders() const;
    // The old file at `relative` (of the program folder) is the one of that device and inode, which
    // the run holds: another file found at its name before the record is written was put there by
    // another, and the replacement is refused, leaving it as it stands.
    void expectOld(const QString& relative, quint64 device, quint64 inode);

    // What the last replace() that put the new league in place left as it stood (a file of
    // another's that took the name an old file was kept aside under), in French; empty when none.
    const QString& told() const { return m_told; }

    // Finishes the replacement a killed maker left in `folder` when all its new files had their
    // names, else puts the old files back, and removes what it left (its waiting files included).
    // Empty when done or when there was none, and `told`, when given, gets what was done, in
    // French (empty when there was none); else a French message, and the record stays for the
    // next run. A record that is not a small regular file read whole in the form the maker writes,
    // that names any file but those of its league's replacement, or that the disk contradicts,
    // is refused with a message naming it and what it found, and nothing is touched. A run that
    // cannot finish names the file it could not rename or remove, and the system's error.
    // `finished`, when given, gets the set a replacement finished put in place (none when undone).
    static QString FinishCutShort(const QString& folder, QString* told = nullptr, DemoFinishedSet* finished = nullptr);

private:
    // Where the replacement stands, as its record says.
    enum class RecordSays { Underway, Done };
    // A file of the replacement under way, as its record names it.
    QString pathOf(const DemoRecordEntry& e) const;
    DemoReplacementRecord record(RecordSays says) const;
    QString adopt(const DemoReplacementRecord& record);
    // What a check found at an entry's name and at its second name, each judged the replacement's
    // own or absent: what a removal then takes only while it is still there.
    struct Judged {
        FileId here;
        FileId aside;
    };
    // The new files' waiting names are checked too when the next run undoes it. `judged`, when
    // given, gets what was found at each entry's names, in the entries' order.
    QString disagreement(RecordSays says, DemoUndoBy by = DemoUndoBy::ThisRun, std::vector<Judged>* judged = nullptr) const;
    // How what lies under `path` disagrees with the record, or, for a file the disk could not
    // read, that read (unreadText), noted in m_unread: a failing read contradicts nothing.
    QString contradiction(const QString& path, const DemoFileOnDisk& on, const QString& expected,
                          const DemoFileIdentity& id) const;
    // The file of the last disagreement, when the disk could not read it: "« <path> » n'a pas pu
    // être lu : <why>".
    QString unreadText() const;
    enum class WaitingNames { Written, Every };
    std::vector<std::pair<QString, mode_t>> waitingNamesTaken(WaitingNames which) const;
    // A name a run could not remove, or give back (`to`), and the system's error.
    struct Stuck {
        QString path;
        QString to;
        int error = 0;
    };
    // A folder of the replacement that could not be synced with the disk, and the system's error.
    struct FolderFault {
        QString folder;
        int error = 0;
        explicit operator bool() const { return error != 0; }
    };
    FolderFault syncFolders() const;
    // The record goes once its folders are synced: true when gone; else `fault` names the folder
    // that could not be synced, or `stuck` the record that could not be removed.
    bool dropRecord(FolderFault* fault, Stuck* stuck) const;
    static QString stuckText(const std::vector<Stuck>& stuck);
    static QString folderText(const FolderFault& fault);
    // How an undo ended.
    struct Undone {
        std::vector<Stuck> notBack;  // old files left under their second names, `to` the names they did not get back
        std::vector<Stuck> stuck;    // names of the replacement's own that stay
        std::vector<Stuck> waiting;  // new files that stay under their waiting names: the run's record keeps them
        QStringList others;          // what another put at a file's name, left as it stands
        QStringList replaced;        // old files another replaced before they were set aside: the
                                     // record stays while what replaced them stands at their names
        QStringList lost;            // old files another replaced before they were set aside, whose
                                     // names are free again: no file of the replacement's to put back
        FolderFault folder;          // the record stays: a folder of it could not be synced
        QString refused;             // the disk contradicts the record: why, and nothing was touched
        bool done() const { return refused.isEmpty() && notBack.empty() && stuck.empty() && replaced.isEmpty() && !folder; }
    };
    // Whatever stands at a waiting name instead of the new file stays as it stands either way, and
    // so does what another put at a file's name the new file never took.
    Undone undo(DemoUndoBy by) const;
    void undoEntry(const DemoRecordEntry& e, Undone& undone) const;
    // `othersAside` gets what stands at the second name of an old file that is none of the
    // replacement's (another file took that name): left as it stands.
    bool finish(std::vector<Stuck>* stayed, FolderFault* fault, QString* refused, QStringList* othersAside = nullptr) const;
    static QString othersAsideText(const QStringList& othersAside);
    static QString othersAtNamesText(const QStringList& others, const QString& said);
    static QString replacedText(const QStringList& replaced);
    static QString lostText(const QStringList& lost);
    // `finishing`: what the refused run was to do with the replacement, told when the disk could
    // not read a file of it.
    QString refusal(const QString& why, bool finishing = false) const;
    // The steps of replace(), in turn.
    QString listEntries();
    static QString notAsideText(const QStringList& notAside);
    static QString takenMeanwhileText(const std::vector<std::pair<QString, mode_t>>& taken);
    QString clearAside();
    QString takeIdentities();
    QString takeWritten(DemoRecordEntry& e) const;
    QString writeUnderway();
    // Writes the record as a new file, synced, and gives it its name only where nothing stands,
    // never through a link, its folder synced after: EEXIST when anything stands there, left as it
    // stands. `replacing`, the run's own earlier record, leaves the name by an exchange checked
    // afterwards and then goes while it is still that file; another's file found there gets the
    // name back (EEXIST).
    SaveFileResult writeRecord(const QByteArray& text, const FileId& replacing = {}) const;
    QString recordRefused(const SaveFileResult& result) const;
    QString recordTemporariesLeft(int error) const;
    QString swapNames();
    QString setAside(const DemoRecordEntry& e) const;
    static QString oldReplacedText(const QString& path, const QString& what);
    QString takeName(const DemoRecordEntry& e) const;
    QString exchangeIn(const DemoRecordEntry& e, const NewFile& written) const;
    QString nameThrough(const DemoRecordEntry& e, const NewFile& written) const;
    QString notTheNewFile(const QString& path, const QString& waiting) const;
    static QString temporaryLeft(const QString& temporary, int error);
    static QString removeWaitingName(const QString& waiting, const FileId& written);
    QString conclude();
    QString runAgain() const;
    bool anyOld() const;
    QString undoneText(const Undone& undone) const;
    // What took the record's name from the run's own as it went: named, with what it keeps the
    // desk from doing.
    QString recordTakenText() const;
    // The names of the new files that another's file took once they had them (their new files
    // lost), with a record that says they have them; `lost`, when given, gets those that nothing
    // stands at any more.
    QStringList newFilesTaken(QStringList* lost) const;
    QString newTakenText(const QStringList& taken) const;
    QString undoLeft(const Undone& undone, const QString& said) const;
    // `old`: the old file as found at its second name, judged the record's.
    void giveBack(const DemoRecordEntry& e, const FileId& old, Undone& undone) const;

    QString m_folder;
    QString m_leagueName;
    QString m_team;
    QString m_record;
    FileId m_recordId;  // the record as this run wrote it, or read it
    mutable bool m_recordTaken = false;  // another's file replaced it at its name as it went
    mutable QStringList m_othersAt;      // names this run found another's file at, in its new file's place
    // The file the last disagreement() could not read, and the system's error; no path: none.
    struct Unread {
        QString path;
        int error = 0;
    };
    mutable Unread m_unread;
    std::vector<DemoReplacedFile> m_files;
    std::vector<DemoRecordEntry> m_entries;  // the replacement under way
    DemoReplaces m_replaces = DemoReplaces::TheOldLeague;
    std::vector<std::pair<QString, std::pair<quint64, quint64>>> m_expectedOld;
    bool m_newInPlace = false;
    QString m_told;
};

}  // namespace demo

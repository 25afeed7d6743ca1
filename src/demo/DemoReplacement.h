#pragma once
#include "demo/DemoReplacementRecord.h"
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

// Whose waiting files a clean-up removes: what a run killed before its first rename left (any
// file there: a maker holding the folder knows one for its own), or what this very run wrote (only
// the files it noted, DemoWaitingWritten, each while its name is still that file of one name).
enum class DemoPartsOf { KilledRun, ThisRun };

// Who undoes a replacement: the run that wrote its record, which has already named whatever it
// found at a waiting name instead of its own, or the next run, which has only the record to go by
// and checks the waiting names too.
enum class DemoUndoBy { ThisRun, NextRun };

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

    // Removes the new files' waiting names (and their engine's journals), as DemoPartsOf says
    // whose. Only files: a folder, a link or a FIFO under such a name is none of the maker's, nor,
    // for this run, a file it did not note (a journal the engine left, a file put there in place of
    // the one it wrote), which stays whatever its names. Empty when none of the maker's stays;
    // else the first that stayed, as a French sentence naming it and the system's error.
    QString removeParts(DemoPartsOf whose) const;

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
    // goes through, said by a run that has made its league: none of the maker's, each left as it
    // is, for the manager to move before the next run. Empty when all are free; else a French
    // message naming each and what it is.
    QString partsLeftInTheWay() const;

    // Gives each file its new content, or removes it, as one: an empty result when all is done;
    // else a French message that says which league is in place: every old file as it was (the
    // new ones are left under their waiting names for the caller to remove), or the new league
    // in place and the record left for the next run to finish (the old files' removal failed,
    // or the record that says the new files have their names could not be synced with its
    // folder). A replacement whose record may say so is never undone. Each file is synced before
    // it takes its name, and its folder after. A file in place that is not a file (a folder, a
    // link) is refused before anything.
    QString replace();
    // Whether the message of the last replace() says that the new league is in place, the
    // replacement left for the next run to finish.
    bool newLeagueInPlace() const { return m_newInPlace; }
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
    static QString FinishCutShort(const QString& folder, QString* told = nullptr);

private:
    // Where the replacement stands, as its record says.
    enum class RecordSays { Underway, Done };
    // A file of the replacement under way, as its record names it.
    QString pathOf(const DemoRecordEntry& e) const;
    DemoReplacementRecord record(RecordSays says) const;
    QString adopt(const DemoReplacementRecord& record);
    // The new files' waiting names are checked too when the next run undoes it.
    QString disagreement(RecordSays says, DemoUndoBy by = DemoUndoBy::ThisRun) const;
    enum class WaitingNames { Written, Every };
    std::vector<std::pair<QString, mode_t>> waitingNamesTaken(WaitingNames which) const;
    int syncFolders() const;
    int dropRecord() const;
    // A file a run could not remove, or give back its name (`to`), and the system's error.
    struct Stuck {
        QString path;
        QString to;
        int error = 0;
        bool any() const { return !path.isEmpty(); }
        // Notes the first that stuck: false, for `ok = … && ok` chains.
        bool note(const QString& file, int why, const QString& name = {})
        {
            if (!any()) {
                path = file;
                to = name;
                error = why;
            }
            return false;
        }
    };
    struct Undone;
    // Whatever stands at a waiting name instead of the new file stays as it stands either way.
    Undone undo(DemoUndoBy by) const;
    // `othersAside` gets what stands at the second name of an old file that is none of the
    // replacement's (another file took that name): left as it stands.
    bool finish(Stuck* stayed, QString* refused, QStringList* othersAside = nullptr) const;
    static QString othersAsideText(const QStringList& othersAside);
    QString refusal(const QString& why) const;
    // The steps of replace(), in turn.
    QString listEntries();
    static QString notAsideText(const QStringList& notAside);
    QString clearAside();
    QString takeIdentities();
    QString takeWritten(DemoRecordEntry& e) const;
    QString writeUnderway();
    QString recordRefused(const SaveFileResult& result) const;
    QString swapNames();
    QString conclude();
    QString stuckText(const Stuck& stuck) const;
    QString runAgain() const;
    QString undoLeft(const Undone& undone) const;

    QString m_folder;
    QString m_leagueName;
    QString m_team;
    QString m_record;
    std::vector<DemoReplacedFile> m_files;
    std::vector<DemoRecordEntry> m_entries;  // the replacement under way
    bool m_newInPlace = false;
    QString m_told;
};

}  // namespace demo

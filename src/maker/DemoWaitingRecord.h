#pragma once
#include "maker/DemoWaitingWritten.h"
#include "platform/EngineOpen.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The record a run of the demo maker keeps of the files it writes under waiting names, in the
// program folder beside its lock file: who wrote it (the process and which of its runs), the league
// and club it was for, and each file's identity on the disk, noted there before the file takes its
// waiting name. A later run removes a file at a waiting name only on the word of such a record,
// once the run that wrote it has ended; anything else there is named and left.
namespace demo {

class DemoWaitingRecord {
public:
    static QString FileName() { return QStringLiteral("CreateurLigue-attente"); }

    // This run's record in the program folder `folder` (absolute), for the league `leagueName` made
    // for `team`: nothing is written before the first file is noted. While it lasts, the files
    // the run writes are noted in it (DemoNoteWaitingFile).
    DemoWaitingRecord(const QString& folder, const QString& leagueName, const QString& team);
    ~DemoWaitingRecord();
    DemoWaitingRecord(const DemoWaitingRecord&) = delete;
    DemoWaitingRecord& operator=(const DemoWaitingRecord&) = delete;

    // Notes that `file` is to take the waiting name `waitingPath`, on the disk before the name is
    // given. Empty when noted; else why not, in French, and the file must not take the name.
    QString note(const QString& waitingPath, const DemoWrittenFile& file);

    // The run is over, its own waiting files removed where they could be. The record is removed
    // when none of the files it notes stands any more under its name, and it is still the file
    // this run wrote; else it stays, so that the next run removes them. Empty when it went or stays
    // so; else, in French, that it stays though it should not, and why.
    QString removeUnlessFilesWait();

    // The record an earlier run left in `folder`: each file it notes that still stands under its
    // waiting name is removed, once the record shows that run ended, and the record goes with the
    // last of them, while it is still the file read. So does the engine's journal beside the
    // waiting league it notes, found empty and of one name where the record does not note it: the
    // journal the engine had just made when that run was killed, before the run could note it.
    // Empty when there was none or all is gone; else, in French, what stayed or why the record was
    // not followed (it cannot be read as the maker writes it, or its run may still be under way),
    // and nothing it names was removed but what it showed as an ended run's.
    static QString RemoveEndedRunsFiles(const QString& folder);

    // The waiting names a run for `leagueName` and `team` writes under, relative to the program
    // folder: the only names a record may note.
    static QStringList Names(const QString& leagueName, const QString& team);

private:
    QString create(const QByteArray& text);
    QString refused(int error) const;
    QString folderNotSynced(int error) const;

    QString m_folder;
    QString m_path;
    QString m_leagueName;
    QString m_team;
    quint64 m_run = 0;
    int m_fd = -1;
    std::vector<std::pair<QString, DemoWrittenFile>> m_noted;
    DemoWaitingRecord* m_outer = nullptr;
};

// Notes `file` in the record of the run under way in this thread (DemoWaitingRecord::note); empty
// when no run is under way.
QString DemoNoteWaitingFile(const QString& waitingPath, const DemoWrittenFile& file);

// While it lasts, the engine's journal at `journalPath` (absolute, beside the waiting league) is
// noted in the record of the run under way in this thread the moment the engine has made it,
// before the engine writes anything into it: a run killed from then on leaves it to the next run
// to remove. A journal the record cannot note is taken away again at once, and the engine's
// write fails: refusal() says why. One at a time in a thread.
class DemoEngineJournalNoting {
public:
    explicit DemoEngineJournalNoting(const QString& journalPath);
    ~DemoEngineJournalNoting();
    DemoEngineJournalNoting(const DemoEngineJournalNoting&) = delete;
    DemoEngineJournalNoting& operator=(const DemoEngineJournalNoting&) = delete;

    // Why a journal the engine made could not be noted, in French; empty when none failed.
    const QString& refusal() const { return m_refusal; }
    // False when the engine's openings cannot be watched: no journal is then noted.
    bool watching() const { return m_watching; }

private:
    // The file `fd` the engine opened, creating it, as `name`: false when it must be refused.
    bool made(const char* name, int fd);

    QByteArray m_name;
    QString m_path;
    QString m_refusal;
    bool m_watching = false;
    EngineFileMade m_watch;
    const EngineFileMade* m_outer = nullptr;
};

}  // namespace demo

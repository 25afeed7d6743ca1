#pragma once
#include "FailingDeskRead.h"
#include "FailingEngineFile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// The looks at a league's journal's name (a stat, statx or lstat of it), counted as they reach the
// disk, and one of them failed on demand (EIO): the desk's own, through its file layer's statx, or
// the engine's, through its file layer's calls beneath the program's guards (its `stat`, which the
// guards hand to the file layer's fstatat, and its `lstat`). A look at any other name goes through.
// Put back when it ends; one at a time.
class FailingJournalLook {
public:
    enum class Looks { Desk, Engine };

    FailingJournalLook(const QString& league, Looks looks);
    ~FailingJournalLook();
    FailingJournalLook(const FailingJournalLook&) = delete;
    FailingJournalLook& operator=(const FailingJournalLook&) = delete;

    // Fails the `n`th look counted from now on (1 the first), or, `forGood`, every one from the
    // `n`th on; the count starts again from 0.
    void failAt(int n, bool forGood);
    int looks() const { return m_looks; }
    bool failed() const { return m_failed; }

    // Whether this look, of `name` within `folder`, is one to fail (errno set); counted when it is of the journal.
    bool failNow(int folder, const char* name);

private:
    Looks m_kind;
    QByteArray m_name;       // the journal's whole path as given
    QByteArray m_canonical;  // and through its folder's canonical path
    int m_at = 0;
    bool m_forGood = false;
    int m_looks = 0;
    bool m_failed = false;
};

// Whose calls fail, from the league's picking on: the desk's reads of the league or of its journal
// (before the engine has the league, and as the engine opens the journal), the engine's reads of
// the journal it plays back, or the looks at the journal's name, the desk's or the engine's.
enum class UnreadSource { DeskLeague, DeskJournal, EngineJournal, DeskLooks, EngineLooks };
const char* UnreadSourceName(UnreadSource source);

// One call of `source` failing, at the league `league` or its journal.
class UnreadFault {
public:
    UnreadFault(UnreadSource source, const QString& league);
    ~UnreadFault();
    UnreadFault(const UnreadFault&) = delete;
    UnreadFault& operator=(const UnreadFault&) = delete;

    // Fails the `n`th call counted from now on (1 the first; 0: none, counted only), or every one
    // from the `n`th on `forGood`: an error, or, `shortRead`, a read that gives no byte and no error
    // (a look is never cut short). The count starts again from 0.
    void fail(int n, bool forGood, bool shortRead = false);
    // The calls counted (reads, or looks).
    int reads() const;
    bool failed() const;
    // The desk's reads that begin a reading of the file from its start: where one reading ends and
    // the next begins (none for the other sources).
    std::vector<int> startsOfReadings() const;

private:
    std::unique_ptr<FailingEngineFile> m_engine;
    std::unique_ptr<FailingDeskRead> m_desk;
    std::unique_ptr<FailingJournalLook> m_look;
};

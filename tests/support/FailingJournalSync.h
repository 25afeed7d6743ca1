#pragma once
#include <QStringList>

#include <functional>

// The engine's syncs of a league's rollback journal once it has been cut back (truncated, or its
// header written over: the commit point of a transaction has then passed), one of them failed on
// demand as a disk that could not sync (SQLITE_IOERR_FSYNC). The commit that meets it is refused
// though the league already holds it. Replaces the engine's own file layer ("unix") while it
// lives; one at a time.
class FailingJournalSync {
public:
    FailingJournalSync();
    ~FailingJournalSync();
    FailingJournalSync(const FailingJournalSync&) = delete;
    FailingJournalSync& operator=(const FailingJournalSync&) = delete;

    // Fails the `n`th such sync from now on, 1 the first; 0 fails none. The count starts again.
    // `systemError`, when given, is the system's error the disk gave (ENOSPC: a full disk).
    void failAt(int n, int systemError = 0);
    // Run as the sync fails, before the engine is told: for a test that fails more from then on.
    void atFailure(std::function<void()> then);
    // The syncs after a cut counted since the last failAt (or the start).
    int syncs() const;
    bool failed() const;
};

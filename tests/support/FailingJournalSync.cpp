/*
 * Puts itself between SQLite and the rollback journal, so that a chosen sync made just after a
 * commit point reports failure. The constructor swaps the layer's open call; each journal opened
 * through it then gets a method table whose truncate, write, sync and close note whether the
 * journal was just cut back and pass the work on. The sync counter and the chosen number live in
 * one global state that the destructor frees, while the method tables outlive it.
 */
#include "FailingJournalSync.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace {

// The methods put in place of the engine's stay for the process's life: a journal opened under
// them may be closed after the fault is gone, and then only passes its calls on.
struct JournalMethods {
    // Open files point into these entries, and `original` uses their addresses as keys: a std::map
    // never moves an entry on insertion, so both stay valid.
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> wrapped;
    std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> original;
    std::map<sqlite3_file*, bool> cut;  // a journal cut back since it was last written otherwise
};
JournalMethods& journalMethods()
{
    static JournalMethods* methods = new JournalMethods;
    return *methods;
}

struct JournalSyncState {
    sqlite3_vfs* layer = nullptr;
    int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*) = nullptr;
    int at = 0;
    int systemError = 0;
    int syncs = 0;
    bool failed = false;
    std::function<void()> then;
};
JournalSyncState* journalSync = nullptr;

const sqlite3_io_methods& journalOriginal(sqlite3_file* file) { return *journalMethods().original.at(file->pMethods); }

int journalTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    const int rc = journalOriginal(file).xTruncate(file, size);
    if (rc == SQLITE_OK && size == 0)
        journalMethods().cut[file] = true;
    return rc;
}

int journalWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    const int rc = journalOriginal(file).xWrite(file, data, amount, offset);
    // The header written over with zeros at the start of the file ends the transaction as a cut does.
    static const char zeros[28] = {};
    // Exactly 28 zero bytes at offset 0 count as a cut; any other successful write, even zeros
    // elsewhere, clears the mark.
    const bool header = offset == 0 && amount == int(sizeof zeros) && std::memcmp(data, zeros, sizeof zeros) == 0;
    if (rc == SQLITE_OK)
        journalMethods().cut[file] = header;
    return rc;
}

int journalSyncCall(sqlite3_file* file, int flags)
{
    if (journalSync && journalMethods().cut[file]) {
        // Cleared before counting, so a second sync with no new cut between is neither counted nor
        // failed.
        journalMethods().cut[file] = false;
        if (++journalSync->syncs == journalSync->at && !journalSync->failed) {
            journalSync->failed = true;
            if (journalSync->then)
                journalSync->then();
            // Set after the callback, whose own system calls could overwrite errno.
            if (journalSync->systemError)
                errno = journalSync->systemError;
            return SQLITE_IOERR_FSYNC;
        }
    }
    return journalOriginal(file).xSync(file, flags);
}

int journalClose(sqlite3_file* file)
{
    // Forgotten before the close, since a later journal may be opened at the same address.
    journalMethods().cut.erase(file);
    return journalOriginal(file).xClose(file);
}

int journalOpen(sqlite3_vfs* layer, const char* name, sqlite3_file* file, int flags, int* out)
{
    const int rc = journalSync->open(layer, name, file, flags, out);
    // Databases and other files keep the engine's own methods; only a main journal that opened is
    // wrapped.
    if (rc != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_JOURNAL) || !file->pMethods)
        return rc;
    const sqlite3_io_methods* engine = file->pMethods;
    JournalMethods& methods = journalMethods();
    auto it = methods.wrapped.find(engine);
    if (it == methods.wrapped.end()) {
        sqlite3_io_methods ours = *engine;
        ours.xTruncate = journalTruncate;
        ours.xWrite = journalWrite;
        ours.xSync = journalSyncCall;
        ours.xClose = journalClose;
        it = methods.wrapped.emplace(engine, ours).first;
        methods.original.emplace(&it->second, engine);
    }
    file->pMethods = &it->second;
    journalMethods().cut[file] = false;
    return rc;
}

}  // namespace

FailingJournalSync::FailingJournalSync()
{
    EXPECT_EQ(journalSync, nullptr) << "one at a time";
    journalSync = new JournalSyncState;
    journalSync->layer = sqlite3_vfs_find("unix");
    journalSync->open = journalSync->layer->xOpen;
    journalSync->layer->xOpen = journalOpen;
}

FailingJournalSync::~FailingJournalSync()
{
    // Only new opens return to the engine here; a journal still open keeps its wrapped methods,
    // which test `journalSync` for null.
    journalSync->layer->xOpen = journalSync->open;
    delete journalSync;
    journalSync = nullptr;
}

void FailingJournalSync::failAt(int n, int systemError)
{
    journalSync->at = n;
    journalSync->systemError = systemError;
    journalSync->syncs = 0;
    journalSync->failed = false;
}

void FailingJournalSync::atFailure(std::function<void()> then) { journalSync->then = std::move(then); }

int FailingJournalSync::syncs() const { return journalSync->syncs; }

bool FailingJournalSync::failed() const { return journalSync->failed; }

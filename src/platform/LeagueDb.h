#pragma once
#include "platform/DbError.h"
#include "platform/Recordset.h"
#include "platform/Value.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The league file is held by another desk or the maker, used by another program through the
// engine, or its lock file cannot be taken over: refused at once, never waited for. The message
// says which.
class LeagueFileInUse : public DbError {
public:
    using DbError::DbError;
};

// The key opens the file, but its pages do not read whole: a damaged league (cut short,
// overwritten), not a file of another kind.
class LeagueFileUnreadable : public DbError {
public:
    using DbError::DbError;
};

// A crash's journal was played back into the league, and the league does not read whole after it:
// the message says so, and what to do.
class LeagueFileDamagedByCrash : public LeagueFileUnreadable {
public:
    using LeagueFileUnreadable::LeagueFileUnreadable;
};

// The engine refused what stands beside the league or at its name (its journal cut short, another's
// file at its journal's name, a link, a file that is not the one held): the message names it, says
// it was left as it stands, and what to do.
class LeagueFileRefused : public DbError {
public:
    using DbError::DbError;
};

// A link stands at the league file's name: a hold follows none there (a link at one of its folders
// is followed, by the one rule for folders). Whoever means to open a league reached through a link
// resolves it first (LeagueFileRealPath); one who means to replace the file refuses it.
class LeagueFileIsLink : public DbError {
public:
    using DbError::DbError;
};

// The engine rolled back by itself a transaction its caller still holds (a failing read or write of
// the disk, a full disk, memory): every statement, savepoint and commit asked for before the
// caller's outermost transaction ends is refused with this, carrying the first failure's message,
// so that nothing of the change is written piecemeal outside it.
class LeagueTransactionLost : public DbError {
public:
    using DbError::DbError;
};

// This process's hold on a league file, besides the engine's own lock: an open-file-description
// lock that lasts until the hold is destroyed, whatever else of the process opens and closes the
// file (closing any descriptor of a file drops every POSIX lock the process has on it, the
// engine's included). Another holder, in this process or another, is refused at once. Where the
// file system refuses that lock, a lock file beside the league stands in (LeagueLockFile.h); where
// neither can be had, the hold is refused rather than taken without a lock.
// LeagueDb::Open and Create take one for their connection's life; a program that replaces a
// league file without opening it (the demo maker) takes one on the existing file first.
// Another program in the middle of a change through the engine alone (its lock bytes held) counts
// as a holder too: until a connection opens the file under it, the hold keeps the engine's lock
// bytes as well, so that no such change starts while what lies beside the league is looked at.
// An engine connection opened on the file meanwhile must therefore take no lock (immutable).
class LeagueFileHold {
public:
    // Holds an existing file: LeagueFileInUse when a desk, the maker or another program holds it,
    // LeagueFileIsLink when a link stands at its name, DbError when the file is missing or cannot
    // be opened (the system's reason told), or when no lock at all can be had on its disk. A file
    // this process may only read is held for reading, shared with other readers as the engine
    // shares it.
    explicit LeagueFileHold(const QString& path);
    ~LeagueFileHold();
    LeagueFileHold(const LeagueFileHold&) = delete;
    LeagueFileHold& operator=(const LeagueFileHold&) = delete;

    // The file held, as the system knows it (its device and inode).
    unsigned long long device() const { return m_device; }
    unsigned long long inode() const { return m_inode; }

private:
    friend class LeagueDb;
    LeagueFileHold(const QString& path, bool create);
    bool joinHeld(const QString& path);
    // Lets the engine's lock bytes go, for this process's connection to take them.
    void letEngineLock();
    // Held by a lock file: the disk refuses file locks, the engine's included.
    bool byLockFile() const;
    // What the opening says when the engine's own lock is held by another program.
    static LeagueFileInUse otherProgram(const QString& path);
    // Removes `path`, a file this hold created, while the name is still that file of one name: a
    // creation that failed leaves nothing of its own, and nothing of anyone else's is touched.
    void removeCreated(const QString& path) const;

    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    qint64 m_birth = 0;     // where the disk says (FileId)
    bool m_shared = false;  // held for reading, shared with other readers of the process
    bool m_held = false;
    bool m_engineBytes = false;
};

// One SQLCipher connection to one league file, kept for the whole run: keying it costs tens of
// milliseconds, so a query never reopens the file. Prepared statements are cached by text.
class LeagueDb : public std::enable_shared_from_this<LeagueDb> {
public:
    // Opens an existing league file and holds it until the connection closes; a missing file, a
    // file that is not a database (an empty file included), a wrong key or a file another desk
    // holds are reported as DbError here, before anything is written. A league that is a link is
    // opened as the file it leads to (LeagueFileRealPath), resolved once.
    static std::shared_ptr<LeagueDb> Open(const QString& path, const QString& key);
    // The same, with a hold this process took on the file earlier (so that what lies beside the
    // file could be looked at while nobody else may open it); the connection keeps it. `path` is
    // the file held, a link at its name already resolved.
    static std::shared_ptr<LeagueDb> Open(const QString& path, const QString& key, std::unique_ptr<LeagueFileHold> hold);
    // Creates a new, empty league file (refused when the file, or a link, stands at its name).
    static std::shared_ptr<LeagueDb> Create(const QString& path, const QString& key);
    // Creates a new league in the empty file of one name its caller made at `path` (its `device`
    // and `inode`), held and written as Create holds and writes the file it makes: anything else
    // there is refused before the engine reads or writes it. The file stays the caller's, to remove
    // when the creation fails.
    static std::shared_ptr<LeagueDb> CreateIn(const QString& path, const QString& key, unsigned long long device,
                                              unsigned long long inode);
    ~LeagueDb();
    LeagueDb(const LeagueDb&) = delete;
    LeagueDb& operator=(const LeagueDb&) = delete;

    // Runs a SELECT and copies its rows; a query on one table gives an updatable result.
    Recordset Query(const QString& sql, const Params& params = {});
    // Runs one statement that returns no rows (schema, tools); returns the rows changed.
    int Exec(const QString& sql, const Params& params = {});
    // The first column of the first row, or a null value.
    Value Scalar(const QString& sql, const Params& params = {});

    bool HasTable(const QString& table);
    // The table's real columns; a column name taken from the data is checked against them.
    QStringList Columns(const QString& table);

    const QString& Path() const { return m_path; }
    // The file on the disk this connection holds (its device and inode), the one file its engine
    // was let open: false when the connection holds none.
    bool HeldFile(unsigned long long* device, unsigned long long* inode) const;
    // The file's first bytes as they lie on disk, read through this connection: while the
    // connection holds the file, nothing else of the process may open it. A read the disk could
    // not make is thrown (DbError, diskFailed()).
    QByteArray FileHead(int size);
    sqlite3* handle() const { return m_db; }
    // Whether the opening played back a journal a crash left: the league was brought back to its
    // last whole change before anything else was done.
    bool PlayedBack() const { return m_playedBack; }

    // Runs `gate` once, before the connection's first statement that may write (the start of a
    // transaction included), outside any transaction. When it throws, the statement is not run
    // and the gate runs again before the next one.
    void GuardFirstWrite(std::function<void(LeagueDb&)> gate);

    // From now on, every write transaction of the connection changes the file's first page
    // before anything else: it counts itself in the header (PRAGMA application_id), so its
    // rollback journal begins with the image of page 1 as the transaction found it, before any
    // other page can reach the file (LeagueJournal.h). A statement that writes outside a
    // transaction runs in one of its own for that, committed once it is done. Writes go through
    // Exec, Query or Scalar: a statement from Prepare is stepped by its caller, for reading.
    void CountWriteTransactions() { m_countWrites = true; }

    void Begin();
    void Commit();
    void Rollback();
    int TransactionDepth() const { return m_depth; }
    // Whether the engine still has a transaction open: it rolls a whole one back by itself on some
    // failures (a full disk, an I/O error), savepoints and all, whatever depth the guards count.
    bool InTransaction() const;
    // Whether the engine lost a transaction its caller still holds (above): until the outermost
    // one ends (Rollback, or a Commit brought back to depth 0), every statement, savepoint and
    // commit is refused with LeagueTransactionLost. A caller that goes on after a DbError inside a
    // transaction goes on only while this is false.
    bool TransactionLost() const;
    // Throws LeagueTransactionLost, with the first failure, while the transaction is lost: for a
    // caller about to go on with a change whose screens may have swallowed that failure.
    void RefuseIfTransactionLost(const QByteArray& what) { refuseIfLost(what); }

    // Used by Recordset to write its rows.
    sqlite3_stmt* Prepare(const QByteArray& sql);
    void Bind(sqlite3_stmt* st, const Params& params);
    [[noreturn]] void Fail(const QString& what, const QString& statement = {});

private:
    struct QueryPlan {
        QByteArray sql;
        bool hasRowid = false;
        std::shared_ptr<const RecordsetShape> shape;
    };
    LeagueDb(sqlite3* db, const QString& path, std::unique_ptr<LeagueFileHold> hold);
    static std::shared_ptr<LeagueDb> openOrCreate(const QString& path, const QString& key, bool create,
                                                  std::unique_ptr<LeagueFileHold> hold = nullptr);
    // The connection to `file` under the hold taken on it, which the connection then keeps.
    static std::shared_ptr<LeagueDb> openWithHold(const QString& path, const QString& file, const QString& key,
                                                  bool create, std::unique_ptr<LeagueFileHold>& hold);
    static sqlite3* openHeld(const QString& path, const QString& file, const LeagueFileHold& hold, bool create,
                             const char* layer);
    void passWriteGate();
    // What the engine's error `code` means for the manager (LeagueEngineMessage, or what its file
    // layer refused).
    QString engineAccount(int code) const;
    // The engine's last error on `db` as it is told: a failed write or sync the system refused for
    // want of room (sqlite3_system_errno) is a full disk (SQLITE_FULL); anything else, its own code.
    static int toldCode(sqlite3* db);
    // Refuses `statement` while the transaction is lost; notes the loss when it is first seen here
    // (a caller ran the engine's ROLLBACK, a savepoint's undo failed).
    void refuseIfLost(const QByteArray& statement)
    {
        if (m_depth > 0 && lostNow())
            refuseLost(statement);
    }
    bool lostNow() const;
    [[noreturn]] void refuseLost(const QByteArray& statement);
    // Keeps `message`, the first failure of the transaction the engine rolled back, for every
    // refusal until the outermost transaction ends.
    void noteLost(const QString& message, int code = 0);
    // Counts the open transaction in the header when `st` is its first write; opens a
    // transaction for a write outside one and returns true, the caller then commits it.
    bool openWrite(sqlite3_stmt* st);
    void countWrite();
    // The transaction a write outside any transaction runs in: committed by commit(), rolled back
    // when it is left otherwise (the statement failed).
    class OwnWrite {
    public:
        OwnWrite(LeagueDb& db, sqlite3_stmt* st);
        ~OwnWrite();
        OwnWrite(const OwnWrite&) = delete;
        OwnWrite& operator=(const OwnWrite&) = delete;
        void commit(const QString& statement);

    private:
        LeagueDb& m_db;
        bool m_own;
    };
    const QueryPlan& plan(const QString& sql);
    void clearCaches();
    // What a new table, index, view or trigger leaves stale of the caches: nothing, but the columns
    // noted of a table that did not exist, unless a temporary object of the connection may now hide
    // one of the file's. Noted until its transaction ends: a rollback takes it away again.
    void keepCachesAfterCreate();
    // Drops the caches when a rollback took away what the transaction had created since.
    void dropStaleCaches()
    {
        if (m_cachesStale) {
            m_cachesStale = false;
            clearCaches();
        }
    }

    // Released after the connection is closed, so the next holder never meets the engine's lock.
    std::unique_ptr<LeagueFileHold> m_hold;
    sqlite3* m_db = nullptr;
    QString m_path;
    QHash<QByteArray, sqlite3_stmt*> m_statements;
    QHash<QString, QueryPlan> m_plans;
    QHash<QString, QStringList> m_columns;
    // Whether the open transaction created something in the schema with the caches kept, and
    // whether a rollback has since taken it away: the caches are then dropped before their next use.
    bool m_schemaMade = false;
    bool m_cachesStale = false;
    int m_depth = 0;
    std::function<void(LeagueDb&)> m_writeGate;
    // Whether the open transaction is counted in the header, and at which depth: a rollback to a
    // savepoint taken before that undoes it.
    bool m_playedBack = false;
    bool m_countWrites = false;
    bool m_counted = false;
    int m_countedAt = 0;
    // The first failure of a transaction the engine lost, kept until the outermost one ends.
    QString m_lostMessage;
    int m_lostCode = 0;
    // Its journal's name as the engine makes it: held from the opening to the closing.
    QByteArray m_journalName;
};

// The file the engine opens for `path` and keeps its journal beside: for a league that is a
// link, the file it leads to. Resolved once for an opening, and that name used for the hold,
// the journal, the record beside the file and the engine, so a link changed meanwhile changes
// nothing.
QString LeagueFileRealPath(const QString& path);

// What an engine error code means for the manager, in French, with what to do about it.
QString LeagueEngineMessage(int code);
// The engine's error `code` as its callers judge it: a file its layer refused because the disk
// could not read it (EngineRefusal::Why::Unread) is the disk's failure (SQLITE_IOERR_READ), never a
// file that could not be opened; a write or sync the system refused for want of room
// (`systemError` ENOSPC, as sqlite3_system_errno gives it) is a full disk (SQLITE_FULL).
int LeagueEngineFailureCode(int code, int systemError = 0);
// The failure of a read of the league at `path` that the disk (or the memory) could not make, `code`
// the engine's: told as the disk's, never as a file of another kind.
DbError LeagueFileUnreadByDisk(const QString& path, int code);
// The engine's check of every page of the league open at `db` (PRAGMA quick_check), judged by what
// the disk said: the engine tells a page the disk could not give it as a line of its verdict, as it
// tells a damaged page. SQLITE_OK when the file reads whole and sound; SQLITE_CORRUPT when every
// page reads and the file is still wrong; else the code of the disk's (or the memory's) failure
// (LeagueEngineDiskFailure), whatever the verdict said. Changes nothing in the file.
int LeagueFileCheck(sqlite3* db);

// The engine opens no file whose path is longer than its limit, less the room for its journal's
// name beside it: that limit, in bytes (0 where the engine does not say).
int LeagueEnginePathLimit();
// Empty when the engine can open a league file at `path`; else why not, in French, naming the
// path, its length and the engine's limit. The length is that of the path the engine opens: made
// whole from the working folder, and for a link, where the link leads, as the engine follows it.
QString LeaguePathTooLong(const QString& path);

// Groups the writes of one change: commits when the scope ends normally, rolls back when it is
// left by an exception. Nested guards become savepoints.
class Transaction {
public:
    explicit Transaction(LeagueDb& db);
    explicit Transaction(const std::shared_ptr<LeagueDb>& db) : Transaction(*db) {}
    ~Transaction() noexcept(false);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();

private:
    LeagueDb& m_db;
    int m_uncaught;
    bool m_done = false;
};

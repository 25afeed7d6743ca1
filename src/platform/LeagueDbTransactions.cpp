#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <exception>

// The write transactions of a league connection: how each is opened, counted in the file's header
// and ended, and the guard that groups the writes of one change.

LeagueDb::OwnWrite::OwnWrite(LeagueDb& db, sqlite3_stmt* st) : m_db(db), m_own(db.openWrite(st)) {}

LeagueDb::OwnWrite::~OwnWrite()
{
    if (m_own)
        sqlite3_exec(m_db.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void LeagueDb::OwnWrite::commit(const QString& statement)
{
    if (!m_own)
        return;
    if (sqlite3_exec(m_db.m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        m_db.Fail(QStringLiteral("Instruction refusée"), statement);
    m_own = false;
}

void LeagueDb::countWrite()
{
    // The transaction's first change: the image of page 1 opens its journal, before any other
    // page can be spilled to the file, so a crash's journal names the state the transaction
    // started from (LeagueJournal.h). The pragma takes no bound value: the number is the file's
    // own, read just before.
    sqlite3_stmt* st = nullptr;
    quint32 count = 0;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA application_id", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            count = static_cast<quint32>(sqlite3_column_int(st, 0));
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    const QByteArray text = "PRAGMA application_id = " + QByteArray::number(static_cast<qint32>(count + 1));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail(QStringLiteral("Instruction refusée"), QString::fromLatin1(text));
    m_counted = true;
    m_countedAt = m_depth;
}

bool LeagueDb::openWrite(sqlite3_stmt* st)
{
    if (!m_countWrites || sqlite3_stmt_readonly(st))
        return false;
    if (!sqlite3_get_autocommit(m_db)) {
        if (!m_counted)
            countWrite();
        return false;
    }
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(QStringLiteral("Instruction refusée"), QStringLiteral("BEGIN"));
    try {
        countWrite();
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

bool LeagueDb::InTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

void LeagueDb::Begin()
{
    if (m_depth == 0)
        Exec(QStringLiteral("BEGIN"));
    else
        Exec(QStringLiteral("SAVEPOINT orv_%1").arg(m_depth));
    ++m_depth;
}

void LeagueDb::Commit()
{
    if (m_depth <= 0)
        throw DbError(QStringLiteral("Aucune transaction à confirmer."));
    if (m_depth == 1)
        Exec(QStringLiteral("COMMIT"));
    else
        Exec(QStringLiteral("RELEASE orv_%1").arg(m_depth - 1));
    --m_depth;
    // A count made in the savepoint released now belongs to the level around it: undoing a later
    // savepoint leaves it in place, and the transaction never counts itself twice.
    if (m_countedAt > m_depth)
        m_countedAt = m_depth;
}

void LeagueDb::Rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    char* err = nullptr;
    if (m_depth == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, &err);
    } else {
        const QByteArray sp = QStringLiteral("ROLLBACK TO orv_%1; RELEASE orv_%1").arg(m_depth).toUtf8();
        sqlite3_exec(m_db, sp.constData(), nullptr, nullptr, &err);
        // The count went with the savepoint's writes: the transaction's next write counts again.
        if (m_countedAt > m_depth)
            m_counted = false;
    }
    sqlite3_free(err);
}

Transaction::Transaction(LeagueDb& db) : m_db(db), m_uncaught(std::uncaught_exceptions())
{
    m_db.Begin();
}

Transaction::~Transaction() noexcept(false)
{
    if (m_done)
        return;
    if (std::uncaught_exceptions() > m_uncaught) {
        m_db.Rollback();
        return;
    }
    Commit();
}

void Transaction::Commit()
{
    if (m_done)
        return;
    m_done = true;
    try {
        m_db.Commit();
    } catch (...) {
        m_db.Rollback();
        throw;
    }
}

void Transaction::Rollback()
{
    if (m_done)
        return;
    m_done = true;
    m_db.Rollback();
}

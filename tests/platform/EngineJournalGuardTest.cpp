// The checks on the engine's journal reads are put in place once for the whole process, whoever
// asks again: a second time must not wrap the layer's opening in its own replacement.
#include "platform/EngineJournal.h"
#include "platform/EngineOpen.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Asked again, the check leaves the layer's opening as it was, and a journal still opens: each
// opening goes to the layer's own once (a second wrap would hand it to itself without end).
TEST(EngineJournalGuard, ReadsGuardedAgainStillOpenEachJournalOnce)
{
    ASSERT_TRUE(GuardEngineFileCalls());
    sqlite3_vfs* layer = sqlite3_vfs_find("unix");
    ASSERT_NE(layer, nullptr);
    const auto opening = layer->xOpen;
    EXPECT_TRUE(EngineJournalGuardReads());
    EXPECT_TRUE(EngineJournalGuardReads());
    EXPECT_EQ(layer->xOpen, opening);

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("Garde.db")));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"), SQLITE_OK);
    // Each write transaction opens the main journal through the layer's opening.
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 2);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A new table changes no query the connection has prepared: its statements and their shapes stay
// cached through it. What a rollback takes away again leaves nothing cached behind it, and a change
// to what stands (a table dropped or altered, a temporary table that may hide one) still drops them.
#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class LeagueDbSchemaCache : public ::testing::Test {
protected:
    // A league of its own for each case.
    void make()
    {
        ASSERT_TRUE(dir.isValid());
        db = LeagueDb::Create(dir.filePath(QStringLiteral("Ligue%1.mdb").arg(++made)), QStringLiteral("cle-de-test"));
        db->Exec(QStringLiteral("CREATE TABLE tblJoueurs (Nom TEXT, Overall INTEGER)"));
        db->Exec(QStringLiteral("CREATE TABLE tblAutre (N INTEGER)"));
        db->Exec(QStringLiteral("INSERT INTO tblJoueurs VALUES (?, ?)"), {"A.Alpha", 70});
        db->CountWriteTransactions();
    }

    // Whether the connection still holds the statement it prepared for the query on tblJoueurs:
    // dropped, it is prepared afresh only when the query runs again.
    bool queryStillPrepared() const
    {
        for (sqlite3_stmt* st = sqlite3_next_stmt(db->handle(), nullptr); st; st = sqlite3_next_stmt(db->handle(), st))
            if (QByteArray(sqlite3_sql(st)).contains("WHERE Overall > ?"))
                return true;
        return false;
    }

    QTemporaryDir dir;
    int made = 0;
    std::shared_ptr<LeagueDb> db;
};

}  // namespace

TEST_F(LeagueDbSchemaCache, ANewTableKeepsThePreparedQueriesAndAChangeToWhatStandsDropsThem)
{
    const struct {
        const char* what;
        QString statement;
        bool inTransaction;
        bool kept;
    } cases[] = {
        {"a new table", QStringLiteral("CREATE TABLE tblMarque (Equipe TEXT, TurnID TEXT)"), false, true},
        {"a new table, in the change that writes it", QStringLiteral("CREATE TABLE tblMarque (Equipe TEXT)"), true, true},
        {"a new index", QStringLiteral("CREATE INDEX idxNom ON tblJoueurs (Nom)"), false, true},
        {"a table dropped", QStringLiteral("DROP TABLE tblAutre"), false, false},
        {"a column added", QStringLiteral("ALTER TABLE tblAutre ADD COLUMN M INTEGER"), false, false},
        {"a temporary table", QStringLiteral("CREATE TEMP TABLE tblTemp (N INTEGER)"), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make();
        const QString query = QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Overall > ?");
        ASSERT_EQ(db->Query(query, {60}).RecordCount(), 1);
        ASSERT_TRUE(queryStillPrepared());
        {
            Transaction change(*db);
            if (!c.inTransaction)
                change.Commit();
            db->Exec(c.statement);
        }
        EXPECT_EQ(queryStillPrepared(), c.kept);
        EXPECT_EQ(db->Query(query, {60})[QStringLiteral("Nom")].toString(), QStringLiteral("A.Alpha"));
        db.reset();
    }
}

TEST_F(LeagueDbSchemaCache, WhatARollbackTakesAwayLeavesNothingCachedBehind)
{
    for (const bool savepoint : {false, true}) {
        SCOPED_TRACE(savepoint ? "undone to a savepoint" : "the whole change rolled back");
        make();
        const QString query = QStringLiteral("SELECT * FROM tblNouvelle");
        // Its columns asked for before it stands: none.
        EXPECT_EQ(db->Columns(QStringLiteral("tblNouvelle")), QStringList());
        db->Begin();
        if (savepoint)
            db->Begin();
        db->Exec(QStringLiteral("CREATE TABLE tblNouvelle (A INTEGER, B TEXT)"));
        EXPECT_EQ(db->Columns(QStringLiteral("tblNouvelle")), QStringList({"A", "B"}));
        EXPECT_EQ(db->Query(query).FieldCount(), 2);
        db->Rollback();
        EXPECT_FALSE(db->HasTable(QStringLiteral("tblNouvelle")));
        EXPECT_EQ(db->Columns(QStringLiteral("tblNouvelle")), QStringList());
        EXPECT_THROW(db->Query(query), DbError);
        // Made again with other columns: seen as it now stands.
        db->Exec(QStringLiteral("CREATE TABLE tblNouvelle (C TEXT)"));
        db->Exec(QStringLiteral("INSERT INTO tblNouvelle (C) VALUES (?)"), {"c"});
        EXPECT_EQ(db->Columns(QStringLiteral("tblNouvelle")), QStringList({"C"}));
        const Recordset rs = db->Query(query);
        ASSERT_EQ(rs.FieldCount(), 1);
        EXPECT_EQ(rs.FieldName(0), QStringLiteral("C"));
        EXPECT_EQ(rs[QStringLiteral("C")].toString(), QStringLiteral("c"));
        if (savepoint)
            db->Commit();
        EXPECT_EQ(db->TransactionDepth(), 0);
        db.reset();
    }
}

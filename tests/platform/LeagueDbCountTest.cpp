/*
 * Runs a series of writes, rollbacks and reads against one small encrypted league and compares a
 * counter kept in the database header before and after each. The fixture fills the league, then
 * hooks a callback to its connection; at the end of each statement the callback reads the rollback
 * journal from disk and notes which page was saved first. The test loops over a table of cases,
 * clearing those notes before each, then checks the counter's increase, that no transaction stayed
 * open, and that the noted pages are page 1.
 */
#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace {

// The journal stores its integers big-endian: bytes 00 00 02 00 give 2 << 8 = 512. The caller must
// make sure four bytes exist at `at`.
quint32 leagueDbCountBig32(const QByteArray& bytes, qsizetype at)
{
    // Unsigned, or a byte of 0x80 and above could be sign-extended and spoil the higher bits.
    const auto* u = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// A league file whose connection counts its write transactions, watched after each statement:
// the page the journal of the open transaction begins with, whenever it holds one.
class LeagueDbCountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Ligue.mdb");
        db = LeagueDb::Create(path, "cle-de-test");
        db->Exec("CREATE TABLE tblJoueurs (Nom TEXT COLLATE NOCASE DEFAULT '', Overall INTEGER DEFAULT 0)");
        db->Exec("CREATE TABLE tblCle (Cle INTEGER PRIMARY KEY)");
        // Key 1 is taken here so that inserting it again breaks the primary key.
        db->Exec("INSERT INTO tblCle (Cle) VALUES (1)");
        for (int i = 0; i < 20; ++i)
            db->Exec("INSERT INTO tblJoueurs (Nom, Overall) VALUES (?, ?)", {QStringLiteral("J%1").arg(i), i});
        db->CountWriteTransactions();
        // Hooked last, so the statements of the setup leave nothing in firstPages.
        sqlite3_trace_v2(db->handle(), SQLITE_TRACE_PROFILE, &LeagueDbCountTest::onStatement, this);
    }
    // Unhooked while the fixture still exists, since the callback holds a raw pointer to it.
    void TearDown() override { sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr); }

    static int onStatement(unsigned, void* self, void*, void*)
    {
        auto* test = static_cast<LeagueDbCountTest*>(self);
        QFile journal(test->path + QStringLiteral("-journal"));
        if (!journal.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray bytes = journal.readAll();
        // Between transactions the header is zeroed, its sector size with it.
        const quint32 sector = bytes.size() >= 28 ? leagueDbCountBig32(bytes, 20) : 0;
        // The first record follows the header, which fills one sector, and starts with its page
        // number: with a sector of 512, bytes 512 to 515, hence at least 516 bytes.
        if (sector > 0 && bytes.size() >= qsizetype(sector) + 4)
            test->firstPages.push_back(leagueDbCountBig32(bytes, sector));
        return 0;
    }

    quint32 count() { return static_cast<quint32>(db->Scalar("PRAGMA application_id").toLongLong()); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<LeagueDb> db;
    std::vector<quint32> firstPages;
};

}  // namespace

// Every write transaction counts itself once in page 1, before it changes anything else, whatever
// way the write takes; what writes nothing counts nothing.
TEST_F(LeagueDbCountTest, EveryWriteTransactionChangesPageOneFirstAndCountsItselfOnce)
{
    LeagueDb& d = *db;
    struct Case {
        const char* name;
        std::function<void()> run;
        quint32 counted;
    };
    // The cases share one league and run in order, each seeing the rows its predecessors left.
    const Case cases[] = {
        {"a statement outside a transaction", [&] { d.Exec("UPDATE tblJoueurs SET Overall = Overall + 1"); }, 1},
        {"a query that writes", [&] { d.Query("DELETE FROM tblJoueurs WHERE Nom = 'J19'"); }, 1},
        {"a schema change", [&] { d.Exec("CREATE TABLE tblAutre (Texte TEXT)"); }, 1},
        {"a row edited outside a transaction",
         [&] {
             Recordset rs = d.Query("SELECT * FROM tblJoueurs WHERE Nom = 'J3'");
             rs.Edit();
             rs.Set("Overall", 99);
             rs.Update();
         },
         1},
        {"a row added outside a transaction",
         [&] {
             Recordset rs = d.Query("SELECT * FROM tblJoueurs WHERE Nom = 'J3'");
             rs.AddNew();
             rs.Set("Nom", "Nouveau");
             rs.Update();
         },
         1},
        {"a transaction of several writes",
         [&] {
             Transaction tx(d);
             d.Exec("UPDATE tblJoueurs SET Overall = 1 WHERE Nom = 'J1'");
             d.Exec("UPDATE tblJoueurs SET Overall = 2 WHERE Nom = 'J2'");
             d.Exec("INSERT INTO tblJoueurs (Nom) VALUES ('J20')");
         },
         1},
        {"a savepoint rolled back with the first write, then another write",
         [&] {
             Transaction tx(d);
             {
                 // Rolling back the savepoint also undoes a count made inside it, so the write
                 // after it has to count again, for a total of one.
                 Transaction inner(d);
                 d.Exec("UPDATE tblJoueurs SET Overall = 5 WHERE Nom = 'J5'");
                 inner.Rollback();
             }
             d.Exec("UPDATE tblJoueurs SET Overall = 6 WHERE Nom = 'J6'");
         },
         1},
        {"a savepoint kept with the first write, a later one rolled back, then another write",
         [&] {
             Transaction tx(d);
             {
                 Transaction kept(d);
                 d.Exec("UPDATE tblJoueurs SET Overall = 8 WHERE Nom = 'J8'");
             }
             {
                 // Here the count belongs to the kept savepoint: this rollback must not remove it,
                 // nor the last write add a second.
                 Transaction undone(d);
                 d.Exec("UPDATE tblJoueurs SET Overall = 9 WHERE Nom = 'J9'");
                 undone.Rollback();
             }
             d.Exec("UPDATE tblJoueurs SET Overall = 10 WHERE Nom = 'J10'");
         },
         1},
        {"a transaction rolled back",
         [&] {
             Transaction tx(d);
             d.Exec("UPDATE tblJoueurs SET Overall = 7");
             tx.Rollback();
         },
         0},
        {"a statement refused by a constraint",
         [&] { EXPECT_THROW(d.Exec("INSERT INTO tblCle (Cle) VALUES (1)"), DbError); }, 0},
        {"reads", [&] { d.Query("SELECT * FROM tblJoueurs"); d.Scalar("SELECT count(*) FROM tblCle"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the clear, as this query reaches the callback too.
        const quint32 before = count();
        firstPages.clear();
        c.run();
        EXPECT_EQ(count(), before + c.counted);
        EXPECT_NE(sqlite3_get_autocommit(d.handle()), 0) << "a transaction was left open";
        if (c.counted > 0) {
            EXPECT_FALSE(firstPages.empty()) << "no journal was seen";
        }
        // Checked for uncounted cases as well: a rolled-back transaction may have filled a
        // journal, while reads may leave the list empty.
        for (quint32 page : firstPages)
            EXPECT_EQ(page, 1u) << "the journal does not begin with page 1";
    }
}

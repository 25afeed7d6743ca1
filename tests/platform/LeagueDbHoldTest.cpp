// The league file is held by the desk's one connection for the whole run: writes must still be on
// disk when the call returns, and a second desk must be told plainly that the file is in use.
#include "platform/LeagueDb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr const char* kHoldKey = "cle-de-test";

class LeagueDbHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Ligue.mdb");
        db = LeagueDb::Create(path, kHoldKey);
        db->Exec("CREATE TABLE tblJoueurs (Nom TEXT COLLATE NOCASE DEFAULT '', Equipe TEXT COLLATE NOCASE DEFAULT '', "
                 "Overall INTEGER DEFAULT 0)");
        db->Exec("INSERT INTO tblJoueurs (Nom, Equipe, Overall) VALUES (?, ?, ?)", {"A.Alpha", "Montreal", 70});
        db->Exec("INSERT INTO tblJoueurs (Nom, Equipe, Overall) VALUES (?, ?, ?)", {"B.Beta", "Boston", 60});
    }

    // A copy of the file's bytes as they are on disk now, opened on its own: what a crash at this
    // instant would leave behind.
    int overallOnDiskNow(const QString& nom)
    {
        const QString copy = dir.filePath(QStringLiteral("Copie%1.mdb").arg(++copies));
        if (!QFile::copy(path, copy))
            return -1;
        auto other = LeagueDb::Open(copy, kHoldKey);
        return other->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = ?", {nom}).toInt();
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<LeagueDb> db;
    int copies = 0;
};

TEST_F(LeagueDbHoldTest, EveryWriteIsOnDiskWhenTheCallReturns)
{
    db->Exec("UPDATE tblJoueurs SET Overall = ? WHERE Nom = ?", {81, "A.Alpha"});
    EXPECT_EQ(overallOnDiskNow("A.Alpha"), 81) << "a statement outside a transaction commits at once";

    {
        Recordset rs = db->Query("SELECT * FROM tblJoueurs WHERE Nom = ?", {"B.Beta"});
        rs.Edit();
        rs.Set("Overall", 64);
        rs.Update();
        EXPECT_EQ(overallOnDiskNow("B.Beta"), 64) << "a cursor's Update writes through";
    }  // a recordset keeps its connection alive

    {
        Transaction tx(*db);
        db->Exec("UPDATE tblJoueurs SET Overall = ? WHERE Nom = ?", {90, "A.Alpha"});
        EXPECT_EQ(overallOnDiskNow("A.Alpha"), 81) << "nothing of an open transaction reaches the file";
    }
    EXPECT_EQ(overallOnDiskNow("A.Alpha"), 90) << "the transaction is on disk when its scope ends";

    db.reset();
    auto reopened = LeagueDb::Open(path, kHoldKey);
    EXPECT_EQ(reopened->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = ?", {"A.Alpha"}).toInt(), 90);
    EXPECT_EQ(reopened->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = ?", {"B.Beta"}).toInt(), 64);
    EXPECT_FALSE(QFile::exists(path + "-journal")) << "closing leaves no journal beside the league";
}

TEST_F(LeagueDbHoldTest, ASecondDeskIsToldTheFileIsInUseAndTheFirstKeepsWorking)
{
    // The first desk has only read so far: the file is held from the opening, not from the first write.
    db.reset();
    auto first = LeagueDb::Open(path, kHoldKey);
    EXPECT_EQ(first->Scalar("SELECT count(*) FROM tblJoueurs").toInt(), 2);

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            LeagueDb::Open(path, kHoldKey);
            ADD_FAILURE() << "a second desk opened a league in use";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("est déjà utilisé par un autre bureau du DG")))
                << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(kHoldKey));
        }
    }

    first->Exec("UPDATE tblJoueurs SET Overall = ? WHERE Nom = ?", {75, "A.Alpha"});
    EXPECT_EQ(first->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = ?", {"A.Alpha"}).toInt(), 75);

    first.reset();
    auto second = LeagueDb::Open(path, kHoldKey);
    EXPECT_EQ(second->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = ?", {"A.Alpha"}).toInt(), 75)
        << "once the first desk is closed the league opens normally";
}

}  // namespace

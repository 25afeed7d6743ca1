// A transaction the engine rolled back by itself (a read or a write the disk could not make, a full
// disk) while its caller still holds it is never continued: whatever the caller asks next is
// refused with the first failure's cause, nothing of it reaches the file, and a transaction begun
// after the outermost one ended works.
#include "FailingEngineFile.h"

#include "platform/DeskLog.h"
#include "platform/LeagueDb.h"
#include "platform/QueryRows.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

const QString kLostKey = QStringLiteral("cle-de-test");

struct LostCase {
    FailingEngineFile::Fault fault;
    int cause;  // the engine's code the manager is told of
};

void PrintTo(const LostCase& c, std::ostream* os) { *os << FailingEngineFaultName(c.fault); }

std::string LostCaseName(const ::testing::TestParamInfo<LostCase>& info)
{
    return FailingEngineFaultName(info.param.fault);
}

class LeagueDbLostTransaction : public ::testing::TestWithParam<LostCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Ligue.mdb"));
        previousLog = SetDeskLogFolderSource([this] { return dir.path(); });
        {
            auto made = LeagueDb::Create(path, kLostKey);
            made->Exec(QStringLiteral("CREATE TABLE tblRows (Id INTEGER PRIMARY KEY, N INTEGER DEFAULT 0, T TEXT)"));
            made->Exec(QStringLiteral("CREATE TABLE tblOther (N INTEGER DEFAULT 0)"));
            Transaction t(*made);
            // Far more pages than the cache below holds: reads reach the file, and a change of
            // every row spills pages to it before any commit.
            for (int i = 1; i <= 400; ++i)
                made->Exec(QStringLiteral("INSERT INTO tblRows (Id, T) VALUES (?, ?)"),
                           {i, QString(500, QLatin1Char('a' + i % 26))});
            made->Exec(QStringLiteral("INSERT INTO tblOther (N) VALUES (0)"));
        }
        reopen();
    }
    void TearDown() override
    {
        db.reset();
        SetDeskLogFolderSource(previousLog);
    }

    void reopen()
    {
        db.reset();
        db = LeagueDb::Open(path, kLostKey);
        db->Exec(QStringLiteral("PRAGMA cache_size = 5"));
    }

    // What the file holds, read through a connection opened afresh.
    QString fileRows()
    {
        reopen();
        return QStringLiteral("%1/%2").arg(db->Scalar(QStringLiteral("SELECT N FROM tblOther")).toString(),
                                           db->Scalar(QStringLiteral("SELECT sum(N) FROM tblRows")).toString());
    }

    // Begins a transaction, changes a row, then loses the transaction to the fault: the message of
    // the failure that lost it.
    QString loseTransaction(FailingEngineFile& failing)
    {
        db->Begin();
        db->Exec(QStringLiteral("UPDATE tblOther SET N = 1"));
        failing.failAt(GetParam().fault, 1);
        QString told;
        try {
            if (GetParam().fault == FailingEngineFile::Fault::Read)
                db->Scalar(QStringLiteral("SELECT sum(length(T)) FROM tblRows"));
            else
                db->Exec(QStringLiteral("UPDATE tblRows SET N = N + 1"));
            ADD_FAILURE() << "no failure";
        } catch (const DbError& e) {
            told = e.message();
        }
        EXPECT_TRUE(failing.failed());
        EXPECT_TRUE(db->TransactionLost());
        EXPECT_EQ(db->TransactionDepth(), 1);
        return told;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<LeagueDb> db;
    std::function<QString()> previousLog;
};

TEST_P(LeagueDbLostTransaction, EverythingAskedAfterIsRefusedWithTheFirstCauseAndNothingReachesTheFile)
{
    ASSERT_EQ(fileRows(), QStringLiteral("0/0"));
    // A cursor read while the transaction stood, written after it was lost.
    db->Begin();
    Recordset cursor = db->Query(QStringLiteral("SELECT * FROM tblOther"));
    db->Rollback();
    FailingEngineFile failing(path);
    const QString first = loseTransaction(failing);
    const QString cause = LeagueEngineMessage(GetParam().cause);
    EXPECT_TRUE(first.contains(cause)) << first.toStdString();

    const std::pair<const char*, std::function<void()>> asked[] = {
        {"savepoint", [&] {
             Transaction savepoint(*db);
             db->Exec(QStringLiteral("UPDATE tblOther SET N = 2"));
             savepoint.Commit();
         }},
        {"Exec", [&] { db->Exec(QStringLiteral("UPDATE tblOther SET N = 3")); }},
        {"Scalar", [&] { db->Scalar(QStringLiteral("SELECT count(*) FROM tblRows")); }},
        {"Query", [&] { db->Query(QStringLiteral("SELECT * FROM tblRows WHERE Id = ?"), {1}); }},
        {"a query the file cannot answer", [&] { db->Query(QStringLiteral("SELECT * FROM tblAbsente")); }},
        {"a new table", [&] { db->Exec(QStringLiteral("CREATE TABLE tblNouvelle (N INTEGER)")); }},
        {"QueryRows", [&] { QueryRows(*db, QStringLiteral("SELECT N FROM tblOther")); }},
        {"Recordset", [&] {
             cursor.Edit();
             cursor.Set(QStringLiteral("N"), 4);
             cursor.Update();
         }},
        {"Commit", [&] { db->Commit(); }},
    };
    for (const auto& [what, ask] : asked) {
        SCOPED_TRACE(what);
        try {
            ask();
            ADD_FAILURE() << "run";
        } catch (const LeagueTransactionLost& e) {
            EXPECT_EQ(e.message(), first);
        } catch (const DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        EXPECT_EQ(db->TransactionDepth(), 1);
        EXPECT_TRUE(db->TransactionLost());
    }

    // The outermost transaction ends: the next one is begun afresh and works.
    db->Rollback();
    cursor = Recordset();
    EXPECT_FALSE(db->TransactionLost());
    EXPECT_EQ(fileRows(), QStringLiteral("0/0"));
    {
        Transaction next(*db);
        db->Exec(QStringLiteral("UPDATE tblOther SET N = 7"));
        Transaction savepoint(*db);
        db->Exec(QStringLiteral("UPDATE tblRows SET N = 1 WHERE Id = 3"));
    }
    EXPECT_EQ(fileRows(), QStringLiteral("7/1"));

    // The log keeps the first failure when it came and the refusals that followed it.
    QFile log(QDir(dir.path()).filePath(kDeskLogName));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lines.contains(QStringLiteral("code %1 du moteur des ligues").arg(GetParam().cause & 0xff))
                || lines.contains(QStringLiteral("code %1 du moteur des ligues").arg(GetParam().cause)))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Instruction refusée : la transaction en cours a été perdue\tCOMMIT")))
        << lines.toStdString();
}

// The commit a lost transaction's guard makes tells the first cause, never the engine's « no
// transaction is active » that would follow it; the guard ends the transaction.
TEST_P(LeagueDbLostTransaction, TheGuardsCommitTellsTheFirstCause)
{
    FailingEngineFile failing(path);
    QString told;
    try {
        Transaction outer(*db);
        db->Exec(QStringLiteral("UPDATE tblOther SET N = 1"));
        failing.failAt(GetParam().fault, 1);
        try {
            if (GetParam().fault == FailingEngineFile::Fault::Read)
                db->Scalar(QStringLiteral("SELECT sum(length(T)) FROM tblRows"));
            else
                db->Exec(QStringLiteral("UPDATE tblRows SET N = N + 1"));
        } catch (const DbError&) {
            // A caller that goes on as if the transaction stood.
        }
        outer.Commit();
    } catch (const DbError& e) {
        told = e.message();
    }
    EXPECT_TRUE(failing.failed());
    EXPECT_TRUE(told.contains(LeagueEngineMessage(GetParam().cause))) << told.toStdString();
    EXPECT_FALSE(told.contains(LeagueEngineMessage(SQLITE_ERROR))) << told.toStdString();
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_FALSE(db->TransactionLost());
    EXPECT_EQ(fileRows(), QStringLiteral("0/0"));
}

// A savepoint's undo the fault fails (a read of the journal it plays back, or a write of a page it
// puts back into the league, once pages were spilled there) costs the whole transaction: what the
// caller asks next is refused with that failure's cause, a full disk told as full (a write past the
// quota too, which the engine calls a failed write), and the file keeps nothing of the transaction.
class LeagueDbLostUndo : public LeagueDbLostTransaction {};

TEST_P(LeagueDbLostUndo, ASavepointsUndoTheFaultFailsIsToldByItsCause)
{
    const bool read = GetParam().fault == FailingEngineFile::Fault::Read;
    FailingEngineFile failing(path, read ? FailingEngineFile::Target::Journal : FailingEngineFile::Target::League);
    db->Begin();
    db->Exec(QStringLiteral("UPDATE tblOther SET N = 1"));
    db->Begin();
    // Every row changed: more pages than the cache holds, spilled to the league.
    db->Exec(QStringLiteral("UPDATE tblRows SET N = N + 1"));
    failing.failAt(GetParam().fault, 1);
    db->Rollback();
    EXPECT_TRUE(failing.failed());
    EXPECT_TRUE(db->TransactionLost());
    try {
        db->Exec(QStringLiteral("UPDATE tblOther SET N = 2"));
        ADD_FAILURE() << "run";
    } catch (const LeagueTransactionLost& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Annulation refusée : ") + LeagueEngineMessage(GetParam().cause)))
            << e.message().toStdString();
        EXPECT_TRUE(e.diskFailed());
        EXPECT_EQ(e.engineCode() & 0xff, GetParam().cause & 0xff);
    }
    db->Rollback();
    EXPECT_EQ(fileRows(), QStringLiteral("0/0"));
}

INSTANTIATE_TEST_SUITE_P(Faults, LeagueDbLostTransaction,
                         ::testing::Values(LostCase{FailingEngineFile::Fault::Read, SQLITE_IOERR_READ},
                                           LostCase{FailingEngineFile::Fault::Write, SQLITE_IOERR_WRITE},
                                           LostCase{FailingEngineFile::Fault::Full, SQLITE_FULL}),
                         LostCaseName);

INSTANTIATE_TEST_SUITE_P(Faults, LeagueDbLostUndo,
                         ::testing::Values(LostCase{FailingEngineFile::Fault::Read, SQLITE_IOERR_READ},
                                           LostCase{FailingEngineFile::Fault::Write, SQLITE_IOERR_WRITE},
                                           LostCase{FailingEngineFile::Fault::Full, SQLITE_FULL},
                                           LostCase{FailingEngineFile::Fault::Quota, SQLITE_FULL}),
                         LostCaseName);

}  // namespace

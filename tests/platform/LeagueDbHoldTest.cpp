// The league file is held by the desk's one connection for the whole run: writes must still be on
// disk when the call returns, and a second desk must be told plainly that the file is in use.
#include "platform/LeagueDb.h"
#include "support/ChildUnderFileLimit.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

constexpr const char* kHoldKey = "cle-de-test";
constexpr const char* kOtherProcessVariable = "ORVALIS_HOLD_TEST_OTHER";

// What another process makes of the file: "opened", "held" (LeagueFileInUse and its text) or the
// error it met. It runs this binary again, which tries the file and says so.
std::string leagueDbHoldOtherProcess(const QString& how, const QString& path)
{
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kOtherProcessVariable), how + QLatin1Char('|') + path);
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeagueDbHoldOther.*")});
    if (!other.waitForFinished(60000)) {
        other.kill();
        other.waitForFinished();
    }
    const QString out = QString::fromUtf8(other.readAllStandardOutput());
    const qsizetype at = out.indexOf(QLatin1String("other-process "));
    return (at < 0 ? out + QString::fromUtf8(other.readAllStandardError()) : out.mid(at + 14).section(QLatin1Char('\n'), 0, 0))
        .toStdString();
}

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

// A plain open, read and close of the held file by path, in the holding process, drops every
// POSIX lock of the process on it, the engine's included: the hold must not depend on that.
TEST_F(LeagueDbHoldTest, TheHoldOutlivesAReadOfTheFileByPathAndRefusesAnotherProcess)
{
    db.reset();
    const std::string held = QStringLiteral("held|Le fichier ligue « %1 » est déjà utilisé par un autre bureau du DG. "
                                        "Fermez l'autre bureau avant d'ouvrir cette ligue.")
                             .arg(path)
                                 .toStdString();
    struct Holder {
        const char* name;
        std::function<std::shared_ptr<void>(const QString&)> take;
    };
    const Holder holders[] = {
        {"an open connection", [](const QString& p) { return std::shared_ptr<void>(LeagueDb::Open(p, kHoldKey)); }},
        {"a hold without a connection",
         [](const QString& p) { return std::shared_ptr<void>(std::make_shared<LeagueFileHold>(p)); }},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.name);
        {
            std::shared_ptr<void> hold = holder.take(path);
            ASSERT_FALSE(FileBytes(path).isEmpty());
            EXPECT_EQ(leagueDbHoldOtherProcess("open", path), held);
            EXPECT_EQ(leagueDbHoldOtherProcess("hold", path), held);
            EXPECT_THROW(LeagueFileHold{path}, LeagueFileInUse) << "a second hold in the same process";
            ASSERT_FALSE(FileBytes(path).isEmpty());
            EXPECT_EQ(leagueDbHoldOtherProcess("write", path), held);
        }
        EXPECT_EQ(leagueDbHoldOtherProcess("write", path), "opened") << "let go once the holder is done";
    }
    auto reopened = LeagueDb::Open(path, kHoldKey);
    EXPECT_EQ(reopened->Scalar("SELECT Overall FROM tblJoueurs WHERE Nom = ?", {"A.Alpha"}).toInt(), 99);
}

// A league the manager may only read (its file read-only, in a folder he may not write) is held
// for reading and opened for reading: it reads, and a write is refused as the engine refuses it.
// Run as a manager, without root's rights, which would write any file.
TEST_F(LeagueDbHoldTest, ALeagueTheManagerMayOnlyReadIsOpenedForReading)
{
    db.reset();
    const QByteArray before = FileBytes(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const QString file = path;
    const std::optional<QString> said = SaidByChildWithoutRootRights([&file] {
        try {
            auto reader = LeagueDb::Open(file, kHoldKey);
            QString read = reader->Scalar("SELECT group_concat(Nom, ' ') FROM tblJoueurs").toString();
            try {
                reader->Exec("UPDATE tblJoueurs SET Overall = ? WHERE Nom = ?", {99, "A.Alpha"});
                read += QStringLiteral(" | écrite");
            } catch (const DbError& e) {
                read += QStringLiteral(" | ") + e.message().section(QStringLiteral(". "), 0, 0);
            }
            return read;
        } catch (const DbError& e) {
            return e.message();
        }
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    ::chmod(QFile::encodeName(path).constData(), 0644);
    EXPECT_EQ(said.value_or(QStringLiteral("l'enfant a échoué")).toStdString(),
              "A.Alpha B.Beta | Instruction refusée : Le fichier ligue est en lecture seule");
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace

// The other process of the tests above: runs only when started by them.
TEST(LeagueDbHoldOther, TriesTheFile)
{
    const QString task = qEnvironmentVariable(kOtherProcessVariable);
    if (task.isEmpty())
        GTEST_SKIP() << "started by the hold tests as a process of its own";
    const QString how = task.section(QLatin1Char('|'), 0, 0);
    const QString path = task.section(QLatin1Char('|'), 1);
    QString result = QStringLiteral("opened");
    try {
        if (how == QLatin1String("hold")) {
            LeagueFileHold hold(path);
        } else {
            auto db = LeagueDb::Open(path, kHoldKey);
            if (how == QLatin1String("write"))
                db->Exec("UPDATE tblJoueurs SET Overall = ? WHERE Nom = ?", {99, "A.Alpha"});
        }
    } catch (const LeagueFileInUse& e) {
        result = QStringLiteral("held|") + e.message();
    } catch (const DbError& e) {
        result = QStringLiteral("error|") + e.message();
    }
    std::printf("other-process %s\n", result.toUtf8().constData());
    std::fflush(stdout);
}

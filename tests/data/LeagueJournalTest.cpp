#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray leagueJournalTestBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Leaves `path` as a kill in the middle of a commit leaves it: a child process rewrites every
// club's name in one transaction, more than its page cache holds so that pages reach the file,
// and is killed before it commits.
bool leagueJournalTestKillMidCommit(const QString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            auto db = LeagueDb::Open(path, TestLeague::Key);
            db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
            db->Begin();
            db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                     {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
            if (QFile::exists(path + QStringLiteral("-journal")))
                ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Writes fail from here to the end of the scope as they do on a full disk (EFBIG rather than
// ENOSPC: the same failed write).
class LeagueJournalTestDiskFull {
public:
    LeagueJournalTestDiskFull()
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~LeagueJournalTestDiskFull()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_limit {};
    void (*m_signal)(int) = nullptr;
};

// A turn's league file of 30 clubs, opened once by the desk (which records what it is), then
// left by a crash in the middle of a commit.
class LeagueJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        turn = league.path("Sauvegarde/Tour.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        nextTurn = league.path("Tour-suivant.mdb");
        league.SetLeagueInfos({{"TurnID", "T-2"}});
        ASSERT_TRUE(QFile::copy(league.leaguePath(), nextTurn));

        ::Run.DatabasePath = turn;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        LeagueConnection();
        CloseDatabases();
        ASSERT_TRUE(LeaveCrashedCommit(turn, TestLeague::Key));
        TakeSetAsideJournal();
    }
    void TearDown() override { CloseDatabases(); }

    TestLeague league;
    QString turn;
    QString nextTurn;
};

}  // namespace

TEST_F(LeagueJournalTest, AJournalOfTheSameFileIsPlayedBack)
{
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT count(*) FROM tblTeam WHERE Nom LIKE 'xxx%'").toInt(), 0);
    CloseDatabases();
    EXPECT_FALSE(QFile::exists(turn + "-journal"));
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
}

TEST_F(LeagueJournalTest, AJournalLeftBesideTheNextTurnsFileIsSetAsideAndTheNewFileOpensUntouched)
{
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray delivered = leagueJournalTestBytes(turn);
    const QByteArray journal = leagueJournalTestBytes(turn + "-journal");

    EXPECT_EQ(LeagueConnection()->Scalar("SELECT TurnID FROM tblMultiLeagueInfos").toString(), "T-2");
    CloseDatabases();
    EXPECT_EQ(leagueJournalTestBytes(turn), delivered);
    EXPECT_FALSE(QFile::exists(turn + "-journal"));
    const std::optional<QString> aside = TakeSetAsideJournal();
    ASSERT_TRUE(aside);
    EXPECT_TRUE(aside->startsWith(turn + "-journal.ecarte-"));
    EXPECT_EQ(leagueJournalTestBytes(*aside), journal);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
    EXPECT_FALSE(LeagueFileDamaged(*LeagueConnection())) << "read whole, the new file is sound";
    CloseDatabases();

    // The new file is now the one on record: a later crash's journal is its own.
    ASSERT_TRUE(LeaveCrashedCommit(turn, TestLeague::Key));
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
}

TEST_F(LeagueJournalTest, WithNothingOnRecordTheJournalIsPlayedBackAsBefore)
{
    QFile::remove(turn + "-ident");
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_TRUE(QFile::exists(turn + "-journal"));
}

TEST_F(LeagueJournalTest, AJournalKeptWithAZeroedHeaderIsNoCrashAndStaysWhereItIs)
{
    QFile journal(turn + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    journal.write(QByteArray(28, '\0'));
    journal.close();
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
}

// A record torn by a full disk names no file: the crash's journal is the league's own and is
// played back, and the league reads whole again.
TEST_F(LeagueJournalTest, ATornRecordIsNoRecordAndTheKilledCommitIsRolledBack)
{
    // The fixture's crash is played back first; then a desk is killed in the middle of a commit.
    LeagueConnection();
    CloseDatabases();
    const QByteArray record = leagueJournalTestBytes(turn + "-ident");
    ASSERT_EQ(record.count('\n'), 3);
    struct Case {
        const char* name;
        QByteArray record;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("3")},
        {"cut after the salt", record.left(33)},
        {"garbage", QByteArray("\xff\xfepas un relev\xe9\r\n\x01\n\n\n")},
    };
    const QByteArray sound = leagueJournalTestBytes(turn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        league.WriteFile("Sauvegarde/Tour.mdb", sound);
        ASSERT_TRUE(leagueJournalTestKillMidCommit(turn));
        ASSERT_TRUE(QFile::exists(turn + "-journal"));
        league.WriteFile("Sauvegarde/Tour.mdb-ident", c.record);

        auto db = LeagueConnection();
        EXPECT_EQ(TakeSetAsideJournal().value_or(QString()).toStdString(), "");
        EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblTeam WHERE Nom LIKE 'xxx%' OR Prenom LIKE 'yyy%'").toInt(), 0);
        EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString().toStdString(), "ok");
        EXPECT_FALSE(LeagueFileDamaged(*db));
        db.reset();
        CloseDatabases();
        EXPECT_FALSE(QFile::exists(turn + "-journal"));
        EXPECT_EQ(leagueJournalTestBytes(turn + "-ident"), record) << "recorded whole again";
        for (const QString& aside : QDir(league.path("Sauvegarde")).entryList({"Tour.mdb-journal.ecarte-*"}))
            QFile::remove(league.path("Sauvegarde/" + aside));
    }
}

// The record is replaced whole or not at all: on a full disk, the record of the previous turn's
// file is not left to have the new file's own journal set aside, and no empty one is left.
TEST_F(LeagueJournalTest, ARecordTheDiskRefusesLeavesNoneAndTheNextCrashIsPlayedBack)
{
    QFile::remove(turn + "-journal");
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray previous = leagueJournalTestBytes(turn + "-ident");
    ASSERT_FALSE(previous.isEmpty());
    {
        LeagueJournalTestDiskFull full;
        EXPECT_EQ(LeagueConnection()->Scalar("SELECT TurnID FROM tblMultiLeagueInfos").toString(), "T-2");
        CloseDatabases();
    }
    EXPECT_FALSE(QFile::exists(turn + "-ident")) << leagueJournalTestBytes(turn + "-ident").size() << " bytes left";

    ASSERT_TRUE(leagueJournalTestKillMidCommit(turn));
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT count(*) FROM tblTeam WHERE Nom LIKE 'xxx%'").toInt(), 0);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
    CloseDatabases();
    EXPECT_NE(leagueJournalTestBytes(turn + "-ident"), previous);
    EXPECT_EQ(leagueJournalTestBytes(turn + "-ident").count('\n'), 3) << "recorded once the disk has room";
}

// A file opened as it lay after its journal was set aside is read whole: damage in a table the
// quick look does not read (not the schema, not the clubs) is seen, at this opening and the next.
TEST_F(LeagueJournalTest, AfterASetAsideJournalTheWholeFileIsCheckedBeforeItIsTakenAsSound)
{
    {
        auto next = LeagueDb::Open(nextTurn, TestLeague::Key);
        next->Exec("CREATE TABLE tblAutre (Texte TEXT)");
        Transaction tx(*next);
        for (int i = 0; i < 400; ++i)
            next->Exec("INSERT INTO tblAutre (Texte) VALUES (?)", {QString(200, QLatin1Char('a' + i % 26))});
    }
    // The last page, one of the new table's, overwritten.
    QFile damaged(nextTurn);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(damaged.size() - 4096));
    ASSERT_EQ(damaged.write(QByteArray(4096, '\0')), 4096);
    damaged.close();
    {
        auto alone = LeagueDb::Open(nextTurn, TestLeague::Key);
        ASSERT_FALSE(LeagueFileDamaged(*alone)) << "the quick look alone does not see this damage";
    }

    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray delivered = leagueJournalTestBytes(turn);
    auto db = LeagueConnection();
    ASSERT_TRUE(TakeSetAsideJournal());
    EXPECT_TRUE(LeagueFileDamaged(*db));
    db.reset();
    CloseDatabases();
    EXPECT_TRUE(LeagueFileDamaged(*LeagueConnection())) << "still checked whole at the next opening";
    CloseDatabases();
    EXPECT_EQ(leagueJournalTestBytes(turn), delivered);
}

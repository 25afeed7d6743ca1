#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

QByteArray leagueJournalTestBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

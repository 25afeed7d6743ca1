/*
 * Runs the league query functions against a small league that the fixture builds afresh for each
 * test. OpenLeagueQuery and its numbered variants put their result in separate recordsets of the
 * global Run, which the tests then read. The main slot reports a failed query through an empty
 * recordset and LastQueryError, while variants 2 and 3 throw DbError. A slot holds whatever was
 * opened in it last, so the order of calls within a test matters.
 */
#include "TestLeague.h"

#include "data/LeagueQuery.h"
#include "data/LeagueSchema.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

namespace {

class LeagueQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.AddSkater("A.Alpha", "Montreal", "C", {{"Overall", 70}});
        league.AddSkater("B.Beta", "Montreal", "D", {{"Overall", 60}});
        // Sorted by Nom the skaters come as A.Alpha, B.Beta, C.Gamma, so one MoveNext from the
        // start lands on B.Beta.
        league.AddSkater("C.Gamma", "Boston", "RW", {{"Overall", 80}});
        league.SetSettings({{"TempRound", 12}, {"CurrentYear", 2012}});
    }
    TestLeague league;
};

TEST_F(LeagueQueryTest, BareTableNameSelectsEveryRow)
{
    OpenLeagueQuery("tblSettings");
    ASSERT_EQ(::Run.MainRecordset.RecordCount(), 1);
    EXPECT_EQ(::Run.MainRecordset["TempRound"].toInt(), 12);
    OpenLeagueQuery2("tblTeam");
    EXPECT_EQ(::Run.SecondRecordset.RecordCount(), 30);
}

TEST_F(LeagueQueryTest, TextComparesWithoutCaseAndClubsSortAsTheLeagueDoes)
{
    // Both values differ from the stored text only in case, and they fill the placeholders from
    // left to right.
    OpenLeagueQuery("SELECT * FROM tblJoueurs WHERE Equipe = ? AND Nom = ?", {"MONTREAL", "a.alpha"});
    ASSERT_EQ(::Run.MainRecordset.RecordCount(), 1);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "A.Alpha");

    OpenLeagueQuery("SELECT * FROM tblTeam ORDER BY Equipe");
    QStringList order;
    for (int i = 0; i < ::Run.MainRecordset.RecordCount(); ++i) {
        order << ::Run.MainRecordset["Equipe"].toString();
        ::Run.MainRecordset.MoveNext();
    }
    EXPECT_EQ(order, TeamKeys());
    EXPECT_LT(order.indexOf("NY Igloos"), order.indexOf("NY Rockies"));
    EXPECT_GT(order.indexOf("St.Louis"), order.indexOf("San Jose"));
}

TEST_F(LeagueQueryTest, FailedMainQueryLeavesTheSlotEmptyAndKeepsTheError)
{
    OpenLeagueQuery("SELECT * FROM tblJoueurs ORDER BY Nom");
    ASSERT_EQ(::Run.MainRecordset.RecordCount(), 3);

    OpenLeagueQuery("SELECT * FROM tblJoueurs WHERE ChampInexistant = 1");
    // The three rows of the query before must be gone, so that a caller who ignores the error
    // cannot go on reading them.
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 0);
    EXPECT_FALSE(::Run.MainRecordset.HasCurrent());
    EXPECT_FALSE(::Run.LastQueryError.isEmpty());
    EXPECT_THROW(::Run.MainRecordset["Nom"], DbError);
    EXPECT_THROW(::Run.MainRecordset.Edit(), DbError) << "nothing left to write on by mistake";

    EXPECT_THROW(OpenLeagueQuery2("SELECT * FROM tblJoueurs WHERE ChampInexistant = 1"), DbError);
    EXPECT_THROW(OpenLeagueQuery3("SELECT * FROM tblInexistante"), DbError);
}

TEST_F(LeagueQueryTest, SlotsAreIndependentAndChangesShowEverywhere)
{
    OpenLeagueQuery2("SELECT * FROM tblJoueurs ORDER BY Nom");
    Recordset& walk = ::Run.SecondRecordset;
    ASSERT_EQ(walk.RecordCount(), 3);
    walk.MoveNext();
    // Taken before the main slot is used again, to show that the value does not change with later
    // queries.
    const Value copied = walk["Nom"];

    // Change each row's details on the main slot while the second slot is walked.
    OpenLeagueQuery("SELECT * FROM tblJoueurs WHERE Nom = ?", {walk["Nom"]});
    ::Run.MainRecordset.Edit();
    ::Run.MainRecordset.Set("Overall", 99);
    ::Run.MainRecordset.Update();
    OpenLeagueQuery("tblTeam");

    EXPECT_EQ(walk["Nom"].toString(), "B.Beta") << "the second slot kept its current row";
    EXPECT_EQ(copied.toString(), "B.Beta");
    OpenLeagueQuery3("SELECT Overall FROM tblJoueurs WHERE Nom = 'B.Beta'");
    EXPECT_EQ(::Run.ThirdRecordset["Overall"].toInt(), 99) << "another slot sees the update";

    Recordset& all = ::Run.SecondRecordset;
    // This is the recordset that walk refers to, so walk moves as well.
    all.MoveFirst();
    all.AddNew();
    all.Set("Nom", "D.Delta");
    all.Update();
    OpenLeagueQuery4("SELECT * FROM tblJoueurs WHERE Nom = 'D.Delta'");
    ASSERT_EQ(::Run.FourthRecordset.RecordCount(), 1);
    EXPECT_EQ(::Run.FourthRecordset["Overall"].toInt(), 0) << "new rows take the table's defaults";
    EXPECT_EQ(::Run.FourthRecordset["Equipe"].toString(), "");
}

TEST_F(LeagueQueryTest, MissingLeagueFileFailsTheQueryNotTheProgram)
{
    // Closed before the path changes, so that the next query has to open the new path.
    CloseDatabases();
    ::Run.DatabasePath = league.path("Sauvegarde/Absente.mdb");
    OpenLeagueQuery("tblSettings");
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 0);
    EXPECT_TRUE(::Run.LastQueryError.contains("introuvable"));
    // The error text may be shown or logged, so the key must not appear in it.
    EXPECT_FALSE(::Run.LastQueryError.contains(TestLeague::Key));
}

TEST_F(LeagueQueryTest, LeagueWithoutItsIdentityTableIsDetectedByItsFirstRead)
{
    league.db().Exec("DROP TABLE tblMultiLeagueInfos");
    OpenLeagueQuery("tblMultiLeagueInfos");
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 0);
    // Opening the table only records an error; reading a field is the step that throws.
    EXPECT_THROW(::Run.MainRecordset["NomLigue"], DbError);
}

}  // namespace

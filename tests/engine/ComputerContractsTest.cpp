/*
 * Runs the computer clubs' contract passes one at a time: extensions, prospects, free agents and
 * the trimming of rosters. Each test adds the players it needs, scripts the draws where the pass
 * takes some, and reads the players and headlines back. The values sit on both sides of a limit,
 * so that a limit moved by one shows. Boston is the user's club, and its players serve to show
 * that the prospect and trimming passes leave them alone.
 */
#include "EngineTestDraws.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "engine/ComputerContracts.h"

#include <gtest/gtest.h>

namespace {


class ComputerContractsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        league.AddTeam("Boston");
        league.AddTeam("Calgary");
        league.AddTeam("Dallas");
        league.SetSettings({{"MaxPlafond", 50000000.0}, {"MinPlafond", 30000000.0}});
    }
    TestLeague league;
};

TEST_F(ComputerContractsTest, ExtensionRollsKindsAndLengths)
{
    league.AddSkater("A.Age32", "Calgary", "C", {{"AnneeCont", 1}, {"Experience", 10}, {"Age", 32}, {"Overall", 70}});
    {
        // 36 is the first roll that extends nobody; 35, used below, goes on to draw a club and a
        // kind of contract.
        ScriptedRandom random{RollOf(36)};
        ExtendCpuContract();
        EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'A.Age32'").toInt(), 1);
    }
    struct Case { int age; int years; } cases[] = {{32, 4}, {33, 3}, {36, 2}};
    for (const auto& c : cases) {
        // An extension changes the contract, so each case puts it back to 1 season. Emotion goes
        // back to 0 so that the 1 expected below can come from this case alone.
        league.Update("tblJoueurs", {{"Age", c.age}, {"AnneeCont", 1}, {"Emotion", 0}}, "Nom = 'A.Age32'");
        // Roll 35 goes on; the first club (Calgary); kind roll 86: unrestricted, the player is over 30.
        ScriptedRandom random{RollOf(35), 0.0f, RollOf(86)};
        ExtendCpuContract();
        EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'A.Age32'").toInt(), c.years) << c.age;
        EXPECT_EQ(league.Get("tblJoueurs", "Emotion", "Nom = 'A.Age32'").toInt(), 1);
    }
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "A.Age32 s'entend avec Calgary à long terme !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 15);

    // Roll 85 is arbitration, open to any player of more than 3 seasons.
    league.db().Exec("DELETE FROM tblHeadlinesAction");
    // At 25 the player is too young for the unrestricted kind, but his 10 seasons of experience
    // open arbitration to him.
    league.Update("tblJoueurs", {{"AnneeCont", 1}, {"Age", 25}}, "Nom = 'A.Age32'");
    ScriptedRandom random{RollOf(35), 0.0f, RollOf(85)};
    ExtendCpuContract();
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "A.Age32 n'ira pas en arbitrage !");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "1").toInt(), 10);
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "1").toString().endsWith(
        " $ par année pendant 4 ans. On voit que Calgary ont pris une décision pour le futur de l'équipe."));
}

// B.Ronde2 and C.Ronde2 have the same values, so only the two rolls can part them: 31 signs one
// and 30 sends the other to FA. A.Fort signs on his overall of 60, and D.Trois merely goes from 3
// seasons to 2.
TEST_F(ComputerContractsTest, ProspectsSignAreReleasedOrLoseASeason)
{
    league.AddSkater("A.Fort", "Prospect Calgary", "C", {{"Overall", 60}, {"ProspectTime", 3}});
    league.AddSkater("B.Ronde2", "Prospect Calgary", "C", {{"Overall", 40}, {"ProspectTime", 1}, {"RondeRep", 2}});
    league.AddSkater("C.Ronde2", "Prospect Calgary", "C", {{"Overall", 40}, {"ProspectTime", 1}, {"RondeRep", 2}});
    league.AddSkater("D.Trois", "Prospect Calgary", "C", {{"Overall", 40}, {"ProspectTime", 3}});
    league.AddSkater("E.User", "Prospect Boston", "C", {{"Overall", 70}, {"ProspectTime", 3}});
    ScriptedRandom random{RollOf(31), RollOf(30)};
    DecideCpuProspects();
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'A.Fort'").toString(), "Calgary");
    EXPECT_EQ(league.Get("tblJoueurs", "Salaire", "Nom = 'A.Fort'").toInt(), 600000);
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'A.Fort'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'B.Ronde2'").toString(), "Calgary");
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'C.Ronde2'").toString(), "FA");
    EXPECT_EQ(league.Get("tblJoueurs", "ProspectTime", "Nom = 'D.Trois'").toInt(), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'E.User'").toString(), "Prospect Boston");
}

// RAISE(ABORT) by itself undoes no more than the statement that failed. If A.Trois has already
// lost his season by then, the count stays at 2 only because the whole pass is rolled back.
TEST_F(ComputerContractsTest, AProspectPassThatFailsHalfwayLeavesEveryRightAsItWas)
{
    league.AddSkater("A.Trois", "Prospect Calgary", "C", {{"Overall", 40}, {"ProspectTime", 3}});
    league.AddSkater("B.Trois", "Prospect Dallas", "C", {{"Overall", 40}, {"ProspectTime", 3}});
    league.db().Exec("CREATE TRIGGER prospectsFail BEFORE UPDATE ON tblJoueurs WHEN OLD.Equipe = 'Prospect Dallas' "
                     "BEGIN SELECT RAISE(ABORT, 'panne'); END");
    EXPECT_THROW(DecideCpuProspects(), DbError);
    EXPECT_EQ(league.Count("tblJoueurs", "ProspectTime = 3"), 2);
}

// The overall must be above 55, so F.Juste at exactly 55 stays free. The others go from 61 to 65
// and each signs on one draw of 0, which is Calgary. All five are entered in tblFASignings but
// only three make a headline, whose priority falls with the player's rank: 15 for F.Libre5 and 11
// for F.Libre3, the third best.
TEST_F(ComputerContractsTest, FreeAgentsAboveFiftyFiveSignTheBestFirst)
{
    for (int k = 1; k <= 5; ++k)
        league.AddSkater(QStringLiteral("F.Libre%1").arg(k), "FA", "C", {{"Overall", 60 + k}, {"Age", 28}, {"Experience", 5}});
    league.AddSkater("F.Juste", "FA", "C", {{"Overall", 55}});
    ScriptedRandom random{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    SignFreeAgentsCpu();
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Calgary'"), 5);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'F.Juste'").toString(), "FA");
    EXPECT_EQ(league.Count("tblFASignings"), 5);
    EXPECT_EQ(league.Count("tblHeadlinesAction"), 3);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "Priority = 15").toString(), "F.Libre5 signe avec Calgary.");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "Priority = 11").toString(), "F.Libre3 s'alignera avec Calgary.");
}

// OverallTrade falls from 89 for C1 to 81 for C9, so C8 and C9 are the two beyond the seven kept.
// Both are undrafted, but C9 has 5 career points and so goes to FA instead of being deleted. His
// line was 9, which makes the 0 read below a value written by the release. G7, the weakest of
// seven goalies, is released too.
TEST_F(ComputerContractsTest, TrimKeepsTheBestAndDeletesUndraftedPointlessFreeAgents)
{
    for (int k = 1; k <= 9; ++k)
        league.AddSkater(QStringLiteral("C%1").arg(k), "Calgary", "C",
                         {{"OverallTrade", 90 - k}, {"LineNormal", k}, {"CarPoints", k == 8 ? 0 : 5}, {"RondeRep", 0}});
    for (int k = 1; k <= 7; ++k)
        league.AddGoalie(QStringLiteral("G%1").arg(k), "Calgary", {{"OverallTrade", 90 - k}, {"CarV", 3}, {"BenchPos", k}});
    for (int k = 1; k <= 9; ++k)
        league.AddSkater(QStringLiteral("U%1").arg(k), "Boston", "C");
    TrimCpuRosters();
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Calgary'"), 7);
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = 'C8'"), 0);  // released, undrafted, no point: deleted
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'C9'").toString(), "FA");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'C9'").toInt(), 0);
    EXPECT_EQ(league.Get("tblGardiens", "Equipe", "Nom = 'G7'").toString(), "FA");
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston'"), 9);
}

}  // namespace

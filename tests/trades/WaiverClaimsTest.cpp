/*
 * Checks how a computer-run club claims a player from waivers. SignCPUBallotz first compares a
 * roll with the player's threshold, then draws a club among those under a points bound, and on
 * success moves the player, repairs the depth of the club he leaves and writes a headline.
 */
#include "TradesFixture.h"

#include "ScriptedRandom.h"
#include "upkeep/WaiverDecision.h"
#include "trades/WaiverClaims.h"

#include <gtest/gtest.h>

namespace {


TEST(WaiverClaimTable, CellsOfTheSharedThreshold)
{
    EXPECT_EQ(ClaimThreshold(5000000, 76, 40), 0);
    EXPECT_EQ(ClaimThreshold(4500000, 50, 60), 100);
    // These are W.Def's numbers in the tests below, so his roll has to beat 10.
    EXPECT_EQ(ClaimThreshold(1500000, 60, 50), 10);
    EXPECT_EQ(ClaimThreshold(2000000, 66, 30), 0);
}

class WaiverClaims : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeam("Calgary");
        league.Update("tblTeam", {{"Points", 40}}, "Equipe = 'Calgary'");
        league.AddSkater("W.Def", "Dallas", "D", {{"Ballot", true}, {"Salaire", 1500000.0}, {"OverallTrade", 60},
                                                  {"Overall", 50}, {"LineNormal", 7}, {"LineSH", 2}});
        // When W.Def leaves, his place should go to the next defenceman. F.Avant comes first at 23
        // but is a centre, so F.Def is taken and F.Apres closes the gap behind him.
        league.AddSkater("F.Avant", "Dallas", "C", {{"LineNormal", 23}});
        league.AddSkater("F.Def", "Dallas", "D", {{"LineNormal", 24}});
        league.AddSkater("F.Apres", "Dallas", "D", {{"LineNormal", 25}});
        league.AddSkater("M.Haut", "Montreal", "C", {{"LineNormal", 20}});
        league.AddSkater("C.Haut", "Calgary", "C", {{"LineNormal", 12}});
    }
    TradeLeague league;
};

TEST_F(WaiverClaims, RollAtTheThresholdFailsAndAboveClaimsWithTheDepthRepaired)
{
    {
        ScriptedRandom random{RollOf(10)};
        // A roll equal to the threshold is not enough; 10 fails here and 11 succeeds below.
        EXPECT_FALSE(SignCPUBallotz("W.Def", WaiverClaimPointsBound()));
    }
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'W.Def'").toString(), QStringLiteral("Dallas"));
    league.Insert("tblHeadlinesAction", {{"Headline", "None"}, {"Page", 0}});

    // Candidates Montreal and Calgary (never Boston, the user's, nor Dallas): k = Round(2 × 0.9 − 1) = 1.
    ScriptedRandom random{RollOf(11), 0.9f};
    EXPECT_TRUE(SignCPUBallotz("W.Def", WaiverClaimPointsBound()));
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'W.Def'").toString(), QStringLiteral("Calgary"));
    // He goes behind Calgary's last man, 12 + 1 = 13; at Montreal it would follow 20.
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'W.Def'").toInt(), 13);
    EXPECT_FALSE(league.Get("tblJoueurs", "Ballot", "Nom = 'W.Def'").toBool());
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'F.Def'").toInt(), 7);
    EXPECT_EQ(league.Get("tblJoueurs", "LineSH", "Nom = 'F.Def'").toInt(), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'F.Avant'").toInt(), 23);
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'F.Apres'").toInt(), 24);
    // The free row is reused.
    ASSERT_EQ(league.Count("tblHeadlinesAction"), 1);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "").toString(),
              QStringLiteral("W.Def réclamé au ballottage par Calgary."));
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Page", "").toInt(), 5);
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Priority", "").toInt(), 7);
}

TEST_F(WaiverClaims, NoClubUnderThePointsBoundMeansNoClaim)
{
    // The roll of 11 beats the threshold, so the refusal comes from the bound of 0, which leaves
    // no club to draw.
    ScriptedRandom random{RollOf(11)};
    EXPECT_FALSE(SignCPUBallotz("W.Def", 0));
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'W.Def'").toString(), QStringLiteral("Dallas"));
}

}  // namespace

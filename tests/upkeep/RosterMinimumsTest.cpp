/*
 * Checks how clubs short of healthy players are brought up to strength, and how a free agent is
 * signed. A position below its minimum is filled to one above it, while a position at the minimum
 * is left alone. Computer clubs draw first on their own prospects, fastest first, and then on
 * generated players; the user's club gets generated players only. The fixture keeps Calgary
 * exactly at its minimums and Boston, the user's club, empty, so each test makes its shortage by
 * deleting rows and then counts again.
 */
#include "EngineTestDraws.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "upkeep/RosterMinimums.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class RosterMinimumsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = "Boston";
        league.AddTeam("Boston");
        league.AddTeam("Calgary");
        league.SetSettings({{"MaxPlafond", 50000000.0}, {"MinPlafond", 30000000.0}});
        Transaction tx(league.db());
        // Filling an empty club takes 35 generated players (7 + 7 + 7 + 9 + 5), each needing a
        // name nobody has, so the surnames must not run short.
        for (int i = 0; i < 60; ++i)
            league.Insert("tblChoixNomOri", {{"Nom", QStringLiteral("Gen%1").arg(i)}, {"Europeen", false}});
        // Calgary is full everywhere but where a test thins it out.
        for (const char* pos : {"C", "LW", "RW"})
            for (int k = 1; k <= 6; ++k)
                league.AddSkater(QStringLiteral("%1%2").arg(pos).arg(k), "Calgary", pos);
        for (int k = 1; k <= 8; ++k)
            league.AddSkater(QStringLiteral("D%1").arg(k), "Calgary", "D");
        for (int k = 1; k <= 4; ++k)
            league.AddGoalie(QStringLiteral("G%1").arg(k), "Calgary");
    }
    int Healthy(const QString& club, const QString& pos)
    {
        // Goalies have a table of their own, so their position is not compared. A null injury
        // fails "Injury = 0", and that player is not counted as healthy.
        return pos == "G" ? league.Count("tblGardiens", "Equipe = ? AND Injury = 0", {club})
                          : league.Count("tblJoueurs", "Equipe = ? AND Position = ? AND Injury = 0", {club, pos});
    }
    TestLeague league;
};

TEST_F(RosterMinimumsTest, AShortPositionEndsOneAboveItsMinimum)
{
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom = 'C6'");
    league.db().Exec("DELETE FROM tblGardiens");
    league.AddSkater("L.Blesse", "Calgary", "LW", {{"Injury", true}});
    FillCpuRosterMinimums();
    EXPECT_EQ(Healthy("Calgary", "C"), 7);   // 5 and no prospect: 2 generated
    EXPECT_EQ(Healthy("Calgary", "G"), 5);   // none: 5 generated
    EXPECT_EQ(Healthy("Calgary", "LW"), 6);  // exactly 6: left alone
    EXPECT_EQ(Healthy("Calgary", "D"), 8);
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston'"), 0);  // the user's club is not touched
}

// A club and positions written in other cases, and injuries stored as a real, a null or a text:
// each position is counted as `Equipe = ? AND Position = ? AND Injury = 0` counts it.
TEST_F(RosterMinimumsTest, CountsAreThoseOfTheLeaguesQueryThroughCaseAndStorage)
{
    // Centres drop to 4 and come back to 6 with the two added below, so nothing is generated. Left
    // wings drop to 5, and the null injury does not bring them back to 6.
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom IN ('C5', 'C6', 'LW6')");
    league.db().Exec("DELETE FROM tblGardiens WHERE Nom = 'G4'");
    league.db().Exec("UPDATE tblJoueurs SET Position = 'd' WHERE Nom = 'D8'");
    league.AddSkater("X.Minuscule", "calgary", "c");
    league.AddSkater("X.Reel", "CALGARY", "C");
    league.db().Exec("UPDATE tblJoueurs SET Injury = 0.0 WHERE Nom = 'X.Reel'");
    league.AddSkater("X.Nul", "Calgary", "LW");
    league.db().Exec("UPDATE tblJoueurs SET Injury = NULL WHERE Nom = 'X.Nul'");
    league.AddSkater("X.Texte", "Calgary", "RW");
    league.db().Exec("UPDATE tblJoueurs SET Injury = 'non' WHERE Nom = 'X.Texte'");
    league.AddGoalie("X.Gardien", "calGARY");
    std::map<QString, int> expected;
    for (const char* pos : {"C", "LW", "RW", "D", "G"}) {
        // The expected count is taken from the query before the fill changes the rows. Left wing:
        // 5 is below 6, so 6 + 1 = 7; centre: 6 meets the minimum and stays 6.
        const int before = Healthy("Calgary", pos);
        expected[pos] = before >= RosterMinimum(pos) ? before : RosterMinimum(pos) + 1;
    }
    FillCpuRosterMinimums();
    for (const auto& [pos, count] : expected)
        EXPECT_EQ(Healthy("Calgary", pos), count) << pos.toStdString();
    EXPECT_EQ(expected["LW"], 7);  // the null injury counts no healthy player
    EXPECT_EQ(expected["C"], 6);   // the other cases and the real 0 count
}

TEST_F(RosterMinimumsTest, ProspectsArePromotedFastestFirst)
{
    // Four centres are left, so 7 - 4 = 3 additions are due, and the three prospects cover them
    // exactly.
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom IN ('C5', 'C6')");
    league.AddSkater("P.Lent", "Prospect Calgary", "C", {{"Vitesse", 5}, {"Age", 19}, {"Experience", 0}});
    league.AddSkater("P.Rapide", "Prospect Calgary", "C", {{"Vitesse", 15}, {"Age", 27}, {"Experience", 4}, {"Injury", true}});
    league.AddSkater("P.Moyen", "Prospect Calgary", "C", {{"Vitesse", 10}, {"Age", 19}, {"Experience", 1}});
    ::Run.TargetTeam = "Calgary";
    FillCpuRosterMinimums();
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Calgary' AND Nom LIKE 'P.%'"), 3);
    // Generated players are 18 and these prospects are 19 or 27, so age tells the two apart.
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Calgary' AND Age = 18"), 0);  // nothing generated
    EXPECT_EQ(Healthy("Calgary", "C"), 6);  // the injured prospect counts as an addition
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'P.Rapide'").toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'P.Moyen'").toInt(), 2);
    EXPECT_EQ(league.Get("tblJoueurs", "ProspectTime", "Nom = 'P.Lent'").toInt(), 0);
}

TEST_F(RosterMinimumsTest, TwoAdditionsTakeTheTwoFastestProspects)
{
    // Five centres are left, so 7 - 5 = 2 additions are due. The slowest prospect is inserted
    // first, so taking them in table order would pick the wrong two.
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom = 'C6'");
    league.AddSkater("P.Lent", "Prospect Calgary", "C", {{"Vitesse", 5}});
    league.AddSkater("P.Rapide", "Prospect Calgary", "C", {{"Vitesse", 15}});
    league.AddSkater("P.Moyen", "Prospect Calgary", "C", {{"Vitesse", 10}});
    FillCpuRosterMinimums();
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'P.Rapide'").toString(), "Calgary");
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'P.Moyen'").toString(), "Calgary");
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'P.Lent'").toString(), "Prospect Calgary");
}

TEST_F(RosterMinimumsTest, TheUsersGapsAreFilledWithGeneratedPlayersOnly)
{
    // Boston has no defenceman at all, yet its own prospect must stay where he is: the 9 counted
    // below are all generated.
    league.AddSkater("P.Boston", "Prospect Boston", "D");
    FillUserRosterGaps();
    EXPECT_EQ(Healthy("Boston", "C"), 7);
    EXPECT_EQ(Healthy("Boston", "D"), 9);
    EXPECT_EQ(Healthy("Boston", "G"), 5);
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'P.Boston'").toString(), "Prospect Boston");
    // The fixture does not set the target club, which an earlier test may have left at Calgary;
    // the fill itself has to point it at the user's club.
    EXPECT_EQ(::Run.TargetTeam, "Boston");
}

TEST_F(RosterMinimumsTest, SigningAFreeAgentAndItsHeadline)
{
    league.AddSkater("F.Libre", "FA", "C", {{"Vitesse", 12}, {"Age", 28}, {"Experience", 6}, {"CarButs", 100}, {"CarPasses", 150}, {"CarMatch", 400}});
    // D8 now holds the deepest place on the club, 20, so the signed player must get 21.
    league.Update("tblJoueurs", {{"LineNormal", 20}}, "Nom = 'D8'");
    ::Run.TargetTeam = "Calgary";
    {
        // The roll picks the wording: 33 gives the headline with the yearly salary and the
        // player's name, 67 further down gives the one that names only the club.
        ScriptedRandom random{RollOf(33)};
        SignBestFreeAgent("C");
    }
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", "Nom = 'F.Libre'").toString(), "Calgary");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", "Nom = 'F.Libre'").toInt(), 21);
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", "Nom = 'F.Libre'").toInt(), 3);
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Headline", "1").toString().endsWith(" par année pour F.Libre."));
    EXPECT_TRUE(league.Get("tblHeadlinesAction", "Article", "1").toString().endsWith(
        ". En carrière, il a réussi 100 buts et ajouté 150 assistances en 400 parties. Espérons que cet ajout aidera Calgary."));

    league.AddSkater("F.Autre", "FA", "C", {{"Age", 30}, {"Experience", 6}});
    // The first headline is cleared so that the condition "1", which matches any row, can only
    // read the new one. F.Libre has left "FA", so F.Autre is the one free agent to sign.
    league.db().Exec("DELETE FROM tblHeadlinesAction");
    ScriptedRandom random{RollOf(67)};
    SignBestFreeAgent("C");
    EXPECT_EQ(league.Get("tblHeadlinesAction", "Headline", "1").toString(), "Calgary signe un agent libre...");
}

}  // namespace

/*
 * Feeds the player generator fixed random draws and reads back the row it writes, so each expected
 * value follows from the script. The draws are used in order: initial, surname, height, weight,
 * nationality; a name already taken costs a fresh initial and surname first. A draw added or moved
 * in the generator therefore shifts the meaning of the values after it here. The fixture makes
 * Boston the target club, while the last two tests work without it.
 */
#include "EngineTestDraws.h"
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "upkeep/PlayerGenerator.h"

#include <gtest/gtest.h>

namespace {

// The draw that gives percentage roll r.

class PlayerGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeam("Boston");
        // The order of the rows matters: a surname draw of 0.0 takes Tremblay and 1.0 takes Jagr.
        // The Europeen flag decides which nationalities the last draw can give.
        league.Insert("tblChoixNomOri", {{"Nom", "Tremblay"}, {"Europeen", false}});
        league.Insert("tblChoixNomOri", {{"Nom", "Jagr"}, {"Europeen", true}});
        ::Run.TargetTeam = "Boston";
    }
    TestLeague league;
};

TEST_F(PlayerGeneratorTest, SkaterRowWithItsRatingsDepthAndFixedFields)
{
    // Only the healthy Boston skater counts for depth: 27 + 1 gives the new player 28. Counting
    // the injured one would give 31, and Calgary's would give 41.
    league.AddSkater("X.Haut", "Boston", "C", {{"LineNormal", 27}});
    league.AddSkater("X.Blesse", "Boston", "C", {{"LineNormal", 30}, {"Injury", true}});
    league.AddSkater("X.Ailleurs", "Calgary", "C", {{"LineNormal", 40}});
    // Initial "B", first surname, height roll 30 (6' 1"), weight roll 20 (185 lbs), nationality roll 69.
    ScriptedRandom random{1.0f / 26.0f, 0.0f, RollOf(30), RollOf(20), RollOf(69)};
    GeneratePlayer("LW");
    const QString where = "Nom = 'B.Tremblay'";
    ASSERT_EQ(league.Count("tblJoueurs", where), 1);
    EXPECT_EQ(league.Get("tblJoueurs", "Position", where).toString(), "LW");
    EXPECT_EQ(league.Get("tblJoueurs", "Equipe", where).toString(), "Boston");
    EXPECT_EQ(league.Get("tblJoueurs", "LineNormal", where).toInt(), 28);
    EXPECT_EQ(league.Get("tblJoueurs", "Overall", where).toInt(), 30);
    EXPECT_EQ(league.Get("tblJoueurs", "OverallTrade", where).toInt(), 44);
    EXPECT_EQ(league.Get("tblJoueurs", "Grandeur", where).toString(), "6' 1\"");
    EXPECT_EQ(league.Get("tblJoueurs", "Poids", where).toString(), "185 lbs");
    EXPECT_EQ(league.Get("tblJoueurs", "Nationalite", where).toString(), "Canada");
    EXPECT_EQ(league.Get("tblJoueurs", "Age", where).toInt(), 18);
    EXPECT_EQ(league.Get("tblJoueurs", "Salaire", where).toInt(), 525000);
    EXPECT_EQ(league.Get("tblJoueurs", "AnneeCont", where).toInt(), 3);
    EXPECT_EQ(league.Get("tblJoueurs", "EquipeRep", where).toString(), "NA");
    EXPECT_EQ(league.Get("tblJoueurs", "QualiteVie", where).toInt(), 6);
    EXPECT_EQ(league.Get("tblJoueurs", "Revers", where).toInt(), 6);
    EXPECT_EQ(league.Get("tblJoueurs", "InjuryType", where).toString(), "NA");
    EXPECT_EQ(league.Get("tblJoueurs", "ProspectTime", where).toInt(), 3);
}

TEST_F(PlayerGeneratorTest, GoalieRowAndDepthCases)
{
    {
        // No healthy goalie: BenchPos 0. Initial one past "Z" gives "A".
        ScriptedRandom random{0.999f, 1.0f, RollOf(1), RollOf(100), 0.0f};
        GeneratePlayer("G");
    }
    const QString where = "Nom = 'A.Jagr'";
    ASSERT_EQ(league.Count("tblGardiens", where), 1);
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", where).toInt(), 0);
    EXPECT_EQ(league.Get("tblGardiens", "Overall", where).toInt(), 31);
    EXPECT_EQ(league.Get("tblGardiens", "OverallTrade", where).toInt(), 35);
    EXPECT_EQ(league.Get("tblGardiens", "Position", where).toString(), "G");
    EXPECT_EQ(league.Get("tblGardiens", "Grandeur", where).toString(), "6' 9\"");
    EXPECT_EQ(league.Get("tblGardiens", "Poids", where).toString(), "255 lbs");
    EXPECT_EQ(league.Get("tblGardiens", "Nationalite", where).toString(), "Austria");
    EXPECT_EQ(league.Get("tblGardiens", "InjuryType", where).toString(), "NA");
    EXPECT_EQ(league.Get("tblGardiens", "ProspectTime", where).toInt(), 3);

    // The first goalie moves to place 2, behind Z.Un at 1, so the next one generated must land at
    // 3.
    league.Update("tblGardiens", {{"BenchPos", 2}}, where);
    league.AddGoalie("Z.Un", "Boston", {{"BenchPos", 1}});
    ScriptedRandom random{2.0f / 26.0f, 0.0f, 0.5f, 0.5f, 0.5f};
    GeneratePlayer("G");
    EXPECT_EQ(league.Get("tblGardiens", "BenchPos", "Nom = 'C.Tremblay'").toInt(), 3);
}

TEST_F(PlayerGeneratorTest, AProspectsNameIsRedrawnWholeAndAFullNameSpaceRaises)
{
    // A prospect's name counts as taken too. D.Tremblay is refused, and draws three and four then
    // give E and Jagr; a redraw of the initial alone would end in E.Tremblay.
    league.Insert("tblProspects", {{"Nom", "D.Tremblay"}});
    ScriptedRandom random{3.0f / 26.0f, 0.0f, 4.0f / 26.0f, 1.0f, 0.5f, 0.5f, RollOf(99)};
    GeneratePlayer("D");
    EXPECT_EQ(league.Count("tblJoueurs", "Nom = 'E.Jagr'"), 1);
    EXPECT_NE(league.Get("tblJoueurs", "Nationalite", "Nom = 'E.Jagr'").toString(), "Canada");

    // Every initial taken with the one surname left: an error, not an endless draw.
    league.Update("tblChoixNomOri", {{"Nom", "Plein"}}, "1");
    league.db().Exec("DELETE FROM tblChoixNomOri WHERE rowid > 1");
    for (char c = 'A'; c <= 'Z'; ++c)
        league.AddSkater(QString(QChar(c)) + ".Plein", "Calgary", "C");
    // The first player used up all seven scripted draws, so the script is taken out before a call
    // whose number of draws is not fixed.
    SetRandomSource(nullptr);
    EXPECT_THROW(GeneratePlayer("C"), DbError);
    // The one Boston skater is still E.Jagr: the call that threw left no row behind.
    EXPECT_EQ(league.Count("tblJoueurs", "Equipe = 'Boston'"), 1);
}

TEST(PlayerGeneratorDraws, TableEnds)
{
    EXPECT_EQ(NameInitial(0.0f), QChar('A'));
    // 0.999 * 26 is about 25.97, nearer to 26 than to 25; that is one past Z and comes round to A.
    EXPECT_EQ(NameInitial(0.999f), QChar('A'));
    EXPECT_EQ(NameInitial(25.0f / 26.0f), QChar('Z'));
    // Heights fall and weights rise with the roll. The pairs 49/50 and 84/85 sit on either side of
    // a height step; at 84/85 the weight stays at 215 lbs.
    struct Case { int r; const char* height; const char* weight; } cases[] = {
        {1, "6' 9\"", "155 lbs"}, {49, "6' 1\"", "200 lbs"}, {50, "6' 0\"", "205 lbs"},
        {84, "5' 11\"", "215 lbs"}, {85, "5' 10\"", "215 lbs"}, {100, "5' 10\"", "255 lbs"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HeightForRoll(c.r), QString::fromUtf8(c.height)) << c.r;
        EXPECT_EQ(WeightForRoll(c.r), QString::fromUtf8(c.weight)) << c.r;
    }
    EXPECT_EQ(EuropeanNationalityForRoll(1), "Austria");
    EXPECT_EQ(EuropeanNationalityForRoll(99), "Sweden");
    EXPECT_EQ(EuropeanNationalityForRoll(115), "Ukraine");
}

TEST(PlayerGeneratorDraws, QualityOfLifeStaysBetween11And20)
{
    TestLeague league;
    // One skater and one goalie take one draw each, skaters first: 0.0 gives the skater the low
    // end, 11, and 0.9999 gives the goalie the high end, 20.
    league.AddSkater("A.Un", "Boston", "C");
    league.AddGoalie("B.Deux", "Boston");
    ScriptedRandom random{0.0f, 0.9999f};
    DrawQualityOfLife();
    EXPECT_EQ(league.Get("tblJoueurs", "QualiteVie", "1").toInt(), 11);
    EXPECT_EQ(league.Get("tblGardiens", "QualVie", "1").toInt(), 20);
}

}  // namespace

/*
 * Checks the trade value of skaters and goalies, kept in OverallTrade. Through ApplyAlgo, the rows
 * of tblResponsabilites select a fixed formula on Overall and Potentiel or the weights of the
 * player's club, and a loss in the last contract year depends on the week in Run.CurrentRound. The
 * Compute functions redo a whole table, while the Update functions redo the one player named in
 * Run.PlayerName. Weights, players, week and name have to be set before the call.
 */
#include "TestLeague.h"

#include "data/TradeValue.h"

#include <gtest/gtest.h>

namespace {

class TradeValueTest : public ::testing::Test {
protected:
    void SetUp() override { league.AddTeams(); }

    void AddWeights(const QString& club, bool applyAlgo, const Fields& fields = {})
    {
        Fields all{{"Equipe", club}, {"ApplyAlgo", applyAlgo}};
        all.insert(all.end(), fields.begin(), fields.end());
        league.Insert("tblResponsabilites", all);
    }
    // Both lookups return the Value rather than an int, so that a test can also check the type it
    // was stored with.
    Value SkaterValue(const QString& nom) { return league.Get("tblJoueurs", "OverallTrade", "Nom = ?", {nom}); }
    Value GoalieValue(const QString& nom) { return league.Get("tblGardiens", "OverallTrade", "Nom = ?", {nom}); }

    TestLeague league;
};

const Fields kLosses{{"LostValueStart", -2.0}, {"LostValueMid", -4.0}, {"LostValueEnd", -6.0}};

TEST_F(TradeValueTest, FixedValueFromOverallAndPotential)
{
    AddWeights("Montreal", false, kLosses);
    // The base is 0.85 × Overall + 0.75 × Potentiel, rounded with halves to even. The bonus comes
    // after the rounding: none at 14, 3 from 15 to 17, 7 at 18 and 20. For 60 and 18, 51 + 13.5 =
    // 64.5 becomes 64, then 71. The result stops at 100.
    struct Case { int overall; int potentiel; int value; } cases[] = {
        {60, 12, 60},  // 51 + 9
        {60, 14, 62},  // 61.5 → 62, no bonus
        {60, 15, 65},  // 62.25 → 62, + 3
        {60, 17, 67},  // 63.75 → 64, + 3
        {60, 18, 71},  // 64.5 → 64, + 7
        {70, 16, 75},  // 71.5 → 72, + 3
        {70, 12, 68},  // 68.5 → 68
        {98, 20, 100}, // 98.3 → 98, + 7 = 105
        {0, 0, 0},
    };
    for (const Case& c : cases)
        league.AddSkater(QStringLiteral("S.O%1P%2").arg(c.overall).arg(c.potentiel), "Montreal", "C",
                         {{"Overall", c.overall}, {"Potentiel", c.potentiel}, {"AnneeCont", 3}, {"Age", 30}});
    ::Run.CurrentRound = 30;

    ComputeSkaterTradeValues();

    for (const Case& c : cases)
        EXPECT_EQ(SkaterValue(QStringLiteral("S.O%1P%2").arg(c.overall).arg(c.potentiel)).toInt(), c.value)
            << c.overall << "/" << c.potentiel;
}

TEST_F(TradeValueTest, LastContractYearLossByWeek)
{
    // Fixed mode: the loss comes from the first row; the second row's losses are never read.
    AddWeights("Montreal", false, kLosses);
    AddWeights("Boston", false, {{"LostValueStart", -20.0}, {"LostValueMid", -20.0}, {"LostValueEnd", -20.0}});
    league.AddSkater("S.Veteran", "Boston", "C", {{"Overall", 60}, {"Potentiel", 12}, {"AnneeCont", 1}, {"Age", 30}});
    // The loss changes at weeks 25 and 50 and returns to the first one at 119: 60 − 2, 60 − 4, 60
    // − 6, then 60 − 2 again. Boston's own row would give 40.
    struct Case { qint16 week; int value; } cases[] = {
        {1, 58}, {10, 58}, {24, 58}, {25, 56}, {49, 56}, {50, 54}, {118, 54}, {119, 58},
    };
    for (const Case& c : cases) {
        ::Run.CurrentRound = c.week;
        // Each run starts again from Overall and Potentiel. Were the stored value the starting
        // point, the losses would pile up from week to week.
        ComputeSkaterTradeValues();
        EXPECT_EQ(SkaterValue("S.Veteran").toInt(), c.value) << "week " << c.week;
    }
}

TEST_F(TradeValueTest, WhoLosesValueInHisLastYear)
{
    AddWeights("Montreal", false, kLosses);
    // The loss needs AnneeCont at exactly 1 and either an age of 27 or 6 seasons; A.Jeune, at 26
    // with 5 seasons, is just below both limits. A contract at 0 loses nothing.
    struct Case { const char* nom; int anneeCont; int age; int experience; int value; } cases[] = {
        {"A.Jeune", 1, 26, 5, 60},
        {"B.VingtSept", 1, 27, 0, 58},
        {"C.SixSaisons", 1, 22, 6, 58},
        {"D.DeuxAns", 2, 33, 12, 60},
        {"E.Termine", 0, 33, 12, 60},
    };
    for (const Case& c : cases)
        league.AddSkater(c.nom, "Montreal", "C", {{"Overall", 60}, {"Potentiel", 12}, {"AnneeCont", c.anneeCont},
                                                  {"Age", c.age}, {"Experience", c.experience}});
    ::Run.CurrentRound = 10;

    ComputeSkaterTradeValues();

    for (const Case& c : cases)
        EXPECT_EQ(SkaterValue(c.nom).toInt(), c.value) << c.nom;
}

TEST_F(TradeValueTest, FixedModeGoalieTableKeepsNinetyFivePercentButTheCardDoesNot)
{
    AddWeights("Montreal", false, {{"LostValueStart", -5.0}});
    // The table multiplies by 0.95 after the bonus and the loss, rounds again and stops at 0; the
    // card does neither the cut nor the floor. G.Moyen has 60 − 5 = 55 on his card and 52 in the
    // table.
    struct Case { const char* nom; int overall; int potentiel; int anneeCont; int table; int card; } cases[] = {
        {"G.Perte", 70, 16, 1, 66, 70},   // 75 − 5 = 70; × 0.95 = 66.5 → 66
        {"G.Haut", 80, 20, 3, 86, 90},    // 90 × 0.95 = 85.5 → 86
        {"G.Moyen", 60, 12, 1, 52, 55},   // 55 × 0.95 = 52.25
        {"G.Zero", 0, 0, 1, 0, -5},       // the card has no floor in fixed mode
    };
    for (const Case& c : cases)
        league.AddGoalie(c.nom, "Montreal", {{"Overall", c.overall}, {"Potentiel", c.potentiel}, {"AnneeCont", c.anneeCont}, {"Age", 31}});
    ::Run.CurrentRound = 5;

    ComputeGoalieTradeValues();
    for (const Case& c : cases)
        EXPECT_EQ(GoalieValue(c.nom).type(), Value::Type::Int) << c.nom << ": stored as a whole number";
    for (const Case& c : cases)
        EXPECT_EQ(GoalieValue(c.nom).toInt(), c.table) << c.nom;

    // The cards come after the table checks because they overwrite the same OverallTrade: G.Haut
    // goes from 86 to 90.
    for (const Case& c : cases) {
        ::Run.PlayerName = c.nom;
        UpdateGoalieTradeValue();
        EXPECT_EQ(GoalieValue(c.nom).toInt(), c.card) << c.nom;
        EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), c.nom) << "the main slot is left on his row";
        EXPECT_EQ(::Run.MainRecordset["OverallTrade"].toInt(), c.card);
    }
}

TEST_F(TradeValueTest, SkaterCardInFixedModeHasNoFloorButTheTableHas)
{
    AddWeights("Montreal", false, kLosses);
    league.AddSkater("S.Fin", "Montreal", "C", {{"Overall", 0}, {"Potentiel", 0}, {"AnneeCont", 1}, {"Age", 35}});
    // His 98 + 7 = 105 is brought down to 100 by the table and by the card, so the card lacks the
    // lower limit but not the upper one.
    league.AddSkater("S.Etoile", "Montreal", "C", {{"Overall", 98}, {"Potentiel", 20}, {"AnneeCont", 4}, {"Age", 35}});
    ::Run.CurrentRound = 60;

    ComputeSkaterTradeValues();
    EXPECT_EQ(SkaterValue("S.Fin").toInt(), 0);
    EXPECT_EQ(SkaterValue("S.Etoile").toInt(), 100);

    for (const char* nom : {"S.Fin", "S.Etoile"}) {
        ::Run.PlayerName = nom;
        UpdateSkaterTradeValue();
    }
    EXPECT_EQ(SkaterValue("S.Fin").toInt(), -6);
    EXPECT_EQ(SkaterValue("S.Etoile").toInt(), 100);
}

// A card opened on a player whose stored value stands writes nothing: the file is not waited on.
TEST_F(TradeValueTest, ACardWritesTheValueOnlyWhenItChanges)
{
    AddWeights("Montreal", false, kLosses);
    league.AddSkater("S.Fin", "Montreal", "C", {{"Overall", 0}, {"Potentiel", 0}, {"AnneeCont", 1}, {"Age", 35}});
    ::Run.CurrentRound = 60;
    ::Run.PlayerName = "S.Fin";
    // Counted as the desk's connection counts them (the league goes with the test).
    LeagueConnection()->CountWriteTransactions();
    // In SQLite application_id is an integer in the file's header; with the counting switched on
    // above, it is read here as the number of write transactions.
    const auto transactions = [] { return LeagueConnection()->Scalar("PRAGMA application_id").toInt(); };
    // Read after the set-up, so that the inserts above do not enter the comparison.
    const int before = transactions();
    UpdateSkaterTradeValue();
    EXPECT_EQ(SkaterValue("S.Fin").toInt(), -6);
    EXPECT_EQ(transactions(), before + 1);
    UpdateSkaterTradeValue();
    EXPECT_EQ(transactions(), before + 1) << "the same value written again";
}

TEST_F(TradeValueTest, ClubWeightsWithTheClubsOwnLoss)
{
    // A weight is the score for a mark of 20, so a mark brings mark / 20 × weight: Revers 6 at 25
    // gives 7.5. ModAvants at 10 then lifts Montreal's 50 by a tenth, and ModGardiens at −10
    // lowers it by a tenth.
    AddWeights("Montreal", true, {{"AModTirPoig", 50.0}, {"ModAvants", 10.0}, {"LostValueStart", -1.0},
                                  {"LostValueMid", -3.0}, {"LostValueEnd", -7.0}, {"GModDeplacements", 50.0},
                                  {"ModGardiens", -10.0}});
    AddWeights("Boston", true, {{"AModRevers", 25.0}, {"ModAvants", 0.0}, {"LostValueMid", -2.5}});
    // A club written with Prospect in front still uses that club's weights. Free agents and
    // Toronto, which has no row of weights, fall back on the fixed value and take no loss,
    // although they are 33 and in their last year. Week 40 calls for the mid-season loss.
    struct Case { const char* nom; const char* equipe; Fields fields; int value; } cases[] = {
        {"A.Club", "Montreal", {{"TirPoig", 20}, {"AnneeCont", 3}}, 55},                          // 50 + 5
        {"B.Perte", "Montreal", {{"TirPoig", 20}, {"AnneeCont", 1}, {"Age", 28}}, 52},            // its own mid-season loss
        {"C.Espoir", "Prospect Boston", {{"Revers", 2}, {"AnneeCont", 1}, {"Experience", 7}}, 0}, // 2.5 → 2, − 2.5 → 0
        {"D.Demi", "Boston", {{"Revers", 6}, {"AnneeCont", 1}, {"Age", 30}}, 6},                  // 7.5 → 8, − 2.5 = 5.5 → 6
        {"E.Libre", "FA", {{"Overall", 98}, {"Potentiel", 20}, {"AnneeCont", 1}, {"Age", 33}}, 100},
        {"F.AgentLibre", "Agent Libre", {{"Overall", 60}, {"Potentiel", 18}, {"AnneeCont", 1}, {"Age", 33}}, 71},
        {"G.SansPoids", "Toronto", {{"Overall", 60}, {"Potentiel", 12}, {"AnneeCont", 1}, {"Age", 33}}, 60},
    };
    for (const Case& c : cases)
        league.AddSkater(c.nom, c.equipe, "C", c.fields);
    league.AddGoalie("G.Club", "Montreal", {{"Deplacement", 20}, {"AnneeCont", 2}});
    league.AddGoalie("G.Libre", " Prospect Agent Libre", {{"Overall", 60}, {"Potentiel", 15}, {"AnneeCont", 1}, {"Age", 30}});
    ::Run.CurrentRound = 40;

    ComputeSkaterTradeValues();
    ComputeGoalieTradeValues();

    for (const Case& c : cases)
        EXPECT_EQ(SkaterValue(c.nom).toInt(), c.value) << c.nom;
    EXPECT_EQ(GoalieValue("G.Club").toInt(), 45);  // 50 − 5
    EXPECT_EQ(GoalieValue("G.Libre").toInt(), 65) << "no cut and no loss for a free goalie";
}

TEST_F(TradeValueTest, CardOfAnUnknownNameChangesNothing)
{
    AddWeights("Montreal", false, kLosses);
    // The stored 33 differs from the 60 that his own figures would give, so a value written to the
    // wrong row would show.
    league.AddSkater("S.Connu", "Montreal", "C", {{"Overall", 60}, {"Potentiel", 12}, {"OverallTrade", 33}});
    ::Run.PlayerName = "S.Inconnu";
    EXPECT_NO_THROW(UpdateSkaterTradeValue());
    EXPECT_EQ(SkaterValue("S.Connu").toInt(), 33);
}

}  // namespace

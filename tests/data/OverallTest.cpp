/*
 * Checks the ratings that ComputeSkaterOverall and ComputeGoalieOverall write into the Overall
 * column of tblJoueurs and tblGardiens. Each test fills a league with players and, where it needs
 * them, club weights, runs both or one of the computations for the whole league, then reads each
 * player back by name. Weights and players must be in before the computation, which takes no
 * argument. The cases cover the fixed formulas, a club's own weights, and the skater formula for
 * free agents while weights apply.
 */
#include "TestLeague.h"

#include "data/Overall.h"

#include <gtest/gtest.h>

namespace {

class OverallTest : public ::testing::Test {
protected:
    void SetUp() override { league.AddTeams(); }

    // A weight not passed in fields counts for 0 in the expected ratings.
    void AddWeights(const QString& club, bool applyAlgo, const Fields& fields = {})
    {
        Fields all{{"Equipe", club}, {"ApplyAlgo", applyAlgo}};
        all.insert(all.end(), fields.begin(), fields.end());
        league.Insert("tblResponsabilites", all);
    }
    // The name alone selects the row, so within a test each player of a table needs a name of his
    // own.
    int SkaterOverall(const QString& nom) { return league.Get("tblJoueurs", "Overall", "Nom = ?", {nom}).toInt(); }
    int GoalieOverall(const QString& nom) { return league.Get("tblGardiens", "Overall", "Nom = ?", {nom}).toInt(); }

    TestLeague league;
};

// The six attributes of the fixed formulas, in the order Leadership, LancerFrap, TirPoig, Revers, Endurance, Robust.
Fields SixAttributes(int leadership, int lancerFrap, int tirPoig, int revers, int endurance, int robust)
{
    return {{"Leadership", leadership}, {"LancerFrap", lancerFrap}, {"TirPoig", tirPoig},
            {"Revers", revers}, {"Endurance", endurance}, {"Robust", robust}};
}

// Reflexes, Concent, QualMit, QualBisc, QualJamb, Deplacement.
Fields GoalieSix(int v)
{
    return {{"Reflexes", v}, {"Concent", v}, {"QualMit", v}, {"QualBisc", v}, {"QualJamb", v}, {"Deplacement", v}};
}

TEST_F(OverallTest, FixedModeRatesEveryoneByTheFixedFormulas)
{
    // The first row decides the mode, whatever the others say.
    AddWeights("Boston", false);
    // Under this weight Vitesse 20 alone would be worth 20 × 5 = 100, so S.Melange at 53 shows
    // that the row is ignored.
    AddWeights("Montreal", true, {{"OVAModVitesse", 100.0}});
    // The weighted sum is divided by 14, then × 5 brings the scale of 20 to 100: all at 20 give
    // 280 / 14 × 5 = 100. An exact half goes to the even neighbour, so 12.5 falls to 12 and 7.5
    // rises to 8.
    struct Case { const char* nom; const char* equipe; Fields attributes; int overall; } cases[] = {
        {"S.Vingt", "Montreal", SixAttributes(20, 20, 20, 20, 20, 20), 100},
        {"S.Melange", "Montreal", SixAttributes(7, 13, 11, 9, 15, 4), 53},  // 149 / 14 × 5 = 53.2
        {"S.DemiPair", "Boston", SixAttributes(3, 2, 2, 3, 3, 4), 12},     // 35 / 14 × 5 = 12.5
        {"S.DemiImpair", "FA", SixAttributes(1, 1, 1, 2, 7, 0), 8},       // 21 / 14 × 5 = 7.5
    };
    for (const Case& c : cases) {
        Fields f = c.attributes;
        f.push_back({"Vitesse", 20});  // never part of the fixed formula
        league.AddSkater(c.nom, c.equipe, "C", f);
    }
    // With six equal attributes the rating is proportional to v: 10 gives 52.38, so 52. The cap
    // for goalies is 98, while a skater can reach 100.
    struct GoalieCase { const char* nom; const char* equipe; int v; int overall; } goalies[] = {
        {"G.Vingt", "Montreal", 20, 98},  // 104.76 capped
        {"G.Quinze", "Boston", 15, 79},   // 78.57
        {"G.Dix", " Prospect Agent Libre", 10, 52},
    };
    for (const GoalieCase& g : goalies)
        league.AddGoalie(g.nom, g.equipe, GoalieSix(g.v));

    ComputeSkaterOverall();
    ComputeGoalieOverall();

    for (const Case& c : cases)
        EXPECT_EQ(SkaterOverall(c.nom), c.overall) << c.nom;
    for (const GoalieCase& g : goalies)
        EXPECT_EQ(GoalieOverall(g.nom), g.overall) << g.nom;
}

TEST_F(OverallTest, ClubWeightsRoundEachTermThenAddTheClubPercentage)
{
    // 18 × 5 × 15 % is 13.5 on paper, which half to even would make 14. In floating point the
    // product lands just under the half, so regrouping the multiplications can change the rating.
    AddWeights("Montreal", true, {{"OVAModLancerFrap", 15.0}, {"OVModAvants", 0.0}});
    // Rounding halves up would give 3 + 8 = 11 here.
    AddWeights("Boston", true, {{"OVAModRevers", 25.0}, {"OVAModTirPoig", 25.0}, {"OVModAvants", 0.0}});
    // The club percentage is a share of the rating, not points: 5 % of 95 + 2 = 97 is 4.85, and
    // the total is capped at 100.
    AddWeights("Calgary", true, {{"OVAModVitesse", 100.0}, {"OVAModQualPass", 20.0}, {"OVModAvants", 5.0}});
    // −150 % of 10 is −15, and the resulting −5 is raised to 0.
    AddWeights("Dallas", true, {{"OVAModVitesse", 100.0}, {"OVModAvants", -150.0}});
    AddWeights("Detroit", true, {{"OVAModVitesse", 100.0}, {"OVModAvants", 5.0}});
    // These weights total 150 and are not scaled back to 100: 8 × 5 = 40 and 4 × 5 × 50 % = 10 are
    // simply added.
    AddWeights("Florida", true, {{"OVAModQualiteVie", 100.0}, {"OVAModPotentiel", 50.0}, {"OVModAvants", 5.0}});
    struct Case { const char* nom; const char* equipe; Fields attributes; int overall; } cases[] = {
        {"A.Quinze", "Montreal", {{"LancerFrap", 18}}, 13},                  // 13.4999… in this order
        {"B.Demis", "Boston", {{"Revers", 2}, {"TirPoig", 6}}, 10},           // 2.5 → 2 and 7.5 → 8
        {"C.Plafond", "Calgary", {{"Vitesse", 19}, {"QualPass", 2}}, 100},    // 97 + 5 = 102
        {"D.Plancher", "Dallas", {{"Vitesse", 2}}, 0},                        // 10 − 15
        {"E.Pair", "Detroit", {{"Vitesse", 10}}, 52},                         // 50 + 2.5 → 52
        {"F.Impair", "Detroit", {{"Vitesse", 6}}, 32},                        // 30 + 1.5 → 32
        {"G.Espoir", "Prospect Boston", {{"Revers", 2}, {"TirPoig", 6}}, 10}, // his club's weights
        {"H.Derniers", "Florida", {{"QualiteVie", 8}, {"Potentiel", 4}}, 52}, // 40 + 10 = 50, + 2.5 → 52
    };
    for (const Case& c : cases)
        league.AddSkater(c.nom, c.equipe, "C", c.attributes);

    ComputeSkaterOverall();

    for (const Case& c : cases)
        EXPECT_EQ(SkaterOverall(c.nom), c.overall) << c.nom;
}

TEST_F(OverallTest, FreeAgentsTakeTheirOwnFormulaWhenClubWeightsApply)
{
    AddWeights("Montreal", true, {{"OVAModVitesse", 100.0}, {"OVGModDeplacements", 50.0}, {"OVModGardiens", 10.0}});
    // The divisor is 12 here, not 14: all at 20 give 240 / 12 × 5 = 100. The same attributes give
    // B.Libre 45 and E.Club 0, so the club's row picks the formula.
    struct Case { const char* nom; const char* equipe; Fields attributes; int overall; } cases[] = {
        {"A.Libre", "FA", SixAttributes(20, 20, 20, 20, 20, 20), 100},
        {"B.Libre", "Agent Libre", SixAttributes(10, 12, 8, 6, 14, 16), 45},  // 108 / 12 × 5
        {"C.Libre", "FA", SixAttributes(5, 6, 10, 10, 10, 6), 42},               // 102 / 12 × 5 = 42.5
        // A club without a weights row is rated like a free agent.
        {"D.SansPoids", "Toronto", SixAttributes(10, 12, 8, 6, 14, 16), 45},
        {"E.Club", "Montreal", SixAttributes(10, 12, 8, 6, 14, 16), 0},       // Vitesse 0 under the club's weights
    };
    for (const Case& c : cases)
        league.AddSkater(c.nom, c.equipe, "C", c.attributes);
    // Free goalies get the same 98 and 79 as in fixed mode. The prospect's Equipe starts with a
    // space and must still be matched.
    struct GoalieCase { const char* nom; const char* equipe; Fields attributes; int overall; } goalies[] = {
        {"G.Club", "Montreal", {{"Deplacement", 20}, {"Reflexes", 20}}, 55},    // 50 + 5; Reflexes weighs 0 here
        {"G.Libre", "FA", GoalieSix(20), 98},
        {"G.AgentLibre", "Agent Libre", GoalieSix(15), 79},
        {"G.EspoirLibre", " Prospect Agent Libre", GoalieSix(15), 79},
    };
    for (const GoalieCase& g : goalies)
        league.AddGoalie(g.nom, g.equipe, g.attributes);

    ComputeSkaterOverall();
    ComputeGoalieOverall();

    for (const Case& c : cases)
        EXPECT_EQ(SkaterOverall(c.nom), c.overall) << c.nom;
    for (const GoalieCase& g : goalies)
        EXPECT_EQ(GoalieOverall(g.nom), g.overall) << g.nom;
}

// With no row to set the mode, the ratings are those of the fixed mode.
TEST_F(OverallTest, LeagueWithoutWeightsUsesTheFixedFormulas)
{
    league.AddSkater("S.Vingt", "Montreal", "C", SixAttributes(20, 20, 20, 20, 20, 20));
    league.AddGoalie("G.Quinze", "Montreal", GoalieSix(15));
    ComputeSkaterOverall();
    ComputeGoalieOverall();
    EXPECT_EQ(SkaterOverall("S.Vingt"), 100);
    EXPECT_EQ(GoalieOverall("G.Quinze"), 79);
}

}  // namespace

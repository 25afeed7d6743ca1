/*
 * Checks the price and contract length given to free agents, the players whose club is "FA", by
 * inserting them into a test league, running the pricing code and reading the rows back by name.
 * Two inputs are kept apart: ::Run.ContractYears sets the price, while a percentage roll sets the
 * length stored in AnneeCont. Rolls come from a ScriptedRandom, so draws must be queued before
 * pricing and in the order the players are priced. RepriceFreeAgents() handles the whole market,
 * PriceFreeAgent() one name.
 */
#include "ScriptedRandom.h"
#include "TestLeague.h"

#include "data/FreeAgentPrice.h"

#include <gtest/gtest.h>

namespace {

// The uniform draw that makes PercentRoll() give `roll`.
float DrawFor(int roll) { return float(roll - 1) / 99.0f; }

class FreeAgentPriceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        // A fifth of this ceiling, 12,860,000, is the highest salary the A.Cap case below may
        // reach.
        league.SetSettings({{"MaxPlafond", 64300000.0}});
    }
    double Salary(const char* table, const QString& nom) { return league.Get(table, "Salaire", "Nom = ?", {nom}).toDouble(); }
    int Years(const char* table, const QString& nom) { return league.Get(table, "AnneeCont", "Nom = ?", {nom}).toInt(); }
    TestLeague league;
};

TEST_F(FreeAgentPriceTest, LengthDrawnFromThePercentageRoll)
{
    // The rolls stand on both sides of each boundary: 1 to 33 gives one year, 34 to 66 two, 67 to
    // 100 three.
    struct Case { int roll; int years; } cases[] = {{1, 1}, {33, 1}, {34, 2}, {66, 2}, {67, 3}, {100, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(FreeAgentContractLength(c.roll), c.years) << c.roll;

    ScriptedRandom draws;
    for (size_t i = 0; i < std::size(cases); ++i) {
        league.AddSkater(QStringLiteral("L.Libre%1").arg(i), "FA", "C",
                         {{"Age", 22}, {"Experience", 3}, {"Overall", 72}, {"AnneeCont", 0}});
        // One draw per skater, queued in insertion order; pricing them in another order would hand
        // the lengths to the wrong names. Roll 34 is queued as 33/99.
        draws.push({DrawFor(cases[i].roll)});
    }
    ::Run.ContractYears = 0;

    RepriceFreeAgents();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString nom = QStringLiteral("L.Libre%1").arg(i);
        EXPECT_EQ(Years("tblJoueurs", nom), cases[i].years) << "roll " << cases[i].roll;
        // Priced for the run's length (0), not the one drawn: 1,500,000 × 2.5.
        EXPECT_EQ(Salary("tblJoueurs", nom), 3750000.0) << "roll " << cases[i].roll;
    }
    // The drawn length goes to the player's row only; writing it to the run would change the price
    // of the next free agent.
    EXPECT_EQ(::Run.ContractYears, 0);
}

TEST_F(FreeAgentPriceTest, OwnTablesWithoutRookieCapOrGoalieCut)
{
    // Two cases meet a limit: G.Vieux works out at 367,500 and is raised to 525,000, A.Cap at
    // 15,000,000 and is lowered to 12,860,000.
    struct Case { const char* nom; bool goalie; int age; int experience; int overall; int potentiel; int years;
                  double salary; } cases[] = {
        {"R.Recrue", false, 19, 0, 40, 19, 0, 2590000},      // 925,000 × 2.8, no rookie cap
        {"R.Deuxieme", false, 21, 1, 40, 17, 2, 2415000},    // 2,100,000 × 1.15
        {"V.Veteran", false, 31, 10, 52, 10, 1, 640000},     // 800,000 × 0.8, no veteran defenceman's raise
        {"G.Jeune", true, 25, 10, 80, 10, 1, 8000000},       // 4,000,000 × 2; a goalie under 30 keeps it all
        {"G.Vieux", true, 36, 26, 50, 10, 3, 525000},        // 525,000 × 0.7, floored
        {"A.Cap", false, 22, 12, 90, 10, 6, 12860000},       // 6,000,000 × 2.5, capped at a fifth of MaxPlafond
    };
    ScriptedRandom draws;
    for (const Case& c : cases) {
        const Fields f{{"Age", c.age}, {"Experience", c.experience}, {"Overall", c.overall}, {"Potentiel", c.potentiel}};
        if (c.goalie)
            league.AddGoalie(c.nom, "FA", f);
        else
            league.AddSkater(c.nom, "FA", "D", f);
    }
    for (const Case& c : cases) {
        ::Run.ContractYears = static_cast<qint16>(c.years);
        // Roll 50 gives two years whatever c.years is, so the length check below tells the drawn
        // length from the run's.
        draws.push({DrawFor(50)});
        // The caller stands the second slot on the free agent's row.
        OpenLeagueQuery2(QStringLiteral("SELECT * FROM %1 WHERE Nom = ?").arg(c.goalie ? "tblGardiens" : "tblJoueurs"), {c.nom});
        PriceFreeAgent(c.nom);
        // The run holds the price as a float; these whole amounts are below 2^24, so the
        // conversion loses nothing.
        EXPECT_EQ(::Run.AskedSalary, float(c.salary)) << c.nom;
        EXPECT_EQ(Salary(c.goalie ? "tblGardiens" : "tblJoueurs", c.nom), c.salary) << c.nom;
        EXPECT_EQ(Years(c.goalie ? "tblGardiens" : "tblJoueurs", c.nom), 2) << c.nom;
    }
}

TEST_F(FreeAgentPriceTest, AwardBonusesOfTheFreeAgentMarket)
{
    // Experience 5, Overall 40, age 27, ContractYears 0: 700,000 × 2 = 1,400,000 before the awards.
    struct Case { const char* nom; const char* award; double salary; } cases[] = {
        {"A.Selke", "Selke", 2600000},
        {"B.Masterton", "Bill Masterton", 3400000},  // looked up twice
        {"C.Clancy", "King Clancy", 2400000},        // no second King Clancy lookup here
        {"D.Calder", "Calder", 4400000},
        {"E.PlusMinus", "BudLight PlusMinus", 2400000},
        {"F.Etoile", "FirstStar", 2900000},
        {"G.Etoile", "SecondStar", 2400000},
        {"H.Hart", "Hart", 4400000},
    };
    ScriptedRandom draws;
    for (const Case& c : cases) {
        league.AddSkater(c.nom, "FA", "C", {{"Age", 27}, {"Experience", 5}, {"Overall", 40}});
        // Each player holds a single award, so the excess over 1,400,000 is that award's bonus
        // alone: 1,200,000 for Selke, 2,000,000 in total for Bill Masterton.
        league.Insert("tblTrophees", {{"Award", c.award}, {"Year", 2011}, {"Name1", c.nom}});
        draws.push({DrawFor(1)});
    }
    ::Run.ContractYears = 0;

    RepriceFreeAgents();

    for (const Case& c : cases) {
        EXPECT_EQ(Salary("tblJoueurs", c.nom), c.salary) << c.nom;
        EXPECT_EQ(Years("tblJoueurs", c.nom), 1) << c.nom;
    }
}

TEST_F(FreeAgentPriceTest, OnlyFreeAgentsAreRepricedSkatersThenGoalies)
{
    // The goalie is inserted first, so insertion order cannot explain the skater getting the first
    // draw.
    league.AddGoalie("G.Libre", "FA", {{"Age", 30}, {"Experience", 3}, {"Overall", 60}});
    league.AddSkater("S.Libre", "FA", "C", {{"Age", 30}, {"Experience", 3}, {"Overall", 60}});
    league.AddSkater("S.Club", "Boston", "C", {{"Salaire", 1234567.0}, {"AnneeCont", 4}});
    // No salary and no contract years do not make a free agent: this prospect's club is not "FA",
    // so his salary must stay 0.
    league.AddSkater("S.Espoir", "Prospect Boston", "C", {{"Salaire", 0.0}, {"AnneeCont", 0}});
    league.AddGoalie("G.Club", "Boston", {{"Salaire", 2345678.0}, {"AnneeCont", 5}});
    ::Run.ContractYears = 2;
    // Two draws for two free agents: roll 67 gives the skater three years, roll 34 the goalie two.
    ScriptedRandom draws{DrawFor(67), DrawFor(34)};

    RepriceFreeAgents();

    // 800,000 × 1.05 each; the skater took the first draw.
    EXPECT_EQ(Salary("tblJoueurs", "S.Libre"), 840000.0);
    EXPECT_EQ(Years("tblJoueurs", "S.Libre"), 3);
    EXPECT_EQ(Salary("tblGardiens", "G.Libre"), 840000.0);
    EXPECT_EQ(Years("tblGardiens", "G.Libre"), 2);
    EXPECT_EQ(Salary("tblJoueurs", "S.Club"), 1234567.0);
    EXPECT_EQ(Years("tblJoueurs", "S.Club"), 4);
    EXPECT_EQ(Salary("tblJoueurs", "S.Espoir"), 0.0);
    EXPECT_EQ(Salary("tblGardiens", "G.Club"), 2345678.0);
}

TEST_F(FreeAgentPriceTest, NameInNeitherTableChangesNothingAndDrawsNothing)
{
    league.AddSkater("S.Libre", "FA", "C", {{"Salaire", 650000.0}, {"AnneeCont", 2}});
    // The slot stands on a real free agent while another name is priced, so writing to the current
    // row without checking the name would show up in S.Libre's figures.
    OpenLeagueQuery2("SELECT * FROM tblJoueurs WHERE Nom = ?", {"S.Libre"});
    ScriptedRandom draws;  // any draw fails the test
    EXPECT_NO_THROW(PriceFreeAgent("Z.Inconnu"));
    EXPECT_EQ(::Run.AskedSalary, 0.0f);
    EXPECT_EQ(Salary("tblJoueurs", "S.Libre"), 650000.0);
    EXPECT_EQ(Years("tblJoueurs", "S.Libre"), 2);
}

}  // namespace

/*
 * Checks the salary a player asks for against figures worked out by hand. A test fills a league
 * with skaters, goalies and trophy rows, then goes through Demand, which puts the contract length
 * in the global Run, calls ComputeSalaryDemand with the player's name and takes the answer from
 * Run.AskedSalary. Settings, players and awards have to be in the league before that call, and the
 * name is what ties them together.
 */
#include "TestLeague.h"

#include "data/SalaryDemand.h"

#include <gtest/gtest.h>

namespace {

class SalaryDemandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        // A fifth of this MaxPlafond is 12,860,000, above each demand expected outside the cap
        // test, so the league cap stays out of those results.
        league.SetSettings({{"MaxPlafond", 64300000.0}, {"MinPlafond", 48300000.0}});
    }
    float Demand(const QString& nom, int years)
    {
        ::Run.ContractYears = static_cast<qint16>(years);
        ComputeSalaryDemand(nom);
        EXPECT_EQ(::Run.ContractYears, years) << "the length is read, never written";
        return ::Run.AskedSalary;
    }
    void AddAward(const char* award, int year, const char* winner)
    {
        league.Insert("tblTrophees", {{"Award", award}, {"Year", year}, {"Name1", winner}});
    }
    TestLeague league;
};

TEST_F(SalaryDemandTest, VeteransRookiesAndGoalies)
{
    // Rows come in groups that differ around one threshold. A.Cinquante9 gets 800,000 × 1.3 =
    // 1,040,000 with Overall 59 and 4 seasons, while one point or one season less leaves 800,000.
    // The defenceman of 29 gets no raise for his 45 points, unlike the one of 31.
    struct Case { const char* nom; bool goalie; const char* position; int age; int experience; int overall; int potentiel;
                  int lastPoints; int years; float asked; } cases[] = {
        // A defenceman of 31 with 10 seasons: 1,500,000, raised by half, then 3,000,000 for his 45 points.
        {"D.Pointeur", false, "D", 31, 10, 52, 10, 45, 1, 3000000},
        {"D.Discret", false, "D", 31, 10, 52, 10, 39, 1, 2250000},
        {"D.Trentaine", false, "D", 29, 10, 52, 10, 45, 1, 1500000},
        {"A.Cinquante9", false, "C", 30, 4, 59, 10, 0, 1, 1040000},
        {"A.Cinquante8", false, "C", 30, 4, 58, 10, 0, 1, 800000},
        {"A.TroisSaisons", false, "LW", 30, 3, 59, 10, 0, 1, 800000},
        // A rookie of 19 with Potentiel 19 for three years asks 925,000 × 1.8, capped back to 925,000.
        {"R.Recrue", false, "C", 19, 0, 40, 19, 0, 3, 925000},
        {"R.Moyenne", false, "C", 19, 0, 40, 11, 0, 2, 660000},   // 550,000 × 1.2
        {"R.Deuxieme", false, "RW", 21, 1, 40, 17, 0, 1, 1200000},
        {"G.VingtNeuf", true, "G", 29, 10, 80, 10, 0, 1, 4000000}, // 5,000,000 less 20 %
        {"G.Trente", true, "G", 30, 10, 80, 10, 0, 1, 5000000},
        {"V.Bas", false, "C", 26, 3, 55, 10, 0, 1, 600000},         // 2–4 seasons and Overall 55 or less
        {"V.Plancher", false, "C", 36, 30, 20, 10, 0, 6, 525000},   // 600,000 × 0.3 = 180,000, floored
    };
    for (const Case& c : cases) {
        const Fields f{{"Age", c.age}, {"Experience", c.experience}, {"Overall", c.overall}, {"Potentiel", c.potentiel}};
        if (c.goalie)
            league.AddGoalie(c.nom, "Montreal", f);
        else {
            Fields s = f;
            s.push_back({"LastPoints", c.lastPoints});
            league.AddSkater(c.nom, "Montreal", c.position, s);
        }
    }
    for (const Case& c : cases)
        EXPECT_EQ(Demand(c.nom, c.years), c.asked) << c.nom;
}

// With 2,000,000 as the base, each expectation is a factor picked by age and length: 19 for 2
// years gives 1.2, 27 for 4 gives 2, 24 for 6 gives 4. Older players gain little from a long
// contract, 1.05 at 32 for 6 years, and at 35 four years bring the demand down to half.
TEST_F(SalaryDemandTest, LengthAndAge)
{
    // Forwards of 8 seasons with Overall 58 (no veteran's raise) start from 2,000,000.
    struct Case { int age; int years; float asked; } cases[] = {
        {36, 1, 2000000}, {36, 6, 600000},  // 30 % of the base
        {36, 0, 2000000},                   // any other length, 35 and more: unchanged
        {22, 0, 7000000},                   // 3.5 times the base
        {22, 7, 7000000},
        {19, 2, 2400000}, {22, 3, 3200000}, {27, 4, 4000000}, {32, 5, 2200000}, {32, 6, 2100000},
        {34, 6, 2100000}, {35, 4, 1000000}, {29, 5, 6000000}, {24, 6, 8000000},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        league.AddSkater(QStringLiteral("L.Joueur%1").arg(i), "Boston", "C",
                         {{"Age", cases[i].age}, {"Experience", 8}, {"Overall", 58}});
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Demand(QStringLiteral("L.Joueur%1").arg(i), cases[i].years), cases[i].asked)
            << "age " << cases[i].age << ", " << cases[i].years << " years";
}

TEST_F(SalaryDemandTest, AwardBonusesFromTheLatestWinners)
{
    // Experience 5, Overall 40, age 25, one year: 900,000 before the awards.
    for (const char* nom : {"K.Clancy1", "K.Clancy2", "K.Ancien", "E.DeuxFois", "E.Trop", "H.Hart", "N.Personne"})
        league.AddSkater(nom, "Ottawa", "C", {{"Age", 25}, {"Experience", 5}, {"Overall", 40}});
    // The years 2011 and 2010 are the two latest King Clancy rows, so the winner of 2009 stays at
    // 900,000. The latest winner gains 1,500,000 and the one before him 1,000,000.
    AddAward("King Clancy", 2011, "K.Clancy1");
    AddAward("King Clancy", 2010, "K.Clancy2");
    AddAward("King Clancy", 2009, "K.Ancien");
    // Six latest FirstStar rows: 2011 and 2010; E.Trop's 2009 row is the seventh.
    for (const char* other : {"X.Un", "X.Deux"}) {
        AddAward("FirstStar", 2011, other);
        AddAward("FirstStar", 2010, other);
    }
    // With the four rows of X.Un and X.Deux these two make six, and together they bring E.DeuxFois
    // 2,000,000 above the 900,000.
    AddAward("FirstStar", 2011, "E.DeuxFois");
    AddAward("FirstStar", 2010, "E.DeuxFois");
    AddAward("FirstStar", 2009, "E.Trop");
    AddAward("Hart", 2011, "H.Hart");
    AddAward("Hart", 2010, "N.Personne");  // only the latest Hart counts

    struct Case { const char* nom; float asked; } cases[] = {
        {"K.Clancy1", 2400000},  // 1,000,000 + 500,000
        {"K.Clancy2", 1900000},
        {"K.Ancien", 900000},
        {"E.DeuxFois", 2900000},
        {"E.Trop", 900000},
        {"H.Hart", 3900000},
        {"N.Personne", 900000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Demand(c.nom, 1), c.asked) << c.nom;
}

TEST_F(SalaryDemandTest, NewLeagueComparesOnlyTheWinnersItHas)
{
    // Jennings compares two rows and the stars six: a first season holds fewer.
    league.AddGoalie("G.Jennings", "Chicago", {{"Age", 31}, {"Experience", 6}, {"Overall", 50}});
    // One row for each award is fewer than the two and six that are compared, so the test fails if
    // the computation needs the full number of winners.
    league.Insert("tblTrophees", {{"Award", "Jennings"}, {"Year", 2011}, {"Name1", "G.Jennings"}});
    league.Insert("tblTrophees", {{"Award", "SecondStar"}, {"Year", 2011}, {"Name1", "G.Jennings"}});
    EXPECT_EQ(Demand("G.Jennings", 1), 1000000.0f + 1000000.0f + 700000.0f);
}

TEST_F(SalaryDemandTest, LeagueCapThenFloor)
{
    league.AddSkater("C.Star", "Dallas", "C", {{"Age", 28}, {"Experience", 10}, {"Overall", 90}});
    league.AddSkater("C.Petit", "Dallas", "C", {{"Age", 28}, {"Experience", 3}, {"Overall", 40}});
    // The rows at 2,000,000 fix the order of the two limits: a fifth is 400,000, and 525,000 comes
    // out because the floor is applied after the cap. The reverse order would give 400,000.
    struct Case { double maxPlafond; const char* nom; float asked; } cases[] = {
        {64300000.0, "C.Star", 12860000},  // 6,000,000 × 3 = 18,000,000 for 5 years, capped at a fifth
        {64300000.0, "C.Petit", 1800000},  // 600,000 × 3
        {20000000.0, "C.Star", 4000000},
        {2000000.0, "C.Star", 525000},     // a cap of 400,000 is below the floor
        {2000000.0, "C.Petit", 525000},
    };
    for (const Case& c : cases) {
        league.SetSettings({{"MaxPlafond", c.maxPlafond}});
        EXPECT_EQ(Demand(c.nom, 5), c.asked) << c.nom << " under " << c.maxPlafond;
    }
    // 2,000,000 is the ceiling of the last case, so this check depends on the order of the rows
    // above.
    EXPECT_EQ(::Run.MainRecordset["MaxPlafond"].toDouble(), 2000000.0) << "the main slot is left on the settings";
}

// The 777 put in beforehand makes a left-over answer visible: the 0 has to be written even though
// no player is found.
TEST_F(SalaryDemandTest, NameInNeitherTableAsksNothing)
{
    ::Run.AskedSalary = 777.0f;
    EXPECT_NO_THROW(Demand("Z.Inconnu", 2));
    EXPECT_EQ(::Run.AskedSalary, 0.0f);
}

// The two Overalls are far apart so that the amount tells which row was read. A fifth off, as for
// a goalie of 29, would leave 2,400,000.
TEST_F(SalaryDemandTest, SkaterFoundFirstWhenAGoalieHasTheSameName)
{
    league.AddSkater("M.Double", "Dallas", "D", {{"Age", 25}, {"Experience", 5}, {"Overall", 80}});
    league.AddGoalie("M.Double", "Dallas", {{"Age", 25}, {"Experience", 5}, {"Overall", 40}});
    EXPECT_EQ(Demand("M.Double", 1), 3000000.0f) << "the skater's Overall, no goalie cut";
}

}  // namespace

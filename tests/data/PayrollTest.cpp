/*
 * Checks what ComputePayroll writes from the players' salaries and the clubs' prices: three
 * payroll figures per club in tblTeam and the average prices in tblSettings. Each test starts from
 * a league with its teams and the TempRound setting in place, sets salaries, lines or prices,
 * computes once and reads the columns back. SalaryMass takes the dressed players, SalaryMassOV the
 * whole club, and SalaryMassTrade the best paid skaters with one goalie.
 */
#include "TestLeague.h"

#include "data/LeagueSchema.h"
#include "data/Payroll.h"

#include <gtest/gtest.h>

namespace {

double TeamFigure(TestLeague& league, const QString& club, const QString& field)
{
    return league.Get("tblTeam", field, "Equipe = ?", {club}).toDouble();
}

class PayrollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetSettings({{"TempRound", 20}});
    }
    TestLeague league;
};

TEST_F(PayrollTest, DressedFarmInjuredAndThirdGoalie)
{
    league.AddSkater("A.Dresse", "Montreal", "C", {{"LineNormal", 1}, {"Salaire", 1000000.0}});
    league.AddSkater("B.Blesse", "Montreal", "D", {{"LineNormal", 22}, {"Salaire", 700000.0}, {"Injury", true}, {"InjuryTime", 4}});
    league.AddSkater("C.Ferme", "Montreal", "LW", {{"LineNormal", 23}, {"Salaire", 500000.0}});
    league.AddSkater("D.Ferme", "Montreal", "RW", {{"LineNormal", 30}, {"Salaire", 400000.0}});
    league.AddGoalie("E.Partant", "Montreal", {{"BenchPos", 1}, {"Salaire", 2000000.0}});
    league.AddGoalie("F.Auxiliaire", "Montreal", {{"BenchPos", 2}, {"Salaire", 800000.0}});
    // The third goalie is the best paid: he makes the goalie part of the trade payroll alone.
    league.AddGoalie("G.Troisieme", "Montreal", {{"BenchPos", 3}, {"Salaire", 3000000.0}});
    // Neither a prospect nor a free agent is on the club's payroll.
    league.AddSkater("H.Espoir", "Prospect Montreal", "C", {{"LineNormal", 1}, {"Salaire", 900000.0}});
    league.AddSkater("I.Libre", "FA", "C", {{"Salaire", 900000.0}});
    league.AddGoalie("J.Libre", "FA", {{"BenchPos", 1}, {"Salaire", 900000.0}});

    ComputePayroll();

    // 4,500,000: the farm skaters and the goalie at BenchPos 3 are left out.
    EXPECT_DOUBLE_EQ(TeamFigure(league, "Montreal", "SalaryMass"), 1000000 + 700000 + 2000000 + 800000);
    EXPECT_DOUBLE_EQ(TeamFigure(league, "Montreal", "SalaryMassOV"), 1000000 + 700000 + 500000 + 400000 + 2000000 + 800000 + 3000000);
    // With four skaters, fewer than seventeen, all of them count, farm included: 2,600,000 plus
    // the one goalie's 3,000,000.
    EXPECT_DOUBLE_EQ(TeamFigure(league, "Montreal", "SalaryMassTrade"), 1000000 + 700000 + 500000 + 400000 + 3000000);
    for (const char* field : {"SalaryMass", "SalaryMassOV", "SalaryMassTrade"})
        EXPECT_DOUBLE_EQ(TeamFigure(league, "Boston", field), 0.0) << field;
}

TEST_F(PayrollTest, TradePayrollCountsTheSeventeenBestPaidSkaters)
{
    // Skater k earns k × 100,000; with no goalie the trade payroll is the skaters' part alone.
    struct Case { int skaters; double trade; double full; } cases[] = {
        {16, 100000.0 * (16 * 17 / 2), 100000.0 * (16 * 17 / 2)},
        {17, 100000.0 * (17 * 18 / 2), 100000.0 * (17 * 18 / 2)},
        {30, 100000.0 * (30 * 31 / 2 - 13 * 14 / 2), 100000.0 * (30 * 31 / 2)},
    };
    const QStringList clubs{"Anaheim", "Boston", "Calgary"};
    // One transaction holds all 63 inserts, and it is committed before ComputePayroll so that the
    // figures come from stored rows.
    Transaction tx(league.db());
    for (size_t c = 0; c < std::size(cases); ++c)
        for (int k = 1; k <= cases[c].skaters; ++k)
            league.AddSkater(QStringLiteral("S.%1_%2").arg(c).arg(k), clubs[int(c)], "C",
                             {{"LineNormal", k}, {"Salaire", 100000.0 * k}});
    tx.Commit();

    ComputePayroll();

    for (size_t c = 0; c < std::size(cases); ++c) {
        EXPECT_DOUBLE_EQ(TeamFigure(league, clubs[int(c)], "SalaryMassTrade"), cases[c].trade) << cases[c].skaters;
        EXPECT_DOUBLE_EQ(TeamFigure(league, clubs[int(c)], "SalaryMassOV"), cases[c].full) << cases[c].skaters;
    }
}

TEST_F(PayrollTest, PriceAveragesRoundHalfToEven)
{
    // Every club at 1.5 sums to 45 (1.5 → 2), at 2.5 to 75 (2.5 → 2), at 3.5 to 105 (3.5 → 4).
    league.Update("tblTeam", {{"PrixHotDog", 1.5}, {"PrixBiere", 2.5}, {"PrixPopcorn", 3.5}}, QString());
    // Uneven prices: half the clubs at 10 and half at 11 give 10.5 → 10; 17 clubs at 3 and 13 at 4 give 103/30 → 3.
    league.Update("tblTeam", {{"PrixBleu", 10}, {"PrixBlanc", 3}}, QString());
    // The first fifteen keys go to 11 for PrixBleu, the first thirteen to 4 for PrixBlanc; the
    // sums are 315 and 103 over 30 clubs.
    const QStringList keys = TeamKeys();
    for (int i = 0; i < 15; ++i)
        league.Update("tblTeam", {{"PrixBleu", 11}}, "Equipe = ?", {keys[i]});
    for (int i = 0; i < 13; ++i)
        league.Update("tblTeam", {{"PrixBlanc", 4}}, "Equipe = ?", {keys[i]});

    ComputePayroll();

    // The averages are stored rounded to whole numbers, so an exact comparison of doubles holds.
    // Rouge and Conc get no price in this test and average 0.
    struct Case { const char* field; double average; } cases[] = {
        {"AverageHotDog", 2}, {"AverageBiere", 2}, {"AveragePopcorn", 4}, {"AverageBleu", 10},
        {"AverageBlanc", 3}, {"AverageRouge", 0}, {"AverageConc", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(league.Get("tblSettings", c.field, QString()).toDouble(), c.average) << c.field;
}

TEST_F(PayrollTest, LeagueOfFewerClubsAveragesTheClubsItHas)
{
    // Dividing by a set thirty clubs would give 13 / 30 = 0.43, so 0; the expected 4 needs the
    // count of the rows left.
    league.db().Exec("DELETE FROM tblTeam WHERE Equipe NOT IN ('Boston', 'Dallas', 'Toronto')");
    league.Update("tblTeam", {{"PrixHotDog", 4}}, QString());
    league.Update("tblTeam", {{"PrixHotDog", 5}}, "Equipe = 'Toronto'");
    league.AddSkater("T.Seul", "Toronto", "C", {{"LineNormal", 2}, {"Salaire", 600000.0}});

    ComputePayroll();

    EXPECT_EQ(league.Get("tblSettings", "AverageHotDog", QString()).toDouble(), 4.0) << "13 / 3 = 4.33";
    EXPECT_DOUBLE_EQ(TeamFigure(league, "Toronto", "SalaryMass"), 600000.0);
}

}  // namespace

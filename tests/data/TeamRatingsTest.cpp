#include "TestLeague.h"

#include "data/LeagueSchema.h"
#include "data/TeamRatings.h"

#include <gtest/gtest.h>

namespace {

class TeamRatingsTest : public ::testing::Test {
protected:
    void SetUp() override { league.AddTeams(); }

    double Figure(const QString& club, const QString& field)
    {
        return league.Get("tblTeam", field, "Equipe = ?", {club}).toDouble();
    }
    int Rank(const QString& club, const QString& field) { return league.Get("tblTeam", field, "Equipe = ?", {club}).toInt(); }

    // A club of `dressed` forwards of Overall 50 on lines 1.. and farm skaters of the given trade values.
    void AddRoster(const QString& club, int dressed, const std::vector<int>& farmTrade, const Fields& extra = {})
    {
        Transaction tx(league.db());
        for (int k = 0; k < dressed; ++k)
            league.AddSkater(QStringLiteral("%1.Habille%2").arg(club).arg(k), club, "C",
                             Fields{{"LineNormal", k + 1}, {"Overall", 50}});
        // Farm skaters are defencemen of Overall 90 so that a mistake shows: counted as dressed,
        // each would add 90 × 2.1 = 189 to Defense.
        for (size_t k = 0; k < farmTrade.size(); ++k)
            league.AddSkater(QStringLiteral("%1.Ferme%2").arg(club).arg(k), club, "D",
                             Fields{{"LineNormal", 23 + int(k)}, {"Overall", 90}, {"OverallTrade", farmTrade[k]}});
        tx.Commit();
    }

    TestLeague league;
};

TEST_F(TeamRatingsTest, PlayerWeightsByOverall)
{
    // The contribution is Overall times a weight set by its band: 2.1 above 80, 1.7 for 76 to 80,
    // 1.5 for 66 to 75, 0.8 for 61 to 65, 0.6 for 56 to 60 and 0.4 at 55. The rows sit on both
    // sides of each step.
    struct Case { int overall; double contribution; } cases[] = {
        {81, 170.1}, {80, 136.0}, {76, 129.2}, {75, 112.5}, {70, 105.0}, {66, 99.0},
        {65, 52.0}, {61, 48.8}, {60, 36.0}, {56, 33.6}, {55, 22.0}, {0, 0.0},
    };
    const QStringList keys = TeamKeys();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each case has a club to itself with one forward, one defenceman and one goalie, so each
        // figure is a single player's contribution.
        league.AddSkater(QStringLiteral("A.Avant%1").arg(i), keys[int(i)], "LW", {{"LineNormal", 4}, {"Overall", cases[i].overall}});
        league.AddSkater(QStringLiteral("D.Defense%1").arg(i), keys[int(i)], "D", {{"LineNormal", 9}, {"Overall", cases[i].overall}});
        league.AddGoalie(QStringLiteral("G.Gardien%1").arg(i), keys[int(i)], {{"BenchPos", 1}, {"Overall", cases[i].overall}});
    }

    ComputeTeamRatings();

    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(Figure(keys[int(i)], "Offense"), cases[i].contribution, 1e-9) << cases[i].overall;
        EXPECT_NEAR(Figure(keys[int(i)], "Defense"), cases[i].contribution, 1e-9) << cases[i].overall;
        EXPECT_NEAR(Figure(keys[int(i)], "Goalies"), cases[i].contribution, 1e-9) << cases[i].overall;
    }
}

TEST_F(TeamRatingsTest, ProspectsAverageTheFarmOverTheSkatersBeyondTwentyOne)
{
    // The divisor is the club's skaters less 21, not the number on the farm: Boston has 22 + 3 =
    // 25, so 150 is divided by 4. The average is rounded to a whole number, halves to even, before
    // it is multiplied by 100, hence 3800 and not 3750.
    struct Case { const char* club; int dressed; std::vector<int> farm; double prospects; } cases[] = {
        {"Boston", 22, {50, 50, 50}, 3800},  // 150 / 4 = 37.5 → 38
        {"Calgary", 22, {46, 46, 46}, 3400}, // 138 / 4 = 34.5 → 34
        {"Dallas", 22, {60}, 3000},          // 60 / 2
        {"Detroit", 30, {}, 0},
        // 21 skaters or fewer: no farm average to take, whatever the farm holds.
        {"Florida", 19, {60, 60}, 0},
        {"Chicago", 21, {}, 0},
        {"Ottawa", 0, {70}, 0},
    };
    for (const Case& c : cases)
        AddRoster(c.club, c.dressed, c.farm);

    ComputeTeamRatings();

    for (const Case& c : cases) {
        EXPECT_EQ(Figure(c.club, "Prospects"), c.prospects) << c.club;
        EXPECT_EQ(Figure(c.club, "Defense"), 0.0) << c.club << ": the farm defencemen stay out of the defence";
    }
}

TEST_F(TeamRatingsTest, PotentialIsTheMeanTimesHundredRoundedHalfToEven)
{
    // The first two means are multiples of an eighth, exact in binary, so the product with 100 is
    // a true half and the rounding rule alone decides.
    struct Case { const char* club; std::vector<int> potentiels; double potential; } cases[] = {
        {"Boston", {12, 12, 12, 12, 12, 12, 12, 13}, 1212},  // 12.125 → 1212.5 → 1212
        {"Calgary", {12, 12, 12, 12, 12, 12, 12, 15}, 1238}, // 12.375 → 1237.5 → 1238
        {"Dallas", {10, 11, 11}, 1067},                      // 10.666… → 1066.67 → 1067
        {"Detroit", {}, 0},                                  // no skater: no mean to take
    };
    for (const Case& c : cases)
        for (size_t k = 0; k < c.potentiels.size(); ++k)
            league.AddSkater(QStringLiteral("%1.P%2").arg(c.club).arg(k), c.club, "C",
                             {{"LineNormal", k % 2 ? 30 : 1}, {"Potentiel", c.potentiels[k]}});

    ComputeTeamRatings();

    for (const Case& c : cases)
        EXPECT_EQ(Figure(c.club, "Potential"), c.potential) << c.club;
}

TEST_F(TeamRatingsTest, LineFieldAloneDecidesWhoIsDressed)
{
    league.AddSkater("A.Rude", "Montreal", "C", {{"LineNormal", 1}, {"Robust", 10}, {"Bagarre", 5}, {"Emotion", -2}, {"Age", 30}});
    league.AddSkater("B.Blesse", "Montreal", "D", {{"LineNormal", 22}, {"Robust", 3}, {"Bagarre", 1}, {"Emotion", 1}, {"Age", 25},
                                                   {"Injury", true}, {"InjuryTime", 3}, {"Overall", 70}});
    league.AddSkater("C.Ferme", "Montreal", "RW", {{"LineNormal", 23}, {"Robust", 20}, {"Bagarre", 20}, {"Emotion", 2}, {"Age", 19}});
    league.AddGoalie("G.Partant", "Montreal", {{"BenchPos", 1}, {"Overall", 80}, {"Age", 28}});
    league.AddGoalie("G.Auxiliaire", "Montreal", {{"BenchPos", 2}, {"Overall", 70}, {"Age", 33}});
    league.AddGoalie("G.Troisieme", "Montreal", {{"BenchPos", 3}, {"Overall", 90}, {"Age", 21}});

    ComputeTeamRatings();

    EXPECT_DOUBLE_EQ(Figure("Montreal", "Roughness"), 19);
    EXPECT_DOUBLE_EQ(Figure("Montreal", "Spirit"), -1);
    EXPECT_DOUBLE_EQ(Figure("Montreal", "Defense"), 105) << "the injured dressed defenceman counts";
    EXPECT_DOUBLE_EQ(Figure("Montreal", "Goalies"), 136 + 105) << "the third goalie does not count";
    EXPECT_DOUBLE_EQ(Figure("Montreal", "Age"), 30 + 25 + 28 + 33) << "a sum of the dressed players' ages";
}

TEST_F(TeamRatingsTest, RanksHighestFirstYoungestFirstAndTiesInKeyOrder)
{
    // Calgary is added before Anaheim, yet their tie at 70 × 1.5 = 105 has to put Anaheim first,
    // so insertion order cannot pass for key order.
    struct Skater { const char* club; int overall; int age; } skaters[] = {
        {"Boston", 90, 20}, {"Calgary", 70, 30}, {"Anaheim", 70, 30}, {"Dallas", 60, 40},
    };
    for (const Skater& s : skaters)
        league.AddSkater(QStringLiteral("%1.Avant").arg(s.club), s.club, "C", {{"LineNormal", 1}, {"Overall", s.overall}, {"Age", s.age}});

    ComputeTeamRatings();
    ComputeOverallReg();

    // The 26 clubs without players tie at 0 on every figure and follow in key order.
    const QStringList keys = TeamKeys();
    QStringList others = keys;
    for (const Skater& s : skaters)
        others.removeAll(s.club);
    struct Expect { QString club; int offense; int age; };
    std::vector<Expect> expected{{"Boston", 1, 27}, {"Anaheim", 2, 28}, {"Calgary", 3, 29}, {"Dallas", 4, 30}};
    // Four clubs have an offence above 0, so the empty ones start at rank 5. Age ranks go from the
    // lowest sum upward, so the same clubs, at 0, take ranks 1 to 26 and Boston's 20 comes 27th.
    for (int k = 0; k < others.size(); ++k)
        expected.push_back({others[k], 5 + k, 1 + k});
    for (const Expect& e : expected) {
        EXPECT_EQ(Rank(e.club, "OffenseRank"), e.offense) << e.club.toStdString();
        EXPECT_EQ(Rank(e.club, "AgeRank"), e.age) << e.club.toStdString();
        const int keyRank = int(keys.indexOf(e.club)) + 1;
        for (const char* tied : {"DefenseRank", "GoaliesRank", "RoughnessRank", "SpiritRank", "ProspectsRank"})
            EXPECT_EQ(Rank(e.club, tied), keyRank) << e.club.toStdString() << " " << tied;
        // The offence rank is added to two ranks that are tied here and so equal the key's place:
        // Boston, the second key, gets 1 + 2 × 2 = 5.
        EXPECT_EQ(Rank(e.club, "OverallReg"), e.offense + 2 * keyRank) << e.club.toStdString();
    }
    // Potentiel 0 everywhere, so Potential ties too.
    EXPECT_EQ(Rank("Boston", "PotentialRank"), 2);
}

TEST_F(TeamRatingsTest, GoalieRatingAloneLeavesTheOtherFiguresAsTheyWere)
{
    // S.Avant at 90 would give Boston an offence of 189, so 555.5 still standing at the end shows
    // that the figure was not recomputed.
    league.Update("tblTeam", {{"Offense", 555.5}, {"OffenseRank", 7}, {"Age", 99}}, QString());
    league.AddGoalie("G.Fort", "Toronto", {{"BenchPos", 2}, {"Overall", 85}});
    league.AddGoalie("G.Moyen", "Boston", {{"BenchPos", 1}, {"Overall", 62}});
    // Were the goalie in place 4 counted, he would add 99 × 2.1 = 207.9 and lift Boston above
    // Toronto's 178.5.
    league.AddGoalie("G.Reserve", "Boston", {{"BenchPos", 4}, {"Overall", 99}});
    league.AddSkater("S.Avant", "Boston", "C", {{"LineNormal", 1}, {"Overall", 90}});

    RateTeamGoalies();

    EXPECT_NEAR(Figure("Toronto", "Goalies"), 178.5, 1e-9);
    EXPECT_NEAR(Figure("Boston", "Goalies"), 49.6, 1e-9);
    EXPECT_EQ(Rank("Toronto", "GoaliesRank"), 1);
    EXPECT_EQ(Rank("Boston", "GoaliesRank"), 2);
    EXPECT_EQ(Rank("Anaheim", "GoaliesRank"), 3);
    EXPECT_EQ(Figure("Boston", "Offense"), 555.5);
    EXPECT_EQ(Rank("Boston", "OffenseRank"), 7);
    EXPECT_EQ(Figure("Boston", "Age"), 99);
}

}  // namespace

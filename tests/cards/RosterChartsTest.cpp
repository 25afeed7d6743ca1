/*
 * Checks how the players of one club, or of the whole league, are sorted into the wedges of a pie.
 * The bucket functions each turn one value into a label that begins with a point, or into an empty
 * text when the value belongs nowhere. RosterChartSlices then runs through the skaters and after
 * them the goalies, drops those with an empty label, and puts the number of the wedge before the
 * label. The first part tests the labels alone, the second the numbering and counting on a small
 * league.
 */
#include "TestLeague.h"

#include "cards/RosterCharts.h"

#include <gtest/gtest.h>

namespace {

TEST(RosterChartBuckets, EachValueInItsBucket)
{
    // The pairs sit on both sides of each limit: 23 is still in the first group and 24 opens the
    // second, as do 28 and 29, 34 and 35 for the next ones.
    struct Age { int age; const char* bucket; } ages[] = {
        {18, ". 18-23 ans"}, {23, ". 18-23 ans"}, {24, ". 24-28 ans"}, {28, ". 24-28 ans"},
        {29, ". 29-34 ans"}, {34, ". 29-34 ans"}, {35, ". 35 ans et plus"}, {42, ". 35 ans et plus"},
    };
    for (const Age& c : ages)
        EXPECT_EQ(AgeBucket(c.age), QString::fromUtf8(c.bucket)) << c.age;

    // The weight is text with its unit. Both ends of a range belong to it, so 180 and 190 share a
    // bucket and 191 starts the next. Text without a number gives no bucket instead of the
    // lightest one.
    struct Text { const char* value; const char* bucket; } weights[] = {
        {"150 lbs", ". Moins de 180 livres"}, {"179 lbs", ". Moins de 180 livres"}, {"180 lbs", ". 180 à 190 livres"},
        {"190 lbs", ". 180 à 190 livres"}, {"191 lbs", ". 191 à 200 livres"}, {"200 lbs", ". 191 à 200 livres"},
        {"210 lbs", ". 201 à 210 livres"}, {"220 lbs", ". 211 à 220 livres"}, {"221 lbs", ". Plus de 220 livres"},
        {"", ""}, {"lourd", ""},
    };
    for (const Text& c : weights)
        EXPECT_EQ(WeightBucket(QString::fromUtf8(c.value)), QString::fromUtf8(c.bucket)) << c.value;

    // Heights are in feet and inches; a value in centimetres is not converted and gives no bucket.
    Text heights[] = {
        {"5' 8\"", ". Moins de 6 pieds"},  // shorter than the shortest named height
        {"5' 10\"", ". Moins de 6 pieds"}, {"5' 11\"", ". Moins de 6 pieds"},
        {"6' 0\"", ". 6 pieds - 6 pieds 1"}, {"6' 1\"", ". 6 pieds - 6 pieds 1"},
        {"6' 2\"", ". 6 pieds 2 - 6 pieds 3"}, {"6' 3\"", ". 6 pieds 2 - 6 pieds 3"},
        {"6' 4\"", ". Plus de 6 pieds 3"}, {"7' 0\"", ". Plus de 6 pieds 3"},
        {"", ""}, {"grand", ""}, {"185 cm", ""},
    };
    for (const Text& c : heights)
        EXPECT_EQ(HeightBucket(QString::fromUtf8(c.value)), QString::fromUtf8(c.bucket)) << c.value;

    struct Number { int value; const char* bucket; } experience[] = {
        {0, ". Recrues"}, {1, ". 1-2 ans"}, {2, ". 1-2 ans"}, {3, ". 3-5 ans"}, {5, ". 3-5 ans"}, {6, ". 6-9 ans"},
        {9, ". 6-9 ans"}, {10, ". 10-12 ans"}, {12, ". 10-12 ans"}, {13, ". Plus de 13 ans"}, {20, ". Plus de 13 ans"},
    };
    for (const Number& c : experience)
        EXPECT_EQ(ExperienceBucket(c.value), QString::fromUtf8(c.bucket)) << c.value;

    // Only contracts of 1 to 6 years have a label; the years just outside, 0 and 7, leave the
    // player out of the pie.
    Number contracts[] = {{0, ""}, {1, ". 1 an"}, {2, ". 2 ans"}, {6, ". 6 ans"}, {7, ""}};
    for (const Number& c : contracts)
        EXPECT_EQ(ContractBucket(c.value), QString::fromUtf8(c.bucket)) << c.value;

    Text nations[] = {{"Canada", ". Canada"}, {"Austria", ". Australie"}, {"USA", ". États-Unis"},
                      {"Czech Republic", ". République Tchèque"}, {"Denmark", ""}, {"France", ""}, {"Korea", ""}};
    for (const Text& c : nations)
        EXPECT_EQ(NationalityBucket(QString::fromUtf8(c.value)), QString::fromUtf8(c.bucket)) << c.value;

    Text positions[] = {{"C", ". Centres"}, {"LW", ". Ailiers gauche"}, {"RW", ". Ailiers droit"}, {"D", ". Défenseurs"}};
    for (const Text& c : positions)
        EXPECT_EQ(PositionBucket(QString::fromUtf8(c.value)), QString::fromUtf8(c.bucket)) << c.value;
}

TEST(RosterChartBuckets, PercentLabels)
{
    // Percents are rounded to the nearest whole number, a half going up: 1 of 8 is 12.5 and shows
    // 13%. Because each wedge is rounded by itself, the labels of a pie need not add up to 100.
    EXPECT_EQ(SlicePercentText(1, 3), "33%");
    EXPECT_EQ(SlicePercentText(2, 3), "67%");
    EXPECT_EQ(SlicePercentText(1, 8), "13%");
    EXPECT_EQ(SlicePercentText(5, 5), "100%");
    // An empty pie must give a text and not divide by zero.
    EXPECT_EQ(SlicePercentText(0, 0), "0%");
}

class RosterCharts : public ::testing::Test {
protected:
    TestLeague league;
};

TEST_F(RosterCharts, WedgesAreNumberedAsTheirFirstPlayerComesSkatersAndGoaliesSharingThem)
{
    // For Montreal, A opens wedge 1 with Sweden and B wedge 2 with Canada. C goes back to wedge 1,
    // D has no label and uses up no number, and the goalie G joins wedge 2. Both wedges therefore
    // end at 2.
    league.AddSkater("A", "Montreal", "C", {{"Nationalite", "Sweden"}});
    league.AddSkater("B", "Montreal", "C", {{"Nationalite", "Canada"}});
    league.AddSkater("C", "Montreal", "C", {{"Nationalite", "Sweden"}});
    league.AddSkater("D", "Montreal", "C", {{"Nationalite", "Denmark"}});  // skipped
    league.AddSkater("E", "FA", "C", {{"Nationalite", "USA"}});
    league.AddSkater("F", "Prospect1", "C", {{"Nationalite", "Finland"}});
    league.AddGoalie("G", "Montreal", {{"Nationalite", "Canada"}});
    league.AddGoalie("H", "Boston", {{"Nationalite", "Russia"}});
    EXPECT_EQ(RosterChartSlices(RosterChart::Nationalities, "Montreal"),
              (std::vector<PieSlice>{{"1. Suède", 2}, {"2. Canada", 2}}));
    // Every club: free agents and prospects included.
    const std::vector<PieSlice> all{{"1. Suède", 2}, {"2. Canada", 2}, {"3. États-Unis", 1}, {"4. Finlande", 1}, {"5. Russie", 1}};
    // A null team name stands for the whole league. E, F and the goalie H now add wedges 3, 4 and
    // 5, the goalie's last because the skaters are read first.
    EXPECT_EQ(RosterChartSlices(RosterChart::Nationalities, QString()), all);
    // The same choice twice draws the same pie.
    EXPECT_EQ(RosterChartSlices(RosterChart::Nationalities, QString()), all);
    EXPECT_TRUE(RosterChartSlices(RosterChart::Nationalities, "Detroit").empty());
    // Without players no wedge is made, not even one of zero goalies.
    EXPECT_TRUE(RosterChartSlices(RosterChart::Positions, "Detroit").empty());
}

TEST_F(RosterCharts, PositionsCountTheSkatersThenOneWedgeOfGoalies)
{
    for (int i = 0; i < 10; ++i)
        league.AddSkater(QStringLiteral("C%1").arg(i), "Montreal", "C");
    league.AddSkater("W1", "Montreal", "RW");
    // The defenceman comes before the left winger, so he takes wedge 3 and W2 takes wedge 4; W3
    // then returns to wedge 2. The numbers follow the players met, not a fixed order of positions.
    league.AddSkater("D1", "Montreal", "D");
    league.AddSkater("W2", "Montreal", "LW");
    league.AddSkater("W3", "Montreal", "RW");
    league.AddGoalie("G1", "Montreal");
    league.AddGoalie("G2", "Montreal");
    league.AddGoalie("G3", "Boston");
    EXPECT_EQ(RosterChartSlices(RosterChart::Positions, "Montreal"),
              (std::vector<PieSlice>{{"1. Centres", 10}, {"2. Ailiers droit", 2}, {"3. Défenseurs", 1},
                                     {"4. Ailiers gauche", 1}, {"5. Gardiens", 2}}));
}

TEST_F(RosterCharts, ContractYearsAndExperienceOfTheLeagueEndWithTheFreeAgents)
{
    league.AddSkater("A", "Montreal", "C", {{"AnneeCont", 3}, {"Experience", 4}, {"LineNormal", 1}});
    league.AddSkater("B", "Prospect1", "C", {{"AnneeCont", 1}, {"Experience", 0}, {"LineNormal", 30}});  // farm
    league.AddSkater("C", "Boston", "D", {{"AnneeCont", 0}, {"Experience", 13}, {"LineNormal", 22}});
    league.AddSkater("D", "FA", "C", {{"AnneeCont", 2}, {"Experience", 2}});
    league.AddSkater("E", "FA", "C", {{"AnneeCont", 2}, {"Experience", 2}});
    league.AddGoalie("G", "Montreal", {{"AnneeCont", 3}, {"Experience", 0}, {"BenchPos", 2}});
    league.AddGoalie("H", "Montreal", {{"AnneeCont", 7}, {"Experience", 6}, {"BenchPos", 3}});  // third goalie
    league.AddGoalie("I", "FA", {{"AnneeCont", 1}});

    // A and the goalie G share the 3 years, and B counts although he is on the farm. The three
    // free agents, skaters and goalie together, form one last wedge whatever their years. The pie
    // of a single club has no such wedge.
    EXPECT_EQ(RosterChartSlices(RosterChart::ContractYears, QString()),
              (std::vector<PieSlice>{{"1. 3 ans", 2}, {"2. 1 an", 1}, {"3. Agents Libres", 3}}));
    EXPECT_EQ(RosterChartSlices(RosterChart::ContractYears, "Montreal"), (std::vector<PieSlice>{{"1. 3 ans", 2}}));
    // The dressed roster only: lines and extras, starting and backup goalies.
    EXPECT_EQ(RosterChartSlices(RosterChart::Experience, QString()),
              (std::vector<PieSlice>{{"1. 3-5 ans", 1}, {"2. Plus de 13 ans", 1}, {"3. Recrues", 1}, {"4. Agents Libres", 3}}));
    EXPECT_EQ(RosterChartSlices(RosterChart::Experience, "Montreal"),
              (std::vector<PieSlice>{{"1. 3-5 ans", 1}, {"2. Recrues", 1}}));
}

TEST_F(RosterCharts, AgeHeightAndWeightOfAClub)
{
    league.AddSkater("A", "Montreal", "C", {{"Age", 23}, {"Grandeur", "6' 1\""}, {"Poids", "190 lbs"}});
    league.AddSkater("B", "Montreal", "C", {{"Age", 35}, {"Grandeur", "5' 9\""}, {"Poids", "221 lbs"}});
    // C has an age but no readable height or weight, so he appears in the first pie and is missing
    // from the other two.
    league.AddSkater("C", "Montreal", "C", {{"Age", 24}, {"Grandeur", "?"}, {"Poids", "?"}});
    league.AddGoalie("G", "Montreal", {{"Age", 22}, {"Grandeur", "6' 0\""}, {"Poids", "180 lbs"}});
    // The goalie, aged 22, joins the wedge A opened at 23. The 35 comes before the 24 because B
    // was met before C; wedges are not sorted by age.
    EXPECT_EQ(RosterChartSlices(RosterChart::AgeGroups, "Montreal"),
              (std::vector<PieSlice>{{"1. 18-23 ans", 2}, {"2. 35 ans et plus", 1}, {"3. 24-28 ans", 1}}));
    EXPECT_EQ(RosterChartSlices(RosterChart::Height, "Montreal"),
              (std::vector<PieSlice>{{"1. 6 pieds - 6 pieds 1", 2}, {"2. Moins de 6 pieds", 1}}));
    EXPECT_EQ(RosterChartSlices(RosterChart::Weight, "Montreal"),
              (std::vector<PieSlice>{{"1. 180 à 190 livres", 2}, {"2. Plus de 220 livres", 1}}));
}

}  // namespace

/*
 * Fills a small league and reads back DepthChartRows, which returns one club's players at one
 * position as bars, best Overall first. A club takes in its own players and those filed under its
 * name with the Prospect prefix, and the position is given by its French label. Goalies go through
 * the same call as skaters, and a label that finds nobody gives an empty list.
 */
#include "TestLeague.h"

#include "team/DepthChart.h"

#include <gtest/gtest.h>

namespace {

TEST(DepthChart, ChartsTheClubAndItsProspectsAtThePositionBestFirst)
{
    TestLeague league;
    league.AddSkater("C1", "Montreal", "C", {{"Overall", 70}, {"Potentiel", 14}});
    league.AddSkater("C2", "Prospect Montreal", "C", {{"Overall", 82}, {"Potentiel", 20}});
    league.AddSkater("C3", "Montreal", "C", {{"Overall", 70}, {"Potentiel", 0}});
    league.AddSkater("W1", "Montreal", "RW", {{"Overall", 90}, {"Potentiel", 10}});
    // CB and CF have the highest Overall, so either would head Montreal's centres if other clubs
    // got in.
    league.AddSkater("CB", "Boston", "C", {{"Overall", 99}});
    league.AddSkater("CF", "FA", "C", {{"Overall", 99}});
    league.AddGoalie("G1", "Montreal", {{"Overall", 60}, {"Potentiel", 11}});
    league.AddGoalie("G2", "Prospect Montreal", {{"Overall", 65}, {"Potentiel", 18}});

    auto names = [](const std::vector<DepthChartBar>& bars) {
        QStringList n;
        for (const auto& b : bars)
            n << b.nom;
        return n;
    };
    const auto centres = DepthChartRows("Montreal", "Centres");
    EXPECT_EQ(names(centres), QStringList({"C2", "C1", "C3"}));  // equal Overall keep the file's order
    EXPECT_EQ(centres[0].present, 82);
    // A Potentiel of 20 charts as 100 and one of 0 as 0.
    EXPECT_EQ(centres[0].future, 100);
    EXPECT_EQ(centres[2].future, 0);
    EXPECT_EQ(names(DepthChartRows("Montreal", "Ailiers droits")), QStringList({"W1"}));
    EXPECT_TRUE(DepthChartRows("Montreal", "Ailiers Gauches").empty());
    EXPECT_EQ(names(DepthChartRows("Montreal", "Gardiens")), QStringList({"G2", "G1"}));
    EXPECT_EQ(names(DepthChartRows("Boston", "Centres")), QStringList({"CB"}));
    EXPECT_TRUE(DepthChartRows("Montreal", "Inconnu").empty());
}

}  // namespace

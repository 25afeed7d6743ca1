/*
 * Checks the segment lines and ranks against goals written into a test league, then both
 * directions of the situation strategies: a stored word read as a list entry, and an entry written
 * back as its word. The league is filled before the functions under test run, as they are given a
 * club's name but not the league.
 */
#include "TestLeague.h"

#include "team/AdvancedStrategies.h"

#include <gtest/gtest.h>

namespace {

TEST(AdvancedStrategies, SegmentLinesSignTheDifferenceAndRankTiesByName)
{
    TestLeague league;
    league.AddTeams();
    // Segment 1: Boston +5 first; Anaheim, Buffalo and Montreal tied at 0 (all other clubs too).
    league.Update("tblTeam", {{"BP1", 12}, {"BC1", 7}, {"DiffBPBC1", 5}}, "Equipe = 'Boston'");
    league.Update("tblTeam", {{"BP1", 9}, {"BC1", 9}, {"DiffBPBC1", 0}}, "Equipe = 'Montreal'");
    league.Update("tblTeam", {{"BP2", 4}, {"BC2", 10}, {"DiffBPBC2", -6}}, "Equipe = 'Montreal'");

    EXPECT_EQ(SegmentLine("Boston", 1), QString::fromUtf8("12 BP, 7 BC, différentiel de +5 (1e rang)"));
    // Anaheim, Buffalo … Minnesota come before Montreal among the 29 clubs at 0.
    EXPECT_EQ(SegmentRank("Anaheim", 1), 2);
    // Fourteen clubs stand ahead: Boston at +5 and the 13 clubs at 0 whose names sort before
    // Montreal.
    EXPECT_EQ(SegmentRank("Montreal", 1), 15);
    EXPECT_EQ(SegmentLine("Montreal", 1), QString::fromUtf8("9 BP, 9 BC, différentiel de 0 (15e rang)"));
    EXPECT_EQ(SegmentLine("Montreal", 2), QString::fromUtf8("4 BP, 10 BC, différentiel de -6 (30e rang)"));
    EXPECT_EQ(SegmentLine("Nowhere", 1), QString());
}

TEST(AdvancedStrategies, StoredWordsMapToEntriesAndUnknownWordsShowAsTheLast)
{
    // "same" gives 5 where "Same" gives 0, so the match is by exact case; the empty word falls to
    // the last entry as well.
    struct Case { const char* stored; int entry; } cases[] = {
        {"Same", 0}, {"Très offensif", 1}, {"Offensif", 2}, {"Balancé", 3}, {"Défensif", 4},
        {"Très défensif", 5}, {"", 5}, {"Bizarre", 5}, {"same", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(SituationStrategyEntry(QString::fromUtf8(c.stored)), c.entry) << c.stored;
}

TEST(AdvancedStrategies, WritingAStrategyStoresItsWordInTheNamedFieldOnly)
{
    TestLeague league;
    league.AddTeam("Montreal", {{"StratBehind2", "Same"}, {"StratLead2", "Same"}, {"StratBehind3", "Same"},
                                {"StratLead3", "Same"}});
    EXPECT_TRUE(WriteSituationStrategy("Montreal", "StratLead3", 1));
    EXPECT_TRUE(WriteSituationStrategy("Montreal", "StratBehind2", 5));
    // PlanMatch is not a situation field and entry 6 lies past the last one, 5, so both are
    // refused; StratLead2 is read back below to show that nothing was stored.
    EXPECT_FALSE(WriteSituationStrategy("Montreal", "PlanMatch", 1));
    EXPECT_FALSE(WriteSituationStrategy("Montreal", "StratLead2", 6));
    auto field = [&](const char* f) { return league.Get("tblTeam", f, "Equipe = 'Montreal'").toString(); };
    EXPECT_EQ(field("StratLead3"), QString::fromUtf8("Très offensif"));
    EXPECT_EQ(field("StratBehind2"), QString::fromUtf8("Très défensif"));
    EXPECT_EQ(field("StratLead2"), "Same");
    EXPECT_EQ(field("StratBehind3"), "Same");
}

}  // namespace

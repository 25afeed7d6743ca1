/*
 * Checks the rookie camp from the arithmetic upwards: the pure rating functions run over tables of
 * potentials and draws, then RookiesUpdate and RookieCampLines run against a small league file.
 * ScriptedRandom hands out a fixed list of draws, so each stored rating depends on who is drawn
 * for and in what order. Players of the club, of its prospect team and of another club are mixed
 * to show who counts as a rookie.
 */
#include "TestLeague.h"

#include "support/ScriptedRandom.h"
#include "team/RookieCamp.h"

#include <gtest/gtest.h>

namespace {

const QString kRookieCampTestTeam = QStringLiteral("Montreal");

TEST(RookieCamp, FirstRatingsComeFromPotentialAndADrawOfOneToSixteen)
{
    // The potentials sit on both sides of each step: 18 still gives 10 and 17 drops to 7, 15 and
    // 14 part 7 from 5, 12 and 11 part 5 from 3, 10 and 9 part 3 from 0.
    struct Base { int potentiel, base; } bases[] = {{20, 10}, {18, 10}, {17, 7}, {15, 7}, {14, 5}, {12, 5},
                                                    {11, 3}, {10, 3}, {9, 0}, {0, 0}};
    for (const Base& b : bases)
        EXPECT_EQ(RookieBase(b.potentiel), b.base) << b.potentiel;

    // The 0.1f row depends on float precision. 0.1f lies slightly above one tenth, so 15 × 0.1f +
    // 1 kept in double would be just over 2.5 and round to 3; the expected 2 needs the value
    // brought to float before rounding.
    struct Draw { int base; float r; int rating; } draws[] = {
        {7, 0.0f, 8},       // Potentiel 16: lowest 8
        {7, 0.9999f, 20},   // 7 + 16 = 23, kept at 20
        {0, 0.0f, 1},       // Potentiel 9: 1 to 16
        {0, 0.9999f, 16},
        {0, 0.5f, 8},       // 8.5: halves go to the even neighbour
        {0, 0.1f, 2},       // 15 × 0.1 + 1 = 2.5 → 2
    };
    for (const Draw& d : draws)
        EXPECT_EQ(FirstCampRating(d.base, d.r), d.rating) << d.base << " " << d.r;
}

TEST(RookieCamp, RatingsEvolveByMinusThreeToFourWithinOneToTwenty)
{
    // The change is 7 × r - 3, rounded with halves to even, and the limits apply afterwards:
    // 0.9999 gives 3.9993, so 4, and 10 becomes 14.
    struct Case { int rating; float r; int result; } cases[] = {
        {20, 0.9999f, 20},  // +4 stays at 20
        {2, 0.0f, 1},       // -3 gives -1, raised to 1
        {10, 0.5f, 10},     // 0.5 rounds to 0
        {10, 0.0f, 7},
        {10, 0.9999f, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvolvedCampRating(c.rating, c.r), c.result) << c.rating << " " << c.r;
}

TEST(RookieCamp, UpdateDrawsForEveryRookieOfTheOrganisationInOrder)
{
    TestLeague league;
    // Skaters by name, then goalies: Abel (unrated, Potentiel 16), Prospect Zack (rated), goalie Gil (unrated, 9).
    league.AddSkater("Zack", "Prospect Montreal", "C",
                     {{"Experience", 0}, {"RookEnergie", 20}, {"RookMaturite", 2}, {"RookPerformance", 10},
                      {"RookAdaptation", 10}});
    league.AddSkater("Abel", kRookieCampTestTeam, "D", {{"Experience", 0}, {"Potentiel", 16}});
    // Veteran is left out by his Experience and Stranger by his club. A draw spent on either would
    // also shift the script for the rookies after him.
    league.AddSkater("Veteran", kRookieCampTestTeam, "D", {{"Experience", 1}, {"RookEnergie", 5}});
    league.AddSkater("Stranger", "Boston", "D", {{"Experience", 0}, {"RookEnergie", 5}});
    league.AddGoalie("Gil", kRookieCampTestTeam, {{"Experience", 0}, {"Potentiel", 9}});

    // Three rookies take four draws each, in the field order of the ratings lambda below.
    ScriptedRandom random{0.0f, 0.9999f, 0.5f, 0.2f,      // Abel: 8, 20, 7 + 8.5→8 = 15, 7 + 4 = 11
                          0.9999f, 0.0f, 0.5f, 0.9999f,   // Zack: 20, 1, 10, 14
                          0.0f, 0.9999f, 0.3f, 0.6f};     // Gil: 1, 16, 5.5→6, 10
    // Two skaters times four draws make 8; Gil's four draws add no yield.
    int yields = 0;
    RookiesUpdate(kRookieCampTestTeam, [&] { ++yields; });
    EXPECT_EQ(yields, 8);  // after each draw of a skater only

    auto ratings = [&](const char* table, const char* nom) {
        std::vector<int> r;
        for (const char* f : {"RookEnergie", "RookMaturite", "RookPerformance", "RookAdaptation"})
            r.push_back(league.Get(table, f, "Nom = ?", {nom}).toInt());
        return r;
    };
    EXPECT_EQ(ratings("tblJoueurs", "Abel"), std::vector<int>({8, 20, 15, 11}));
    EXPECT_EQ(ratings("tblJoueurs", "Zack"), std::vector<int>({20, 1, 10, 14}));
    EXPECT_EQ(ratings("tblGardiens", "Gil"), std::vector<int>({1, 16, 6, 10}));
    EXPECT_EQ(ratings("tblJoueurs", "Veteran"), std::vector<int>({5, 0, 0, 0}));
    EXPECT_EQ(ratings("tblJoueurs", "Stranger"), std::vector<int>({5, 0, 0, 0}));
}

TEST(RookieCamp, ListMixesSkatersAndGoaliesWithLetterGrades)
{
    TestLeague league;
    league.AddSkater("Marc", kRookieCampTestTeam, "RW",
                     {{"Experience", 0}, {"RookEnergie", 12}, {"RookMaturite", 1}, {"RookPerformance", 20},
                      {"RookAdaptation", 9}});
    league.AddSkater("Alex", "Prospect Montreal", "C", {{"Experience", 0}, {"RookEnergie", 0}});
    league.AddSkater("Old", kRookieCampTestTeam, "C", {{"Experience", 2}});
    league.AddSkater("Them", "Boston", "C", {{"Experience", 0}});
    league.AddGoalie("Gus", "Prospect Montreal", {{"Experience", 0}, {"RookEnergie", 15}});

    // Columns are name, position, energy, maturity, performance and adaptation. A rating of 0
    // shows as three dashes, and Old and Them fail the same tests as above.
    EXPECT_EQ(RookieCampLines(kRookieCampTestTeam, RookieSort::Nom),
              QStringList({"Alex\tC\t---\t---\t---\t---", "Gus\tG\tB\t---\t---\t---", "Marc\tRW\tC\tF--\tA++\tD"}));
    auto first = [](const QStringList& lines) {
        QStringList n;
        for (const QString& l : lines)
            n << l.section(QLatin1Char('\t'), 0, 0);
        return n;
    };
    EXPECT_EQ(first(RookieCampLines(kRookieCampTestTeam, RookieSort::Energie)), QStringList({"Gus", "Marc", "Alex"}));
    EXPECT_EQ(first(RookieCampLines(kRookieCampTestTeam, RookieSort::Position)), QStringList({"Alex", "Gus", "Marc"}));
    // Alex and Gus have no performance rating, so only the first place is certain here.
    EXPECT_EQ(first(RookieCampLines(kRookieCampTestTeam, RookieSort::Performance)).first(), "Marc");
}

}  // namespace

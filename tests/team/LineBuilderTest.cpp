/*
 * Checks what BuildUserLines leaves in the league: a test inserts skaters or goalies, runs one
 * build and reads the stored places back by name. Three season tests start from kFullClub, which
 * has exactly one player for each line place, and compare with kFullClubRoles. The season and camp
 * builds treat players without a role differently, so each has tests of its own. The build is told
 * only its kind, so a test's LinesLeague must exist before the call.
 */
#include "LinesFixture.h"

#include "team/LineBuilder.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Player {
    const char* nom;
    const char* position;
    int overall;
    SkaterLines before;
};

// The eighteen role players of a complete club, in an order that is not their Overall's.
const std::vector<Player> kFullClub = {
    {"Centre A", "C", 70, {1}},    {"Centre B", "C", 80, {6}},    {"Centre C", "C", 60, {11}},   {"Centre D", "C", 75, {16}},
    {"Ailier G1", "LW", 65, {2}},  {"Ailier G2", "LW", 85, {7}},  {"Ailier G3", "LW", 55, {12}}, {"Ailier G4", "LW", 72, {17}},
    {"Ailier D1", "RW", 81, {3}},  {"Ailier D2", "RW", 61, {8}},  {"Ailier D3", "RW", 71, {13}}, {"Ailier D4", "RW", 51, {18}},
    {"Def 1", "D", 50, {4}},       {"Def 2", "D", 90, {5}},       {"Def 3", "D", 66, {9}},       {"Def 4", "D", 77, {10}},
    {"Def 5", "D", 44, {14}},      {"Def 6", "D", 58, {15}},
};

// Where each role player of kFullClub lands: role by Overall within his position.
const std::map<QString, SkaterLines> kFullClubRoles = {
    {"Centre B", {1, 1, 0, 2}},   {"Centre D", {6, 6, 5, 0}},   {"Centre A", {11, 0, 1, 0}},  {"Centre C", {16, 0, 0, 0}},
    {"Ailier G2", {2, 2, 2, 1}},  {"Ailier G4", {7, 0, 0, 5}},  {"Ailier G1", {12, 7, 0, 0}}, {"Ailier G3", {17, 0, 6, 0}},
    {"Ailier D1", {3, 3, 0, 3}},  {"Ailier D3", {8, 0, 0, 4}},  {"Ailier D2", {13, 8, 0, 0}}, {"Ailier D4", {18, 0, 0, 0}},
    {"Def 2", {4, 4, 3, 0}},      {"Def 4", {5, 5, 0, 0}},      {"Def 3", {9, 9, 4, 0}},      {"Def 6", {10, 10, 7, 0}},
    {"Def 1", {14, 0, 8, 0}},     {"Def 5", {15, 0, 0, 0}},
};

// Inserts in the vector's order, and that order matters: the season build numbers its extras as
// they come in the file.
void addPlayers(LinesLeague& league, const std::vector<Player>& players)
{
    for (const Player& p : players)
        league.Skater(QString::fromUtf8(p.nom), QString::fromLatin1(p.position), p.overall, p.before);
}

// Looks only at the players named in expected, so a test must list everyone whose place matters. A
// mismatch doesn't stop the loop.
void expectLines(LinesLeague& league, const std::map<QString, SkaterLines>& expected)
{
    for (const auto& [nom, values] : expected)
        EXPECT_EQ(league.Lines(nom), values) << nom.toStdString();
}

}  // namespace

// Each position owns fixed places, handed out from the best Overall down: centres 1, 6, 11, 16,
// left wings 2, 7, 12, 17, right wings 3, 8, 13, 18, defencemen 4, 5, 9, 10, 14, 15. So the
// centres rated 80, 75, 70 and 60 get 1, 6, 11 and 16, wherever they stood before.
TEST(LineBuilder, SeasonBuildGivesEveryRoleItsPositionExtrasInFileOrderAndRenumbersTheFarm)
{
    LinesLeague league;
    addPlayers(league, kFullClub);
    // Four more dressed skaters, weaker than every role player of their position, with old units.
    league.Skater("Extra C", "C", 40, {19, 3, 0, 0});
    league.Skater("Extra LW", "LW", 30, {20, 0, 5, 0});
    // He is rated above Extra LW, 35 to 30, but follows him in the file. Numbering the extras by
    // Overall would give him 20 and Extra LW 21.
    league.Skater("Extra RW", "RW", 35, {21, 0, 0, 4});
    league.Skater("Extra D", "D", 20, {22});
    // The farm enters as 23, 24 and 26 and leaves without the gap, by Overall: Farm B with 45 gets
    // 23, Farm C with 40 gets 24, Farm A with 30 gets 25 and loses his unit.
    league.Skater("Farm A", "C", 30, {23, 9, 0, 0});
    league.Skater("Farm B", "LW", 45, {24});
    league.Skater("Farm C", "D", 40, {26});
    // An injured winger keeps his place and units; the healthy LW2 shares his 7.
    league.Skater("Blessé", "LW", 99, {7, 4, 0, 0}, {{"Injury", true}});
    // A centre of another club, rated above all of ours, must neither take a role here nor lose
    // his own values.
    league.Skater("Autre", "C", 99, {1, 1, 0, 2}, {}, QStringLiteral("Boston"));

    BuildUserLines(LineBuild::Season);

    expectLines(league, kFullClubRoles);
    expectLines(league, {
        {"Extra C", {19, 0, 0, 0}}, {"Extra LW", {20, 0, 0, 0}}, {"Extra RW", {21, 0, 0, 0}}, {"Extra D", {22, 0, 0, 0}},
        {"Farm B", {23, 0, 0, 0}},  {"Farm C", {24, 0, 0, 0}},   {"Farm A", {25, 0, 0, 0}},
        {"Blessé", {7, 4, 0, 0}},   {"Autre", {1, 1, 0, 2}},
    });
}

// Forwards are one family, defencemen the other. The extras end at 22, so fewer leftovers start
// later: three take 20, 21 and 22, a single one takes 22.
TEST(LineBuilder, OpenRolesAreFilledFromTheFamilyFirstThenFromTheOtherFamily)
{
    struct Case {
        const char* what;
        std::vector<Player> roster;
        std::map<QString, SkaterLines> expected;
    };
    // Names are compared as QString because comparing the char pointers would compare addresses.
    auto without = [](std::initializer_list<const char*> names) {
        std::vector<Player> r;
        for (const Player& p : kFullClub) {
            bool drop = false;
            for (const char* n : names)
                drop = drop || QString::fromUtf8(p.nom) == QString::fromUtf8(n);
            if (!drop)
                r.push_back(p);
        }
        return r;
    };
    auto plus = [](std::vector<Player> r, std::initializer_list<Player> more) {
        r.insert(r.end(), more);
        return r;
    };
    const Case cases[] = {
        {"three centres: C4 to the best forward left, not to a stronger defenceman",
         plus(without({"Centre C"}), {{"Ailier G5", "LW", 54, {}}, {"Ailier D5", "RW", 50, {}}, {"Def 7", "D", 43, {}},
                                      {"Def 8", "D", 42, {}}}),
         {{"Ailier G5", {16, 0, 0, 0}}, {"Ailier D5", {20, 0, 0, 0}}, {"Def 7", {21, 0, 0, 0}}, {"Def 8", {22, 0, 0, 0}},
          {"Ailier G3", {17, 0, 6, 0}}}},
        {"five defencemen: D6 to the best unassigned forward",
         plus(without({"Def 5"}), {{"Extra C", "C", 40, {}}, {"Extra LW", "LW", 45, {}}}),
         {{"Extra LW", {15, 0, 0, 0}}, {"Extra C", {22, 0, 0, 0}}, {"Def 1", {14, 0, 8, 0}}}},
        {"forwards all used: an open forward role to the best unassigned defenceman",
         plus(without({"Centre C"}), {{"Def 7", "D", 43, {}}, {"Def 8", "D", 42, {}}}),
         {{"Def 7", {16, 0, 0, 0}}, {"Def 8", {22, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinesLeague league;
        addPlayers(league, c.roster);
        BuildUserLines(LineBuild::Season);
        expectLines(league, c.expected);
    }
}

// Only twenty are dressed, so the first two farm players in the file fill 21 and 22, although Farm
// C is the best of the three. Farm A loses his unit on the way, and Farm C opens the farm at 23.
TEST(LineBuilder, SeasonBuildWithTwentyDressedClearsTheFirstFarmPlayersToo)
{
    LinesLeague league;
    std::vector<Player> roster = kFullClub;
    addPlayers(league, roster);
    league.Skater("Extra C", "C", 40, {19});
    league.Skater("Extra LW", "LW", 30, {20});
    league.Skater("Farm A", "D", 20, {23, 2, 0, 0});
    league.Skater("Farm B", "D", 25, {24});
    league.Skater("Farm C", "C", 35, {25});

    BuildUserLines(LineBuild::Season);

    expectLines(league, kFullClubRoles);
    expectLines(league, {{"Extra C", {19, 0, 0, 0}}, {"Extra LW", {20, 0, 0, 0}}, {"Farm A", {21, 0, 0, 0}},
                         {"Farm B", {22, 0, 0, 0}}, {"Farm C", {23, 0, 0, 0}}});
}

// Thirty players less eighteen roles leave twelve. Unlike the season build, the camp builds keep
// no extras in file order.
TEST(LineBuilder, CampBuildsNumberEveryLeftoverByTheirKeyWithoutUnits)
{
    // Thirty healthy skaters: 6 C, 6 LW, 6 RW, 12 D; Potentiel runs against Overall.
    auto build = [](LinesLeague& league) {
        const char* positions[] = {"C", "LW", "RW", "D", "D"};
        int n = 0;
        for (int round = 0; round < 6; ++round)
            for (const char* pos : positions) {
                ++n;
                const int overall = 100 - n;
                // The places stored beforehand are 0 or, for every third player, 30 + n, from 33
                // to 60. None lies between 1 and 30, so a place in that range was written by the
                // build.
                league.Skater(QStringLiteral("Joueur %1").arg(n, 2, 10, QLatin1Char('0')), QString::fromLatin1(pos), overall,
                              {n % 3 == 0 ? 30 + n : 0, 1, 1, 1}, {{"Potentiel", n}});
            }
    };
    for (LineBuild kind : {LineBuild::Camp, LineBuild::CampOverall}) {
        SCOPED_TRACE(kind == LineBuild::Camp ? "Potentiel" : "Overall");
        LinesLeague league;
        build(league);
        BuildUserLines(kind);
        // Player n has Overall 100 - n and Potentiel n: the first centre is n = 1 or n = 26.
        EXPECT_EQ(league.Lines(kind == LineBuild::Camp ? "Joueur 26" : "Joueur 01"), (SkaterLines{1, 1, 0, 2}));
        // The twelve leftovers: 19 … 30 in the key's order, no unit.
        std::vector<int> leftovers;
        // Walks from best to worst by the key: Potentiel n falls from 30 to 1, Overall 100 - n
        // from 99 to 70. In that order the leftovers' places must come out rising.
        const int first = kind == LineBuild::Camp ? 30 : 1;
        const int step = kind == LineBuild::Camp ? -1 : 1;
        for (int n = first; n >= 1 && n <= 30; n += step) {
            const SkaterLines v = league.Lines(QStringLiteral("Joueur %1").arg(n, 2, 10, QLatin1Char('0')));
            // A player left at 0 is passed over here too, and then shows as a list shorter than
            // twelve.
            if (v.normal > 18) {
                EXPECT_EQ(v.pp + v.sh + v.f, 0) << n;
                leftovers.push_back(v.normal);
            }
        }
        EXPECT_EQ(leftovers, (std::vector<int>{19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    }
}

// A round of C, LW, RW, D, D follows the order of the places, so Joueur n should land on place n:
// Joueur 6, the second centre, on 6 and Joueur 9, the third defenceman, on 9. The leftovers are
// Joueur 19 to 30.
TEST(LineBuilder, MoreThanFourLeftoversNeverTakeLinePlacesInTheSeasonBuild)
{
    LinesLeague league;
    const char* positions[] = {"C", "LW", "RW", "D", "D"};
    int n = 0;
    for (int round = 0; round < 6; ++round)
        for (const char* pos : positions) {
            ++n;
            league.Skater(QStringLiteral("Joueur %1").arg(n, 2, 10, QLatin1Char('0')), QString::fromLatin1(pos), 100 - n);
        }

    BuildUserLines(LineBuild::Season);

    std::multiset<int> values;
    for (int i = 1; i <= 30; ++i)
        values.insert(league.Lines(QStringLiteral("Joueur %1").arg(i, 2, 10, QLatin1Char('0'))).normal);
    std::multiset<int> expected;
    for (int v = 1; v <= 30; ++v)
        expected.insert(v);
    // Every value once: 18 line places, 4 extras, and the rest on the farm from 23.
    EXPECT_EQ(values, expected);
    // The first four leftovers in the file's order are the extras; the farm goes by Overall.
    EXPECT_EQ(league.Lines("Joueur 19").normal, 19);
    EXPECT_EQ(league.Lines("Joueur 20").normal, 20);
    EXPECT_EQ(league.Lines("Joueur 21").normal, 21);
    EXPECT_EQ(league.Lines("Joueur 22").normal, 22);
    EXPECT_EQ(league.Lines("Joueur 23"), (SkaterLines{23, 0, 0, 0}));
    EXPECT_EQ(league.Lines("Joueur 30"), (SkaterLines{30, 0, 0, 0}));
}

// An equal backup leaves the starter in place: 78 against 78 stays 1 and 2, while 78 against 80
// swaps.
TEST(LineBuilder, SeasonGoaliesSwapOnlyForAStrictlyBetterBackup)
{
    struct Case {
        int starter, backup;
        int starterAfter, backupAfter;
    } cases[] = {{78, 80, 2, 1}, {78, 78, 1, 2}, {80, 78, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backup);
        LinesLeague league;
        league.AddGoalie("Partant", LinesLeague::Club, {{"BenchPos", 1}, {"Overall", c.starter}});
        league.AddGoalie("Auxiliaire", LinesLeague::Club, {{"BenchPos", 2}, {"Overall", c.backup}});
        league.AddGoalie("Troisième", LinesLeague::Club, {{"BenchPos", 3}, {"Overall", 60}});
        // Behind the first two, the goalies are ordered by Overall and renumbered from 3, so 70
        // passes 60 and the gap before 7 closes.
        league.AddGoalie("Quatrième", LinesLeague::Club, {{"BenchPos", 7}, {"Overall", 70}});
        BuildUserLines(LineBuild::Season);
        EXPECT_EQ(league.Bench("Partant"), c.starterAfter);
        EXPECT_EQ(league.Bench("Auxiliaire"), c.backupAfter);
        EXPECT_EQ(league.Bench("Quatrième"), 3);
        EXPECT_EQ(league.Bench("Troisième"), 4);
    }
}

// Potentiel ranks them 95, 70, 40, so the injured Espoir jumps from 3 to 1. Overall ranks them 85,
// 70, 60, which leaves the bench as it was stored.
TEST(LineBuilder, CampGoaliesAreRenumberedByTheKeyInjuredIncluded)
{
    for (LineBuild kind : {LineBuild::Camp, LineBuild::CampOverall}) {
        LinesLeague league;
        league.AddGoalie("Vétéran", LinesLeague::Club, {{"BenchPos", 1}, {"Overall", 85}, {"Potentiel", 40}});
        league.AddGoalie("Espoir", LinesLeague::Club,
                         {{"BenchPos", 3}, {"Overall", 60}, {"Potentiel", 95}, {"Injury", true}});
        league.AddGoalie("Moyen", LinesLeague::Club, {{"BenchPos", 2}, {"Overall", 70}, {"Potentiel", 70}});
        BuildUserLines(kind);
        if (kind == LineBuild::Camp) {
            EXPECT_EQ(league.Bench("Espoir"), 1);
            EXPECT_EQ(league.Bench("Moyen"), 2);
            EXPECT_EQ(league.Bench("Vétéran"), 3);
        } else {
            EXPECT_EQ(league.Bench("Vétéran"), 1);
            EXPECT_EQ(league.Bench("Moyen"), 2);
            EXPECT_EQ(league.Bench("Espoir"), 3);
        }
    }
}

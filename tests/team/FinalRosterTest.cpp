/*
 * Checks the screen that cuts a club to its final roster, from opening to acceptance. Each player
 * carries a BuildTeam flag, 1 for the farm and 0 for the club: ResetBuildTeam clears it for the
 * healthy, SetBuildTeam sets it for one player, FinalRosterLists and RosterValidationMessage read
 * it, and EditTeam turns the two sides into line places and goalie depth. The fixture starts from
 * a roster that passes, so a test changes just what it needs to break or measure. Injured players
 * stay out of the counts and are given no line places.
 */
#include "TestLeague.h"

#include "team/FinalRoster.h"

#include <gtest/gtest.h>

namespace {

const QString kFinalRosterTestTeam = QStringLiteral("Montreal");

// A club that can be accepted: 4 C, 4 LW, 4 RW, 2 extra forwards, 8 D and 2 goalies, healthy and
// on the club side, and two players sent to the farm. Within a position a lower number has the
// better Overall.
class FinalRoster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::Run.UserTeam = kFinalRosterTestTeam;
        // Overall falls with the number, so C1 has 89 and C4 86; the places expected from EditTeam
        // rest on that order.
        for (const char* pos : {"C", "LW", "RW"})
            for (int i = 1; i <= 4; ++i)
                skater(QStringLiteral("%1%2").arg(QLatin1String(pos)).arg(i), pos, 90 - i);
        skater("ExtraC", "C", 40);
        skater("ExtraLW", "LW", 41);
        for (int i = 1; i <= 8; ++i)
            skater(QStringLiteral("D%1").arg(i), "D", 90 - i);
        // The three depths start as 3, 1 and 2, so 1, 2 and 3 after EditTeam can only come from
        // Overall and side, not from what was stored.
        league.AddGoalie("Gbest", kFinalRosterTestTeam, {{"Overall", 80}, {"Age", 30}, {"BenchPos", 3}});
        league.AddGoalie("Gsecond", kFinalRosterTestTeam, {{"Overall", 70}, {"Age", 31}, {"BenchPos", 1}});
        skater("FarmLow", "C", 30, true);
        skater("FarmHigh", "RW", 35, true);
        league.AddGoalie("Gfarm", kFinalRosterTestTeam, {{"Overall", 60}, {"BuildTeam", true}, {"BenchPos", 2}});
        // With Overall 99 Hurt would take C1's place if injuries were overlooked. He already holds
        // those very places, 1, 1, 0 and 2, and has to keep them.
        league.AddSkater("Hurt", kFinalRosterTestTeam, "C",
                         {{"Overall", 99}, {"Injury", true}, {"LineNormal", 1}, {"LinePP", 1}, {"LineF", 2}});
    }

    // The starting places 30 and 9 are leftovers that EditTeam must overwrite; a player without a
    // special unit has to come out with 0, not 9.
    void skater(const QString& nom, const char* pos, int overall, bool farm = false)
    {
        league.AddSkater(nom, kFinalRosterTestTeam, pos,
                         {{"Overall", overall}, {"Age", 24}, {"BuildTeam", farm}, {"LineNormal", 30}, {"LinePP", 9},
                          {"LineSH", 9}, {"LineF", 9}});
    }

    std::vector<int> places(const QString& nom)
    {
        std::vector<int> p;
        for (const char* f : {"LineNormal", "LinePP", "LineSH", "LineF"})
            p.push_back(league.Get("tblJoueurs", f, "Nom = ?", {nom}).toInt());
        return p;
    }
    int bench(const QString& nom) { return league.Get("tblGardiens", "BenchPos", "Nom = ?", {nom}).toInt(); }

    TestLeague league;
};

TEST_F(FinalRoster, OpeningPutsEveryHealthyPlayerOnTheClubSide)
{
    league.Update("tblJoueurs", {{"BuildTeam", true}}, "Nom = 'Hurt'");
    ResetBuildTeam(kFinalRosterTestTeam);
    EXPECT_EQ(league.Count("tblJoueurs", "BuildTeam = 1"), 1);  // the injured keeps his side
    EXPECT_EQ(league.Count("tblGardiens", "BuildTeam = 1"), 0);
    const RosterLists lists = FinalRosterLists(kFinalRosterTestTeam);
    EXPECT_TRUE(lists.farm.isEmpty());
    // 24 on the club side plus FarmLow, FarmHigh and Gfarm make 27; Hurt is not counted. The
    // goalies are then three, one more than passes.
    EXPECT_EQ(lists.counts.total, 27);
    EXPECT_FALSE(lists.counts.totalOk());
    EXPECT_FALSE(lists.counts.goaliesOk());
}

// Opened again once every healthy player is on the club side, the screen writes nothing.
TEST_F(FinalRoster, OpeningAgainWritesNothingOnceTheRosterIsReset)
{
    // Counted as the desk's connection counts them (the league goes with the test).
    LeagueConnection()->CountWriteTransactions();
    const auto transactions = [] { return LeagueConnection()->Scalar("PRAGMA application_id").toInt(); };
    const int before = transactions();
    // Two skaters and a goalie are on the farm, so the first call changes two tables, yet in a
    // single transaction.
    ResetBuildTeam(kFinalRosterTestTeam);
    EXPECT_EQ(transactions(), before + 1);
    EXPECT_EQ(league.Count("tblGardiens", "BuildTeam = 1"), 0);
    ResetBuildTeam(kFinalRosterTestTeam);
    EXPECT_EQ(transactions(), before + 1);
}

TEST_F(FinalRoster, ListsAndCounters)
{
    const RosterLists lists = FinalRosterLists(kFinalRosterTestTeam);
    // Skaters by position (C, D, LW, RW), goalies by name after them; the farm by name.
    EXPECT_TRUE(lists.club.first().startsWith("(C) "));
    EXPECT_TRUE(lists.club.contains("(D) D1, 24 ans"));
    EXPECT_EQ(lists.club.mid(lists.club.size() - 2), QStringList({"(G) Gbest, 30 ans", "(G) Gsecond, 31 ans"}));
    EXPECT_EQ(lists.club.at(lists.club.size() - 3).left(4), "(RW)");
    // The farm is one list by name, without regard to position; Gfarm was given no Age and shows
    // 0.
    EXPECT_EQ(lists.farm, QStringList({"(RW) FarmHigh, 24 ans", "(C) FarmLow, 24 ans", "(G) Gfarm, 0 ans"}));
    EXPECT_EQ(lists.counts.total, 24);
    EXPECT_EQ(lists.counts.goalies, 2);
    EXPECT_EQ(lists.counts.forwards, 14);
    EXPECT_EQ(lists.counts.defence, 8);
    EXPECT_TRUE(lists.counts.allOk());
    // The position tag and the age are cut off, and the spaces inside the name are kept.
    EXPECT_EQ(NameFromRosterLine("(D) Van Der Berg, 31 ans"), "Van Der Berg");
}

TEST_F(FinalRoster, ContinueIsRefusedWithTheFirstUnmetRule)
{
    const QString limits = QStringLiteral("Votre alignement ne répond pas pas aux exigences.");
    // The start has five centres, five left wings and four right wings, so two players must change
    // position to leave three centres or left wings, but only one to leave three right wings. The
    // total of 24 and the other counters stay right in those cases.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, bool>> moves;  // player, to the farm
        std::vector<std::pair<const char*, const char*>> positions;
        QString message;
    } cases[] = {
        {"valid", {}, {}, QString()},
        // 3 goalies, 14 forwards, 7 defencemen: 24 players but two counters out.
        {"goalies and defence", {{"Gfarm", false}, {"D8", true}}, {}, limits},
        {"more forwards than needed are fine only at 24", {{"FarmLow", false}}, {}, limits},
        {"three centres", {}, {{"C4", "LW"}, {"ExtraC", "RW"}}, "Vous devez compter au moins 4 centres dans votre alignement partant."},
        {"three left wings", {}, {{"LW4", "RW"}, {"ExtraLW", "RW"}},
         "Vous devez compter au moins 4 ailiers gauche dans votre alignement partant."},
        {"three right wings", {}, {{"RW4", "C"}},
         "Vous devez compter au moins 4 ailiers droit dans votre alignement partant."},
    };
    // The cases run on the fixture's league, each from the same start.
    for (const Case& c : cases) {
        // These updates undo what an earlier case changed, sides and positions alike; without them
        // three centres would carry over into the wing cases.
        league.Update("tblJoueurs", {{"BuildTeam", false}}, "Nom NOT IN ('FarmLow', 'FarmHigh')");
        league.Update("tblJoueurs", {{"BuildTeam", true}}, "Nom IN ('FarmLow', 'FarmHigh')");
        league.Update("tblGardiens", {{"BuildTeam", false}}, "Nom <> 'Gfarm'");
        league.Update("tblGardiens", {{"BuildTeam", true}}, "Nom = 'Gfarm'");
        league.Update("tblJoueurs", {{"Position", "C"}}, "Nom IN ('C4', 'ExtraC')");
        league.Update("tblJoueurs", {{"Position", "LW"}}, "Nom IN ('LW4', 'ExtraLW')");
        league.Update("tblJoueurs", {{"Position", "RW"}}, "Nom = 'RW4'");
        // Goalies and skaters go through the same call: it finds Gfarm as well as D8 by name
        // alone.
        for (const auto& [nom, farm] : c.moves)
            SetBuildTeam(nom, farm);
        for (const auto& [nom, pos] : c.positions)
            league.Update("tblJoueurs", {{"Position", pos}}, "Nom = ?", {nom});
        EXPECT_EQ(RosterValidationMessage(kFinalRosterTestTeam), c.message) << c.what;
    }
}

TEST_F(FinalRoster, AnInjuredCentreOnTheClubSideDoesNotCount)
{
    // C1, C2 and C3 remain; Hurt is the fourth centre on the club side and must not make up the
    // number.
    league.Update("tblJoueurs", {{"Position", "LW"}}, "Nom IN ('C4', 'ExtraC')");
    league.Update("tblJoueurs", {{"BuildTeam", false}}, "Nom = 'Hurt'");
    EXPECT_EQ(RosterValidationMessage(kFinalRosterTestTeam), "Vous devez compter au moins 4 centres dans votre alignement partant.");
}

TEST_F(FinalRoster, AcceptedRosterBuildsLinesFarmAndGoalieDepth)
{
    EditTeam(kFinalRosterTestTeam);
    // LineNormal runs in fives: C1, LW1, RW1, D1 and D2 take 1 to 5, the next five 6 to 10, then
    // 11 to 15; the fourth line has forwards only, 16 to 18. LinePP 1 to 10, LineSH 1 to 8 and
    // LineF 1 to 5 each go to one healthy player, and 0 means no place.
    struct Role { const char* nom; std::vector<int> places; } roles[] = {
        {"C1", {1, 1, 0, 2}},   {"C2", {6, 6, 5, 0}},   {"C3", {11, 0, 1, 0}},  {"C4", {16, 0, 0, 0}},
        {"LW1", {2, 2, 2, 1}},  {"LW2", {7, 0, 0, 5}},  {"LW3", {12, 7, 0, 0}}, {"LW4", {17, 0, 6, 0}},
        {"RW1", {3, 3, 0, 3}},  {"RW2", {8, 0, 0, 4}},  {"RW3", {13, 8, 0, 0}}, {"RW4", {18, 0, 0, 0}},
        {"D1", {4, 4, 3, 0}},   {"D2", {5, 5, 0, 0}},   {"D3", {9, 9, 7, 0}},   {"D4", {10, 10, 8, 0}},
        {"D5", {14, 0, 4, 0}},  {"D6", {15, 0, 0, 0}},
        // Leftovers in the database's order: 19 to 22.
        {"ExtraC", {19, 0, 0, 0}}, {"ExtraLW", {20, 0, 0, 0}}, {"D7", {21, 0, 0, 0}}, {"D8", {22, 0, 0, 0}},
        // The farm by Overall from 23.
        {"FarmHigh", {23, 0, 0, 0}}, {"FarmLow", {24, 0, 0, 0}},
        // The injured keep what they had.
        {"Hurt", {1, 1, 0, 2}},
    };
    for (const Role& r : roles)
        EXPECT_EQ(places(r.nom), r.places) << r.nom;
    EXPECT_EQ(bench("Gbest"), 1);
    EXPECT_EQ(bench("Gsecond"), 2);
    EXPECT_EQ(bench("Gfarm"), 3);
}

TEST_F(FinalRoster, AnInjuredGoalieNeverTakesTheDepthOfTheTwoChosen)
{
    // His side is still the club from an earlier opening, and he has the best Overall.
    league.AddGoalie("Ghurt", kFinalRosterTestTeam, {{"Overall", 95}, {"Injury", true}, {"BenchPos", 1}});
    EditTeam(kFinalRosterTestTeam);
    EXPECT_EQ(bench("Gbest"), 1);
    EXPECT_EQ(bench("Gsecond"), 2);
    EXPECT_EQ(bench("Gfarm"), 3);
    // He is placed behind the farm goalie, so 1 to 3 go to the healthy ones and no depth is used
    // twice.
    EXPECT_EQ(bench("Ghurt"), 4);
}

TEST_F(FinalRoster, PayrollAndCapTexts)
{
    league.SetSettings({{"MinPlafond", 40000000}, {"MaxPlafond", 56700000}});
    EXPECT_EQ(CapBoundsText(), "40/57");
    league.SetSettings({{"MinPlafond", 40500000}, {"MaxPlafond", 41500000}});
    EXPECT_EQ(CapBoundsText(), "40/42");  // halves to even

    // One decimal with a comma, dropped when it is zero; 45.25 goes to the even tenth, 45,2, and
    // 45.26 up to 45,3.
    struct Case { double dollars; const char* text; } cases[] = {
        {45250000, "45,2 millions"}, {45000000, "45 millions"}, {45260000, "45,3 millions"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MillionsText(c.dollars), QString::fromUtf8(c.text)) << c.dollars;

    // Only the healthy club side counts.
    league.Update("tblJoueurs", {{"Salaire", 0}}, QString());
    league.Update("tblJoueurs", {{"Salaire", 1000000}}, "Nom IN ('C1', 'FarmLow', 'Hurt')");
    league.Update("tblGardiens", {{"Salaire", 2250000}}, "Nom IN ('Gbest', 'Gfarm')");
    // C1 and Gbest make 3,250,000, shown as 3,2 by the same rounding; FarmLow, Hurt and Gfarm
    // would add 4,250,000.
    EXPECT_EQ(ClubPayrollText(kFinalRosterTestTeam), "3,2 millions");
}

TEST_F(FinalRoster, CorrectMissBuildWritesTheSidesAsListed)
{
    // The first list is the club, the second the farm, both as display lines. The three start on
    // the opposite side, so each flag has to change.
    CorrectMissBuild({"(C) FarmLow, 24 ans"}, {"(C) C1, 24 ans", "(G) Gbest, 30 ans"});
    EXPECT_FALSE(league.Get("tblJoueurs", "BuildTeam", "Nom = 'FarmLow'").toBool());
    EXPECT_TRUE(league.Get("tblJoueurs", "BuildTeam", "Nom = 'C1'").toBool());
    EXPECT_TRUE(league.Get("tblGardiens", "BuildTeam", "Nom = 'Gbest'").toBool());
}

}  // namespace

/*
 * Exercises the farm side of a club: the call-up order, the statistics lines and the swap between
 * a farm player and a club player. The order lives in the players' rows, where a skater's
 * LineNormal from 23 up and a goalie's BenchPos from 3 up mean the farm, and lower numbers the
 * club. RenumberFarmOrder closes the gaps in those numbers, the line functions read them, and
 * MoveInCallUpOrder and CallUpPlayer exchange them. Players on waivers are left out of the farm
 * lists, and sending a veteran down first goes through message boxes, whose answers the tests
 * script beforehand.
 */
#include "TestLeague.h"

#include "support/ScriptedDialogs.h"
#include "team/FarmMoves.h"

#include <gtest/gtest.h>

namespace {

const QString kTeam = QStringLiteral("Montreal");

// Google Test builds a new fixture for each test, so a test starts with its own league and leaves
// no rows to the next.
class FarmMoves : public ::testing::Test {
protected:
    // Run is global state, so the user's club is set again before each test rather than left from
    // an earlier suite.
    void SetUp() override { ::Run.UserTeam = kTeam; }

    int line(const QString& nom, const char* field = "LineNormal")
    {
        return league.Get("tblJoueurs", QString::fromLatin1(field), "Nom = ?", {nom}).toInt();
    }
    int bench(const QString& nom) { return league.Get("tblGardiens", "BenchPos", "Nom = ?", {nom}).toInt(); }
    bool ballot(const QString& table, const QString& nom) { return league.Get(table, "Ballot", "Nom = ?", {nom}).toBool(); }

    // `n` more skaters of the club on the line slots 1, 2, … (no waivers).
    void addClubSkaters(int n, int experience = 0)
    {
        for (int i = 1; i <= n; ++i)
            league.AddSkater(QStringLiteral("Club%1").arg(i), kTeam, "C", {{"LineNormal", i}, {"Experience", experience}});
    }

    TestLeague league;
};

// Opened again on a farm already in order, the screen writes nothing; a place moved meanwhile is
// the only one written back.
TEST_F(FarmMoves, OpeningAgainWritesOnlyThePlacesThatChange)
{
    league.AddSkater("A", kTeam, "C", {{"LineNormal", 30}});
    league.AddSkater("B", kTeam, "D", {{"LineNormal", 25}});
    // The three start out of place (30, 25 and 9), so the first call has something to write and
    // only the second finds the farm in order.
    league.AddGoalie("G1", kTeam, {{"BenchPos", 9}});
    // Counted as the desk's connection counts them (the league goes with the test).
    LeagueConnection()->CountWriteTransactions();
    // The running count is read from application_id; only differences are compared, so its
    // starting value does not matter.
    const auto transactions = [] { return LeagueConnection()->Scalar("PRAGMA application_id").toInt(); };
    RenumberFarmOrder(kTeam);
    const int ordered = transactions();
    RenumberFarmOrder(kTeam);
    EXPECT_EQ(transactions(), ordered);
    // A now stands at 40, still behind B at 23, so only his number has to go back to 24.
    league.Update("tblJoueurs", {{"LineNormal", 40}}, "Nom = 'A'");
    // Read after the Update, so that the test's own write is not charged to RenumberFarmOrder.
    const int moved = transactions();
    RenumberFarmOrder(kTeam);
    EXPECT_EQ(transactions(), moved + 1);
    EXPECT_EQ(line("B"), 23);
    EXPECT_EQ(line("A"), 24);
}

TEST_F(FarmMoves, OpeningRenumbersTheHealthyFarmOnlyInItsOrder)
{
    // The healthy farm skaters sort by their present numbers, B 25, A 30, C 31, and become 23, 24,
    // 25. The injured, the waived, the dressed and Boston's player must come through untouched.
    league.AddSkater("A", kTeam, "C", {{"LineNormal", 30}});
    league.AddSkater("B", kTeam, "D", {{"LineNormal", 25}});
    league.AddSkater("C", kTeam, "LW", {{"LineNormal", 31}});
    league.AddSkater("Hurt", kTeam, "RW", {{"LineNormal", 27}, {"Injury", true}});
    league.AddSkater("Waived", kTeam, "RW", {{"LineNormal", 26}, {"Ballot", true}});
    league.AddSkater("Dressed", kTeam, "C", {{"LineNormal", 4}});
    league.AddSkater("Other", "Boston", "C", {{"LineNormal", 40}});
    // Goalies have their own sequence from 3: G2 at 5 comes before G1 at 9, so they become 3 and
    // 4, and the starter at 1 is not part of it.
    league.AddGoalie("G1", kTeam, {{"BenchPos", 9}});
    league.AddGoalie("G2", kTeam, {{"BenchPos", 5}});
    league.AddGoalie("Starter", kTeam, {{"BenchPos", 1}});

    RenumberFarmOrder(kTeam);

    EXPECT_EQ(line("B"), 23);
    EXPECT_EQ(line("A"), 24);
    EXPECT_EQ(line("C"), 25);
    // Hurt and Waived keep 27 and 26 although these are farm numbers: they are passed over, not
    // moved to the end.
    EXPECT_EQ(line("Hurt"), 27);
    EXPECT_EQ(line("Waived"), 26);
    EXPECT_EQ(line("Dressed"), 4);
    EXPECT_EQ(line("Other"), 40);
    EXPECT_EQ(bench("G2"), 3);
    EXPECT_EQ(bench("G1"), 4);
    EXPECT_EQ(bench("Starter"), 1);
    // Injured and waived players are in no farm list.
    EXPECT_EQ(CallUpOrderLines(kTeam, PlayerKind::Skater), QStringList({"B (D)", "A (C)", "C (LW)"}));
    EXPECT_EQ(CallUpOrderLines(kTeam, PlayerKind::Goalie), QStringList({"G2 (G)", "G1 (G)"}));
}

TEST_F(FarmMoves, StatisticsLinesShowTheFarmTeamAndTheGoalieFormats)
{
    // Both coaches belong to the club; the lines below show the second one's Ligue, Bulldogs, as
    // the farm team and not the DUV.
    league.Insert("tblCoach", {{"Nom", "Chef"}, {"Equipe", kTeam}, {"Ligue", "DUV"}});
    league.Insert("tblCoach", {{"Nom", "Adjoint"}, {"Equipe", kTeam}, {"Ligue", "Bulldogs"}});
    league.AddSkater("Farm", kTeam, "RW",
                     {{"LineNormal", 23}, {"MinMatch", 10}, {"MinButs", 4}, {"MinPasses", 6}, {"MinPoints", 10},
                      {"MinPlusMinus", -3}, {"MinPIM", 12}, {"MinBAN", 1}, {"MinBDN", 0}, {"MinBF", 2}, {"MinBG", 1},
                      {"MinShots", 33}});
    // 22 is the last number of the club side, so Dressed checks the edge of the farm at 23.
    league.AddSkater("Dressed", kTeam, "C", {{"LineNormal", 22}});
    league.AddGoalie("Goal", kTeam,
                     {{"BenchPos", 3}, {"MinMatch", 8}, {"MinMinutes", 480}, {"MinMBA", 2.5}, {"MinBC", 20}, {"MinV", 5},
                      {"MinD", 2}, {"MinDF", 1}, {"MinDP", 0}, {"MinPCT", 915}, {"MinBL", 1}, {"MinTirs", 240}});
    league.AddGoalie("Waived", kTeam, {{"BenchPos", 4}, {"Ballot", true}});

    EXPECT_EQ(FarmSkaterStatLines(kTeam, FarmSkaterSort::Points),
              QStringList({"Farm\tBulldogs\tRW\t10\t4\t6\t10\t-3\t12\t1\t0\t2\t1\t33"}));
    // The average 2.5 is written with a decimal comma and two places, 2,50, while the stored 915
    // becomes .915.
    EXPECT_EQ(FarmGoalieStatLines(kTeam, FarmGoalieSort::Wins),
              QStringList({"Goal\tBulldogs\tG\t8\t480\t2,50\t20\t5\t2\t1\t0\t.915\t1\t240"}));
}

// The farm goalie's save percentage column: a perfect one reads "1.000", the others "." and three digits.
TEST_F(FarmMoves, FarmGoalieSavePercentages)
{
    league.AddGoalie("Goal", kTeam, {{"BenchPos", 3}});
    // MinPCT is stored in thousandths: 915 reads .915, 0 is padded to .000, and 1000 is the one
    // case with a digit before the point.
    struct Case { int pct; const char* text; } cases[] = {{1000, "1.000"}, {999, ".999"}, {915, ".915"}, {0, ".000"}};
    for (const Case& c : cases) {
        league.Update("tblGardiens", {{"MinPCT", c.pct}}, "");
        const QStringList lines = FarmGoalieStatLines(kTeam, FarmGoalieSort::Wins);
        ASSERT_EQ(lines.size(), 1);
        // Counting from 0, field 11 is the percentage, after name, team, position and eight
        // figures.
        EXPECT_EQ(lines[0].split('\t').value(11).toStdString(), c.text) << c.pct;
    }
}

TEST_F(FarmMoves, ColumnOrdersAndTheirTieBreakers)
{
    // name, games, goals, points, MBA
    league.AddSkater("Ann", kTeam, "C", {{"LineNormal", 23}, {"MinMatch", 12}, {"MinButs", 5}, {"MinPoints", 9}});
    // Ann and Bob tie on goals and points and differ in games, 12 against 8, so their order comes
    // from the tie-breaker; Cid ties with them on points alone.
    league.AddSkater("Bob", kTeam, "D", {{"LineNormal", 24}, {"MinMatch", 8}, {"MinButs", 5}, {"MinPoints", 9}});
    league.AddSkater("Cid", kTeam, "LW", {{"LineNormal", 25}, {"MinMatch", 20}, {"MinButs", 7}, {"MinPoints", 9}});
    league.AddGoalie("Gus", kTeam, {{"BenchPos", 3}, {"MinMBA", 3.1}, {"MinV", 4}});
    league.AddGoalie("Hal", kTeam, {{"BenchPos", 4}, {"MinMBA", 2.2}, {"MinV", 6}});

    auto names = [](const QStringList& lines) {
        QStringList n;
        for (const QString& l : lines)
            n << NameBefore(l, QLatin1Char('\t'));
        return n;
    };
    struct Case { FarmSkaterSort sort; QStringList order; } skaters[] = {
        {FarmSkaterSort::Nom, {"Ann", "Bob", "Cid"}},
        {FarmSkaterSort::Position, {"Ann", "Bob", "Cid"}},
        // Equal goals: fewer games first.
        {FarmSkaterSort::Goals, {"Cid", "Bob", "Ann"}},
        // Equal points: more goals, then fewer games.
        {FarmSkaterSort::Points, {"Cid", "Bob", "Ann"}},
        {FarmSkaterSort::Games, {"Cid", "Ann", "Bob"}},
    };
    for (const Case& c : skaters)
        EXPECT_EQ(names(FarmSkaterStatLines(kTeam, c.sort)), c.order) << FarmSkaterOrderBy(c.sort).toStdString();
    // The average sorts upwards, 2.2 before 3.1, since fewer goals against is better; wins sort
    // downwards, 6 before 4.
    EXPECT_EQ(names(FarmGoalieStatLines(kTeam, FarmGoalieSort::Average)), QStringList({"Hal", "Gus"}));
    EXPECT_EQ(names(FarmGoalieStatLines(kTeam, FarmGoalieSort::Wins)), QStringList({"Hal", "Gus"}));
    EXPECT_EQ(names(FarmGoalieStatLines(kTeam, FarmGoalieSort::Nom)), QStringList({"Gus", "Hal"}));
}

TEST_F(FarmMoves, MovingInTheCallUpOrder)
{
    league.AddSkater("First", kTeam, "C", {{"LineNormal", 23}});
    league.AddSkater("Second", kTeam, "C", {{"LineNormal", 24}});
    league.AddSkater("Third", kTeam, "C", {{"LineNormal", 25}});
    // With Waived hidden the goalie list holds Shown alone, so index 0 is at both ends and neither
    // direction can move him.
    league.AddGoalie("Waived", kTeam, {{"BenchPos", 3}, {"Ballot", true}});
    league.AddGoalie("Shown", kTeam, {{"BenchPos", 4}});

    // Nothing moves past either end, without a selection, or in an empty list.
    struct NoMove { PlayerKind kind; int selected, direction; } none[] = {
        {PlayerKind::Skater, 0, -1}, {PlayerKind::Skater, 2, +1}, {PlayerKind::Skater, -1, -1},
        {PlayerKind::Goalie, 0, -1}, {PlayerKind::Goalie, 0, +1},
    };
    for (const NoMove& c : none)
        EXPECT_EQ(MoveInCallUpOrder(kTeam, c.kind, c.selected, c.direction), -1);
    // Three two-digit places packed in one number: 23, 24 and 25 give 232425, so one comparison
    // covers the three.
    EXPECT_EQ(line("First") * 10000 + line("Second") * 100 + line("Third"), 232425);
    EXPECT_EQ(bench("Waived"), 3);
    EXPECT_EQ(bench("Shown"), 4);

    // The result is the new index of the moved row, here from 2 up to 1. Third and Second trade 25
    // and 24, and First is not touched.
    EXPECT_EQ(MoveInCallUpOrder(kTeam, PlayerKind::Skater, 2, -1), 1);
    EXPECT_EQ(line("Second"), 25);
    EXPECT_EQ(line("Third"), 24);
    EXPECT_EQ(CallUpOrderLines(kTeam, PlayerKind::Skater), QStringList({"First (C)", "Third (C)", "Second (C)"}));

    EXPECT_EQ(MoveInCallUpOrder(kTeam, PlayerKind::Skater, 0, +1), 1);
    EXPECT_EQ(CallUpOrderLines(kTeam, PlayerKind::Skater), QStringList({"Third (C)", "First (C)", "Second (C)"}));
}

TEST_F(FarmMoves, CallingUpASkaterSwapsSlotAndCallUpPlace)
{
    ScriptedDialogs dialogs;
    // Experience 3 still passes without waivers; Vet in the waivers test, with 4, brings up the
    // question.
    league.AddSkater("A", kTeam, "C", {{"LineNormal", 7}, {"LinePP", 0}, {"LineSH", 0}, {"LineF", 5}, {"Experience", 3}});
    league.AddSkater("B", kTeam, "C", {{"LineNormal", 24}});
    league.AddSkater("Other", kTeam, "C", {{"LineNormal", 23}});

    EXPECT_EQ(CallUpPlayer(kTeam, PlayerKind::Skater, "B", "A"), CallUpResult::Done);
    EXPECT_TRUE(dialogs.shown().empty());  // three seasons: no waivers
    // B takes over A's four places whole, 7, 0, 0 and 5. A gets B's 24 but nothing on the special
    // units, which go with the slot.
    EXPECT_EQ(std::vector<int>({line("B"), line("B", "LinePP"), line("B", "LineSH"), line("B", "LineF")}),
              std::vector<int>({7, 0, 0, 5}));
    EXPECT_EQ(std::vector<int>({line("A"), line("A", "LinePP"), line("A", "LineSH"), line("A", "LineF")}),
              std::vector<int>({24, 0, 0, 0}));
    EXPECT_FALSE(ballot("tblJoueurs", "A"));
    // 23 is still the smallest farm number: A comes second.
    EXPECT_EQ(CallUpOrderLines(kTeam, PlayerKind::Skater), QStringList({"Other (C)", "A (C)"}));
    // The line fields travel in the actions file: no action record.
    EXPECT_EQ(league.Count("tblMultiGMActions"), 0);
}

TEST_F(FarmMoves, SpecialUnitPlacesGoWithTheSlotAndNamesWithApostrophesAreFound)
{
    ScriptedDialogs dialogs;
    // An apostrophe would end a quoted SQL text early, so both names must reach the queries bound
    // or escaped.
    league.AddSkater("D'Amour", kTeam, "D", {{"LineNormal", 4}, {"LinePP", 4}, {"LineSH", 3}, {"LineF", 0}});
    league.AddSkater("O'Neil", kTeam, "D", {{"LineNormal", 23}, {"LinePP", 9}, {"LineSH", 9}, {"LineF", 9}});
    EXPECT_EQ(CallUpPlayer(kTeam, PlayerKind::Skater, "O'Neil", "D'Amour"), CallUpResult::Done);
    EXPECT_EQ(std::vector<int>({line("O'Neil"), line("O'Neil", "LinePP"), line("O'Neil", "LineSH"), line("O'Neil", "LineF")}),
              std::vector<int>({4, 4, 3, 0}));
    // O'Neil's own 9s are dropped, not handed over: D'Amour goes down with 23 and three zeros.
    EXPECT_EQ(std::vector<int>({line("D'Amour"), line("D'Amour", "LinePP"), line("D'Amour", "LineSH"), line("D'Amour", "LineF")}),
              std::vector<int>({23, 0, 0, 0}));
}

TEST(FarmWaivers, AVeteranGoesDownThroughWaiversOnlyWhenConfirmedAndAffordable)
{
    // Google Test does not let TEST and TEST_F share a suite name, hence FarmWaivers; without the
    // fixture each case can build a league of its own.
    const QString question = QStringLiteral(
        "Étant donné que Vet compte plus de 3 années d'expérience dans la DUV, vous devrez le soumettre au ballottage. "
        "Voulez-vous continuer ?");
    const QString tooFew = QStringLiteral(
        "Vous ne disposez pas de suffisament de joueurs dans votre organisation pour en soumettre un au ballottage.");
    struct Case {
        int others;  // skaters of the organisation besides Vet and Kid, off waivers
        MsgAnswer answer;
        bool refused;
        CallUpResult result;
    } cases[] = {
        {26, MsgAnswer::Yes, false, CallUpResult::Done},             // 28 with Vet and Kid
        {25, MsgAnswer::Yes, true, CallUpResult::NotEnoughPlayers},  // 27
        {26, MsgAnswer::No, false, CallUpResult::Declined},
    };
    for (const Case& c : cases) {
        // A new league per case, since an accepted move leaves Vet on waivers and the places
        // swapped.
        TestLeague fresh;
        ::Run.UserTeam = kTeam;
        for (int i = 1; i <= c.others; ++i)
            fresh.AddSkater(QStringLiteral("Club%1").arg(i), kTeam, "C", {{"LineNormal", 30 + i}});
        // OnWaivers must not be counted: in the second case he would lift 27 to 28 and the move
        // would go through.
        fresh.AddSkater("OnWaivers", kTeam, "C", {{"LineNormal", 60}, {"Ballot", true}});
        fresh.AddSkater("Vet", kTeam, "LW", {{"LineNormal", 2}, {"LinePP", 2}, {"Experience", 4}});
        fresh.AddSkater("Kid", kTeam, "LW", {{"LineNormal", 23}});
        ScriptedDialogs dialogs;
        // The confirmation comes before the count: even the club with 27 is asked, answers Yes and
        // is then refused.
        dialogs.expectBox(c.answer, QStringLiteral("Confirmation ballottage"), question);
        if (c.refused)
            dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ballottage"), tooFew);

        EXPECT_EQ(CallUpPlayer(kTeam, PlayerKind::Skater, "Kid", "Vet"), c.result);
        // Refused and declined cases must leave both rows as they were: Vet on 2 and off waivers,
        // Kid without a LinePP.
        const bool done = c.result == CallUpResult::Done;
        EXPECT_EQ(fresh.Get("tblJoueurs", "Ballot", "Nom = 'Vet'").toBool(), done);
        EXPECT_EQ(fresh.Get("tblJoueurs", "LineNormal", "Nom = 'Vet'").toInt(), done ? 23 : 2);
        EXPECT_EQ(fresh.Get("tblJoueurs", "LinePP", "Nom = 'Kid'").toInt(), done ? 2 : 0);
        if (done) {
            // On waivers he is out of the farm lists.
            EXPECT_FALSE(CallUpOrderLines(kTeam, PlayerKind::Skater).contains("Vet (LW)"));
        }
    }
}

TEST_F(FarmMoves, CallingUpAGoalieSwapsDepthAndClearsHisNamedGames)
{
    ScriptedDialogs dialogs;
    league.AddGoalie("Starter", kTeam, {{"BenchPos", 1}, {"Experience", 2}});
    league.AddGoalie("Backup", kTeam, {{"BenchPos", 2}});
    league.AddGoalie("Farm", kTeam, {{"BenchPos", 4}});
    // Five home games (two played) and two away games name him; one names his backup.
    for (int g = 1; g <= 8; ++g)
        league.AddGame(g, g, g <= 5 || g == 8 ? kTeam : QStringLiteral("Boston"), "Boston", g <= 2);
    // Rask sits in the other column of these games, so a clearing that wiped both columns would
    // show.
    league.Update("tblSchedule", {{"GoalieHome", "Starter"}, {"GoalieAway", "Rask"}}, "NoAuto <= 5");
    league.Update("tblSchedule", {{"GoalieHome", "Rask"}, {"GoalieAway", "Starter"}}, "NoAuto IN (6, 7)");
    league.Update("tblSchedule", {{"GoalieHome", "Backup"}}, "NoAuto = 8");

    EXPECT_EQ(CallUpPlayer(kTeam, PlayerKind::Goalie, "Farm", "Starter"), CallUpResult::Done);
    EXPECT_EQ(bench("Farm"), 1);
    EXPECT_EQ(bench("Starter"), 4);
    EXPECT_EQ(league.Count("tblSchedule", "GoalieHome = 'Starter' OR GoalieAway = 'Starter'"), 0);
    // Five home games read NA, the two already played included, and the opponent's goalie stays.
    EXPECT_EQ(league.Count("tblSchedule", "GoalieHome = 'NA' AND GoalieAway = 'Rask'"), 5);
    EXPECT_EQ(league.Count("tblSchedule", "GoalieHome = 'Rask' AND GoalieAway = 'NA'"), 2);
    EXPECT_EQ(league.Count("tblSchedule", "GoalieHome = 'Backup'"), 1);
    // The goalie called up inherits the depth, not the games: the cleared places stay NA.
    EXPECT_EQ(league.Count("tblSchedule", "GoalieHome = 'Farm' OR GoalieAway = 'Farm'"), 0);
}

TEST_F(FarmMoves, AVeteranGoalieNeedsFiveGoaliesOffWaivers)
{
    // Off waivers are Vet, Backup, Farm and Farm2, four in all; Gone does not count, so the fifth
    // is missing.
    league.AddGoalie("Vet", kTeam, {{"BenchPos", 1}, {"Experience", 8}});
    league.AddGoalie("Backup", kTeam, {{"BenchPos", 2}});
    league.AddGoalie("Farm", kTeam, {{"BenchPos", 3}});
    league.AddGoalie("Farm2", kTeam, {{"BenchPos", 4}});
    league.AddGoalie("Gone", kTeam, {{"BenchPos", 5}, {"Ballot", true}});
    ScriptedDialogs dialogs;
    dialogs.expectBox(MsgAnswer::Yes, QStringLiteral("Confirmation ballottage"));
    dialogs.expectBox(MsgAnswer::OK, QStringLiteral("Erreur Ballottage"),
                      QStringLiteral("Vous ne disposez pas de suffisament de gardiens dans votre organisation pour en "
                                     "soumettre un au ballottage."));
    EXPECT_EQ(CallUpPlayer(kTeam, PlayerKind::Goalie, "Farm", "Vet"), CallUpResult::NotEnoughPlayers);
    EXPECT_EQ(bench("Vet"), 1);
    EXPECT_EQ(bench("Farm"), 3);
}

TEST_F(FarmMoves, ACallUpForPlayersNoLongerInPlaceWritesNothing)
{
    ScriptedDialogs dialogs;
    league.AddSkater("Club", kTeam, "C", {{"LineNormal", 5}});
    league.AddSkater("Club2", kTeam, "C", {{"LineNormal", 6}});
    league.AddSkater("Farm", kTeam, "C", {{"LineNormal", 23}});
    league.AddSkater("Traded", "Boston", "C", {{"LineNormal", 23}});
    // In turn: the player to call up is already on the club side, the one to send down is on the
    // farm, the farm player belongs to Boston, and one of the two names does not exist.
    struct Case { const char* farm; const char* club; } cases[] = {
        {"Club2", "Club"}, {"Farm", "Farm"}, {"Traded", "Club"}, {"Nobody", "Club"}, {"Farm", "Nobody"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallUpPlayer(kTeam, PlayerKind::Skater, c.farm, c.club), CallUpResult::NotAvailable) << c.farm;
    EXPECT_EQ(line("Club") * 10000 + line("Club2") * 100 + line("Farm"), 50623);
}

TEST_F(FarmMoves, ClubPlayersOfTheDialogIncludeTheInjured)
{
    league.AddSkater("Zed", kTeam, "D", {{"LineNormal", 4}});
    // LineNormal 0 is below 23, so an injured player without a place still counts as club.
    league.AddSkater("Abe", kTeam, "C", {{"LineNormal", 0}, {"Injury", true}});
    league.AddSkater("Farm", kTeam, "C", {{"LineNormal", 23}});
    league.AddGoalie("Gil", kTeam, {{"BenchPos", 2}});
    // BenchPos 3 is the first farm depth, so Low stays off the list while Gil at 2 is on it.
    league.AddGoalie("Low", kTeam, {{"BenchPos", 3}});
    EXPECT_EQ(ClubPlayerLines(kTeam, PlayerKind::Skater), QStringList({"Abe (C)", "Zed (D)"}));
    EXPECT_EQ(ClubPlayerLines(kTeam, PlayerKind::Goalie), QStringList({"Gil (G)"}));
}

}  // namespace

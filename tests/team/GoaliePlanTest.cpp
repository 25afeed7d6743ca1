/*
 * Checks the functions that plan the user's club's goalies over its coming games, renumber and
 * swap its bench, and format a goalie's statistics or an opponent's record. SetUp fills a
 * TestLeague and the global Run; a test then adds schedule rows with game(), calls a function and
 * reads the table back through goalieOf() or league.Get(). The planning functions are given no
 * club or week and take them from Run, so Run must be set before the call. A plan entry sits in
 * GoalieHome when the club plays at home and in GoalieAway on the road, and the other side must
 * stay untouched.
 */
#include "TestLeague.h"

#include "team/GoaliePlan.h"

#include <gtest/gtest.h>

namespace {

// Montreal dresses Alpha (starter) and Beta (backup); Gamma is the third goalie.
class GoaliePlanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        ::Run.UserTeam = QStringLiteral("Montreal");
        ::Run.CurrentRound = 30;
        league.AddGoalie("Alpha", "Montreal", {{"BenchPos", 1}});
        league.AddGoalie("Beta", "Montreal", {{"BenchPos", 2}});
        league.AddGoalie("Gamma", "Montreal", {{"BenchPos", 3}});
    }

    // AddGame writes "NA" on both sides; the plan entries a case needs go on afterwards.
    void game(int noAuto, int round, const char* home, const char* away, bool done, const Fields& goalies = {})
    {
        league.AddGame(noAuto, round, home, away, done);
        if (!goalies.empty())
            league.Update("tblSchedule", goalies, "NoAuto = ?", {noAuto});
    }

    QString goalieOf(int noAuto, const char* field)
    {
        return league.Get("tblSchedule", field, "NoAuto = ?", {noAuto}).toString();
    }

    TestLeague league;
};

TEST_F(GoaliePlanTest, WindowIsTheClubsNextEightUnplayedGamesFromItsSide)
{
    // Played, so it takes no slot although it comes first and names a goalie.
    game(1, 10, "Montreal", "Boston", true, {{"GoalieHome", "Alpha"}});
    game(2, 10, "Toronto", "Boston", false);  // not the club's
    // Both sides carry a name, so reading the opponent's entry by mistake would show up as "Zed".
    game(3, 10, "Montreal", "Toronto", false, {{"GoalieHome", "Beta"}, {"GoalieAway", "Zed"}});
    game(4, 10, "Ottawa", "Montreal", false, {{"GoalieHome", "Otto"}, {"GoalieAway", "Alpha"}});
    // Odd numbers are home games, even ones away. With games 3 and 4 this makes ten unplayed
    // games, two more than the window holds.
    for (int n = 5; n <= 12; ++n)
        game(n, 11, n % 2 ? "Montreal" : "Buffalo", n % 2 ? "Buffalo" : "Montreal", false);

    const auto games = GoaliePlanWindow();
    // ASSERT ends the test here on a wrong size, before games[7] could be read past the end.
    ASSERT_EQ(games.size(), 8u);
    EXPECT_EQ(games[0].noAuto, 3);
    EXPECT_TRUE(games[0].atHome);
    EXPECT_EQ(games[0].opponent, "Toronto");
    EXPECT_EQ(games[0].goalie, "Beta");
    EXPECT_EQ(games[1].noAuto, 4);
    EXPECT_FALSE(games[1].atHome);
    EXPECT_EQ(games[1].opponent, "Ottawa");
    EXPECT_EQ(games[1].goalie, "Alpha");
    // Game 5 still has its "NA", which the window must report as the coach's choice.
    EXPECT_EQ(games[2].goalie, kGoalieCoachChoice);
    EXPECT_EQ(games[7].noAuto, 10);  // games 11 and 12 are beyond the window
}

TEST_F(GoaliePlanTest, WindowSkipsBracketPlacesAndShrinksToTheGamesLeft)
{
    // Names bracket places instead of clubs, so Montreal is on neither side and the row takes no
    // slot, though it is unplayed and comes first.
    game(1293, 91, "1EastQuarter", "8EastQuarter", false);
    game(1294, 91, "Montreal", "Boston", false);
    const auto games = GoaliePlanWindow();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].noAuto, 1294);
}

TEST_F(GoaliePlanTest, WritingThePlanFillsTheClubsSideOnlyAndVideMeansTheCoach)
{
    game(1, 20, "Montreal", "Boston", false, {{"GoalieAway", "Bruin"}});
    game(2, 20, "Boston", "Montreal", false, {{"GoalieHome", "Bruin"}, {"GoalieAway", "Gamma"}});
    game(3, 20, "Montreal", "Ottawa", false, {{"GoalieHome", "Beta"}});

    // Entries go to the window's games in order. Three games are left, so the last five entries
    // have no game to go to. The second one erases Gamma from game 2.
    WriteGoaliePlan({"Alpha", "Vide", "Vide", "Vide", "Vide", "Vide", "Vide", "Vide"});
    EXPECT_EQ(goalieOf(1, "GoalieHome"), "Alpha");
    EXPECT_EQ(goalieOf(1, "GoalieAway"), "Bruin");
    EXPECT_EQ(goalieOf(2, "GoalieHome"), "Bruin");
    EXPECT_EQ(goalieOf(2, "GoalieAway"), "NA");
    EXPECT_EQ(goalieOf(3, "GoalieHome"), "NA");

    // A list shorter than eight works too, and a second write replaces the first: game 1 goes from
    // Alpha back to "NA".
    WriteGoaliePlan({"Vide", "Beta", "Alpha"});
    EXPECT_EQ(goalieOf(1, "GoalieHome"), "NA");
    EXPECT_EQ(goalieOf(2, "GoalieAway"), "Beta");
    EXPECT_EQ(goalieOf(3, "GoalieHome"), "Alpha");
}

TEST_F(GoaliePlanTest, StalePlanEntriesGoBackToTheCoachUpToWeek90)
{
    // Weeks 90 and 91 stand on either side of the limit.
    struct Case { int round; bool reset; } cases[] = {{8, true}, {90, true}, {91, false}, {105, false}};
    for (const Case& c : cases) {
        // The cases reuse the same game numbers, so the rows of the previous case must go first.
        league.db().Exec("DELETE FROM tblSchedule");
        game(1, 20, "Montreal", "Boston", true, {{"GoalieHome", "Gamma"}});  // played: kept
        game(2, 20, "Montreal", "Boston", false, {{"GoalieHome", "Gamma"}, {"GoalieAway", "Gamma"}});
        game(3, 20, "Boston", "Montreal", false, {{"GoalieAway", "Gamma"}});
        game(4, 20, "Boston", "Montreal", false, {{"GoalieAway", "Beta"}});
        game(5, 20, "Montreal", "Boston", false, {{"GoalieHome", "Alpha"}});
        for (int n = 6; n <= 15; ++n)  // beyond the window
            game(n, 30, "Montreal", "Boston", false, {{"GoalieHome", "Gamma"}});

        ::Run.CurrentRound = static_cast<qint16>(c.round);
        // Twelve unplayed games name the undressed Gamma on Montreal's side: 2, 3 and the ten from
        // 6 to 15. The reset therefore reaches past the eight-game window, while the dressed Beta
        // and Alpha keep games 4 and 5.
        EXPECT_EQ(ResetStaleGoaliePlan(), c.reset ? 12 : 0) << c.round;
        const QString stale = c.reset ? "NA" : "Gamma";
        EXPECT_EQ(goalieOf(1, "GoalieHome"), "Gamma");
        EXPECT_EQ(goalieOf(2, "GoalieHome"), stale);
        EXPECT_EQ(goalieOf(2, "GoalieAway"), "Gamma") << "the other club's entry is its own";
        EXPECT_EQ(goalieOf(3, "GoalieAway"), stale);
        EXPECT_EQ(goalieOf(4, "GoalieAway"), "Beta");
        EXPECT_EQ(goalieOf(5, "GoalieHome"), "Alpha");
        EXPECT_EQ(goalieOf(15, "GoalieHome"), stale);
    }
}

TEST_F(GoaliePlanTest, RenumberingClosesGapsAmongHealthyGoaliesAndLeavesTheInjuredAlone)
{
    league.Update("tblGardiens", {{"BenchPos", 5}}, "Nom = 'Gamma'");
    // Shares place 2 with Beta. Being injured, he is not counted, so the healthy goalies at 1, 2,
    // 5 and 9 become 1, 2, 3 and 4 and the double 2 remains.
    league.AddGoalie("Delta", "Montreal", {{"BenchPos", 2}, {"Injury", true}});
    league.AddGoalie("Epsilon", "Montreal", {{"BenchPos", 9}});
    league.AddGoalie("Other", "Boston", {{"BenchPos", 7}});

    RenumberGoalieBench();
    auto bench = [&](const char* nom) { return league.Get("tblGardiens", "BenchPos", "Nom = ?", {nom}).toInt(); };
    EXPECT_EQ(bench("Alpha"), 1);
    EXPECT_EQ(bench("Beta"), 2);
    EXPECT_EQ(bench("Gamma"), 3);
    EXPECT_EQ(bench("Epsilon"), 4);
    EXPECT_EQ(bench("Delta"), 2) << "an injured goalie keeps his place";
    EXPECT_EQ(bench("Other"), 7);
}

TEST_F(GoaliePlanTest, SwapExchangesStarterAndBackupButNotThePlan)
{
    game(1, 20, "Montreal", "Boston", false, {{"GoalieHome", "Alpha"}});
    ASSERT_TRUE(SwapStarterAndBackup());
    auto bench = [&](const char* nom) { return league.Get("tblGardiens", "BenchPos", "Nom = ?", {nom}).toInt(); };
    EXPECT_EQ(bench("Alpha"), 2);
    EXPECT_EQ(bench("Beta"), 1);
    EXPECT_EQ(bench("Gamma"), 3);
    EXPECT_EQ(goalieOf(1, "GoalieHome"), "Alpha");

    // With no backup left the swap reports false and changes nothing: Alpha stays at 2, where the
    // first swap put him, and is not moved up to 1.
    league.db().Exec("DELETE FROM tblGardiens WHERE Nom <> 'Alpha'");
    EXPECT_FALSE(SwapStarterAndBackup());
    EXPECT_EQ(bench("Alpha"), 2);
}

TEST_F(GoaliePlanTest, StatisticsRowShowsTheSeasonUpToWeek91AndThePlayoffsAfter)
{
    // The season and playoff columns hold different figures, so the row shows which set was read.
    league.Update("tblGardiens",
                  {{"CurMatch", 40}, {"CurMinutes", 2400}, {"CurV", 22}, {"CurD", 12}, {"CurDP", 3}, {"CurDF", 3},
                   {"CurMBA", 2.5}, {"CurPCT", 912}, {"CurBL", 4}, {"CurTirs", 1100},
                   {"PlayOffsMatch", 7}, {"PlayOffsMinutes", 430}, {"PlayOffsV", 4}, {"PlayOffsD", 3},
                   {"PlayOffsDP", 0}, {"PlayOffsDF", 1}, {"PlayOffsMBA", 1.857}, {"PlayOffsPCT", 87},
                   {"PlayOffsBL", 1}, {"PlayOffsTirs", 201}},
                  "Nom = 'Alpha'");
    Recordset rs = league.db().Query("SELECT * FROM tblGardiens WHERE Nom = 'Alpha'");
    EXPECT_EQ(GoalieStatsRow(rs, 91), QStringList({"Alpha", "40", "2400", "22", "12", "3", "3", "2,50", ".912", "4", "1100"}));
    // The average is rounded to two decimals with a comma, 1.857 giving "1,86". The percentage is
    // held in thousandths and padded to three digits, so 87 gives ".087".
    EXPECT_EQ(GoalieStatsRow(rs, 92), QStringList({"Alpha", "7", "430", "4", "3", "0", "1", "1,86", ".087", "1", "201"}));
}

TEST_F(GoaliePlanTest, OpponentToolTipGivesRecordAndConferenceRank)
{
    // The ending follows the whole rank and not its last digit: 2 takes "ème" but 12 takes "e".
    struct Case { int rank; const char* tail; } cases[] = {{1, "1er"}, {2, "2ème"}, {3, "3e"}, {12, "12e"}};
    for (const Case& c : cases) {
        // DF is written before DP, so 4 and 2 differ to catch the two being exchanged.
        league.Update("tblTeam", {{"V", 30}, {"D", 20}, {"DF", 4}, {"DP", 2}, {"Points", 66}, {"RankConf", c.rank}},
                      "Equipe = 'Boston'");
        EXPECT_EQ(OpponentToolTip("Boston"),
                  QString("Classement : 30-20-4-2, 66 PTS, Conférence : ") + QString::fromUtf8(c.tail));
    }
}

}  // namespace

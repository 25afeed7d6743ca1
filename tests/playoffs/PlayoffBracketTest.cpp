/*
 * Checks how playoff games are numbered and how each round's teams replace the placeholders in
 * tblSchedule. Apart from the numbering test, each test builds a fresh PlayoffLeague, calls a
 * filler, the settling function or the dispatcher, and reads the tables back. The rounds build on
 * each other: a later round can be filled only after the earlier one has its teams and its
 * winners, so the tests write those in that order. Run.CurrentRound and the travel hook are shared
 * by the whole program, and the fixture puts the hook back when it is destroyed.
 */
#include "PlayoffFixture.h"

#include "shell/NewGameBatch.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayoffBracket, GameNumbersAndPlacesAgree)
{
    // Numbers run across the series of a round before moving to the next game. The first round has
    // 8 series, so series 1 game 3 is 1293 + 2 * 8 = 1309. The step shrinks to 4, 2 and 1 in later
    // rounds: series 12 game 7 is 1349 + 3 + 6 * 4 = 1376.
    struct Case { int series, game, noAuto, round; } cases[] = {
        {1, 1, 1293, 1}, {1, 3, 1309, 1}, {8, 7, 1348, 1}, {9, 1, 1349, 2}, {12, 7, 1376, 2},
        {13, 1, 1377, 3}, {13, 7, 1389, 3}, {14, 7, 1390, 3}, {15, 1, 1391, 4}, {15, 7, 1397, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayoffGameNo(c.series, c.game), c.noAuto);
        const PlayoffGamePlace p = PlayoffGamePlaceOf(c.noAuto);
        EXPECT_EQ(p.series, c.series) << c.noAuto;
        EXPECT_EQ(p.game, c.game) << c.noAuto;
        EXPECT_EQ(p.round, c.round) << c.noAuto;
    }
    EXPECT_EQ(PlayoffGamePlaceOf(1309).serie, "Quart18East");
    EXPECT_EQ(PlayoffGamePlaceOf(1391).serie, "Finales");
    // The bracket covers 1293 to 1397, 105 games. The numbers just outside either end must give
    // series 0, the mark of a game that belongs to no series.
    EXPECT_EQ(PlayoffGamePlaceOf(1292).series, 0);
    EXPECT_EQ(PlayoffGamePlaceOf(1398).series, 0);
}

TEST(PlayoffBracket, SeriesFillFollowsTheHomePatternAndLeavesTheRestAlone)
{
    PlayoffLeague p;
    // Game 3 already has a result before the fill, which shows that filling writes teams and
    // goalies but does not reset a score or the played flag.
    p.league.Update("tblSchedule", {{"ScoreHome", 3}, {"ScoreAway", 2}, {"Done", true}}, "NoAuto = 1309");
    const Value date = p.league.Get("tblSchedule", "MatchDate", "NoAuto = 1309");
    const Value round = p.league.Get("tblSchedule", "Round", "NoAuto = 1309");

    FillSeriesGames("1EastQuarter", "Boston", "Buffalo");

    const int games[] = {1293, 1301, 1309, 1317, 1325, 1333, 1341};
    for (int g = 1; g <= 7; ++g) {
        const int no = games[g - 1];
        // The home pattern is spelled out rather than taken from Team1AtHome, so an error in that
        // function could not hide in both the result and the expectation.
        const bool firstHome = g == 1 || g == 2 || g == 5 || g == 7;
        EXPECT_EQ(p.home(no), firstHome ? "Boston" : "Buffalo") << no;
        EXPECT_EQ(p.away(no), firstHome ? "Buffalo" : "Boston") << no;
        EXPECT_EQ(p.league.Get("tblSchedule", "GoalieHome", "NoAuto = ?", {no}).toString(),
                  firstHome ? "G1 Boston" : "G1 Buffalo");
        EXPECT_EQ(p.league.Get("tblSchedule", "GoalieAway", "NoAuto = ?", {no}).toString(),
                  firstHome ? "G1 Buffalo" : "G1 Boston");
    }
    EXPECT_EQ(p.league.Get("tblSchedule", "ScoreHome", "NoAuto = 1309").toInt(), 3);
    EXPECT_EQ(p.league.Get("tblSchedule", "ScoreAway", "NoAuto = 1309").toInt(), 2);
    EXPECT_TRUE(p.league.Get("tblSchedule", "Done", "NoAuto = 1309").toBool());
    EXPECT_EQ(p.league.Get("tblSchedule", "MatchDate", "NoAuto = 1309"), date);
    EXPECT_EQ(p.league.Get("tblSchedule", "Round", "NoAuto = 1309"), round);
    // Game 1309 must stay the only one marked played, so the fill may not touch the flag of the
    // other six.
    EXPECT_EQ(p.league.Count("tblSchedule", "Done = 1"), 1);
    // Another series keeps its placeholders.
    EXPECT_EQ(p.home(1294), "2EastQuarter");
}

TEST(PlayoffBracket, InjuredGoaliesArePassedOverInDepthOrder)
{
    PlayoffLeague p;
    // Boston's starter is hurt: the backup plays. Buffalo's two are hurt: the farm goalie plays.
    // Atlanta has nobody healthy: the coach chooses.
    p.league.Update("tblGardiens", {{"Injury", true}}, "Nom = 'G1 Boston'");
    // This hits every Buffalo goalie present now, so G3 has to be added afterwards or he would be
    // hurt as well.
    p.league.Update("tblGardiens", {{"Injury", true}}, "Equipe = 'Buffalo'");
    p.league.AddGoalie("G3 Buffalo", "Buffalo", {{"BenchPos", 3}, {"Injury", false}});
    p.league.Update("tblGardiens", {{"Injury", true}}, "Equipe = 'Atlanta'");

    FillSeriesGames("1EastQuarter", "Boston", "Buffalo");
    FillSeriesGames("2EastQuarter", "Atlanta", "Boston");
    for (int g = 1; g <= 7; ++g) {
        const int no = PlayoffGameNo(1, g);
        const bool firstHome = Team1AtHome(g);
        // The goalie column follows the side the team plays on: Boston is the first team, so its
        // goalie is in GoalieHome for games 1, 2, 5 and 7 and in GoalieAway for 3, 4 and 6.
        EXPECT_EQ(p.league.Get("tblSchedule", firstHome ? "GoalieHome" : "GoalieAway", "NoAuto = ?", {no}).toString(),
                  "G2 Boston") << no;
        EXPECT_EQ(p.league.Get("tblSchedule", firstHome ? "GoalieAway" : "GoalieHome", "NoAuto = ?", {no}).toString(),
                  "G3 Buffalo") << no;
        const int no2 = PlayoffGameNo(2, g);
        // Without a healthy goalie the field holds NA, not the name of an injured starter.
        EXPECT_EQ(p.league.Get("tblSchedule", firstHome ? "GoalieHome" : "GoalieAway", "NoAuto = ?", {no2}).toString(),
                  "NA") << no2;
    }
}

TEST(PlayoffBracket, FirstRoundSeedsEachConferenceOneAgainstEight)
{
    PlayoffLeague p;
    FillQuarterFinals();
    EXPECT_EQ(p.travelCalls, 1);

    const QString east1 = p.east[0], west1 = p.west[0];
    for (int no : {1293, 1301, 1325, 1341})
        EXPECT_EQ(p.home(no), east1) << no;
    for (int no : {1309, 1317, 1333})
        EXPECT_EQ(p.away(no), east1) << no;
    // Series 5 opens at 1297, and its games 1, 2, 5 and 7 lie 0, 8, 32 and 48 further on.
    for (int no : {1297, 1305, 1329, 1345})
        EXPECT_EQ(p.home(no), west1) << no;
    for (int s = 1; s <= 8; ++s) {
        const QStringList& conf = s <= 4 ? p.east : p.west;
        const int i = (s - 1) % 4 + 1;
        // Rank i meets rank 9 - i. For s = 6, i is 2, so the pair is conf[1] and conf[6], West
        // ranks 2 and 7.
        EXPECT_EQ(p.teams(s), std::make_pair(conf[i - 1], conf[8 - i])) << s;
    }
    // Clubs ranked 9 to 15 play no playoff game; later rounds keep their placeholders.
    for (int r = 9; r <= 15; ++r)
        for (const QString& team : {p.east[r - 1], p.west[r - 1]})
            EXPECT_EQ(p.league.Count("tblSchedule", "NoAuto >= 1293 And (Home = ? Or Away = ?)", {team, team}), 0)
                << team.toStdString();
    EXPECT_EQ(p.home(1349), "1EastSemi");
    // Filling games decides nothing: all 15 series are still open at 0-0.
    EXPECT_EQ(p.league.Count("tblPlayOffStruct", "Winner = 'NA' And Count1 = 0 And Count2 = 0"), 15);
}

TEST(PlayoffBracket, MissingOrSharedRankIsDeterministic)
{
    PlayoffLeague p;
    // No East club at rank 8; two at rank 7 (the first by key takes it).
    p.league.Update("tblTeam", {{"RankConf", 7}}, "Equipe = ?", {p.east[7]});
    FillQuarterFinals();
    EXPECT_EQ(p.home(1293), "1EastQuarter");  // the series without its eighth seed stays empty
    // Both clubs now claim rank 7, and the smaller name wins the place whichever of them held it
    // first.
    const QString first7 = std::min(p.east[6], p.east[7]);
    EXPECT_EQ(p.teams(2), std::make_pair(p.east[1], first7));
}

// Marks the East first-round winners by their rank.
void EastWinners(PlayoffLeague& p, std::initializer_list<int> ranks)
{
    // Ranks are read in series order, so {1, 7, 6, 5} gives series 2 to the seventh seed and
    // series 4 to the fifth.
    int s = 1;
    for (int r : ranks)
        p.setWinner(s++, p.east[r - 1]);
}

TEST(PlayoffBracket, SecondRoundPairsBestWithWorst)
{
    // Pairs depend on rank, not on which series a club came from. With winners 8, 2, 3 and 4, the
    // best one left is 2 and meets 8, although 8 won series 1; 3 and 4 make the other pair.
    struct Case { std::initializer_list<int> winners; int semi1[2]; int semi2[2]; } cases[] = {
        {{1, 7, 6, 5}, {1, 7}, {5, 6}},
        {{8, 2, 3, 4}, {2, 8}, {3, 4}},
    };
    for (const Case& c : cases) {
        PlayoffLeague p;
        FillQuarterFinals();
        EastWinners(p, c.winners);
        // The West favourites all win, leaving ranks 1 to 4, so 1 meets 4 and 2 meets 3.
        for (int s = 5; s <= 8; ++s)
            p.setWinner(s, p.west[s - 5]);
        FillSecondRound();
        EXPECT_EQ(p.teams(9), std::make_pair(p.east[c.semi1[0] - 1], p.east[c.semi1[1] - 1]));
        EXPECT_EQ(p.teams(10), std::make_pair(p.east[c.semi2[0] - 1], p.east[c.semi2[1] - 1]));
        EXPECT_EQ(p.teams(11), std::make_pair(p.west[0], p.west[3]));
        EXPECT_EQ(p.teams(12), std::make_pair(p.west[1], p.west[2]));
        EXPECT_EQ(p.travelCalls, 2);
    }
}

TEST(PlayoffBracket, UndecidedFeedingSeriesIsSettledFromItsLatestGame)
{
    PlayoffLeague p;
    FillQuarterFinals();
    // Only series 1 is left at NA, so it is the one that has to be settled from its games.
    for (int s = 2; s <= 8; ++s)
        p.setWinner(s, s <= 4 ? p.east[s - 1] : p.west[s - 5]);
    // Series 1: the first seed won games 1 and 2, then lost four; its latest scored game, game 6
    // (second team at home), went to the home side.
    p.score(1, 1, 4, 1);
    p.score(1, 2, 3, 2);
    p.score(1, 3, 5, 1);
    p.score(1, 4, 3, 0);
    p.score(1, 5, 1, 2);
    p.score(1, 6, 2, 1);
    EXPECT_EQ(SettleSeriesWinner(1, 1293), p.east[7]);
    EXPECT_EQ(p.winner(1), p.east[7]);
    // A winner already written is kept without reading the games.
    p.setWinner(2, "Boston");
    EXPECT_EQ(SettleSeriesWinner(2, 1294), "Boston");

    // Series 3: the latest game of its first team ended level: the away side takes it.
    p.setWinner(3, "NA");
    p.score(3, 1, 2, 1);
    p.score(3, 2, 2, 2);  // game 2: the first team is at home, so the second team wins
    EXPECT_EQ(SettleSeriesWinner(3, 1295), p.east[5]);
    p.score(3, 3, 3, 3);  // game 3: the first team is away and wins
    // The previous call stored a winner, which would be returned unchanged, so the row must go
    // back to NA before settling again.
    p.setWinner(3, "NA");
    EXPECT_EQ(SettleSeriesWinner(3, 1295), p.east[2]);

    // No game played yet: nothing to settle.
    p.setWinner(4, "NA");
    // An unsettled series gives an empty string, while its row keeps NA.
    EXPECT_EQ(SettleSeriesWinner(4, 1296), "");
    EXPECT_EQ(p.winner(4), "NA");
}

TEST(PlayoffBracket, ConferenceFinalAndFinalGoToTheBetterStanding)
{
    PlayoffLeague p;
    FillQuarterFinals();
    for (int s = 1; s <= 8; ++s)
        p.setWinner(s, s <= 4 ? p.east[s - 1] : p.west[s - 5]);
    FillSecondRound();
    // The fourth seed wins the lower-numbered series and the second seed the other, so taking the
    // teams in series order would give the wrong first team.
    p.setWinner(9, p.east[3]);
    p.setWinner(10, p.east[1]);
    p.setWinner(11, p.west[0]);
    p.setWinner(12, p.west[2]);
    FillConferenceFinals();
    EXPECT_EQ(p.teams(13), std::make_pair(p.east[1], p.east[3]));
    EXPECT_EQ(p.teams(14), std::make_pair(p.west[0], p.west[2]));
    // Odd games East, even games West.
    EXPECT_EQ(p.home(1389), p.east[1]);
    EXPECT_EQ(p.home(1390), p.west[0]);

    // Final: the East champion has 98 points, the West champion 101, both ranked first.
    p.setWinner(13, p.east[1]);
    p.setWinner(14, p.west[2]);
    p.league.Update("tblTeam", {{"Points", 98}, {"RankConf", 1}}, "Equipe = ?", {p.east[1]});
    p.league.Update("tblTeam", {{"Points", 101}, {"RankConf", 1}}, "Equipe = ?", {p.west[2]});
    // With the other clubs at 50 points, only the two champions' 98 and 101 can decide who opens
    // at home.
    p.league.Update("tblTeam", {{"Points", 50}}, "Equipe <> ? And Equipe <> ?", {p.east[1], p.west[2]});
    FillCupFinal();
    // These are games 1, 2, 5 and 7. The West champion hosts them on points, although the East
    // champion comes from the lower-numbered series.
    for (int no : {1391, 1392, 1395, 1397})
        EXPECT_EQ(p.home(no), p.west[2]) << no;
    for (int no : {1393, 1394, 1396})
        EXPECT_EQ(p.home(no), p.east[1]) << no;
    EXPECT_EQ(p.travelCalls, 4);
}

TEST(PlayoffBracket, DispatcherFillsEachRoundOnceInItsFirstWeek)
{
    PlayoffLeague p;
    ::Run.CurrentRound = 92;
    // Week 92 is past the opening week of the first round, so nothing is filled late.
    FillPlayoffRound();
    EXPECT_EQ(p.home(1293), "1EastQuarter");
    EXPECT_EQ(p.travelCalls, 0);

    ::Run.CurrentRound = 91;
    FillPlayoffRound();
    // A second call in the same week must neither refill the round nor plan the trips again.
    FillPlayoffRound();
    EXPECT_EQ(p.travelCalls, 1);
    EXPECT_EQ(p.home(1293), p.east[0]);

    for (int s = 1; s <= 8; ++s)
        p.setWinner(s, s <= 4 ? p.east[s - 1] : p.west[s - 5]);
    ::Run.CurrentRound = 99;
    // All eight series are decided, but the second round opens in week 98, so week 99 still leaves
    // the placeholder.
    FillPlayoffRound();
    EXPECT_EQ(p.home(1349), "1EastSemi");
    ::Run.CurrentRound = 98;
    FillPlayoffRound();
    EXPECT_EQ(p.home(1349), p.east[0]);
    EXPECT_EQ(p.travelCalls, 2);
    ::Run.CurrentRound = 99;
    FillPlayoffRound();
    EXPECT_EQ(p.travelCalls, 2);
}

TEST(PlayoffBracket, TravelHookDefaultsToTheNewGameStep)
{
    PlayoffLeague p;
    // This replaces the fixture's counter with the hook saved before it, so the default behaviour
    // is what runs.
    TravelItineraryHook() = p.savedTravel;
    int calls = 0;
    NewGameStep previous = RegisterNewGameStep(NewGameSteps::BuildTravelItinerary, [&] { ++calls; });
    ::Run.CurrentRound = 91;
    FillPlayoffRound();
    // The registered step holds a reference to the local counter, so the previous step must be
    // back before the test returns.
    RegisterNewGameStep(NewGameSteps::BuildTravelItinerary, previous);
    EXPECT_EQ(calls, 1);
}

}  // namespace

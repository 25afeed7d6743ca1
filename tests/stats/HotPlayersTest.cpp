/*
 * Checks the hot players board, which ranks skaters and goalies together by the star figure of one
 * period, narrows them by area and position, and returns ready-made lines. Most tests fill a
 * TestLeague, set ::Run.CurrentRound and then compare names or texts in order, so the sort is
 * checked along with the content. The round must be set before the board is asked for, since the
 * all-star ranking depends on it. The last test looks at the SQL alone and needs no league.
 */
#include "TestLeague.h"

#include "stats/HotPlayers.h"

#include <gtest/gtest.h>

namespace {

// Keeps the board's order, so a comparison also fails when the right players come in the wrong
// order.
QStringList Names(const std::vector<HotLine>& lines)
{
    QStringList n;
    for (const HotLine& l : lines)
        n << l.nom;
    return n;
}

QStringList Texts(const std::vector<HotLine>& lines)
{
    QStringList n;
    for (const HotLine& l : lines)
        n << l.text;
    return n;
}

// A default area is the whole league, with free agents and prospects included, as the area cases
// below show.
const HotArea kLeague{};

TEST(HotPlayers, TenBestWithTiesInFileOrderSkatersFirst)
{
    TestLeague league;
    league.AddTeams();
    const std::pair<const char*, int> skaters[] = {
        {"Alpha", 5}, {"Bravo", 9}, {"Charlie", 9}, {"Delta", 7}, {"Echo", 1},  {"Foxtrot", 3},
        {"Golf", 8},  {"Hotel", 2}, {"India", 6},   {"Juliet", 4}, {"Kilo", 0}, {"Lima", 9},
    };
    // The goalie goes in first and ties with three skaters at 9, yet he is expected fourth: on
    // equal stars skaters come before goalies, whatever the order of insertion.
    league.AddGoalie("Gamma", "Boston", {{"WeekStar", 9}});
    for (const auto& [nom, star] : skaters)
        league.AddSkater(nom, "Boston", "C", {{"WeekStar", star}});
    ::Run.CurrentRound = 20;
    // Thirteen players compete for ten places. Foxtrot takes the last one with 3, and Hotel (2),
    // Echo (1) and Kilo (0) drop out.
    EXPECT_EQ(Names(HotBoard(HotRanking::Week, kLeague, HotPosition::All)),
              (QStringList{"Bravo", "Charlie", "Lima", "Gamma", "Golf", "Delta", "India", "Alpha", "Juliet", "Foxtrot"}));
    EXPECT_EQ(Names(HotBoard(HotRanking::Week, kLeague, HotPosition::Goalies)), QStringList{"Gamma"});
    // Fewer than ten: all of them.
    EXPECT_EQ(Names(HotBoard(HotRanking::Week, {HotArea::Kind::Team, "Boston"}, HotPosition::Skaters)).size(), 10);
    // Twelve skaters less five leaves seven, under the limit. Kilo is listed with a star of 0, so
    // a zero does not keep a player off the board.
    league.db().Exec("DELETE FROM tblJoueurs WHERE Nom IN ('Alpha', 'Bravo', 'Charlie', 'Delta', 'Echo')");
    EXPECT_EQ(Names(HotBoard(HotRanking::Week, kLeague, HotPosition::Skaters)),
              (QStringList{"Lima", "Golf", "India", "Juliet", "Foxtrot", "Hotel", "Kilo"}));
}

TEST(HotPlayers, LinesShowThePeriodsStatistics)
{
    TestLeague league;
    league.AddTeams();
    // The week's stars run from 10 down to 4, which fixes the order of the seven lines compared
    // below.
    league.AddSkater("Crosby", "Pittsburgh", "C",
                     {{"WeekStar", 10}, {"WeekMatch", 3}, {"WeekButs", 4}, {"WeekPasses", 2}, {"WeekPlusMinus", 3},
                      {"WeekBG", 1}, {"MonthStar", 1}, {"MonthMatch", 10}, {"MonthButs", 8}, {"MonthPasses", 5},
                      {"PlayOffsStar", 1}, {"PlayOffsMatch", 4}, {"PlayOffsButs", 1}, {"PlayOffsPlusMinus", -1},
                      {"PlayOffsBG", 2}});
    league.AddSkater("Malkin", "Pittsburgh", "C",
                     {{"WeekStar", 9}, {"WeekMatch", 2}, {"WeekPasses", 1}, {"WeekPlusMinus", -2}});
    league.AddSkater("Staal", "Pittsburgh", "C", {{"WeekStar", 8}, {"WeekMatch", 1}});
    league.AddSkater("Letang", "Pittsburgh", "D", {{"WeekStar", 7}, {"WeekButs", 3}});
    league.AddGoalie("Fleury", "Pittsburgh",
                     {{"WeekStar", 6}, {"WeekMatch", 3}, {"WeekV", 2}, {"WeekBL", 1}, {"WeekMBA", 2.15}, {"WeekPCT", 921}});
    league.AddGoalie("Murray", "Pittsburgh", {{"WeekStar", 5}, {"WeekMatch", 1}, {"WeekPCT", 1000}});
    league.AddGoalie("Jarry", "Pittsburgh", {{"WeekStar", 4}, {"WeekMatch", 1}, {"WeekD", 1}, {"WeekMBA", 5.0}, {"WeekPCT", 85}});
    ::Run.CurrentRound = 20;
    const HotArea pittsburgh{HotArea::Kind::Team, "Pittsburgh"};
    // Games played decide whether there was activity: Letang has 3 goals but no game and gets
    // "aucune activité", while Staal has one game and shows zeros. Murray has neither WeekV nor
    // WeekBL, so both parts are left out of his line. The percentage is stored in thousandths: 921
    // gives .921, 85 is padded to .085 and 1000 gives 1.000.
    EXPECT_EQ(Texts(HotBoard(HotRanking::Week, pittsburgh, HotPosition::All)),
              (QStringList{
                  "Crosby, Pittsburgh (4B, 2A, +3, 1 BG) en 3M)",
                  "Malkin, Pittsburgh (0B, 1A, -2 en 2M)",
                  "Staal, Pittsburgh (0B, 0A, +0 en 1M)",
                  "Letang, Pittsburgh (aucune activité)",
                  "Fleury, Pittsburgh (2V, 1BL, MBA de 2,15, .921 en 3M)",
                  "Murray, Pittsburgh (MBA de 0,00, 1.000 en 1M)",
                  "Jarry, Pittsburgh (MBA de 5,00, .085 en 1M)",
              }));
    EXPECT_EQ(Texts(HotBoard(HotRanking::Month, pittsburgh, HotPosition::Centres)).first(),
              "Crosby, Pittsburgh (8B, 5A, +0 en 10M)");
    EXPECT_EQ(Texts(HotBoard(HotRanking::PlayOffs, pittsburgh, HotPosition::Centres)).first(),
              "Crosby, Pittsburgh (1B, 0A, -1, 2 BG) en 4M)");
    // No goalie here has month figures, so they tie and the first one added leads.
    EXPECT_EQ(Texts(HotBoard(HotRanking::Month, pittsburgh, HotPosition::Goalies)).first(),
              "Fleury, Pittsburgh (aucune activité)");
}

TEST(HotPlayers, AllStarVotesOnlyFromWeek9ToWeek58)
{
    TestLeague league;
    league.AddTeams();
    league.AddSkater("Ovechkine", "Washington", "LW", {{"CurStar", 7}});
    league.AddGoalie("Holtby", "Washington", {{"CurStar", 400}});
    // The votes are the star times twice the number of weeks since week 8: 7 x 2 x 1 = 14 in week
    // 9 and 7 x 2 x 50 = 700 in week 58. Weeks 8 and 59 lie just outside the window and give an
    // empty board.
    struct Case {
        int round;
        QStringList lines;
    } cases[] = {
        {8, {}},
        {9, {"Holtby, Washington (800 votes)", "Ovechkine, Washington (14 votes)"}},
        {58, {"Holtby, Washington (40000 votes)", "Ovechkine, Washington (700 votes)"}},
        {59, {}},
    };
    for (const Case& c : cases) {
        ::Run.CurrentRound = static_cast<qint16>(c.round);
        EXPECT_EQ(Texts(HotBoard(HotRanking::AllStarVotes, kLeague, HotPosition::All)), c.lines) << c.round;
    }
    // Week 10 multiplies by 4, and both products are exact halves in binary (8.5 and 9.5), so the
    // result rests on the rounding rule alone. Rounding halves up would give 9 for the first.
    EXPECT_EQ(AllStarVotes(10, 2.125), 8);  // 8.5 goes to the even 8
    EXPECT_EQ(AllStarVotes(10, 2.375), 10);  // 9.5 goes to the even 10
}

TEST(HotPlayers, AreasAndPositions)
{
    TestLeague league;
    league.AddTeams();
    // The prospect and the free agent have the two highest stars, so an area that wrongly let them
    // in would show them at the top.
    league.AddSkater("Est1", "Montreal", "C", {{"WeekStar", 5}});
    league.AddSkater("Ouest1", "Calgary", "D", {{"WeekStar", 6}});
    league.AddSkater("Libre", "FA", "LW", {{"WeekStar", 7}});
    league.AddSkater("Pros", "Prospect Montreal", "RW", {{"WeekStar", 8}});
    league.AddGoalie("GEst", "Boston", {{"WeekStar", 4}});
    league.AddGoalie("GOuest", "Dallas", {{"WeekStar", 3}});
    ::Run.CurrentRound = 20;
    const HotArea east{HotArea::Kind::East, {}}, west{HotArea::Kind::West, {}};
    const HotArea montreal{HotArea::Kind::Team, "Montreal"}, calgary{HotArea::Kind::Team, "Calgary"};
    struct Case {
        const char* what;
        HotArea area;
        HotPosition position;
        QStringList expected;
    } cases[] = {
        {"league, everybody", kLeague, HotPosition::All, {"Pros", "Libre", "Ouest1", "Est1", "GEst", "GOuest"}},
        {"east, everybody", east, HotPosition::All, {"Est1", "GEst"}},
        {"west, everybody", west, HotPosition::All, {"Ouest1", "GOuest"}},
        {"one club leaves its prospects out", montreal, HotPosition::All, {"Est1"}},
        {"league skaters", kLeague, HotPosition::Skaters, {"Pros", "Libre", "Ouest1", "Est1"}},
        {"league forwards", kLeague, HotPosition::Forwards, {"Pros", "Libre", "Est1"}},
        {"centres", kLeague, HotPosition::Centres, {"Est1"}},
        {"right wings", kLeague, HotPosition::RightWings, {"Pros"}},
        {"left wings", kLeague, HotPosition::LeftWings, {"Libre"}},
        {"defence", kLeague, HotPosition::Defence, {"Ouest1"}},
        {"league goalies", kLeague, HotPosition::Goalies, {"GEst", "GOuest"}},
        {"east forwards", east, HotPosition::Forwards, {"Est1"}},
        {"west goalies", west, HotPosition::Goalies, {"GOuest"}},
        {"club defence", calgary, HotPosition::Defence, {"Ouest1"}},
        {"club without goalie", montreal, HotPosition::Goalies, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(HotBoard(HotRanking::Week, c.area, c.position)), c.expected) << c.what;
    EXPECT_EQ(HotArea::FromList(0, "Toutes les équipes").kind, HotArea::Kind::League);
    EXPECT_EQ(HotArea::FromList(2, "Association Ouest").kind, HotArea::Kind::West);
    // An entry after the fixed ones stands for a club, and its text becomes the team.
    EXPECT_EQ(HotArea::FromList(3, "Anaheim").team, "Anaheim");
}

TEST(HotPlayers, ASkaterWinsOverAGoalieOfTheSameName)
{
    TestLeague league;
    league.AddTeams();
    league.AddSkater("Double", "Boston", "C", {{"WeekStar", 0}});
    league.AddGoalie("Double", "Dallas", {{"WeekStar", 10}, {"WeekMatch", 2}, {"WeekV", 2}});
    ::Run.CurrentRound = 20;
    // The goalie is the one ranked, but the line is built from his name, and a skater's row of
    // that name is taken first. Hence Boston without activity instead of Dallas with two wins.
    EXPECT_EQ(Texts(HotBoard(HotRanking::Week, kLeague, HotPosition::Goalies)),
              QStringList{"Double, Boston (aucune activité)"});
}

TEST(HotPlayers, ValuesAreBound)
{
    const SearchQuery q = HotRankingQuery(HotRanking::Month, {HotArea::Kind::Team, "O'Club"}, HotPosition::All);
    // Kind puts skaters (0) ahead of goalies (1) on equal stars, and Ord then keeps the file
    // order. The sort and the limit apply to the joined result, not to each half.
    EXPECT_EQ(q.sql, "Select Nom, MonthStar AS Star, 0 AS Kind, rowid AS Ord From tblJoueurs Where Equipe = ? "
                     "Union All Select Nom, MonthStar AS Star, 1 AS Kind, rowid AS Ord From tblGardiens Where "
                     "Equipe = ? Order By Star Desc, Kind, Ord Limit 10");
    // Each half of the union has its own placeholder, so the club is bound twice.
    EXPECT_EQ(q.params, (Params{"O'Club", "O'Club"}));
}

}  // namespace

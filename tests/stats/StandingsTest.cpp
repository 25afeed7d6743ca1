/*
 * Checks the standings from the French words that choose a division or conference, through the
 * queries and their order, to the texts and titles of the two grid screens. Clubs are stored
 * first, then a query is opened, and its rows are read from the shared ::Run.MainRecordset, so
 * each opening replaces what the last one left there. The screen tests set the selected conference
 * or division in ::Run before they build the screen, which takes its title and rows from it. Most
 * expected orders come from ties set up in the club data, so changing one number there can change
 * several orders.
 */
#include "TestLeague.h"

#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/Standings.h"
#include "stats/frmClassement.h"
#include "stats/frmClassement2.h"
#include "support/RecordingAudio.h"
#include "desk/RosterSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Walks the shared recordset to its end, so a caller that wants the rows again has to open the
// query again.
QStringList clubsInOrder(const StatsQuery& q)
{
    OpenLeagueQuery(q.text, q.params);
    // EXPECT and not ASSERT, because a GoogleTest ASSERT needs a function that returns void.
    EXPECT_TRUE(::Run.LastQueryError.isEmpty()) << ::Run.LastQueryError.toStdString();
    QStringList clubs;
    for (Recordset& rs = ::Run.MainRecordset; rs.HasCurrent(); rs.MoveNext())
        clubs << rs["Equipe"].toString();
    return clubs;
}

// Takes blank labels along too, which lets the screen tests find an unfilled row by looking for an
// empty string.
QStringList gridColumn(const StandingsGridScreen& screen, int column)
{
    QStringList texts;
    for (const auto& row : screen.Cells)
        texts << row[column]->text();
    return texts;
}

class Standings : public ::testing::Test {
protected:
    // The Atlantic division: five clubs whose orders differ on each tie-breaker.
    void atlantic()
    {
        // New Jersey and NY Igloos are level on 50 points, but one has fewer games (40 against 42)
        // and the other more wins (24 against 22), so the two tie-break orders give opposite
        // results.
        league.AddTeam("New Jersey", {{"Points", 50}, {"Match", 40}, {"V", 22}, {"BP", 120}, {"BC", 100}, {"DP", 3}});
        league.AddTeam("NY Igloos", {{"Points", 50}, {"Match", 42}, {"V", 24}, {"BP", 110}, {"BC", 100}, {"DP", 3}});
        // The Rockies stand at -10 goals and Philadelphia, with the same points, games and wins,
        // at +20. The Rockies come first both by name and by order of entry, so only the goal
        // difference can put Philadelphia ahead.
        league.AddTeam("NY Rockies", {{"Points", 44}, {"Match", 41}, {"V", 20}, {"BP", 100}, {"BC", 110}, {"DP", 5}});
        league.AddTeam("Philadelphia", {{"Points", 44}, {"Match", 41}, {"V", 20}, {"BP", 130}, {"BC", 110}, {"DP", 1}});
        // Three overtime losses like New Jersey and the Igloos, with 41 games between their 40 and
        // 42: this gives the DP order a three-way tie to break.
        league.AddTeam("Pittsburgh", {{"Points", 60}, {"Match", 41}, {"V", 28}, {"BP", 90}, {"BC", 90}, {"DP", 3}});
    }

    TestLeague league;
    RecordingAudio audio;
};

TEST_F(Standings, DivisionWordsMapToTheStoredKeysAndTitles)
{
    // The hyphen belongs to the title alone: the word "Nord Est" gives the key "NorthEast" and the
    // title "Division Nord-Est".
    struct Case { const char* word; const char* key; const char* title; } cases[] = {
        {"Atlantique", "Atlantic", "Division Atlantique"}, {"Centrale", "Central", "Division Centrale"},
        {"Nord Est", "NorthEast", "Division Nord-Est"},    {"Nord Ouest", "NorthWest", "Division Nord-Ouest"},
        {"Pacifique", "Pacific", "Division Pacifique"},    {"Sud Est", "SouthEast", "Division Sud-Est"},
    };
    for (const Case& c : cases) {
        const auto d = DivisionFromWord(c.word);
        // Stops here on an unknown word, since the next lines dereference the optional.
        ASSERT_TRUE(d) << c.word;
        EXPECT_EQ(d->key, c.key);
        EXPECT_EQ(d->title, c.title);
    }
    // Compared exactly: the menus' captions and other cases are not division words.
    for (const char* word : {"Nord-Est", "nord est", "NorthEast", ""})
        EXPECT_FALSE(DivisionFromWord(word)) << word;
}

TEST_F(Standings, ConferenceWordsAnythingButEstIsTheWest)
{
    EXPECT_EQ(ConferenceKey("Est"), "East");
    EXPECT_EQ(ConferenceTitle("Est"), "Association Est");
    // Even the stored key "East" comes out as West, so these functions must be given the menu word
    // and never a key.
    for (const char* word : {"Ouest", "", "est", "East"}) {
        EXPECT_EQ(ConferenceKey(word), "West") << word;
        EXPECT_EQ(ConferenceTitle(word), "Association Ouest") << word;
    }
}

TEST_F(Standings, ConferenceKeepsTheStoredRankAndSortsByEachHeading)
{
    // Ranks that disagree with the points: the stored rank wins by default.
    league.AddTeam("Boston", {{"RankConf", 2}, {"Points", 70}, {"Match", 50}, {"V", 30}, {"D", 12}, {"BC", 120},
                              {"SequenceNum", "10-0-0"}});
    // Level with Boston on wins, losses and goals against, but with 52 games to 50, so the Losses
    // order has to fall back on the games.
    league.AddTeam("Buffalo", {{"RankConf", 1}, {"Points", 60}, {"Match", 52}, {"V", 30}, {"D", 12}, {"BC", 120},
                               {"SequenceNum", "9-1-0"}});
    league.AddTeam("Montreal", {{"RankConf", 3}, {"Points", 70}, {"Match", 50}, {"V", 32}, {"D", 14}, {"BC", 110},
                                {"SequenceNum", "6-4-0"}});
    league.AddTeam("Chicago", {{"RankConf", 1}, {"Points", 99}});  // the West is never shown with the East

    // No row above names its conference: the filter rests on the one AddTeam stores for the club.
    const QString east = ConferenceKey("Est");
    struct Case { StandingsSort sort; QStringList clubs; } cases[] = {
        {StandingsSort::Default, {"Buffalo", "Boston", "Montreal"}},
        {StandingsSort::Team, {"Boston", "Buffalo", "Montreal"}},
        // Points, then more wins, then fewer games.
        {StandingsSort::Points, {"Montreal", "Boston", "Buffalo"}},
        // Losses ascending, ties broken by more games first.
        {StandingsSort::Losses, {"Buffalo", "Boston", "Montreal"}},
        {StandingsSort::GoalsAgainst, {"Montreal", "Buffalo", "Boston"}},
        // The stored text of the last ten, descending as text: "9-" above "10".
        {StandingsSort::LastTen, {"Buffalo", "Montreal", "Boston"}},
    };
    // The sort is printed as its number because a scoped enum has no stream output of its own.
    for (const Case& c : cases)
        EXPECT_EQ(clubsInOrder(ConferenceStandingsQuery(east, c.sort)), c.clubs) << static_cast<int>(c.sort);
}

TEST_F(Standings, DivisionRanksByPointsThenFewerGamesThenWinsThenGoalDifference)
{
    atlantic();
    const QString key = DivisionFromWord("Atlantique")->key;
    struct Case { StandingsSort sort; QStringList clubs; } cases[] = {
        // New Jersey and NY Igloos tie on points: fewer games first by default, more wins first by the heading.
        // NY Rockies and Philadelphia tie on points, games and wins: the larger goal difference first in both.
        {StandingsSort::Default, {"Pittsburgh", "New Jersey", "NY Igloos", "Philadelphia", "NY Rockies"}},
        {StandingsSort::Points, {"Pittsburgh", "NY Igloos", "New Jersey", "Philadelphia", "NY Rockies"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clubsInOrder(DivisionStandingsQuery(key, c.sort)), c.clubs) << static_cast<int>(c.sort);

    // The DP heading breaks no tie in the division; the conference breaks it by fewer games.
    EXPECT_EQ(DivisionStandingsQuery(key, StandingsSort::OvertimeLosses).text,
              "Select * from tblTeam Where Division = ? Order By DP Desc");
    // The SQL is compared letter for letter, so a change of spacing or case in the builder fails
    // here even if the rows stay the same.
    EXPECT_EQ(ConferenceStandingsQuery("East", StandingsSort::OvertimeLosses).text,
              "Select * from tblTeam Where Conference = ? Order By DP Desc, Match");
    // The Rockies lead with 5 and Philadelphia ends with 1, so mid(1, 3) cuts out the three clubs
    // tied on 3, which must follow their games: 40, 41, 42.
    const QStringList byDp = clubsInOrder(ConferenceStandingsQuery("East", StandingsSort::OvertimeLosses));
    EXPECT_EQ(byDp.mid(1, 3), (QStringList{"New Jersey", "Pittsburgh", "NY Igloos"}));
}

TEST_F(Standings, RowTextsAreTheStoredValuesWithBracketedRecords)
{
    // The figures agree with each other: 14 + 11 home and away wins make 25, 21 + 20 games make
    // 41, and 2 x 25 + 4 + 2 makes 56 points.
    league.AddTeam("Ottawa", {{"Match", 41}, {"V", 25}, {"D", 10}, {"DP", 4}, {"DF", 2}, {"Points", 56}, {"BP", 130},
                              {"BC", 101}, {"VHome", 14}, {"DHome", 4}, {"DPHome", 2}, {"DFHome", 1}, {"VAway", 11},
                              {"DAway", 6}, {"DPAway", 2}, {"DFAway", 1}, {"SequenceStyle", 3}, {"SequenceNum", "7-2-1"}});
    OpenLeagueQuery("Select * From tblTeam");
    // Each bracket runs wins, losses, DP, DF. The row is read where the recordset stands, so it
    // must be open on a club.
    EXPECT_EQ(StandingsRow(::Run.MainRecordset),
              (QStringList{"Ottawa", "41", "25", "10", "4", "2", "56", "130", "101", "(14-4-2-1)", "(11-6-2-1)", "3", "7-2-1"}));
}

TEST_F(Standings, ConferenceScreenShowsItsFifteenClubsAndAHeadingKeepsItsTitle)
{
    league.AddTeams();
    int rank = 1;
    for (const char* club : {"Washington", "Boston", "Montreal"})
        league.Update("tblTeam", {{"RankConf", rank++}}, "Equipe = ?", {QString(club)});
    // An empty or zero rank would sort ahead of rank 1, so the remaining clubs are pushed behind
    // the three ranked ones.
    league.Update("tblTeam", {{"RankConf", 99}}, "RankConf Is Null Or RankConf = 0");
    // Toronto is outside the first three by rank, so its move to the top shows that the Points
    // heading took effect.
    league.Update("tblTeam", {{"Points", 80}}, "Equipe = 'Toronto'");

    ::Run.SelectedConference = "Est";
    frmClassement screen;
    EXPECT_EQ(screen.windowTitle(), "Association Est");
    EXPECT_EQ(screen.lblTitre->text(), "Association Est");
    // ASSERT, because Cells[14] is indexed below.
    ASSERT_EQ(screen.Cells.size(), 15u);
    const QStringList firstColumn = gridColumn(screen, 0);
    EXPECT_EQ(firstColumn.mid(0, 3), (QStringList{"Washington", "Boston", "Montreal"}));
    EXPECT_FALSE(firstColumn.contains("Chicago"));
    EXPECT_FALSE(firstColumn.contains(QString()));
    for (const QLabel* name : {screen.Cells[0][0], screen.Cells[14][0]})
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width())
            << name->text().toStdString() << " fits its column";

    auto* points = screen.findChild<HeadLabel*>("Label8");
    ASSERT_TRUE(points);
    QTest::mouseClick(points, Qt::LeftButton);
    EXPECT_EQ(gridColumn(screen, 0).first(), "Toronto");
    EXPECT_EQ(screen.windowTitle(), "Association Est");
    // The streak heading sorts nothing.
    QTest::mouseClick(screen.findChild<HeadLabel*>("Label19"), Qt::LeftButton);
    // A return to the default order would put Washington first here.
    EXPECT_EQ(gridColumn(screen, 0).first(), "Toronto");

    ::Run.SelectedConference.clear();
    // An empty word is not "Est", so the screen opens on the West.
    frmClassement west;
    EXPECT_EQ(west.windowTitle(), "Association Ouest");
    EXPECT_TRUE(gridColumn(west, 0).contains("Chicago"));
}

TEST_F(Standings, DivisionScreenOpensByItsMenuWordWithFiveRows)
{
    league.AddTeams();
    league.Update("tblTeam", {{"Points", 30}}, "Equipe = 'Ottawa'");
    // Must come before CreateScreen, which finds the screen by its name.
    RegisterAllScreens();
    ::Run.SelectedDivision = "Nord Est";
    std::unique_ptr<QWidget> w(CreateScreen("frmClassement2"));
    auto* screen = qobject_cast<frmClassement2*>(w.get());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), "Division Nord-Est");
    ASSERT_EQ(screen->Cells.size(), 5u);
    QStringList clubs = gridColumn(*screen, 0);
    EXPECT_EQ(clubs.first(), "Ottawa");
    // Only Ottawa was given points, so the order of the other four is not part of the check and is
    // sorted away.
    clubs.sort();
    EXPECT_EQ(clubs, (QStringList{"Boston", "Buffalo", "Montreal", "Ottawa", "Toronto"}));
    // The lookup is by name and type together: a plain QLabel with this name would not be found.
    EXPECT_TRUE(screen->findChild<HeadLabel*>("Label73"));
    EXPECT_FALSE(screen->findChild<HeadLabel*>("Label209"));

    // Opened without a division word, the screen shows the user's own division, not an empty grid.
    ::Run.SelectedDivision.clear();
    ::Run.UserTeam = "Chicago";
    frmClassement2 own;
    EXPECT_EQ(own.windowTitle(), "Division Centrale");
    clubs = gridColumn(own, 0);
    EXPECT_FALSE(clubs.contains(QString()));
    EXPECT_TRUE(clubs.contains("Chicago"));
}

}  // namespace

/*
 * Checks the leader lists from the query up to the screens. A filter and a column give a
 * StatsQuery, SetLeaderListQuery makes it the current one, and LeaderListLines turns its rows into
 * numbered, tab-separated lines for one period. The screen tests drive the same path through combo
 * boxes and heading clicks, and follow it into a player card and back. State passes through the
 * global ::Run, so the fixture sets the round before each test. The last tests compare the lines
 * with a plain reading of the query and count the writes made to correct prospect counters.
 */
#include "TestLeague.h"

#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/Leaders.h"
#include "stats/frmMeneursGardiens.h"
#include "stats/frmMeneursJoueurs.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedDialogs.h"
#include "desk/RosterSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Reduces each line to the player's name, so the sorting tests compare the order without depending
// on the figures.
QStringList names(const QStringList& lines)
{
    QStringList n;
    for (const QString& line : lines)
        n << LeaderLineName(line);
    return n;
}

QStringList listNames(const TabListBox* list)
{
    QStringList n;
    for (int i = 0; i < list->count(); ++i)
        n << LeaderLineName(list->item(i)->text());
    return n;
}

// The order of the two calls matters: LeaderListLines takes no query of its own, so it would list
// whatever query was set before.
QStringList shown(const StatsQuery& q, bool goalies, int period)
{
    SetLeaderListQuery(q);
    return LeaderListLines(goalies, period);
}

class Leaders : public ::testing::Test {
protected:
    // Week 30 is in the middle of the season, where the default period is 0. A test that needs
    // another period sets its own round before it opens a screen.
    void SetUp() override { ::Run.CurrentRound = 30; }
    void TearDown() override
    {
        // The registry outlives a test, and the factory registered by the card test captures a
        // local variable by reference. Left in place, it would write to a dead variable if a later
        // test opened a card.
        for (const char* card : {"frmCarteJoueur", "frmCarteGardien"})
            UnregisterScreen(card);
    }

    TestLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

TEST_F(Leaders, OpeningPeriodFollowsTheWeek)
{
    // Both sides of each change are covered: weeks 1 to 7 open on period 1 (last season), 8 to 91
    // on period 0 (this season), and from 92 on period 3 (the playoffs).
    struct Case { int round; int period; } cases[] = {{1, 1}, {7, 1}, {8, 0}, {91, 0}, {92, 3}, {119, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(DefaultLeaderPeriod(c.round), c.period) << c.round;
}

TEST_F(Leaders, FilterAndOrderTextsBindTheirValues)
{
    // The filter's fields are club, position, experience and period. Experience 1 means none (=
    // 0), 2 means some (> 0), and 0 adds no clause. Periods 0 to 4 select the column prefixes Cur,
    // Last, Car, PlayOffs and Min. The text is compared exactly, so even the blank at the end of a
    // sort clause counts.
    struct Case {
        bool goalies;
        LeaderFilter filter;
        LeaderColumn column;
        const char* text;
        QStringList params;
    } cases[] = {
        {false, {"Montreal", "D", 1, 0}, LeaderColumn::C7,
         "Select * From tblJoueurs Where Equipe = ? And Position = ? And Experience = 0 "
         "Order By CurPoints Desc, CurButs Desc, CurMatch ", {"Montreal", "D"}},
        {false, {"", "", 2, 2}, LeaderColumn::C5, "Select * From tblJoueurs Where Experience > 0 Order By CarButs Desc, CarMatch ", {}},
        {false, {"", "", 0, 4}, LeaderColumn::Name, "Select * From tblJoueurs Order by Nom", {}},
        {false, {"", "LW", 2, 0}, LeaderColumn::Games, "Select * From tblJoueurs Where Position = ? And Experience > 0 Order By CurMatch Desc, Nom ", {"LW"}},
        {false, {"", "", 0, 3}, LeaderColumn::C6, "Select * From tblJoueurs Order By PlayOffsPasses Desc, PlayoffsMatch ", {}},
        {false, {"", "", 0, 1}, LeaderColumn::C8, "Select * From tblJoueurs Order By LastPlusMinus Desc, LastMatch ", {}},
        {true, {"Montreal", "", 1, 3}, LeaderColumn::C6,
         "Select * From tblGardiens Where PlayOffsMinutes <> 0 And Equipe = ? And Experience = 0 "
         "Order By PlayOffsMBA, PlayoffsMinutes Desc ", {"Montreal"}},
        {true, {"", "", 0, 0}, LeaderColumn::C6, "Select * From tblGardiens Where CurMinutes <> 0 Order By CurMBA, CurMinutes Desc ", {}},
        {true, {"", "", 0, 0}, LeaderColumn::C8, "Select * From tblGardiens Order By CurV Desc, CurMatch ", {}},
        {true, {"", "", 1, 4}, LeaderColumn::C12, "Select * From tblGardiens Where Experience = 0 Order By MinPCT Desc, MinMatch Desc ", {}},
        {true, {"", "", 0, 0}, LeaderColumn::Position, "Select * From tblGardiens Order by Nom", {}},
    };
    for (const Case& c : cases) {
        // Two goalie cases stand out: sorting by the average (C6) adds a condition on minutes,
        // puts the lowest first and favours more minutes on a tie, while Position falls back to
        // the name order.
        const StatsQuery q = c.goalies ? GoalieLeaderQuery(c.filter, c.column) : SkaterLeaderQuery(c.filter, c.column);
        EXPECT_EQ(q.text, c.text);
        QStringList params;
        for (const Value& v : q.params)
            params << v.toString();
        EXPECT_EQ(params, c.params) << c.text;
    }
}

TEST_F(Leaders, SkaterLinesAreNumberedWithoutTheProspectsAndShowThePeriod)
{
    // The number in a LeaderColumn name is the position of the field in this line, counted from 1:
    // C5 is the 20 goals, C7 the 50 points and C14 the 150 shots. The section calls below count
    // from 0, so points are section 6 and plus/minus is section 7.
    league.AddSkater("A.Un", "Montreal", "C", {{"CurMatch", 40}, {"CurButs", 20}, {"CurPasses", 30}, {"CurPoints", 50},
                                               {"CurPlusMinus", 3}, {"CurPIM", 12}, {"CurBAN", 6}, {"CurBDN", 1},
                                               {"CurBF", 2}, {"CurBG", 4}, {"CurShots", 150}, {"LastPoints", 7}});
    // This prospect has no ProspectTime set, so he is listed, and his club is shown without the
    // "Prospect " prefix.
    league.AddSkater("B.Deux", "Prospect Boston", "D", {{"CurPoints", 40}, {"CurPlusMinus", 0}});
    league.AddSkater("C.Trois", "FA", "LW", {{"CurPoints", 30}, {"CurPlusMinus", -2}});
    // A ProspectTime other than 0 keeps him off the list, and he uses up no number: the next
    // skater is 4, not 5.
    league.AddSkater("D.Cache", "Prospect Ottawa", "RW", {{"CurPoints", 25}, {"ProspectTime", 2}});
    league.AddSkater("E.Quatre", "Ottawa", "RW", {{"CurPoints", 20}});

    const QStringList lines = shown(SkaterLeaderQuery({}, LeaderColumn::C7), false, 0);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "1. A.Un\tMontreal\tC\t40\t20\t30\t50\t+3\t12\t6\t1\t2\t4\t150");
    EXPECT_EQ(lines[1].section('\t', 0, 2), "2. B.Deux\tBoston\tD");
    // A plus/minus of zero has no sign here, whereas a positive one gets a plus.
    EXPECT_EQ(lines[1].section('\t', 7, 7), "0");
    EXPECT_EQ(lines[2].section('\t', 0, 1), "3. C.Trois\tFA");
    EXPECT_EQ(lines[2].section('\t', 7, 7), "-2");
    EXPECT_TRUE(lines[3].startsWith("4. E.Quatre\t"));
    // Another period shows its own figures.
    EXPECT_EQ(shown(SkaterLeaderQuery({"Montreal", "", 0, 1}, LeaderColumn::C7), false, 1).value(0).section('\t', 6, 6), "7");
}

TEST_F(Leaders, SkatersSortByEachColumn)
{
    // Three skaters whose order changes with the column; ties break by fewer games.
    league.AddSkater("X.Alpha", "Ottawa", "RW", {{"CurMatch", 40}, {"CurButs", 10}, {"CurPasses", 30}, {"CurPoints", 40},
                                                 {"CurPlusMinus", -5}, {"CurPIM", 80}, {"CurShots", 90}});
    // Ties on three figures reach the second sort key. X and Y both have 40 points, and Y leads
    // with 25 goals against 10. X and Z both have 10 goals and 80 penalty minutes, and X leads
    // each time with 40 games against 41.
    league.AddSkater("Y.Beta", "Boston", "C", {{"CurMatch", 38}, {"CurButs", 25}, {"CurPasses", 15}, {"CurPoints", 40},
                                               {"CurPlusMinus", 10}, {"CurPIM", 10}, {"CurShots", 200}});
    league.AddSkater("Z.Gamma", "Montreal", "D", {{"CurMatch", 41}, {"CurButs", 10}, {"CurPasses", 10}, {"CurPoints", 20},
                                                  {"CurPlusMinus", 0}, {"CurPIM", 80}, {"CurShots", 120}});
    struct Case { LeaderColumn column; QStringList order; } cases[] = {
        {LeaderColumn::Name, {"X.Alpha", "Y.Beta", "Z.Gamma"}},
        {LeaderColumn::Team, {"Y.Beta", "Z.Gamma", "X.Alpha"}},
        {LeaderColumn::Position, {"Y.Beta", "Z.Gamma", "X.Alpha"}},
        {LeaderColumn::Games, {"Z.Gamma", "X.Alpha", "Y.Beta"}},
        {LeaderColumn::C5, {"Y.Beta", "X.Alpha", "Z.Gamma"}},   // goals; 10 each: fewer games first
        {LeaderColumn::C6, {"X.Alpha", "Y.Beta", "Z.Gamma"}},
        {LeaderColumn::C7, {"Y.Beta", "X.Alpha", "Z.Gamma"}},   // points tie: more goals first
        {LeaderColumn::C8, {"Y.Beta", "Z.Gamma", "X.Alpha"}},
        {LeaderColumn::C9, {"X.Alpha", "Z.Gamma", "Y.Beta"}},   // penalty minutes tie: fewer games first
        {LeaderColumn::C14, {"Y.Beta", "Z.Gamma", "X.Alpha"}},
    };
    // The column number is printed on failure, because the order alone does not tell which case
    // broke.
    for (const Case& c : cases)
        EXPECT_EQ(names(shown(SkaterLeaderQuery({}, c.column), false, 0)), c.order) << static_cast<int>(c.column);
}

TEST_F(Leaders, GoaliesSortByEachColumnTheAverageLowestFirstAmongThoseWhoPlayed)
{
    league.AddGoalie("G.Haut", "Montreal", {{"CurMatch", 30}, {"CurMinutes", 1800}, {"CurMBA", 3.1}, {"CurBC", 93},
                                            {"CurV", 15}, {"CurPCT", 895.0}, {"CurBL", 1}, {"CurTirs", 890}});
    league.AddGoalie("G.Bas", "Boston", {{"CurMatch", 20}, {"CurMinutes", 1200}, {"CurMBA", 2.2}, {"CurBC", 44},
                                         {"CurV", 15}, {"CurPCT", 925.0}, {"CurBL", 4}, {"CurTirs", 590}});
    // Zero minutes give an average of 0.0, which would rank first in a lowest-first sort. The
    // condition on minutes drops him from that column only; he stays last in the other figure
    // columns.
    league.AddGoalie("G.Banc", "Ottawa", {{"CurMatch", 0}, {"CurMinutes", 0}, {"CurMBA", 0.0}, {"CurPCT", 0.0}});
    struct Case { LeaderColumn column; QStringList order; } cases[] = {
        {LeaderColumn::C6, {"G.Bas", "G.Haut"}},                 // no minutes: not ranked
        {LeaderColumn::C7, {"G.Haut", "G.Bas", "G.Banc"}},       // goals against, most first
        {LeaderColumn::C8, {"G.Bas", "G.Haut", "G.Banc"}},       // wins tie: fewer games first
        {LeaderColumn::C12, {"G.Bas", "G.Haut", "G.Banc"}},
        {LeaderColumn::C13, {"G.Bas", "G.Haut", "G.Banc"}},
        {LeaderColumn::Position, {"G.Banc", "G.Bas", "G.Haut"}}, // the name order
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(shown(GoalieLeaderQuery({}, c.column), true, 0)), c.order) << static_cast<int>(c.column);
}

TEST_F(Leaders, GoalieLineShowsTheAverageRegionallyAndTheSavePercentageInThousandths)
{
    league.AddGoalie("G.Roy", "Prospect Montreal", {{"CurMatch", 3}, {"CurMinutes", 180}, {"CurMBA", 2.5}, {"CurBC", 8},
                                                    {"CurV", 2}, {"CurD", 1}, {"CurDF", 0}, {"CurDP", 0},
                                                    {"CurPCT", 915.0}, {"CurBL", 1}, {"CurTirs", 95}});
    // The average is written with a comma and two decimals, while the percentage keeps a point:
    // 915 thousandths give .915.
    EXPECT_EQ(shown(GoalieLeaderQuery({}, LeaderColumn::Name), true, 0).value(0),
              "1. G.Roy\tMontreal\tG\t3\t180\t2,50\t8\t2\t1\t0\t0\t.915\t1\t95");
    struct Case { double pct; const char* text; } cases[] = {{1000, "1.000"}, {900, ".900"}, {85, ".085"}, {0, ".000"}};
    for (const Case& c : cases) {
        // An empty condition updates the whole table, which holds a single goalie here. Field 11,
        // counted from 0, is the percentage, and 85 must be padded to .085 so that it doesn't read
        // as .85.
        league.Update("tblGardiens", {{"CurPCT", c.pct}}, "");
        EXPECT_EQ(shown(GoalieLeaderQuery({}, LeaderColumn::Name), true, 0).value(0).split('\t').value(11).toStdString(),
                  c.text)
            << c.pct;
    }
}

TEST_F(Leaders, LineNameHeightAndNormalizeProspectTime)
{
    // The name lies between the rank and the first tab. A dot or a space that belongs to the name
    // must survive, because screens use the result to find the player's row.
    EXPECT_EQ(LeaderLineName("12. J.St-Louis\tMontreal\tC"), "J.St-Louis");
    EXPECT_EQ(LeaderLineName("3. Jean Paul\tFA\tD"), "Jean Paul");
    // A line is worth 13.2 units, rounded at the end: 5 lines give 66 and 19 give 250.8, so 251.
    // From 20 lines on the height stays at 264.
    struct Case { int lines; int height; } cases[] = {{0, 0}, {5, 66}, {19, 251}, {20, 264}, {25, 264}};
    for (const Case& c : cases)
        EXPECT_EQ(LeaderListHeight(c.lines), c.height) << c.lines;

    league.AddSkater("P.Neg", "Prospect Montreal", "C", {{"ProspectTime", -1}});
    league.AddSkater("F.Neg", "FA", "C", {{"ProspectTime", -3}});
    league.AddSkater("S.Pos", "Montreal", "C", {{"ProspectTime", 2}});
    league.AddSkater("P.Pos", "Prospect Boston", "C", {{"ProspectTime", 2}});
    league.AddGoalie("G.Neg", "Prospect Ottawa", {{"ProspectTime", -2}});
    league.AddGoalie("G.Pos", "Ottawa", {{"ProspectTime", 1}});
    NormalizeProspectTime();
    // Only a player whose club is a "Prospect" one may keep a counter. On a club or as a free
    // agent it becomes 0 (-3 and 2 both do), a prospect's negative counter becomes 1, and his
    // positive one is left as it is. Both tables follow the same rule.
    struct Expect { const char* table; const char* nom; int time; } expects[] = {
        {"tblJoueurs", "P.Neg", 1}, {"tblJoueurs", "F.Neg", 0}, {"tblJoueurs", "S.Pos", 0},
        {"tblJoueurs", "P.Pos", 2}, {"tblGardiens", "G.Neg", 1}, {"tblGardiens", "G.Pos", 0},
    };
    for (const Expect& e : expects)
        EXPECT_EQ(league.Get(e.table, "ProspectTime", "Nom = ?", {QString(e.nom)}).toInt(), e.time) << e.nom;
}

TEST_F(Leaders, SkaterScreenFiltersSortsAndOpensTheCardThatRunsTheListAgain)
{
    league.AddTeams();
    league.AddSkater("A.Def", "Montreal", "D", {{"CurPoints", 10}, {"CurPIM", 90}});
    league.AddSkater("B.Cen", "Montreal", "C", {{"CurPoints", 30}, {"CurPIM", 5}});
    league.AddSkater("C.Aut", "Boston", "C", {{"CurPoints", 50}});
    league.AddSkater("D.Pro", "Prospect Montreal", "C", {{"CurPoints", 99}, {"ProspectTime", -1}});
    QWidget* card = nullptr;
    RegisterScreen("frmCarteJoueur", [&card] {
        card = new QWidget;
        card->setObjectName("frmCarteJoueur");
        return card;
    });

    frmMeneursJoueurs screen;
    EXPECT_EQ(screen.windowTitle(), "Meneurs Joueurs");
    // Thirty clubs plus the entry for all of them.
    EXPECT_EQ(screen.Combo1->count(), 31);
    EXPECT_EQ(screen.Combo3->currentText(), "Cette saison");
    // The prospect's rights were put right at opening: he is listed no more.
    EXPECT_EQ(listNames(screen.List1), (QStringList{"C.Aut", "B.Cen", "A.Def"}));

    // The club is matched exactly, so "Prospect Montreal" would not be included even if his
    // counter let him through.
    screen.Combo1->setCurrentIndex(screen.Combo1->findText("Montreal"));
    EXPECT_EQ(listNames(screen.List1), (QStringList{"B.Cen", "A.Def"}));
    QTest::mouseClick(screen.findChild<HeadLabel*>("lblPIM"), Qt::LeftButton);
    EXPECT_EQ(listNames(screen.List1), (QStringList{"A.Def", "B.Cen"}));
    EXPECT_EQ(::Run.LeaderListQuery, "Select * From tblJoueurs Where Equipe = ? Order By CurPIM Desc, CurMatch ");
    // Setting a combo box to the index it already has emits no change signal, so the filter goes
    // to 2 and back to 0 to end where it began with the sort reset.
    screen.Combo4->setCurrentIndex(0 + 2);  // any filter change sorts by points again
    screen.Combo4->setCurrentIndex(0);
    EXPECT_EQ(listNames(screen.List1), (QStringList{"B.Cen", "A.Def"}));

    // Row 1 is the second line, so A.Def must be the player handed over in ::Run and the current
    // row of the main recordset.
    screen.List1->setCurrentRow(1);
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    ASSERT_TRUE(card);
    EXPECT_EQ(::Run.PlayerName, "A.Def");
    EXPECT_EQ(::Run.CallerTag, "Leader");
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "A.Def");

    // The card goes: the list's query, with its team, is on the main slot again.
    screen.show();
    card->close();
    QApplication::processEvents();
    EXPECT_EQ(::Run.QueryText, ::Run.LeaderListQuery);
    EXPECT_EQ(::Run.MainRecordset.RecordCount(), 2);
    EXPECT_EQ(::Run.MainRecordset["Nom"].toString(), "B.Cen");

    // A position change from the card sets the whole screen up again.
    screen.Combo3->setCurrentIndex(2);
    QMetaObject::invokeMethod(&screen, "InitForm");
    EXPECT_EQ(screen.Combo1->count(), 31);
    EXPECT_EQ(screen.Combo2->count(), 5);
    EXPECT_EQ(screen.Combo1->currentIndex(), 0);
    EXPECT_EQ(screen.Combo3->currentIndex(), 0);
    EXPECT_EQ(listNames(screen.List1), (QStringList{"C.Aut", "B.Cen", "A.Def"}));
}

TEST_F(Leaders, GoalieScreenOpensOnWinsAndAFilterSortsByGoalsAgainst)
{
    league.AddTeams();
    // G.Wins leads on wins and percentage, G.Goals on goals against, so the first name in the list
    // tells which sort is in force.
    league.AddGoalie("G.Wins", "Montreal", {{"CurV", 20}, {"CurBC", 50}, {"CurMinutes", 600}, {"CurPCT", 990.0}});
    league.AddGoalie("G.Goals", "Boston", {{"CurV", 5}, {"CurBC", 80}, {"CurMinutes", 600}, {"CurPCT", 900.0}});
    ::Run.CurrentRound = 7;
    frmMeneursGardiens screen;
    EXPECT_EQ(screen.windowTitle(), "Meneurs Gardiens");
    // Goalies have no position filter, so the pointer is null here, and shared screen code must
    // allow for that.
    EXPECT_FALSE(screen.Combo2);
    EXPECT_EQ(screen.Combo3->currentText(), "Saison dernière");
    screen.Combo3->setCurrentIndex(0);
    EXPECT_EQ(listNames(screen.List1), (QStringList{"G.Goals", "G.Wins"}));
    QTest::mouseClick(screen.findChild<HeadLabel*>("lblTG"), Qt::LeftButton);
    EXPECT_EQ(listNames(screen.List1), (QStringList{"G.Wins", "G.Goals"}));
    // Going to another club and back fires the filter change twice and ends on the full list,
    // sorted by goals against again instead of by the heading clicked.
    screen.Combo1->setCurrentIndex(0 + 1);
    screen.Combo1->setCurrentIndex(0);
    EXPECT_EQ(listNames(screen.List1), (QStringList{"G.Goals", "G.Wins"}));
    EXPECT_EQ(screen.List1->item(0)->text().section('\t', 2, 2), "G");
}

TEST_F(Leaders, TeamFilterOffersAllClubsFirstThenEachClubByName)
{
    // The clubs are added out of alphabetical order, so the file order would not pass for the name
    // order.
    for (const char* club : {"Ottawa", "Boston", "Montreal"})
        league.AddTeam(club);
    const QString expected = QStringLiteral("Toutes les équipes|Boston|Montreal|Ottawa");
    for (const bool goalies : {false, true}) {
        std::unique_ptr<LeaderScreen> screen;
        if (goalies)
            screen = std::make_unique<frmMeneursGardiens>();
        else
            screen = std::make_unique<frmMeneursJoueurs>();
        QStringList shown;
        for (int i = 0; i < screen->Combo1->count(); ++i)
            shown << screen->Combo1->itemText(i);
        EXPECT_EQ(shown.join('|').toStdString(), expected.toStdString()) << (goalies ? "goalies" : "skaters");
        EXPECT_EQ(screen->Combo1->currentIndex(), 0);
        // Set up again, the list is the same, not doubled.
        QMetaObject::invokeMethod(screen.get(), "InitForm");
        EXPECT_EQ(screen->Combo1->count(), 4);
    }
}

}  // namespace

// Every heading's order in every period, for the league and for one club, with ties on the
// figures and names alike but for their case: the lines are those of the list's query read with
// every column, the prospects whose rights are held left out.
TEST_F(Leaders, LinesAreThoseOfTheListsQueryThroughTies)
{
    // Lists of seven names and four clubs are walked with different steps, so over 21 rows the
    // same name turns up with different clubs and figures. "montreal" in lower case also tests the
    // club filter against a club that differs only in case.
    const char* const noms[] = {"Roy", "ROY", "Bob", "bob", "Zed", "Émile", "émile"};
    const char* const clubs[] = {"Montreal", "Prospect Boston", "FA", "montreal"};
    const char* const positions[] = {"C", "D", "LW", "RW"};
    const char* const figures[] = {"Match", "Buts", "Passes", "Points", "PlusMinus", "PIM", "BAN", "BDN", "BF", "BG",
                                   "Shots", "Minutes", "MBA", "BC", "V", "D", "DF", "DP", "PCT", "BL", "Tirs"};
    for (int i = 0; i < 21; ++i) {
        // Rows 4, 9, 14 and 19 get a counter of 1 and must be left out, so gaps in the numbering
        // would show.
        Fields skater{{"Experience", i % 2}, {"ProspectTime", i % 5 == 4 ? 1 : 0}};
        Fields goalie = skater;
        for (const QString& p : LeaderPeriodPrefixes()) {
            for (const char* f : figures) {
                const QString column = p + QLatin1String(f);
                // One list of figures serves both tables, so a column is filled only where it
                // exists. The comparison ignores case because the spelling of a prefix may differ
                // between the code and the schema.
                if (league.db().Columns("tblJoueurs").contains(column, Qt::CaseInsensitive))
                    skater.emplace_back(column, (i * 7 + int(qstrlen(f))) % 3);
                if (league.db().Columns("tblGardiens").contains(column, Qt::CaseInsensitive))
                    goalie.emplace_back(column, (i * 5 + int(qstrlen(f))) % 3 == 0 ? Value(1.5) : Value((i + 1) % 2));
            }
        }
        league.AddSkater(QString::fromUtf8(noms[i % 7]), clubs[i % 4], positions[i % 4], skater);
        league.AddGoalie(QString::fromUtf8(noms[(i + 3) % 7]), clubs[(i + 1) % 4], goalie);
    }
    for (bool goalies : {false, true}) {
        for (int period = 0; period < 5; ++period) {
            for (int column = 0; column <= static_cast<int>(LeaderColumn::C14); ++column) {
                for (const LeaderFilter& filter : {LeaderFilter{"", "", 0, period}, LeaderFilter{"Montreal", "", 2, period}}) {
                    const StatsQuery q = goalies ? GoalieLeaderQuery(filter, LeaderColumn(column))
                                                 : SkaterLeaderQuery(filter, LeaderColumn(column));
                    QStringList expected;
                    int number = 0;
                    // The reference reads every column and filters afterwards. The number goes up
                    // only for a row that is kept, which gives the same unbroken ranks the list
                    // must show.
                    for (Recordset rs = league.db().Query(q.text, q.params); rs.HasCurrent(); rs.MoveNext())
                        if (rs["ProspectTime"].toInt() == 0)
                            expected << (goalies ? GoalieLeaderLine(rs, ++number, period) : SkaterLeaderLine(rs, ++number, period));
                    // Rows that tie on every sort key must come in the same order both ways, so a
                    // change in how the list reads its rows shows up here even if the ranking
                    // itself stays right.
                    EXPECT_EQ(shown(q, goalies, period), expected) << q.text.toStdString() << " " << period;
                }
            }
        }
    }
}

// An opening that finds every prospect counter right writes nothing; a wrong one is still put
// right, in one write.
TEST_F(Leaders, NormalizeProspectTimeWritesOnlyWhenACounterIsWrong)
{
    league.db().CountWriteTransactions();
    league.AddSkater("A.Club", "Montreal", "C", {{"ProspectTime", 0}});
    league.AddSkater("B.Espoir", "Prospect Boston", "C", {{"ProspectTime", 2}});
    league.AddGoalie("C.Espoir", "Prospect Ottawa", {{"ProspectTime", 1}});
    auto writes = [&] { return league.db().Scalar("PRAGMA application_id").toLongLong(); };

    const qint64 before = writes();
    NormalizeProspectTime();
    EXPECT_EQ(writes(), before);

    struct Case { const char* table; const char* nom; int wrong; int right; } cases[] = {
        {"tblJoueurs", "A.Club", -1, 0},
        {"tblJoueurs", "A.Club", 3, 0},
        {"tblJoueurs", "B.Espoir", -4, 1},
        {"tblGardiens", "C.Espoir", -1, 1},
    };
    for (const Case& c : cases) {
        league.Update(c.table, {{"ProspectTime", c.wrong}}, "Nom = ?", {c.nom});
        // Read after the update that spoils the counter, so that only the writes of
        // NormalizeProspectTime are counted.
        const qint64 wrong = writes();
        NormalizeProspectTime();
        // Exactly one more, whichever table holds the wrong counter. Each case leaves the data
        // correct again, which the next one relies on.
        EXPECT_EQ(writes(), wrong + 1) << c.nom << " " << c.wrong;
        EXPECT_EQ(league.Get(c.table, "ProspectTime", "Nom = ?", {c.nom}).toInt(), c.right) << c.nom << " " << c.wrong;
    }
}

/*
 * Checks the fighters' standings at two levels: the functions that turn league queries into
 * tab-separated lines and featured fighters, and the board window that shows them. The tests seed
 * skaters into a test league, then compare text, order and labels with values worked out from
 * those seeds. The week picks the default order, by Bagarre at week 7 and by the season's rating
 * at week 8, and the first two of that order are featured. The last test needs no window: it
 * rebuilds the expected lists from sorted query results and holds the functions to them, ties
 * included.
 */
#include "ListInk.h"
#include "TestLeague.h"

#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "stats/Fighters.h"
#include "stats/frmTarrock.h"
#include "support/RecordingAudio.h"
#include "desk/RosterSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList firstFields(const TabListBox* list)
{
    QStringList n;
    for (int i = 0; i < list->count(); ++i)
        n << list->item(i)->text().section('\t', 0, 0);
    return n;
}

// A fresh fixture is built for every test, so skaters or pictures added by one test do not change
// the counts another expects from these three.
class Fighters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bagarre and the season's rating disagree, so the week decides who is featured.
        league.AddSkater("Brawler", "Boston", "D", {{"Bagarre", 20}, {"CurTarrockRating", 10}, {"CurFights", 2},
                                                    {"CurFightsWin", 1}, {"CurFightsLoss", 1}, {"CurFightsTie", 0},
                                                    {"CurFightsAverage", 30.0}, {"CurHits", 40}});
        league.AddSkater("Cogneur", "Montreal", "LW", {{"Bagarre", 18}, {"CurTarrockRating", 95}, {"CurFights", 4},
                                                       {"CurFightsWin", 3}, {"CurFightsLoss", 1}, {"CurFightsTie", 0},
                                                       {"CurFightsAverage", 42.0}, {"CurHits", 120}});
        league.AddSkater("Agile", "FA", "C", {{"Bagarre", 2}, {"CurTarrockRating", 60}, {"CurFights", 1},
                                              {"CurFightsWin", 0}, {"CurFightsLoss", 0}, {"CurFightsTie", 1},
                                              {"CurFightsAverage", 12.5}, {"CurHits", 200}});
    }

    TestLeague league;
    RecordingAudio audio;
};

TEST_F(Fighters, LinesShowTheSeasonsFightsAndTheAverageInSeconds)
{
    const QStringList lines = FighterLines(FighterHeadingQueries()[0]);
    ASSERT_EQ(lines.size(), 3);
    // Fields run name, fights, wins, losses, ties, average, hits, rating. Later tests cut lines by
    // these positions, so a new column in the middle would shift them all. A whole average drops
    // its decimal: 42.0 reads "42 sec.".
    EXPECT_EQ(lines[0], "Agile\t1\t0\t0\t1\t12.5 sec.\t200\t60");
    EXPECT_EQ(lines[2], "Cogneur\t4\t3\t1\t0\t42 sec.\t120\t95");
}

TEST_F(Fighters, AFractionalAverageShowsToATenthOfASecond)
{
    league.AddSkater("Tiers", "Boston", "RW", {{"CurFights", 3}, {"CurFightsAverage", 110.0 / 3.0}});
    league.AddSkater("Moitie", "Boston", "RW", {{"CurFights", 2}, {"CurFightsAverage", 20.25}});
    const QStringList lines = FighterLines(FighterHeadingQueries()[0]);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[4].section('\t', 5, 5), "36.7 sec.");
    // 20.25 is exact in binary, a true half: it must round up to 20.3, where rounding half to even
    // would give 20.2.
    EXPECT_EQ(lines[3].section('\t', 5, 5), "20.3 sec.");
}

TEST_F(Fighters, TheWeekChoosesTheFeaturedFighters)
{
    // Weeks 7 and 8 are the two sides of the change. Bagarre gives 20, 18, 2, hence Brawler then
    // Cogneur; the rating gives 95, 60, 10, hence Cogneur then Agile.
    struct Case { int round; QStringList featured; } cases[] = {{7, {"Brawler", "Cogneur"}}, {8, {"Cogneur", "Agile"}}};
    for (const Case& c : cases) {
        QStringList n;
        for (const FeaturedFighter& f : FeaturedFighters(c.round))
            n << f.nom;
        EXPECT_EQ(n, c.featured) << c.round;
    }
    const FeaturedFighter champion = FeaturedFighters(8).front();
    EXPECT_EQ(champion.nameLine, "Cogneur, Montreal");
    EXPECT_EQ(champion.record, "Fiche cette année : 3 V, 1 D, 0 N");
    EXPECT_EQ(champion.picture, "\\Images\\CustomJoueurs\\Joueur3.jpg");

    // Once a picture bears the fighter's name it is taken over the custom one; Cogneur, who has
    // none, keeps his.
    league.WriteFile("Images/Joueurs/Brawler.jpg", "x");
    EXPECT_EQ(FeaturedFighters(7).front().picture, "\\Images\\Joueurs\\Brawler.jpg");
    EXPECT_EQ(FeaturedFighters(7).back().picture, "\\Images\\CustomJoueurs\\Joueur3.jpg");
}

TEST_F(Fighters, BoardSortsByItsHeadingsWhileTheChampionsStay)
{
    ::Run.CurrentRound = 30;
    // The week must be set before the board is built, as its list and champions are checked
    // straight after construction. Week 30 falls on the rating's side.
    frmTarrock board;
    EXPECT_EQ(board.windowTitle(), "Le Coin à Tarrock Zolto");
    EXPECT_EQ(firstFields(board.List1), (QStringList{"Cogneur", "Agile", "Brawler"}));
    EXPECT_EQ(board.List1->currentRow(), 0);
    EXPECT_EQ(board.Label8->text(), "Cogneur, Montreal");
    EXPECT_EQ(board.Label13->text(), "Fiche cette année : 0 V, 0 D, 1 N");

    // Three headings expect the same order, which the seeds give for fights, wins and average
    // alike. Label14's order fits the hits: 200, 120, 40.
    struct Case { const char* heading; QStringList order; } cases[] = {
        {"Label2", {"Agile", "Brawler", "Cogneur"}},
        {"Label4", {"Cogneur", "Brawler", "Agile"}},
        {"Label3", {"Cogneur", "Brawler", "Agile"}},
        {"Label7", {"Cogneur", "Brawler", "Agile"}},
        {"Label14", {"Agile", "Cogneur", "Brawler"}},
    };
    for (const Case& c : cases) {
        // The heading is found by its object name, so renaming that object breaks the lookup even
        // if the member keeps its name.
        QTest::mouseClick(board.findChild<HeadLabel*>(c.heading), Qt::LeftButton);
        EXPECT_EQ(firstFields(board.List1), c.order) << c.heading;
        // Sorting moves the rows but not the two featured fighters, who depend on the week alone.
        EXPECT_EQ(board.Label8->text(), "Cogneur, Montreal") << c.heading;
        EXPECT_EQ(board.Label11->text(), "Agile, FA") << c.heading;
    }
}

TEST_F(Fighters, TheBoardsValuesStandUnderTheirTitles)
{
    ::Run.CurrentRound = 30;
    // A rating of 120 beats Cogneur's 95 and puts this long name on row 0, the row measured below;
    // two-digit counts and a fractional average widen the other columns.
    league.AddSkater("Jean-Sébastien Bélanger", "Boston", "D",
                     {{"CurTarrockRating", 120}, {"CurFights", 18}, {"CurFightsWin", 11}, {"CurFightsLoss", 5},
                      {"CurFightsTie", 2}, {"CurFightsAverage", 110.0 / 3.0}, {"CurHits", 188}});
    frmTarrock board;
    board.show();
    QApplication::processEvents();
    ASSERT_EQ(board.List1->item(0)->text().section('\t', 0, 0), "Jean-Sébastien Bélanger");

    const std::vector<InkSpan> ink = RenderedColumnInk(&board, board.List1, 0);
    // Ink and headings are paired by index, so their counts must agree before the loop.
    ASSERT_EQ(ink.size(), board.Headings.size());
    for (size_t c = 0; c < ink.size(); ++c) {
        const QRect span = SpanIn(&board, board.Headings[c]);
        SCOPED_TRACE(board.Headings[c]->objectName().toStdString());
        ASSERT_GE(ink[c].left, 0) << "no ink";
        // The edge a value is aligned on stands under its title: the right one for the six
        // right-aligned counts, the left one for the name and the rating.
        const int edge = board.List1->columnRects(0)[c].flushRight ? ink[c].right : ink[c].left;
        EXPECT_GE(edge, span.left()) << ink[c].left << ".." << ink[c].right;
        EXPECT_LE(edge, span.right()) << ink[c].left << ".." << ink[c].right;
        // Neighbouring values must not touch or overlap; the first column has none to its left.
        if (c > 0) {
            EXPECT_LT(ink[c - 1].right, ink[c].left);
        }
    }
}

// Ties on every heading's figure and names alike but for their case, in the table's order and in
// its reverse: the board's lines and its featured fighters are those of the engine's sorted
// lists, read with every column.
TEST(FightersThroughTies, LinesAndFeaturedFightersAreThoseOfTheSortedLists)
{
    // Twelve skaters share six names, so k and k + 6 are twins with the same club, rating, average
    // and hits. Wins and ties tell them apart: k = 0 has 0 and 0, k = 6 has 2 and 1. A swapped
    // pair therefore shows in the lines.
    const char* const noms[] = {"Roy", "ROY", "Bob", "bob", "Zed", "Émile"};
    for (bool reversed : {false, true}) {
        TestLeague league;
        for (int i = 0; i < 12; ++i) {
            // Inserting from 11 down to 0 reverses the table's order, which may decide between
            // equal rows.
            const int k = reversed ? 11 - i : i;
            league.AddSkater(QString::fromUtf8(noms[k % 6]), k % 3 ? "Boston" : "Montreal", "C",
                             {{"Bagarre", k % 2}, {"CurTarrockRating", k % 3 == 0 ? 5 : 7}, {"CurFights", k % 2},
                              {"CurFightsWin", k % 4}, {"CurFightsLoss", k % 2}, {"CurFightsTie", k / 6},
                              {"CurFightsAverage", k % 2 ? 12.5 : 40.0}, {"CurHits", k % 3}});
        }
        // The reference order comes from running the query directly. The club is appended as field
        // 8, after the eight fields of a line, for the featured names to be built from.
        auto sorted = [&](const QString& query) {
            QStringList lines;
            for (Recordset rs = league.db().Query(query); rs.HasCurrent(); rs.MoveNext())
                lines << FighterLine(rs) + QLatin1Char('\t') + rs["Equipe"].toString();
            return lines;
        };
        // Lines and featured fighters are flattened into one list, so a single comparison covers
        // both.
        auto withClubs = [](const QStringList& lines, const std::vector<FeaturedFighter>& featured) {
            QStringList out;
            for (const QString& line : lines)
                out << line.section('\t', 0, 7);
            for (const FeaturedFighter& f : featured)
                out << f.nameLine + QLatin1Char('|') + f.record;
            return out;
        };
        QStringList queries = FighterHeadingQueries();
        queries << FightersDefaultQuery(7);
        for (const QString& query : std::as_const(queries)) {
            QStringList expected;
            for (const QString& line : sorted(query))
                expected << line.section('\t', 0, 7);
            EXPECT_EQ(FighterLines(query), expected) << reversed << " " << query.toStdString();
            for (int round : {7, 30}) {
                QStringList featured;
                // The first two rows of the week's default order become "name, club|record", with
                // wins, losses and ties taken from fields 2, 3 and 4.
                for (const QString& line : sorted(FightersDefaultQuery(round)).mid(0, 2))
                    featured << line.section('\t', 0, 0) + QStringLiteral(", ") + line.section('\t', 8, 8)
                                    + QStringLiteral("|Fiche cette année : ") + line.section('\t', 2, 2) + QStringLiteral(" V, ")
                                    + line.section('\t', 3, 3) + QStringLiteral(" D, ") + line.section('\t', 4, 4)
                                    + QStringLiteral(" N");
                // The query orders the lines while the round chooses the featured pair, so every
                // query is crossed with both weeks.
                const FighterBoard board = ReadFighterBoard(query, round);
                EXPECT_EQ(withClubs(board.lines, board.featured), expected + featured)
                    << reversed << " " << round << " " << query.toStdString();
                EXPECT_EQ(withClubs({}, FeaturedFighters(round)), featured) << reversed << " " << round;
            }
        }
    }
}

}  // namespace

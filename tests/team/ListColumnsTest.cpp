// The values of the lines and minor-league lists stand under their titles as drawn, and no
// value runs into the next column.
#include "LinesFixture.h"
#include "ListInk.h"
#include "RecordingAudio.h"
#include "ScriptedDialogs.h"

#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "team/frmMineurs.h"
#include "team/frmTrios.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Searches the first two tab-separated fields, because the lines list puts the position before the
// name. It is a substring match and the first hit wins. The result is -1 when nobody matches, so
// callers assert on it before using the row.
int listColumnsRow(TabListBox* list, const QString& nom)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().section(QLatin1Char('\t'), 0, 1).contains(nom))
            return i;
    return -1;
}

// Each column's aligned edge (the left one, or the right one for a right-aligned column) lies
// inside its title's span, a left-aligned text ends inside it too, and each column's ink ends
// before the next begins.
void ExpectInkUnderTitles(QWidget* root, TabListBox* list, int row, const std::vector<std::pair<int, QRect>>& titles)
{
    // Two measures of the same row, both indexed by column: the extent of the pixels really drawn,
    // and the boxes the list laid out.
    const std::vector<InkSpan> ink = RenderedColumnInk(root, list, row);
    const std::vector<TabColumn> cols = list->columnRects(row);
    // Each title carries its column number, so a caller may check just some of the columns.
    for (const auto& [column, span] : titles) {
        SCOPED_TRACE(QStringLiteral("column %1 \"%2\"").arg(column).arg(cols.at(size_t(column)).text).toStdString());
        // An ASSERT leaves this helper but not the test that called it, so checks after the call
        // still run.
        ASSERT_LT(size_t(column), ink.size());
        ASSERT_GE(ink[size_t(column)].left, 0) << "no ink";
        const InkSpan& at = ink[size_t(column)];
        // Right-aligned figures are held by their right edge alone. A wide value may therefore
        // start left of its title, while a left-aligned text must fit at both ends.
        const bool right = cols.at(size_t(column)).flushRight;
        const int edge = right ? at.right : at.left;
        EXPECT_GE(edge, span.left()) << "title spans " << span.left() << ".." << span.right() << ", ink " << at.left << ".." << at.right;
        EXPECT_LE(edge, span.right()) << "title spans " << span.left() << ".." << span.right() << ", ink " << at.left << ".." << at.right;
        if (!right) {
            EXPECT_LE(at.right, span.right()) << "ink " << at.left << ".." << at.right;
        }
    }
    // Neighbours are compared twice, first by layout box and then by drawn pixels. A pair with an
    // empty text is skipped, as an empty column has no ink to compare.
    for (size_t i = 1; i < cols.size(); ++i) {
        if (cols[i - 1].text.isEmpty() || cols[i].text.isEmpty())
            continue;
        // Left plus width is the edge just past the box. A box at 10 that is 50 wide ends at 60,
        // so the next one must start at 60 plus ColumnGap or later.
        EXPECT_GE(cols[i].rect.left() - (cols[i - 1].rect.left() + cols[i - 1].rect.width()), TabListBox::ColumnGap)
            << "columns " << i - 1 << " and " << i;
        // Strictly less, so two columns may not share even one pixel column.
        EXPECT_LT(ink[i - 1].right, ink[i].left) << "columns " << i - 1 << " and " << i;
    }
}

class ListColumns : public ::testing::Test {
protected:
    void SetUp() override { ::Run.CurrentRound = 30; }

    // Members are destroyed in reverse order once the test body has ended. A screen held by a
    // local unique_ptr is therefore gone before the dialogs, the audio and the league.
    LinesLeague league;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
};

}  // namespace

TEST_F(ListColumns, LinesScreenValuesStandUnderTheirTitlesAndHeightAndWeightStayApart)
{
    league.AddTeams();
    // A long accented name, three-digit figures and a negative one make the row wide, so a column
    // that is too narrow shows up as ink outside its title or touching its neighbour.
    league.Skater("Jean-Sébastien Bélanger", "C", 80, {1, 1, 0, 1},
                  {{"Grandeur", "5' 10"}, {"Poids", "185 lbs"}, {"CurMatch", 82}, {"CurButs", 48}, {"CurPasses", 66},
                   {"CurPoints", 114}, {"CurPIM", 188}, {"CurPlusMinus", -27}, {"CurBAN", 19}, {"CurBG", 12}});
    league.Skater("Luc Roy", "D", 70, {4, 4, 4, 4}, {{"Grandeur", "6' 4"}, {"Poids", "230 lbs"}});
    auto screen = std::make_unique<frmTrios>();
    screen->show();
    // Lets the pending layout and paint events run before anything is measured.
    QApplication::processEvents();

    const int row = listColumnsRow(screen->List1, "Bélanger");
    ASSERT_GE(row, 0);
    // Height and weight must arrive as two fields parted by a tab. Joined in one field they would
    // share a column and could not be lined up apart.
    EXPECT_EQ(screen->List1->item(row)->text().section('\t', 2, 3), "5' 10\t185 lbs");
    // Pos under its title, the eight figures under theirs: a title's span ends where the next begins.
    QLabel* heads[] = {screen->Label13, screen->Label18, screen->Label25, screen->Label28, screen->Label30,
                       screen->Label31, screen->Label32, screen->Label33, screen->Label34};
    // Columns 1 to 3 (name, height and weight) are left out here, so the numbers jump from 0 to 4.
    const int columns[] = {0, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<std::pair<int, QRect>> titles;
    for (size_t i = 0; i < 9; ++i) {
        // The last title keeps its own width; the others are stretched up to the next one in this
        // array. If that one starts at 200, the span ends at 199, since QRect::right() is the last
        // pixel inside. The first span is wide, because the next entry belongs to column 4. The
        // following test holds each title to its own width.
        QRect span = SpanIn(screen.get(), heads[i]);
        if (i + 1 < 9)
            span.setRight(SpanIn(screen.get(), heads[i + 1]).left() - 1);
        titles.emplace_back(columns[i], span);
    }
    ExpectInkUnderTitles(screen.get(), screen->List1, row, titles);
}

TEST_F(ListColumns, EveryColumnOfTheLinesListHasATitleThatSpansIt)
{
    league.AddTeams();
    league.Skater("Jean-Sébastien Bélanger", "C", 80, {1, 1, 0, 1},
                  {{"Grandeur", "5' 10"}, {"Poids", "185 lbs"}, {"CurMatch", 82}, {"CurButs", 48}, {"CurPasses", 66},
                   {"CurPoints", 114}, {"CurPIM", 188}, {"CurPlusMinus", -27}, {"CurBAN", 19}, {"CurBG", 12}});
    auto screen = std::make_unique<frmTrios>();
    screen->show();
    QApplication::processEvents();
    const int row = listColumnsRow(screen->List1, "Bélanger");
    ASSERT_GE(row, 0);

    // Left to right, one title a column: its own span (not stretched to the next title) holds
    // the column's value, and its words show whole.
    QLabel* titles[] = {screen->Label13,       screen->lblListName, screen->lblListHeight, screen->lblListWeight,
                        screen->Label18,       screen->Label25,     screen->Label28,       screen->Label30,
                        screen->Label31,       screen->Label32,     screen->Label33,       screen->Label34};
    // The loop below pairs titles and columns by position, so the counts must agree first. A
    // column added to the list without a title stops the test here.
    ASSERT_EQ(screen->List1->columnRects(row).size(), std::size(titles));
    EXPECT_EQ(screen->lblListName->text(), "Nom");
    EXPECT_EQ(screen->lblListHeight->text(), "Taille");
    EXPECT_EQ(screen->lblListWeight->text(), "Poids");
    std::vector<std::pair<int, QRect>> spans;
    for (size_t c = 0; c < std::size(titles); ++c) {
        SCOPED_TRACE(titles[c]->objectName().toStdString());
        EXPECT_FALSE(titles[c]->text().isEmpty());
        EXPECT_TRUE(titles[c]->isVisible());
        // The text's width in the label's own font must not exceed the label, or its end would be
        // cut off.
        EXPECT_LE(titles[c]->fontMetrics().horizontalAdvance(titles[c]->text()), titles[c]->width());
        const QRect span = SpanIn(screen.get(), titles[c]);
        // The current span is added after this check, so back() is still the title to the left.
        if (c > 0) {
            EXPECT_GT(span.left(), spans.back().second.right()) << "titles overlap";
        }
        spans.emplace_back(int(c), span);
    }
    ExpectInkUnderTitles(screen.get(), screen->List1, row, spans);
}

TEST_F(ListColumns, MinorLeagueValuesStandUnderTheirTitles)
{
    ::Run.UserTeam = LinesLeague::Club;
    // LineNormal 23 is the first farm number, which puts the skater among the minor leaguers of
    // List1. The goalie below is the single row expected in List2.
    league.AddSkater("Maxime Lajoie-Castonguay", LinesLeague::Club, "RW",
                     {{"LineNormal", 23}, {"MinMatch", 64}, {"MinButs", 31}, {"MinPasses", 42}, {"MinPoints", 73},
                      {"MinPlusMinus", -14}, {"MinPim", 122}, {"MinBAN", 11}, {"MinBDN", 3}, {"MinBF", 2},
                      {"MinBG", 7}, {"MinShots", 245}});
    league.AddGoalie("Zachary Fortin", LinesLeague::Club,
                     {{"BenchPos", 3}, {"MinMatch", 41}, {"MinMinutes", 2406}, {"MinMBA", 2.87}, {"MinBC", 115},
                      {"MinV", 22}, {"MinD", 14}, {"MinDF", 3}, {"MinDP", 2}, {"MinPCT", 912}, {"MinBL", 4},
                      {"MinTirs", 1309}});
    league.Insert("tblCoach", {{"Equipe", LinesLeague::Club}, {"Ligue", "Rocket de Laval"}});
    auto* farm = new frmMineurs;
    // The window deletes itself on close, so the test holds a plain pointer with no delete and
    // must not touch it after close().
    farm->setAttribute(Qt::WA_DeleteOnClose);
    farm->show();
    farm->Form_Activate();
    QApplication::processEvents();

    // Numbers the columns by the order of the labels, so callers must pass them from left to right
    // without a gap.
    auto spans = [&](std::initializer_list<QWidget*> labels) {
        std::vector<std::pair<int, QRect>> titles;
        int column = 0;
        for (QWidget* label : labels)
            titles.emplace_back(column++, SpanIn(farm, label));
        return titles;
    };
    // Each title's letters stand over its values: flush right over a right-aligned column.
    auto expectTitleOverValues = [&](TabListBox* list, std::initializer_list<QWidget*> labels) {
        const std::vector<InkSpan> ink = RenderedColumnInk(farm, list, 0);
        const std::vector<TabColumn> cols = list->columnRects(0);
        size_t column = 0;
        for (QWidget* label : labels) {
            // Measures the drawn letters of the title rather than its label's box. A title could
            // sit at the wrong end of a wide label and still pass the span check.
            const InkSpan title = RenderedInk(farm, label);
            SCOPED_TRACE(label->objectName().toStdString());
            ASSERT_GE(title.left, 0);
            // Compares the edges on the side where the column is aligned, with three pixels of
            // slack. If the title's letters end at 300, the values may end anywhere from 297 to
            // 303.
            if (cols[column].flushRight)
                EXPECT_LE(std::abs(title.right - ink[column].right), 3) << title.right << " " << ink[column].right;
            else
                EXPECT_LE(std::abs(title.left - ink[column].left), 3) << title.left << " " << ink[column].left;
            ++column;
        }
    };
    expectTitleOverValues(farm->List1, {farm->lblName, farm->lblTeam, farm->lblPos, farm->lblGames, farm->lblG,
                                        farm->lblA, farm->lblPTS, farm->lblPlusMinus, farm->lblPIM, farm->lblPPG,
                                        farm->lblSHG, farm->lblTG, farm->lblGWG, farm->lblShots});
    ASSERT_EQ(farm->List1->count(), 1);
    ExpectInkUnderTitles(farm, farm->List1, 0,
                         spans({farm->lblName, farm->lblTeam, farm->lblPos, farm->lblGames, farm->lblG, farm->lblA,
                                farm->lblPTS, farm->lblPlusMinus, farm->lblPIM, farm->lblPPG, farm->lblSHG, farm->lblTG,
                                farm->lblGWG, farm->lblShots}));
    ASSERT_EQ(farm->List2->count(), 1);
    // The goalie list gets the span and gap checks without the closer comparison of title letters.
    ExpectInkUnderTitles(farm, farm->List2, 0,
                         spans({farm->Label4, farm->Label5, farm->Label14, farm->Label6, farm->Label7, farm->Label8,
                                farm->Label9, farm->Label10, farm->Label11, farm->Label12, farm->Label13, farm->Label1,
                                farm->Label2, farm->Label3}));
    farm->close();
    QApplication::processEvents();
}

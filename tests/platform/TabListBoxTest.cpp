#include "platform/TabListBox.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

class TabListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setFont(QFont("DejaVu Sans", 10));
        list.resize(600, 200);
        list.setTabStops({35, -98, -170, 225});
        list.addItem("Dupuis\t1\t925 000 $\t12\tC");
        list.addItem("Lemieux-Beauchemin\t2\t1 250 000 $\t7\tD");
        list.show();
        origin = list.visualItemRect(list.item(0)).left() + TabListBox::TextMargin;
    }

    TabListBox list;
    int origin = 0;
};

TEST_F(TabListBoxTest, DialogUnitsAreAQuarterOfTheMeanLetterWidth)
{
    // The character width is half the width of 26 letters of the 52, rounded to a whole pixel:
    // the font's declared average character width is narrower and would crowd the columns.
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int lettersWidth = qRound(QFontMetricsF(list.font()).horizontalAdvance(letters));
    const int charWidth = (lettersWidth / 26 + 1) / 2;
    EXPECT_GT(charWidth, QFontMetricsF(list.font()).averageCharWidth());
    EXPECT_EQ(list.dluToPixels(100), charWidth * 25);
    EXPECT_EQ(list.dluToPixels(6), qRound(6 * charWidth / 4.0));
    EXPECT_EQ(list.dluToPixels(0), 0);
    // The conversion follows the list's font, and a title can take its place from the same stop.
    QFont small("DejaVu Sans");
    small.setPointSizeF(8.25);
    EXPECT_LT(TabListBox::dluToPixels(100, small), list.dluToPixels(100));
    list.move(30, 40);
    EXPECT_EQ(list.stopX(35), 30 + list.contentsRect().left() + TabListBox::TextMargin + list.dluToPixels(35));
}

TEST_F(TabListBoxTest, AValueThatWouldRunIntoTheNextColumnIsCutShort)
{
    list.clear();
    list.setTabStops({20, 40, -90, -100});
    list.addItem("5' 10\t185 lbs\tun nom beaucoup trop long\t36.6666666 sec.\t7");
    const std::vector<TabColumn> cols = list.columnRects(0);
    ASSERT_EQ(cols.size(), 5u);
    for (size_t i = 1; i < cols.size(); ++i)
        EXPECT_GE(cols[i].rect.left() - (cols[i - 1].rect.left() + cols[i - 1].rect.width()), TabListBox::ColumnGap) << i;
    // A left-aligned text gives way to the column after it and ends with an ellipsis.
    EXPECT_EQ(cols[1].rect.left(), origin + list.dluToPixels(20));
    EXPECT_TRUE(cols[2].text.endsWith(QChar(0x2026))) << cols[2].text.toStdString();
    // A right-aligned figure still ends on its stop; one reaching back over the text before it
    // keeps the nearer half of the room between the two stops.
    EXPECT_EQ(cols[3].rect.left() + cols[3].rect.width(), origin + list.dluToPixels(90));
    EXPECT_GE(cols[3].rect.left(), origin + (list.dluToPixels(40) + list.dluToPixels(90)) / 2);
    EXPECT_TRUE(cols[3].text.endsWith(QChar(0x2026))) << cols[3].text.toStdString();
    EXPECT_EQ(cols[4].text, "7");
    EXPECT_EQ(cols[4].rect.left() + cols[4].rect.width(), origin + list.dluToPixels(100));
}

TEST_F(TabListBoxTest, ColumnsStandAtTheirStopsAndNegativeStopsEndFlushRightThere)
{
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const std::vector<TabColumn> cols = list.columnRects(row);
        ASSERT_EQ(cols.size(), 5u);
        EXPECT_EQ(cols[0].rect.left(), origin);
        EXPECT_EQ(cols[1].rect.left(), origin + list.dluToPixels(35));
        EXPECT_FALSE(cols[1].flushRight);
        // Right-aligned columns end exactly at their stop whatever the width of their text.
        EXPECT_TRUE(cols[2].flushRight);
        EXPECT_EQ(cols[2].rect.left() + cols[2].rect.width(), origin + list.dluToPixels(98));
        EXPECT_TRUE(cols[3].flushRight);
        EXPECT_EQ(cols[3].rect.left() + cols[3].rect.width(), origin + list.dluToPixels(170));
        EXPECT_EQ(cols[4].rect.left(), origin + list.dluToPixels(225));
        EXPECT_EQ(cols[2].rect.width(), QFontMetrics(list.font()).horizontalAdvance(cols[2].text));
    }
    EXPECT_LT(list.columnRects(1)[2].rect.left(), list.columnRects(0)[2].rect.left());
}

TEST_F(TabListBoxTest, WithoutStopsColumnsFallOnTheDefaultSpacing)
{
    list.setTabStops({});
    const std::vector<TabColumn> cols = list.columnRects(0);
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[1].rect.left(), origin + list.dluToPixels(32));
    EXPECT_EQ(cols[2].rect.left(), origin + list.dluToPixels(64));
}

TEST_F(TabListBoxTest, TheDrawnRowEndsAtTheRightAlignedStop)
{
    list.clear();
    list.setTabStops({-120});
    list.addItem("\t8 888");
    list.doItemsLayout();
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    list.viewport()->render(&image);

    const QRect row = list.visualItemRect(list.item(0));
    const QRgb background = image.pixel(row.right() - 1, row.center().y());
    int inkLeft = -1, inkRight = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (image.pixel(x, y) != background) {
                if (inkLeft < 0)
                    inkLeft = x;
                inkRight = x;
            }
    const int stop = origin + list.dluToPixels(120);
    ASSERT_GE(inkLeft, 0) << "nothing drawn in " << row.x() << "," << row.y() << " " << row.width() << "x" << row.height();
    EXPECT_LE(inkRight, stop);
    EXPECT_GE(inkRight, stop - 3);
    EXPECT_GT(inkLeft, origin + list.dluToPixels(60)) << "the text is not drawn from the left edge";
}

}  // namespace

TEST(TabListBoxFont, AListWithoutAFontOfItsOwnHasTheCharacterWidthItsStopsWereLaidOutFor)
{
    TabListBox list;
    EXPECT_DOUBLE_EQ(list.font().pointSizeF(), TabListBox::DefaultPointSize);
    // Six pixels a character: a stop at 400 dialog units falls 600 pixels in.
    EXPECT_EQ(list.dluToPixels(400), 600);
    // The height "5' 11\"" fits the twenty dialog units the lines screen gives it.
    EXPECT_LE(QFontMetrics(list.font()).horizontalAdvance("5' 11\""), list.dluToPixels(20) - TabListBox::ColumnGap);
}

// Lists made one after the other under faces of different widths: each is narrowed for its own
// face, to the widest stretch at which the letters fit (or as far as it goes).
TEST(TabListBoxFont, EachFaceIsNarrowedForItself)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const auto width = [](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(letters); };
    QWidget plain;
    QWidget bold;
    QFont heavy = bold.font();
    heavy.setBold(true);
    bold.setFont(heavy);
    for (int round = 0; round < 2; ++round) {
        for (QWidget* parent : {&bold, &plain}) {
            const std::string what = std::to_string(round) + (parent == &bold ? " bold" : " plain");
            auto* list = new TabListBox(parent);
            const QFont f = list->font();
            EXPECT_EQ(f.bold(), parent == &bold) << what;
            EXPECT_TRUE(width(f) <= 290 || f.stretch() == 75) << what << ": " << width(f) << " at " << f.stretch();
            if (f.stretch() > 0 && f.stretch() < 99) {
                QFont wider = f;
                wider.setStretch(f.stretch() + 1);
                EXPECT_GT(width(wider), 290) << what << ": narrowed past the widest that fits, " << f.stretch();
            }
        }
    }
}

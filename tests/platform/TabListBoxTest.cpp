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

TEST_F(TabListBoxTest, DialogUnitsAreAQuarterOfTheAverageCharacterWidth)
{
    const double avg = QFontMetricsF(list.font()).averageCharWidth();
    EXPECT_EQ(list.dluToPixels(100), qRound(100 * avg / 4));
    EXPECT_EQ(list.dluToPixels(0), 0);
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

// A screen's background drawn by a child of its own: the fill and the picture at the top left,
// under the screen's other children, at the screen's size, letting clicks through, and the only
// widget of the screen that a style sheet styles.
#include "desk/ScreenBackground.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace {

struct ScreenBackgroundCase {
    QWidget screen;
    QLabel* label = nullptr;
    ScreenBackground* background = nullptr;

    explicit ScreenBackgroundCase(const QString& picture)
    {
        screen.setFixedSize(60, 40);
        // A child made before the background still lies above it.
        label = new QLabel(QStringLiteral("88"), &screen);
        background = new ScreenBackground(&screen, QColor(20, 30, 60), picture);
        label->setGeometry(40, 20, 20, 20);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 255));
        label->setPalette(p);
    }
};

TEST(ScreenBackground, FillAndPictureUnderTheScreensChildrenOutsideAnyStyleSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fond.png"));
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(path));

    ScreenBackgroundCase c(path);
    const QImage shot = c.screen.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(19, 9), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(20, 9), QColor(20, 30, 60));
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(20, 30, 60));
    // The screen's own child lies above the background.
    EXPECT_EQ(shot.pixelColor(58, 38), QColor(0, 0, 255));

    // Only the background is styled by a style sheet: the screen and its labels keep the plain style.
    EXPECT_TRUE(c.background->testAttribute(Qt::WA_StyleSheet));
    EXPECT_FALSE(c.screen.testAttribute(Qt::WA_StyleSheet));
    EXPECT_FALSE(c.label->testAttribute(Qt::WA_StyleSheet));
    EXPECT_TRUE(c.screen.styleSheet().isEmpty());

    // Clicks on the background reach the screen.
    EXPECT_EQ(c.screen.childAt(5, 5), nullptr);
    EXPECT_EQ(c.screen.childAt(45, 25), c.label);

    // It follows the screen's size (a hidden screen's as it is drawn).
    c.screen.setFixedSize(80, 50);
    EXPECT_EQ(c.screen.grab().toImage().pixelColor(75, 45), QColor(20, 30, 60));
    EXPECT_EQ(c.background->geometry(), QRect(0, 0, 80, 50));
}

TEST(ScreenBackground, AMissingPictureLeavesTheFillAlone)
{
    QTemporaryDir dir;
    ScreenBackgroundCase c(dir.filePath(QStringLiteral("Absente.png")));
    const QImage shot = c.screen.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(20, 30, 60));
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(20, 30, 60));
}

}  // namespace

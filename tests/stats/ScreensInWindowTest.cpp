// The bracket, the standings grids and the searches move into the main window's frame without
// being styled again: their background is the only part a style sheet styles, beside the widgets
// that carry their own, so that their hundreds of labels and lists are polished once.
#include "TestLeague.h"

#include "data/RunState.h"
#include "desk/ScreenBackground.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "support/RecordingAudio.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Counts the style changes the widgets of one screen receive.
class StyleChangeCount : public QObject {
public:
    explicit StyleChangeCount(QWidget* screen) : m_screen(screen) { qApp->installEventFilter(this); }
    ~StyleChangeCount() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::StyleChange && w && m_screen && (w == m_screen || m_screen->isAncestorOf(w)))
            ++count;
        return false;
    }
    int count = 0;

private:
    QPointer<QWidget> m_screen;
};

class ScreensInWindow : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.AddSkater("Ovechkine", "Washington", "LW", {{"Age", 26}});
        league.AddGoalie("Holtby", "Washington");
        ::Run.UserTeam = "Montreal";
        ::Run.CurrentRound = 30;
        ::Run.SelectedConference = "Est";
        ::Run.SelectedDivision = "Nord Est";
        RegisterAllScreens();
        SetScreenHost(&area);
    }
    void TearDown() override
    {
        UnloadChildScreens();
        QApplication::processEvents();
        SetScreenHost(nullptr);
    }

    TestLeague league;
    RecordingAudio audio;
    QMdiArea area;
};

TEST_P(ScreensInWindow, MoveIntoTheirFrameWithoutBeingStyledAgain)
{
    area.resize(1100, 800);
    area.show();
    QPointer<QWidget> screen = CreateScreen(GetParam());
    ASSERT_TRUE(screen);
    int changes = 0;
    {
        StyleChangeCount count(screen);
        ShowAtTopLeft(screen);
        QApplication::processEvents();
        changes = count.count;
    }
    ASSERT_TRUE(screen);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(screen->parentWidget()));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(screen->findChild<ScreenBackground*>());
    EXPECT_TRUE(screen->styleSheet().isEmpty());
    EXPECT_FALSE(screen->testAttribute(Qt::WA_StyleSheet));
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        const bool styled = qobject_cast<ScreenBackground*>(w) || qobject_cast<ScreenBackground*>(w->parentWidget())
                            || !w->styleSheet().isEmpty();
        if (!styled) {
            EXPECT_FALSE(w->testAttribute(Qt::WA_StyleSheet)) << w->objectName().toStdString();
        }
    }
    // The labels share the screen's palette and type rather than a style sheet each.
    for (QLabel* label : screen->findChildren<QLabel*>())
        EXPECT_TRUE(label->styleSheet().isEmpty()) << label->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensInWindow,
                         ::testing::Values("frmPlayOffs", "frmClassement", "frmClassement2", "frmFindPlayer",
                                           "frmFindGoalie"));

}  // namespace

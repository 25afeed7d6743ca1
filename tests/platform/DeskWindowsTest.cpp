// The desk's windows stay within reach: the main window, un-maximised, comes back inside the
// screen with room for its frame, and a box shown while another program is active still belongs
// to the desk's main window, so that a window manager keeps it above the desk.
#include "platform/DeskWindows.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Room that any window manager's frame fits in: borders, and a title bar above the window.
constexpr int kDeskWindowsTestBorder = 8;
constexpr int kDeskWindowsTestTitleBar = 40;

QRect deskWindowsWithFrame(const QRect& window)
{
    return window.adjusted(-kDeskWindowsTestBorder, -kDeskWindowsTestTitleBar, kDeskWindowsTestBorder,
                           kDeskWindowsTestBorder);
}

TEST(MainWindowPlacement, UnMaximisedItLiesInsideTheScreenWithItsFrameUnlessNoWindowManagerAnswers)
{
    struct Case {
        const char* screen;
        QRect available;
    } cases[] = {
        {"small screen", {0, 0, 1024, 768}},
        {"panel at the top", {0, 24, 1920, 1056}},
        {"second screen to the right", {1920, 0, 1280, 1024}},
        {"panel on the left", {64, 0, 1216, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A bare X server maximises nothing: the window takes the whole available area itself.
        EXPECT_EQ(MainWindowNormalGeometry(c.available, false), c.available);

        const QRect normal = MainWindowNormalGeometry(c.available, true);
        EXPECT_TRUE(c.available.contains(deskWindowsWithFrame(normal))) << normal.x() << "," << normal.y() << " "
                                                             << normal.width() << "x" << normal.height();
        EXPECT_LE(qAbs(normal.center().x() - c.available.center().x()), 1);
        EXPECT_LE(qAbs(normal.center().y() - c.available.center().y()), 1);
        // Still a desk to work in, not a stamp.
        EXPECT_GE(normal.width(), c.available.width() * 3 / 4);
        EXPECT_GE(normal.height(), c.available.height() * 3 / 4);
    }
    // Too small for any inset: the window manager places what it can.
    EXPECT_EQ(MainWindowNormalGeometry(QRect(0, 0, 80, 60), true), QRect(0, 0, 80, 60));
}

TEST(MainWindowPlacement, TheMainWindowShownMaximisedKeepsAGeometryWithinTheScreenToComeBackTo)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    QMainWindow desk;
    ShowMainWindowMaximized(&desk);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk));
    EXPECT_TRUE(desk.isMaximized());
    EXPECT_EQ(desk.frameGeometry(), available);
    // What a window manager gives back when the manager un-maximises it (the offscreen platform
    // of the tests has no window manager to ask).
    EXPECT_EQ(desk.normalGeometry(), MainWindowNormalGeometry(available, true));
    EXPECT_TRUE(available.contains(deskWindowsWithFrame(desk.normalGeometry())));
}

// What a real box or file dialog of the desk shows for: its owner, as a widget and as a window.
struct DeskWindowsShownOwner {
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    bool seen = false;
};

template <typename Dialog>
void deskWindowsAnswerWhenShown(DeskWindowsShownOwner& owner)
{
    QTimer::singleShot(0, [&owner] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            owner.seen = true;
            owner.parent = dialog->parentWidget();
            owner.transientParent = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
            dialog->reject();
        }
    });
}

TEST(DeskOwner, ABoxOrAFileDialogShownWhileNoWindowOfTheDeskIsActiveBelongsToTheMainWindow)
{
    QMainWindow desk;
    desk.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk));
    QWidget other;  // a window that is no main window: never taken for the desk
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // Another program's window is active: the desk has none.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(DeskOwnerWindow(), &desk);

    DialogHandler* scripted = SetDialogHandler(nullptr);
    DeskWindowsShownOwner box;
    deskWindowsAnswerWhenShown<QMessageBox>(box);
    MsgBox("Vous devez terminer cette étape avant de quitter.", MsgButtons::OK, "Erreur Quitter");
    QApplication::setActiveWindow(nullptr);
    DeskWindowsShownOwner file;
    deskWindowsAnswerWhenShown<QFileDialog>(file);
    const std::optional<QString> picked = OpenFileDialog("Charger une partie...", "Ligues (*.mdb)|*.mdb", "", true);
    SetDialogHandler(scripted);

    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.parent, &desk);
    EXPECT_EQ(box.transientParent, desk.windowHandle());
    ASSERT_TRUE(file.seen);
    EXPECT_EQ(file.parent, &desk);
    EXPECT_EQ(file.transientParent, desk.windowHandle());
    EXPECT_EQ(picked, std::nullopt);
}

}  // namespace

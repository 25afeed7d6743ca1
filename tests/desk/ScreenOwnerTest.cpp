// A screen shown on its own belongs to the desk's main window even while another program's window
// is active, and a box it shows belongs to it: a window manager keeps each above its owner. The
// screen keeps what it was: modal, centred, without a close box.
#include "desk/ModalScreen.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

struct ScreenOwnerSeen {
    bool shown = false;
    Qt::WindowType kind = Qt::Widget;
    QWindow* window = nullptr;
    QWindow* owner = nullptr;
    bool applicationModal = false;
    bool closeBox = true;
    QPoint centreOffset;
    QWidget* boxParent = nullptr;
    QWindow* boxOwner = nullptr;
};

TEST(ScreenOwner, AScreenShownOnItsOwnBelongsToTheMainWindowAndItsBoxesToIt)
{
    QMainWindow desk;
    desk.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

    for (const Qt::WindowType kind : {Qt::Dialog, Qt::Window}) {
        SCOPED_TRACE(kind == Qt::Dialog ? "a dialog" : "a window");
        // Another program's window is active when the screen comes up.
        QApplication::setActiveWindow(nullptr);
        QPointer<QWidget> screen = new QWidget(nullptr, kind);
        screen->setObjectName(QStringLiteral("frmInformations"));
        screen->setFixedSize(300, 200);
        QWidget* const shown = screen;
        ScreenOwnerSeen seen;
        QTimer::singleShot(0, [&] {
            if (!screen || !screen->isVisible())
                return;
            seen.shown = true;
            seen.kind = screen->windowType();
            seen.window = screen->windowHandle();
            seen.owner = seen.window ? seen.window->transientParent() : nullptr;
            seen.applicationModal = screen->windowModality() == Qt::ApplicationModal;
            seen.closeBox = screen->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            seen.centreOffset = screen->frameGeometry().center() - available.center();

            DialogHandler* scripted = SetDialogHandler(nullptr);
            QApplication::setActiveWindow(nullptr);
            QTimer::singleShot(0, [&seen] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                        seen.boxParent = box->parentWidget();
                        seen.boxOwner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
                        box->reject();
                    }
            });
            MsgBox("Répondez d'abord à cette question.", MsgButtons::OK, "Informations");
            SetDialogHandler(scripted);
            screen->close();
        });
        ShowModalScreen(screen);

        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.kind, Qt::Dialog);
        EXPECT_EQ(seen.owner, desk.windowHandle());
        EXPECT_TRUE(seen.applicationModal);
        EXPECT_FALSE(seen.closeBox);
        // Centred as before, within its frame's width.
        EXPECT_LE(seen.centreOffset.manhattanLength(), 8);
        EXPECT_EQ(seen.boxParent, shown);
        EXPECT_EQ(seen.boxOwner, seen.window);
        EXPECT_TRUE(screen.isNull()) << "closed by the program, deleted";
    }
}

}  // namespace

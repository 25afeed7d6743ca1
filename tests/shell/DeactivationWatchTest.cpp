/*
 * Checks that the handler given to WatchDeactivation runs when another window takes over, but not
 * once the watched screen has begun to be destroyed. A small screen counts its handler's calls in
 * a log owned by the test, split by whether its destructor had started. It is then deleted or
 * closed, both as a window of its own and as a child of the main area.
 */
#include "desk/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

// A screen that watches its deactivation the way the desk's screens do, and tells whether its
// handler ran once its own destructor had begun (the handler's screen then no longer exists).
struct WatchLog {
    int whileAlive = 0;
    int afterDestructor = 0;
    bool destroying = false;
};

class WatchingScreen : public QWidget {
public:
    explicit WatchingScreen(WatchLog& log) : m_log(log)
    {
        m_watch = WatchDeactivation(this, [this] { handler(); });
    }
    // Runs before the members and the QWidget base are destroyed, so a call made during either of
    // those is counted in afterDestructor.
    ~WatchingScreen() override { m_log.destroying = true; }

private:
    void handler()
    {
        if (m_log.destroying)
            ++m_log.afterDestructor;
        else
            ++m_log.whileAlive;
    }

    WatchLog& m_log;
    // As a member of the derived class it is destroyed before the QWidget destructor runs, which
    // ends the watch before the base class takes the window down.
    std::unique_ptr<QObject> m_watch;
};

TEST(DeactivationWatch, NoHandlerRunsOnceTheScreenIsBeingDestroyed)
{
    struct Case {
        const char* name;
        bool inHost;
        bool deleteDirectly;  // else closed, and deleted on close
    } cases[] = {
        {"alone, deleted while active", false, true},
        {"alone, closed while active", false, false},
        {"in the main window, deleted while active", true, true},
        {"in the main window, closed while active", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMdiArea area;
        if (c.inHost) {
            area.resize(800, 600);
            area.show();
            area.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
            SetScreenHost(&area);
        }
        WatchLog log;
        QPointer<QWidget> screen = new WatchingScreen(log);
        ShowAtTopLeft(screen);
        if (c.inHost) {
            // Another child window then back: the screen has been active and left once.
            QMdiSubWindow* other = area.addSubWindow(new QLabel(QStringLiteral("autre")));
            other->show();
            area.setActiveSubWindow(other);
            area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(screen->parentWidget()));
        } else {
            screen->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        }
        QApplication::processEvents();
        // In the host the screen has already been left once, so the count may not be zero here;
        // only its later growth matters.
        const int before = log.whileAlive;
        if (c.deleteDirectly)
            delete screen.data();
        else
            screen->close();
        // A deletion put off with deleteLater is not carried out by processEvents called outside
        // an event loop, so those events are sent explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_TRUE(screen.isNull());
        EXPECT_EQ(log.afterDestructor, 0);
        // Closing may still call the handler while the screen exists, so the count may grow but
        // not shrink.
        EXPECT_GE(log.whileAlive, before);
        // The area is destroyed at the end of this pass, so the host must be dropped first.
        SetScreenHost(nullptr);
        ResetShellServices();
    }
}

TEST(DeactivationWatch, AnotherWindowBecomingActiveStillCallsTheHandler)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    SetScreenHost(&area);
    WatchLog log;
    QPointer<QWidget> screen = new WatchingScreen(log);
    ShowAtTopLeft(screen);
    QApplication::processEvents();
    EXPECT_EQ(log.whileAlive, 0);
    QMdiSubWindow* other = area.addSubWindow(new QLabel(QStringLiteral("autre")));
    other->show();
    area.setActiveSubWindow(other);
    QApplication::processEvents();
    // Exactly one call: the count was still 0 after showing, so this one comes from the other
    // child window's activation.
    EXPECT_EQ(log.whileAlive, 1);
}

}  // namespace

/*
 * Shows the desk's screens, tracks them, waits on them and ends the run. ShowAtTopLeft is the
 * common way in: it records the screen, then frames it in the host area or shows it as its own
 * window. ModalWait adds a local event loop that ends when Run.WaitFlag falls or the run is over,
 * with a ScreenWaitWatch polled beside it for the time limit and for a lost league change. The
 * loops, waits and screens are kept in global lists, so that EndWait, EndRun and nested waits can
 * reach them.
 */
#include "desk/ShellServices.h"
#include "platform/LaunchValues.h"

#include "data/DeskUtilities.h"
#include "data/LeagueChangeLost.h"
#include "data/RunState.h"
#include "desk/ScreenFrame.h"
#include "desk/ScreenRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>


namespace {
// Reports through one of two routes: the area's subWindowActivated signal for a framed screen,
// ActivationChange events for a screen that is its own window. Neither calls the handler until the
// screen has been active once, so the activation changes of its opening are not taken for a loss.
class DeactivationWatcher : public QObject {
public:
    DeactivationWatcher(QWidget* screen, std::function<void()> handler)
        : m_screen(screen), m_handler(std::move(handler))
    {
        screen->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_screen)
            return false;
        if (event->type() == QEvent::Show)
            watchArea();
        else if (event->type() == QEvent::ActivationChange && m_screen->isWindow()) {
            if (m_screen->isActiveWindow())
                m_wasActive = true;
            else if (m_wasActive)
                m_handler();
        }
        return false;
    }

private:
    void watchArea()
    {
        // Done at Show because only then is the parent sure to be the frame: ShowAtTopLeft wraps
        // the screen before showing it. m_watching keeps a second Show from connecting twice,
        // which would call the handler twice.
        auto* sub = qobject_cast<QMdiSubWindow*>(m_screen->parentWidget());
        if (!sub || m_watching || !sub->mdiArea())
            return;
        m_watching = true;
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
            // A null window means that the area has no active child now, not that another one took
            // over, so it does not count as a loss.
            if (active == sub)
                m_wasActive = true;
            else if (m_wasActive && active)
                m_handler();
        });
        // The frame may have become active before the connection was made; that signal is not sent
        // again.
        if (sub->mdiArea()->activeSubWindow() == sub)
            m_wasActive = true;
    }

    QWidget* m_screen;
    std::function<void()> m_handler;
    bool m_wasActive = false;
    bool m_watching = false;
};

// Becomes null when the area is destroyed, and screens then show as their own windows.
QPointer<QMdiArea> g_host;
std::vector<QPointer<QWidget>> g_screens;
// Points at event loops that live on the stack of ModalWait, which must take its own out before it
// returns.
std::vector<QEventLoop*> g_loops;
std::function<void()> g_endRunHook;
bool g_runEnded = false;
ScreenWaitLimit g_waitLimit;
// Innermost wait last; expired() relies on that order.
std::vector<ScreenWaitWatch*> g_waits;
int g_waitsEndWithLostChange = 0;
// The windows, loops and waits above end with what opened them (ResetShellServices closes the
// windows); the shell's settings go back as the launch left them.
const LaunchReset shellHostAtLaunch([] {
    g_host = nullptr;
    g_endRunHook = {};
    g_runEnded = false;
});
const LaunchReset screenWaitLimitAtLaunch = KeptAtLaunch(g_waitLimit);

qint64 shellNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// Deleted screens leave null pointers behind. Callers prune before they use the entries without a
// null test.
void prune()
{
    std::erase_if(g_screens, [](const QPointer<QWidget>& w) { return w.isNull(); });
}
}  // namespace

void SetScreenHost(QMdiArea* area) { g_host = area; }

QMdiArea* ScreenHost() { return g_host; }

void ShowAtTopLeft(QWidget* screen)
{
    if (!screen)
        return;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    prune();
    g_screens.emplace_back(screen);
    if (g_host) {
        QMdiSubWindow* sub = g_host->addSubWindow(screen, ChildFrameFlags(screen));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // The frame goes when its screen closes itself through its own buttons.
        QObject::connect(screen, &QObject::destroyed, sub, [sub] { sub->close(); });
        sub->adjustSize();
        sub->move(0, 0);
        sub->show();
        screen->show();
        g_host->setActiveSubWindow(sub);
    } else {
        FrameOwnWindow(screen);
        screen->move(0, 0);
        screen->show();
    }
}

QList<QWidget*> LoadedScreens()
{
    prune();
    QList<QWidget*> list;
    for (const auto& w : g_screens)
        list << w.data();
    return list;
}

QWidget* FindLoadedScreen(const QString& name)
{
    prune();
    // Searched from the newest, so of two screens with the same name the one opened last is found.
    for (auto it = g_screens.rbegin(); it != g_screens.rend(); ++it)
        if ((*it)->objectName() == name)
            return it->data();
    return nullptr;
}

void UnloadChildScreens()
{
    prune();
    // Newest first, the way the child windows stack.
    auto screens = g_screens;
    // Walks a copy, since closing steps may change g_screens. A screen that refuses to close stays
    // tracked.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        // A closed screen is gone for the desk at once, though Qt deletes it a little later.
        if (!it->isNull() && (*it)->close())
            std::erase(g_screens, *it);
    }
    // A frame goes only once its screen is deleted, which comes later, so frames still in the area
    // are closed here.
    if (g_host) {
        for (QMdiSubWindow* sub : g_host->subWindowList())
            sub->close();
    }
    prune();
}

QWidget* ShowMenuScreen(const QString& name)
{
    if (!IsScreenRegistered(name))
        return nullptr;
    if (Run.ScreenOpen)
        UnloadChildScreens();
    QWidget* screen = CreateScreen(name);
    ShowAtTopLeft(screen);
    Run.ScreenOpen = true;
    return screen;
}

void ModalWait(QWidget* screen, bool unloadOthers)
{
    if (unloadOthers)
        UnloadChildScreens();
    // Comes before WaitFlag is raised, so a refusal leaves the flag as it was.
    ScreenWaitWatch::refuseUnshownIfChangeLost(screen);
    Run.WaitFlag = true;
    ShowAtTopLeft(screen);
    QEventLoop loop;
    g_loops.push_back(&loop);
    ScreenWaitWatch watch(screen);
    // A window may clear WaitFlag directly rather than through EndWait: look at it now and then.
    QTimer poll;
    poll.setInterval(25);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &watch] {
        if (watch.expired())
            Run.WaitFlag = false;
        if (!Run.WaitFlag || g_runEnded)
            loop.quit();
    });
    poll.start();
    // The screen may have cleared the flag while it was being shown; entering the loop would then
    // only wait for the first poll.
    if (Run.WaitFlag && !g_runEnded)
        loop.exec();
    // Taken out before the refusal below can leave the function, or EndWait would later call quit
    // on a loop that is gone.
    std::erase(g_loops, &loop);
    watch.refuseIfChangeLost();
}

bool ModalWaitFor(const QString& name, bool unloadOthers)
{
    if (!IsScreenRegistered(name))
        return false;
    // Closed before the new screen is created, so that its constructor runs after the others'
    // closing steps; hence false in the call below.
    if (unloadOthers)
        UnloadChildScreens();
    ModalWait(CreateScreen(name), false);
    return true;
}

std::unique_ptr<QObject> WatchDeactivation(QWidget* screen, std::function<void()> onDeactivate)
{
    return std::make_unique<DeactivationWatcher>(screen, std::move(onDeactivate));
}

void EndWait()
{
    Run.WaitFlag = false;
    for (QEventLoop* loop : g_loops)
        loop->quit();
}

ScreenWaitLimit SetScreenWaitLimit(ScreenWaitLimit limit)
{
    std::swap(g_waitLimit, limit);
    return limit;
}

ScreenWaitWatch::ScreenWaitWatch(QWidget* screen) : m_screen(screen), m_since(shellNow())
{
    g_waits.push_back(this);
}

ScreenWaitWatch::~ScreenWaitWatch()
{
    std::erase(g_waits, this);
}

bool ScreenWaitWatch::expired()
{
    if (m_expired)
        return true;
    if (WaitedChangeLost()) {
        // Remembered, so that refuseIfChangeLost still refuses after the wait even if
        // WaitedChangeLost() has changed by then.
        m_expired = m_changeLost = true;
        // A screen that saves as it closes is refused by the lost change: the wait tells it next.
        try {
            if (m_screen)
                m_screen->close();
        } catch (const DbError&) {
        }
        return true;
    }
    // A wait with another above it is not the one left unanswered: its time counts from when
    // it is the innermost again.
    if (g_waitLimit.milliseconds <= 0 || g_waits.empty() || g_waits.back() != this) {
        // An outer wait's timer keeps firing inside the inner loop and moves its start along. With
        // a limit of 5000 ms, an outer wait interrupted after 3000 ms gets a full 5000 again once
        // the inner one ends.
        m_since = shellNow();
        return false;
    }
    if (shellNow() - m_since < g_waitLimit.milliseconds)
        return false;
    m_expired = true;
    const QPointer<QWidget> screen = m_screen;
    // Falls back to the class name, or to an empty text when the screen is already deleted.
    const QString name = !screen ? QString() : !screen->objectName().isEmpty() ? screen->objectName()
                                                                               : QString::fromLatin1(screen->metaObject()->className());
    if (g_waitLimit.expired)
        g_waitLimit.expired(name);
    if (screen)
        screen->close();
    return true;
}

void ScreenWaitWatch::refuseIfChangeLost()
{
    // Whenever the loss was seen: a screen whose own handler met it may have closed in that same
    // handler, before any poll, and what follows the wait must not go on with a change that is gone.
    if (m_changeLost || WaitedChangeLost())
        LeagueConnection()->RefuseIfTransactionLost(QByteArrayLiteral("(suite après l'écran)"));
}

void ScreenWaitWatch::refuseUnshownIfChangeLost(QWidget* screen)
{
    if (!WaitedChangeLost())
        return;
    if (screen) {
        // This screen never reached ShowAtTopLeft, so the attribute is set here for close() to
        // delete it.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        try {
            screen->close();
        } catch (const DbError&) {
        }
    }
    LeagueConnection()->RefuseIfTransactionLost(QByteArrayLiteral("(écran non affiché)"));
}

// A count rather than a flag, so that nested holders work: the effect lasts until the last one is
// gone.
WaitsEndWithLostChange::WaitsEndWithLostChange() { ++g_waitsEndWithLostChange; }
WaitsEndWithLostChange::~WaitsEndWithLostChange() { --g_waitsEndWithLostChange; }

bool WaitedChangeLost() { return g_waitsEndWithLostChange > 0 && LeagueChangeLost(); }

void EndRun()
{
    // Set before the loops are woken: a wait begun from now on skips its loop. An installed hook
    // replaces all the steps after it, the exit included.
    g_runEnded = true;
    Run.WaitFlag = false;
    for (QEventLoop* loop : g_loops)
        loop->quit();
    if (g_endRunHook) {
        g_endRunHook();
        return;
    }
    StopMusic();
    UnloadChildScreens();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

bool RunEnded() { return g_runEnded; }

void SetEndRunHook(std::function<void()> hook) { g_endRunHook = std::move(hook); }

void ResetShellServices()
{
    // Runs while the screens are still tracked; clear() then forgets those that refused to close.
    UnloadChildScreens();
    g_runEnded = false;
    g_screens.clear();
}

#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QMdiArea;
class QObject;
class QWidget;

// Where screens show: the main window's child area. Without one (tests, tools), screens show
// as top-level windows and are tracked here all the same.
void SetScreenHost(QMdiArea* area);
QMdiArea* ScreenHost();

// Shows a screen at the top-left corner of the main window (a child window of it). The screen
// is deleted when it closes.
void ShowAtTopLeft(QWidget* screen);
// Closes every loaded window but the main window; each runs its own closing steps.
void UnloadChildScreens();
// The windows currently shown through ShowAtTopLeft, newest last.
QList<QWidget*> LoadedScreens();
// The loaded screen of that name, or nullptr.
QWidget* FindLoadedScreen(const QString& name);

// The common behaviour of a menu command: closes the open screens when ScreenOpen is set,
// shows the named screen without waiting, sets ScreenOpen. nullptr when the screen is not
// registered.
QWidget* ShowMenuScreen(const QString& name);

// The shared wait: sets WaitFlag, shows the window at the top-left corner and processes events
// until WaitFlag falls (the window clears it when it closes) or the run ends.
void ModalWait(QWidget* screen, bool unloadOthers = false);
// The same for a registered screen; false (and nothing shown) when it is not registered.
bool ModalWaitFor(const QString& name, bool unloadOthers = false);
// Clears WaitFlag and wakes every wait loop at once.
void EndWait();

// Tests: a screen waited on (ModalWait, ShowModalScreen) that stays the innermost wait longer
// than the limit with nobody answering it is reported by its name and closed, and the wait ends,
// so that a test whose procedure opens an unexpected screen fails instead of waiting for ever.
// No limit (0) for the desk. Returns the limit it replaces.
struct ScreenWaitLimit {
    int milliseconds = 0;
    std::function<void(const QString& screen)> expired;
};
ScreenWaitLimit SetScreenWaitLimit(ScreenWaitLimit limit);

// One wait on a screen, watched for that limit. The wait's loop asks expired() as it polls.
class ScreenWaitWatch {
public:
    explicit ScreenWaitWatch(QWidget* screen);
    ~ScreenWaitWatch();
    ScreenWaitWatch(const ScreenWaitWatch&) = delete;
    ScreenWaitWatch& operator=(const ScreenWaitWatch&) = delete;
    // True once the limit has passed (the screen has been reported and closed), or once the
    // league's change that the wait is part of was lost (WaitsEndWithLostChange: the screen closed).
    bool expired();
    // After the wait: refuses to go on, with the change's first cause, when the wait ended on a lost
    // change (LeagueTransactionLost).
    void refuseIfChangeLost();
    // Before the screen shows: one whose own load met the loss of the change is closed unshown and
    // the wait refused, so that nothing opens between the loss and the box that tells it.
    static void refuseUnshownIfChangeLost(QWidget* screen);

private:
    QPointer<QWidget> m_screen;
    qint64 m_since;
    bool m_expired = false;
    bool m_changeLost = false;
};

// While one lives (the turn start holds one over its change), a screen waited on inside the
// league's change is closed as soon as the engine has lost that change, and the wait refuses to go
// on with its first cause. Nothing the screen could save would be kept: offering it again could
// never succeed, and the holder of the change tells the failure once. A screen's own guard
// (RunTurnGuarded) is then silent.
class WaitsEndWithLostChange {
public:
    WaitsEndWithLostChange();
    ~WaitsEndWithLostChange();
    WaitsEndWithLostChange(const WaitsEndWithLostChange&) = delete;
    WaitsEndWithLostChange& operator=(const WaitsEndWithLostChange&) = delete;
};
// Whether a WaitsEndWithLostChange lives and the league's change it covers was lost.
bool WaitedChangeLost();

// Calls the handler when the screen, once active, loses its place as the active window: inside
// the main window when another child window becomes active, alone when the window is deactivated.
// The watch lasts as long as the returned object: the screen keeps it as its last member, so that
// the watch ends in the screen's own destructor, before the window part that is still being torn
// down reports its last activation changes to a handler whose screen is already gone.
[[nodiscard]] std::unique_ptr<QObject> WatchDeactivation(QWidget* screen, std::function<void()> onDeactivate);

// Ends the run at once: stops the music, closes every window and leaves the event loop. Tests
// install a hook that only records it.
void EndRun();
bool RunEnded();
void SetEndRunHook(std::function<void()> hook);
void ResetShellServices();  // tests: forget the run's end and the tracked windows

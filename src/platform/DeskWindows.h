#pragma once
#include <QRect>

class QWidget;

// The desk's window that a box or a window shown on its own belongs to, so that a window manager
// keeps it above that window: the window that blocks the rest of the desk (a modal screen or box),
// else the desk's active window, else its main window (the visible QMainWindow, found among the
// top-level windows: this layer knows nothing of the shell). Nothing when none shows; `shown`
// itself is never its own owner.
QWidget* DeskOwnerWindow(const QWidget* shown = nullptr);

// Makes a window of its own (one without a parent widget) transient for the desk's window it
// belongs to. Called once its window flags are final and before it shows: a new set of flags
// makes a new native window, which forgets it. A window manager keeps only a dialog above its
// owner (Qt names the owner of no other kind of window).
void KeepAboveDeskOwner(QWidget* window);

// Whether a window manager runs on the display. On X11, one that follows the desktop conventions
// names its own check window on the root window (_NET_SUPPORTING_WM_CHECK), and that window
// names itself; anywhere else the platform always places and maximises windows (Wayland, the
// offscreen platform of the tests).
bool WindowManagerAnswers();

// The main window's geometry before it is maximised. With a window manager, it is the size the
// window comes back to when un-maximised: inset and centred in the available area, so that its
// frame and title bar stay on the screen. Without one, maximising does nothing and the window
// keeps this geometry: the whole available area.
QRect MainWindowNormalGeometry(const QRect& available, bool windowManager);

// Shows the main window maximised on the primary screen, from the geometry above.
void ShowMainWindowMaximized(QWidget* mainWindow);

#pragma once
#include <QString>
#include <Qt>

class QWidget;

// Whether a screen's window shows a close box, decided here for every screen of the desk. Most
// screens close only through their own buttons, a menu command or the end of the run: their
// window has no close box, in the main window's frame as in a window of their own. A screen that
// keeps one closes through it as through any other way, its closing steps included.
bool ScreenHasCloseBox(const QString& name);

// The flags of the main window's frame around the screen (by its object name).
Qt::WindowFlags ChildFrameFlags(const QWidget* screen);

// A screen about to show as a window of its own: its title bar gets or loses the close box, and
// it keeps its kind of window (a dialog stays a dialog). Nothing changes once it is visible.
// Without a close box, the window system's close request (a window manager's Alt+F4 or menu)
// is refused: only the program closes it.
void FrameOwnWindow(QWidget* screen);

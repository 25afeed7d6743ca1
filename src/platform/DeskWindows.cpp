/*
 * Ties a new window to the desk window it should stay above, and gives the main window a normal
 * size before it is maximised. The owner is looked up afresh among the application's visible
 * windows at each call. The normal size depends on whether a window manager answers, asked over
 * the xcb connection on X11 and taken for granted elsewhere.
 */
#include "platform/DeskWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Wider than the title bar and borders that window managers draw, at every usual size: the
// frame of an un-maximised main window stays inside the screen.
constexpr int kDeskWindowsMinInset = 48;

xcb_atom_t deskWindowsAtom(xcb_connection_t* connection, const char* name)
{
    // An atom nobody made yet was never set by any window manager: no need to make it.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply is the caller's to free; it is null when the request failed, which free accepts.
    std::free(reply);
    return atom;
}

xcb_window_t deskWindowsWindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    xcb_window_t found = XCB_WINDOW_NONE;
    // A window that is gone gives no reply, and a property that is not set gives another type:
    // both end as no window.
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32
        && xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        found = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return found;
}

bool deskWindowsX11ManagerAnswers(xcb_connection_t* connection)
{
    const xcb_atom_t check = deskWindowsAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    // A check window left by a window manager that has ended is gone, or no longer names itself.
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it)) {
        const xcb_window_t child = deskWindowsWindowProperty(connection, it.data->root, check);
        if (child != XCB_WINDOW_NONE && deskWindowsWindowProperty(connection, child, check) == child)
            return true;
    }
    return false;
}

// Goes up to the candidate's top-level window; the window being shown is refused, as it cannot be
// its own owner.
QWidget* deskWindowsUsable(QWidget* candidate, const QWidget* shown)
{
    if (!candidate)
        return nullptr;
    QWidget* window = candidate->window();
    return window != shown && window->isVisible() ? window : nullptr;
}

}  // namespace

QWidget* DeskOwnerWindow(const QWidget* shown)
{
    if (QWidget* modal = deskWindowsUsable(QApplication::activeModalWidget(), shown))
        return modal;
    if (QWidget* active = deskWindowsUsable(QApplication::activeWindow(), shown))
        return active;
    // With no active window, as when another program has the focus, a visible main window still
    // serves.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && deskWindowsUsable(window, shown))
            return window;
    return nullptr;
}

void KeepAboveDeskOwner(QWidget* window)
{
    if (!window || !window->isWindow() || window->parentWidget())
        return;
    QWidget* owner = DeskOwnerWindow(window);
    if (!owner || !owner->windowHandle())
        return;
    // Asking for the id makes the native window; before its first show the handle would otherwise
    // be null.
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

bool WindowManagerAnswers()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true;
    return deskWindowsX11ManagerAnswers(x11->connection());
}

QRect MainWindowNormalGeometry(const QRect& available, bool windowManager)
{
    // Without a window manager no frame is drawn, so there is no room to leave for one.
    if (!windowManager)
        return available;
    // On a 1920 by 1080 area the insets are 120 and 67, which leaves 1680 by 946. Below 768 pixels
    // a side, a sixteenth falls under 48 and the minimum applies.
    const int dx = std::max(kDeskWindowsMinInset, available.width() / 16);
    const int dy = std::max(kDeskWindowsMinInset, available.height() / 16);
    const QRect inset = available.adjusted(dx, dy, -dx, -dy);
    // A screen too small for any inset: the window manager places what it can.
    return inset.isValid() ? inset : available;
}

void ShowMainWindowMaximized(QWidget* mainWindow)
{
    // Set before maximising, so that this is the geometry the window returns to when un-maximised.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow->setGeometry(MainWindowNormalGeometry(screen->availableGeometry(), WindowManagerAnswers()));
    mainWindow->showMaximized();
}

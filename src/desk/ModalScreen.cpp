/*
 * Shows a window application-modally and holds the caller in a nested event loop until the window
 * is destroyed, the run ends or the wait watch expires. Screens opened by name go through the
 * registry first and then take the same path.
 */
#include "desk/ModalScreen.h"

#include "desk/ScreenFrame.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"
#include "platform/DbError.h"
#include "platform/DeskWindows.h"
#include "platform/Dialogs.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void ShowModalScreen(QWidget* screen)
{
    if (!screen)
        return;
    ScreenWaitWatch::refuseUnshownIfChangeLost(screen);
    // Becomes null if the window is destroyed while being shown; entering the loop then would wait
    // for a destroyed signal already sent.
    QPointer<QWidget> guard(screen);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog of the desk's window it is about: a window manager keeps it above that window,
    // which it blocks, even when the desk is not the active program.
    if (screen->windowType() != Qt::Dialog)
        screen->setWindowFlags((screen->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    FrameOwnWindow(screen);
    // Qt applies modality only to a window not yet visible, so this precedes show().
    screen->setWindowModality(Qt::ApplicationModal);
    if (QScreen* display = QGuiApplication::primaryScreen())
        screen->move(display->availableGeometry().center() - screen->rect().center());
    KeepAboveDeskOwner(screen);
    screen->show();
    QEventLoop loop;
    QObject::connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    ScreenWaitWatch watch(screen);
    QTimer poll;
    poll.setInterval(25);
    // Neither the end of the run nor an expired watch destroys the window, so both are polled
    // every 25 ms.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &watch] {
        if (RunEnded() || watch.expired())
            loop.quit();
    });
    poll.start();
    if (!guard.isNull() && !RunEnded())
        loop.exec();
    watch.refuseIfChangeLost();
}

bool ShowModalScreenFor(const QString& name)
{
    if (!IsScreenRegistered(name))
        return false;
    ShowModalScreen(CreateScreen(name));
    return true;
}

bool RunTurnGuarded(const QString& title, const std::function<void()>& work)
{
    return RunGuarded(title, work, QStringLiteral("Le fichier ligue n'a pas pu être lu ou modifié :\r\n"));
}

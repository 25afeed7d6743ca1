#include "desk/CareerEndScreen.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"

#include <QMdiSubWindow>
#include <QWidget>

void StartScreenMusic(const QString& musicTail)
{
    Run.MusicPath = Run.AppFolder + musicTail;
    PlayMusic();
}

void HideCloseBox(QWidget* screen)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    if (!sub) {
        if (!screen->parentWidget() && !screen->isVisible())
            screen->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        return;
    }
    // The main window frames its children with a close box; these screens close only their own way.
    if (!(sub->windowFlags() & Qt::CustomizeWindowHint)) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->show();
    }
}

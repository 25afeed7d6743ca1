/*
 * Paints a screen's colour and picture through a child widget with its own style sheet. The
 * constructor fits it to the screen and puts it lowest; from then on an event filter on the screen
 * resizes it.
 */
#include "desk/ScreenBackground.h"
#include "platform/PictureFile.h"

#include <QEvent>

ScreenBackground::ScreenBackground(QWidget* screen, const QColor& fill, const QString& picture) : QWidget(screen)
{
    setObjectName(QStringLiteral("ScreenBackground"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    // Clicks go to the screen itself, as they did when it drew its own background.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("ScreenBackground { background-color: rgb(%1,%2,%3); background-image: url(\"%4\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(fill.red())
                      .arg(fill.green())
                      .arg(fill.blue())
                      .arg(SheetPicture(picture)));
    setGeometry(screen->rect());
    lower();
    screen->installEventFilter(this);
}

bool ScreenBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed: the screen still handles its own resize.
    return false;
}

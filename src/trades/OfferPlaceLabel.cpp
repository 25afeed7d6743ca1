/*
 * Turns left-button releases and double-clicks on a label into signals, after QLabel's own
 * handling.
 */
#include "trades/OfferPlaceLabel.h"

#include <QMouseEvent>

OfferPlaceLabel::OfferPlaceLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
}

void OfferPlaceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

// Qt also delivers a release after this event, so clicked follows doubleClicked.
void OfferPlaceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

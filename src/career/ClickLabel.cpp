/*
 * Turns mouse events on a label into signals, passing each event to the base class first so that
 * QLabel's own handling is kept, and reads or sets a label's text colour through its palette.
 */
#include "career/ClickLabel.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Presses of the other buttons get only the base handling. The signal goes out on the press,
    // without waiting for the release.
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default double-click handling calls mousePressEvent again, so a left double-click emits
    // clicked for the first press, clicked once more from here, then doubleClicked. A slot on
    // clicked must tolerate running twice before the double-click arrives.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

QColor LabelTextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

void SetLabelTextColor(QLabel* label, const QColor& color)
{
    // Edits a copy of the label's current palette, so the other colour roles keep their values.
    // The change shows only once the copy is set back on the label.
    QPalette palette = label->palette();
    // Given no colour group, setColor changes the role for the active, inactive and disabled
    // states alike, so the text keeps this colour in all three. WindowText is also the role
    // LabelTextColor reads, so the two functions agree.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

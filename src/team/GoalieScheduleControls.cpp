/*
 * Turns raw mouse, drag and keyboard events into signals for the goalie schedule. The label
 * separates a click from the start of a drag, and the picture receives that drag by its mime type.
 * Neither touches the plan, and the signals carry no goalie name, so the listener must remember
 * which goalie is selected.
 */
#include "team/GoalieScheduleControls.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

GoalieRowLabel::GoalieRowLabel(QWidget* parent) : QLabel(parent) {}

void GoalieRowLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressAt = event->position().toPoint();
    m_pressed = true;
    m_dragging = false;
    // Sent at once, before it is known whether a click or a drag follows, so the listener can
    // settle the row first.
    emit pressed(m_pressAt.y());
}

void GoalieRowLabel::mouseMoveEvent(QMouseEvent* event)
{
    // A press followed by a real move is a drag; a press and release in place stays a click.
    if (m_pressed && !m_dragging && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        // The flags change before the signal, so later moves cannot ask for a second drag and the
        // release is no click.
        m_dragging = true;
        m_pressed = false;
        emit dragRequested();
    }
}

void GoalieRowLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && !m_dragging && rect().contains(event->position().toPoint());
    m_pressed = false;
    m_dragging = false;
    if (click)
        emit clicked();
}

// The base version would treat this as another press; skipping it leaves m_pressed false, so the
// second release sends no extra click.
void GoalieRowLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

GoalieDropPicture::GoalieDropPicture(QWidget* parent) : PictureBox(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Without acceptance here Qt sends no move or drop events for this drag.
void GoalieDropPicture::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kGoalieDragMime))
        event->acceptProposedAction();
}

void GoalieDropPicture::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kGoalieDragMime))
        event->acceptProposedAction();
}

void GoalieDropPicture::dropEvent(QDropEvent* event)
{
    // Only a goalie taken from the schedule's own rows lands here; files and texts from
    // elsewhere are not plan entries.
    if (!event->mimeData()->hasFormat(kGoalieDragMime))
        return;
    event->acceptProposedAction();
    emit dropped();
}

void GoalieDropPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void GoalieDropPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit assignRequested();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit clearRequested();
        return;
    default:
        // Other keys reach the base class, so they can pass on to the parent.
        PictureBox::keyPressEvent(event);
    }
}

void GoalieDropPicture::focusInEvent(QFocusEvent* event)
{
    PictureBox::focusInEvent(event);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
}

void GoalieDropPicture::focusOutEvent(QFocusEvent* event)
{
    PictureBox::focusOutEvent(event);
    setFrameStyle(QFrame::NoFrame);
}

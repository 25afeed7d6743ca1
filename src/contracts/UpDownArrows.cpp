/*
 * Turns clicks on two buttons and key presses in a neighbouring box into the same two signals. No
 * value is held here: whoever receives UpClick and DownClick reads, steps and writes the amount. A
 * button held down repeats its signal.
 */
#include "contracts/UpDownArrows.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("Up"));
    m_up->setArrowType(Qt::UpArrow);
    m_up->setAutoRepeat(true);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("Down"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAutoRepeat(true);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::UpClick);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::DownClick);
}

void UpDownArrows::setBuddy(QWidget* buddy)
{
    // The former buddy's events stop passing through here; a null buddy leaves just the two
    // buttons.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

bool UpDownArrows::eventFilter(QObject* watched, QEvent* event)
{
    // Disabled arrows ignore the keys too, which then reach the box as usual.
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
            emit UpClick();
            return true;
        }
        if (key == Qt::Key_Down) {
            emit DownClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

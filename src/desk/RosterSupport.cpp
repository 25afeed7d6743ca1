/*
 * Gives roster screens clickable column titles, a pair of arrows, guarded league work and music.
 * PlaceHeadLabels works in two passes: tab stops become left and right edges in dialog units, then
 * pixel rectangles. The widgets only emit signals, so sorting and moving lines stay with the
 * screen that connects to them.
 */
#include "desk/RosterSupport.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

HeadLabel::HeadLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void HeadLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label is no click: dragging off before letting go cancels the sort.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

UpDownControl::UpDownControl(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setObjectName(name + QStringLiteral("Up"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(name + QStringLiteral("Down"));
    m_down->setArrowType(Qt::DownArrow);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &UpDownControl::upClicked);
    connect(m_down, &QToolButton::clicked, this, &UpDownControl::downClicked);
}

void PlaceHeadLabels(TabListBox* list, const std::vector<HeadLabel*>& labels, const std::vector<int>& stops, int height)
{
    const int n = static_cast<int>(labels.size());
    std::vector<int> left(n, -1), right(n, -1);
    for (int k = 0; k < n; ++k) {
        // Label k takes stop k-1, and the first starts at 0. A positive stop is a left edge, a
        // negative one the right edge of a right-aligned column. Stops 60, -120, 130 give the
        // spans 0-60, 60-90, 90-120 and 130-170: the border between 60 and 120 is not given, so it
        // falls halfway, at 90, and the last label gets 40 units.
        const int stop = k == 0 ? 0 : (k - 1 < static_cast<int>(stops.size()) ? stops[k - 1] : 0);
        if (k == 0 || stop > 0) {
            left[k] = k == 0 ? 0 : stop;
            if (k > 0 && right[k - 1] < 0)
                right[k - 1] = left[k];
        } else {
            right[k] = -stop;
            if (right[k - 1] < 0)
                right[k - 1] = (left[k - 1] + right[k]) / 2;
            left[k] = right[k - 1];
        }
    }
    if (n > 0 && right[n - 1] < 0)
        right[n - 1] = left[n - 1] + 40;
    // geometry() is in the parent's coordinates, so the labels must have the same parent as the
    // list.
    const QPoint origin = list->geometry().topLeft();
    for (int k = 0; k < n; ++k) {
        const int x = list->stopX(left[k]);
        // At least 4 pixels wide, so that a very narrow column still has a spot to click.
        const int w = std::max(4, list->dluToPixels(right[k] - left[k]));
        labels[k]->setGeometry(x, origin.y() - height, w, height);
        // A title stands over its values: flush right over a right-aligned column.
        const bool flushRight = k > 0 && k - 1 < static_cast<int>(stops.size()) && stops[size_t(k - 1)] < 0;
        labels[k]->setAlignment((flushRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        labels[k]->raise();
    }
}

bool RosterGuarded(const QString& screenCaption, const std::function<void()>& work)
{
    return RunGuarded(QStringLiteral("Erreur Base de données"), work, screenCaption + QStringLiteral(" : "),
                      MsgIcon::Critical);
}

void PlayScreenMusic(const QString& tail)
{
    Run.MusicPath = Run.AppFolder + tail;
    PlayMusic();
}

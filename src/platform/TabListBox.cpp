#include "platform/TabListBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <cstdlib>

TabListBox::TabListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TabStopDelegate(this));
    setUniformItemSizes(true);
}

void TabListBox::setTabStops(const std::vector<int>& stops)
{
    m_stops = stops;
    viewport()->update();
}

int TabListBox::dluToPixels(int dlu) const
{
    const double avg = QFontMetricsF(font()).averageCharWidth();
    return int(std::lround(dlu * avg / 4.0));
}

std::vector<TabColumn> TabListBox::layoutRow(const QString& text, const QRect& rowRect) const
{
    const QFontMetrics fm(font());
    const int origin = rowRect.left() + TextMargin;
    const QStringList parts = text.split(QLatin1Char('\t'));
    std::vector<TabColumn> columns;
    columns.reserve(parts.size());

    int penX = origin;  // where the text drawn so far ends
    for (qsizetype i = 0; i < parts.size(); ++i) {
        TabColumn col;
        col.text = parts[i];
        const int width = fm.horizontalAdvance(col.text);
        int left = penX;
        if (i > 0) {
            const qsizetype stopIndex = i - 1;
            if (stopIndex < qsizetype(m_stops.size())) {
                const int stop = m_stops[stopIndex];
                if (stop < 0) {
                    col.flushRight = true;
                    left = origin + dluToPixels(-stop) - width;
                } else {
                    left = origin + dluToPixels(stop);
                }
            } else {
                // Past the stops given, the next default stop after what is already drawn.
                const int last = m_stops.empty() ? 0 : std::abs(m_stops.back());
                const int spacing = dluToPixels(DefaultStopSpacing);
                int next = origin + dluToPixels(last);
                while (next <= penX && spacing > 0)
                    next += spacing;
                left = next;
            }
        }
        col.rect = QRect(left, rowRect.top(), width, rowRect.height());
        penX = std::max(penX, left + width);
        columns.push_back(col);
    }
    return columns;
}

std::vector<TabColumn> TabListBox::columnRects(int row) const
{
    QListWidgetItem* it = item(row);
    if (!it)
        return {};
    return layoutRow(it->text(), visualItemRect(it));
}

TabStopDelegate::TabStopDelegate(TabListBox* list) : QStyledItemDelegate(list), m_list(list) {}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                      selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(m_list->font());
    painter->setClipRect(opt.rect);
    for (const TabColumn& col : m_list->layoutRow(text, opt.rect))
        painter->drawText(col.rect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, col.text);
    painter->restore();
}

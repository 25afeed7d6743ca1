#include "platform/TabListBox.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <cstdlib>
#include <limits>

TabListBox::TabListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TabStopDelegate(this));
    setUniformItemSizes(true);
    // The desk's face is wider than the one the lists were laid out for (letters 5.6 pixels wide
    // on average at 8.25 points, 6 pixels a character): narrowed to that width, the stops fit the
    // lists and the titles drawn over them, and the figures fit their columns.
    // Each trial stretch loads a font of its own: a face is measured once in the program's life.
    static QHash<QString, int> stretchOfFace;  // 0: the face fits as it is
    QFont listFont = font();
    listFont.setPointSizeF(DefaultPointSize);
    const QString face = listFont.key();
    auto known = stretchOfFace.constFind(face);
    if (known == stretchOfFace.cend()) {
        static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        QFont trial = listFont;
        int chosen = 0;
        for (int stretch = 99; stretch >= 75 && QFontMetricsF(trial).horizontalAdvance(letters) > 290; --stretch) {
            trial.setStretch(stretch);
            chosen = stretch;
        }
        known = stretchOfFace.insert(face, chosen);
    }
    if (*known != 0)
        listFont.setStretch(*known);
    setFont(listFont);
}

void TabListBox::setTabStops(const std::vector<int>& stops)
{
    m_stops = stops;
    viewport()->update();
}

int TabListBox::dluToPixels(int dlu, const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int lettersWidth = int(std::lround(QFontMetricsF(font).horizontalAdvance(letters)));
    // Half the width of 26 letters, rounded: the character width of the list's font.
    const int charWidth = std::max(1, (lettersWidth / 26 + 1) / 2);
    return int(std::lround(dlu * charWidth / 4.0));
}

int TabListBox::dluToPixels(int dlu) const
{
    return dluToPixels(dlu, font());
}

int TabListBox::stopX(int dlu) const
{
    return x() + contentsRect().left() + TextMargin + dluToPixels(dlu);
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

    // No text runs into the next column. Every column owns a span between two boundaries set by
    // the stops: a left-aligned column begins at its stop; a right-aligned one after a
    // right-aligned one begins just past the earlier one's stop; a right-aligned one after a
    // left-aligned one begins where its text begins, but keeps at least the half of the room
    // between the two stops that is nearer its own. A text longer than its span is cut short
    // with an ellipsis, a right-aligned one still ending on its stop.
    const size_t n = columns.size();
    std::vector<int> anchor(n);
    for (size_t i = 0; i < n; ++i)
        anchor[i] = columns[i].flushRight ? columns[i].rect.left() + columns[i].rect.width() : columns[i].rect.left();
    std::vector<int> boundary(n + 1, 0);  // boundary[i]: where column i may begin
    boundary[0] = std::numeric_limits<int>::min();
    boundary[n] = std::numeric_limits<int>::max();
    for (size_t i = 1; i < n; ++i) {
        if (!columns[i].flushRight)
            boundary[i] = anchor[i];
        else if (columns[i - 1].flushRight)
            boundary[i] = anchor[i - 1] + ColumnGap;
        else
            boundary[i] = std::max((anchor[i - 1] + anchor[i]) / 2, columns[i].rect.left());
    }
    for (size_t i = 0; i < n; ++i) {
        TabColumn& col = columns[i];
        const int lo = col.flushRight ? std::max(boundary[i], std::numeric_limits<int>::min() / 2) : col.rect.left();
        const int next = i + 1 < n ? boundary[i + 1] - ColumnGap : std::numeric_limits<int>::max();
        const int right = col.flushRight ? std::min(anchor[i], next) : next;
        if (col.rect.left() >= lo && col.rect.left() + col.rect.width() <= right)
            continue;
        const int room = std::max(0, right - lo);
        col.text = fm.elidedText(col.text, Qt::ElideRight, room);
        const int width = fm.horizontalAdvance(col.text);
        col.rect = QRect(col.flushRight ? right - width : col.rect.left(), col.rect.top(), width, col.rect.height());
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

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const std::vector<TabColumn> columns =
        m_list->layoutRow(index.data(Qt::DisplayRole).toString(), QRect(0, 0, 1 << 20, size.height()));
    int right = 0;
    for (const TabColumn& col : columns)
        right = std::max(right, col.rect.left() + col.rect.width());
    size.setWidth(right + TabListBox::TextMargin);
    return size;
}

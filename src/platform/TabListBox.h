#pragma once
#include <QListWidget>
#include <QRect>
#include <QStyledItemDelegate>
#include <vector>

// One column of a list row: its text and where it is drawn.
struct TabColumn {
    QString text;
    QRect rect;
    bool flushRight = false;
};

// A list whose rows are tab-separated columns placed at tab stops. Stops are in dialog units
// measured from the list's left edge, as the desk's lists were laid out; a negative stop puts
// its column flush right at the stop's absolute value.
class TabListBox : public QListWidget {
    Q_OBJECT
public:
    // Default spacing of the stops when none is set, and after the last stop given.
    static constexpr int DefaultStopSpacing = 32;
    // Text starts this many pixels in from the row's left edge; stops count from there.
    static constexpr int TextMargin = 2;

    // A list's stops were laid out for the desk's list font of 8.25 points; a screen that names
    // another font for its list sets it.
    static constexpr double DefaultPointSize = 8.25;

    explicit TabListBox(QWidget* parent = nullptr);

    void setTabStops(const std::vector<int>& stops);
    const std::vector<int>& tabStops() const { return m_stops; }

    // Pixels of a horizontal distance in dialog units: a dialog unit is a quarter of the list's
    // character width, the mean width of the 52 Latin letters in the list's font, rounded to a
    // whole pixel as list boxes measure it (not the font's declared average, which is narrower
    // than its letters and crowded the columns).
    int dluToPixels(int dlu) const;
    static int dluToPixels(int dlu, const QFont& font);
    // The x, in the list's parent's coordinates, where text placed at `dlu` begins: titles laid
    // over a list take their place from here so that they stand over their columns.
    int stopX(int dlu) const;
    // Room kept clear between one column's text and the next: a text that would run into the
    // next column is cut short with an ellipsis instead.
    static constexpr int ColumnGap = 2;
    // Where each column of a row text goes inside a row rectangle.
    std::vector<TabColumn> layoutRow(const QString& text, const QRect& rowRect) const;
    // The columns of row `row` as drawn now, in viewport coordinates.
    std::vector<TabColumn> columnRects(int row) const;

private:
    std::vector<int> m_stops;
};

// Draws a TabListBox row column by column.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TabStopDelegate(TabListBox* list);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As wide as the row's columns reach, not as its text with the tabs read as blanks.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TabListBox* m_list;
};

#pragma once
#include <QRect>
#include <vector>

class QWidget;
class TabListBox;

// Where each column of one row of a list was actually drawn: the leftmost and rightmost
// columns of pixels that differ from the row's background, in the coordinates of `root`,
// measured on an image of `root` rendered as the screen shows it. A column with no ink has
// left = right = -1.
struct InkSpan {
    int left = -1;
    int right = -1;
};
std::vector<InkSpan> RenderedColumnInk(QWidget* root, TabListBox* list, int row);

// The ink of a widget drawn in `root` (a title's letters), found against the colour of the
// widget's top-left pixel.
InkSpan RenderedInk(QWidget* root, const QWidget* widget);

// The span a title takes in `root`'s coordinates.
QRect SpanIn(QWidget* root, const QWidget* title);

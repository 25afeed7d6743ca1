/*
 * Measures where text was really painted by grabbing the root widget into an image and scanning it
 * for pixels unlike a background sample. Widget and row positions are first mapped to the root's
 * coordinates, which then serve as pixel positions in the image. Spans hold horizontal positions
 * only, both ends included.
 */
#include "ListInk.h"

#include "platform/TabListBox.h"

#include <QImage>
#include <QPixmap>
#include <cstdlib>

namespace {
bool listInkDiffers(QRgb a, QRgb b)
{
    // Channel differences are summed: 16 on each of the three gives 48 and still counts as
    // background, 17 on one of them gives 49 and counts as ink.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48;
}
}  // namespace

std::vector<InkSpan> RenderedColumnInk(QWidget* root, TabListBox* list, int row)
{
    const QImage image = root->grab().toImage();
    const std::vector<TabColumn> cols = list->columnRects(row);
    const QRect rowRect = list->visualItemRect(list->item(row));
    const QPoint rowTopLeft = list->viewport()->mapTo(root, rowRect.topLeft());
    // The background is sampled near the viewport's right edge at mid-row (x = 198 for a width of
    // 200), so that pixel must be free of ink.
    const QPoint rowEnd = list->viewport()->mapTo(root, QPoint(list->viewport()->width() - 2, rowRect.center().y()));
    const QRgb background = image.pixel(rowEnd);

    std::vector<InkSpan> spans(cols.size());
    for (size_t i = 0; i < cols.size(); ++i) {
        // Each column is looked for between the columns that surround it as laid out, so that
        // a text drawn past its place shows as ink beyond its own rectangle.
        const int from = i == 0 ? rowTopLeft.x()
                                : list->viewport()->mapTo(root, cols[i - 1].rect.topRight()).x() + 1;
        const int to = i + 1 < cols.size() ? list->viewport()->mapTo(root, cols[i + 1].rect.topLeft()).x() - 1
                                           : rowEnd.x();
        // Clamped to the image, since a scrolled or oversized list can map beyond it; an empty
        // range leaves the span at -1.
        for (int x = std::max(0, from); x <= std::min(to, image.width() - 1); ++x)
            for (int y = rowTopLeft.y(); y < rowTopLeft.y() + rowRect.height() && y < image.height(); ++y)
                if (listInkDiffers(image.pixel(x, y), background)) {
                    // x only grows, so the first hit fixes the left end and the last one the
                    // right.
                    if (spans[i].left < 0)
                        spans[i].left = x;
                    spans[i].right = x;
                }
    }
    return spans;
}

InkSpan RenderedInk(QWidget* root, const QWidget* widget)
{
    const QImage image = root->grab().toImage();
    const QRect r = SpanIn(root, widget).intersected(image.rect());
    InkSpan span;
    if (r.isEmpty())
        return span;
    // The corner pixel must show plain background, or the letters and their surroundings swap
    // roles.
    const QRgb background = image.pixel(r.topLeft());
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (listInkDiffers(image.pixel(x, y), background)) {
                if (span.left < 0)
                    span.left = x;
                span.right = x;
            }
    return span;
}

QRect SpanIn(QWidget* root, const QWidget* title)
{
    // A widget's geometry is relative to its parent, so the parent does the mapping; it must be
    // `root` or lie beneath it.
    return QRect(title->parentWidget()->mapTo(root, title->geometry().topLeft()), title->size());
}

/*
 * Fits a label's text by measuring it at falling type sizes and setting the font once, after the
 * last measurement.
 */
#include "desk/NewsFitText.h"

#include <QFontMetrics>
#include <QLabel>

void FitNewsLabelText(QLabel* label, double points)
{
    QFont f = label->font();
    f.setPointSizeF(points);
    // The width is the label's, but the height is practically unlimited, so the measurement gives
    // the full wrapped height to compare with the label's.
    const QRect box(0, 0, label->width(), 100000);
    while (f.pointSizeF() > 6
           && QFontMetrics(f).boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text()).height()
                  > label->height())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

void FitNewsLabelLine(QLabel* label, double points, int margin)
{
    QFont f = label->font();
    f.setPointSizeF(points);
    const int room = label->width() - margin;
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(label->text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

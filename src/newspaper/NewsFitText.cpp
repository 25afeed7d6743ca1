/*
 * Shrinks a label's font until its wrapped text is no taller than the label, measuring with the
 * label's own width and alignment.
 */
#include "newspaper/NewsFitText.h"

#include <QFontMetrics>
#include <QLabel>

void FitNewsLabelText(QLabel* label, double points)
{
    QFont f = label->font();
    f.setPointSizeF(points);
    const QRect box(0, 0, label->width(), 100000);
    // At 6 points the loop stops even if the text is still too tall; a starting size of 6 or less
    // is applied as given.
    while (f.pointSizeF() > 6
           && QFontMetrics(f).boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text()).height()
                  > label->height())
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

/*
 * Fills the whole widget first, then draws each heading over it in one ink, so the fill can't
 * cover the text.
 */
#include "career/CareerBackdrop.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

void PaintCareerBackdrop(QWidget* screen, const QColor& fill, const QColor& ink, const std::vector<BackdropText>& texts)
{
    QPainter painter(screen);
    painter.fillRect(screen->rect(), fill);
    painter.setPen(ink);
    for (const BackdropText& t : texts) {
        // A fresh copy of the screen's font for each heading, so one heading's bold setting
        // doesn't carry over to the next.
        QFont font = screen->font();
        font.setBold(t.bold);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // drawText takes the baseline while t.at is the top-left corner, so y moves down by the
        // ascent: at y 20 with an ascent of 15, the baseline is 35.
        painter.drawText(t.at + QPoint(0, metrics.ascent()), t.text);
    }
}

QColor CareerDarkFill() { return QColor(22, 38, 70); }

/*
 * Draws the shapes shared by the groups of the picture set, entirely in memory. The drawing
 * functions that return pictures start from deskArtCanvas, paint in back-to-front order and return
 * a QImage, or a vector holding one QImage per animation frame. Lettering goes through deskArtText
 * or deskArtFitText, which change the font and pen of the painter they are given and leave them
 * changed. Nothing is kept between calls, so the same arguments repeat the same drawing steps.
 */
#include "art/DeskArtKit.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// Stepping the hue by 137 degrees keeps neighbouring indexes far apart: 1 gives 137, 2 gives 274,
// 3 gives 411 % 360 = 51. As 137 and 360 share no factor, hues repeat only after 360 indexes. The
// index must not be negative, since % would keep the sign.
QColor deskArtClubColour(int index) { return QColor::fromHsv((index * 137) % 360, 190, 135); }

QImage deskArtCanvas(int w, int h, const QColor& fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    img.fill(fill);
    return img;
}

// Drawing letters needs a GUI application (the tool makes one, without a display).
void deskArtText(QPainter& p, const QRect& box, const QString& text, int pixelSize, const QColor& colour,
                 int flags)
{
    // The cast also yields null when there is no application object at all; either way the picture
    // keeps its shapes and merely lacks words.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QFont f(QString::fromLatin1(kDeskArtFace));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

QImage deskArtBadge(const QColor& fill, const QString& letters)
{
    QImage img = deskArtCanvas(120, 120);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(QPen(kDeskArtInk, 6));
    // The 6-pixel outline straddles the ellipse's edge, reaching 3 pixels beyond 8 and 112, so it
    // stays within the 120-pixel canvas.
    p.drawEllipse(QRect(8, 8, 104, 104));
    deskArtText(p, img.rect(), letters, letters.size() > 2 ? 34 : 44, Qt::white);
    return img;
}

// Head and shoulders over a plain background, with a caption band when there are words.
QImage deskArtPortrait(const QColor& background, const QColor& shirt, const QString& caption, bool tie)
{
    QImage img = deskArtCanvas(90, 110, background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    QPainterPath body;
    body.moveTo(8, 110);
    // The curve is pulled towards its control points without touching them: halfway along, y is
    // 110 / 4 + 78 * 3 / 4 = 86, the top of the shoulders.
    body.cubicTo(10, 78, 80, 78, 82, 110);
    p.drawPath(body);
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QRect(27, 18, 36, 44));
    if (tie) {
        p.setBrush(kDeskArtRed);
        p.drawPolygon(QPolygon({QPoint(45, 80), QPoint(40, 110), QPoint(50, 110)}));
    }
    if (!caption.isEmpty()) {
        // Painted after the body and tie so that it covers them and the white words stay readable.
        p.fillRect(QRect(0, 84, 90, 26), kDeskArtInk);
        deskArtText(p, QRect(2, 84, 86, 26), caption, caption.size() > 8 ? 9 : 14, Qt::white);
    }
    return img;
}

// A picture button: capital lettering on a dark plate.
QImage deskArtButton(const QString& words, const QColor& plate, int w, int h)
{
    QImage img = deskArtCanvas(w, h, plate);
    QPainter p(&img);
    p.setPen(QPen(kDeskArtInk, 2));
    // drawRect's outline ends at x + width: for w = 90 it runs from 1 to 88, which leaves the
    // 2-pixel pen room inside the plate.
    p.drawRect(QRect(1, 1, w - 3, h - 3));
    deskArtText(p, QRect(3, 2, w - 6, h - 4), words, 11, Qt::white);
    return img;
}

QImage deskArtCheck(bool checked)
{
    QImage img = deskArtCanvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRect(4, 4, 24, 24));
    if (checked) {
        p.setPen(QPen(kDeskArtGreen, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(9, 16), QPoint(14, 22), QPoint(24, 9)}));
    }
    return img;
}

// A round sign with a word under it, pulsing.
DeskArtFrames deskArtSign(const QString& symbol, const QString& word, const QColor& fill)
{
    DeskArtFrames frames;
    for (int f = 0; f < 4; ++f) {
        QImage img = deskArtCanvas(100, 100);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kDeskArtInk, 3));
        p.setBrush(f % 2 ? fill.lighter(120) : fill);
        // Only frame 1 swells, to radius 32, while frames 1 and 3 are both lighter; frames 0 and 2
        // are therefore identical.
        const int r = 30 + (f == 1 ? 2 : 0);
        p.drawEllipse(QPoint(50, 42), r, r);
        deskArtText(p, QRect(20, 12, 60, 60), symbol, 32, Qt::white);
        deskArtText(p, QRect(0, 78, 100, 20), word, 11, kDeskArtInk);
        frames.push_back(img);
    }
    return frames;
}

// A growing bar chart with a title band: the analyses and the lines' chart.
DeskArtFrames deskArtChart(int w, int h, const QString& title)
{
    DeskArtFrames frames;
    const int band = title.isEmpty() ? 0 : 22;
    // Counting from 1 gives the first frame visible bars and lets the last reach f / 5 = 1, the
    // full height.
    for (int f = 1; f <= 5; ++f) {
        QImage img = deskArtCanvas(w, h);
        QPainter p(&img);
        const int base = h - 6;
        const int slot = (w - 12) / 4;
        const QColor colours[] = {kDeskArtRed, kDeskArtGold, kDeskArtGreen, kDeskArtBlue};
        for (int b = 0; b < 4; ++b) {
            // Multiplying before dividing matters, as (b + 2) / 6 alone would be 0 in integers.
            // With h = 240 and a 22-pixel band, the full heights are 68, 102, 136 and 170.
            const int full = (h - band - 14) * (b + 2) / 6;
            const int height = full * f / 5;
            p.fillRect(QRect(8 + b * slot, base - height, slot - 6, height), colours[b]);
        }
        p.setPen(QPen(kDeskArtInk, 2));
        p.drawLine(4, base, w - 4, base);
        if (band) {
            p.fillRect(QRect(0, 0, w, band), kDeskArtInk);
            deskArtText(p, QRect(0, 0, w, band), title, 11, Qt::white);
        }
        frames.push_back(img);
    }
    return frames;
}

// A scene: a title band, a motif drawn by `motif` for each frame.
DeskArtFrames deskArtScene(int w, int h, const QString& title, int count,
                           const std::function<void(QPainter&, const QRect&, int)>& motif)
{
    DeskArtFrames frames;
    for (int f = 0; f < count; ++f) {
        QImage img = deskArtCanvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect area(0, 0, w, h - 30);
        // The motif runs before the band, which hides anything spilling below the area. A motif
        // that moves or scales the painter must restore it, or the band and title would shift too;
        // pen and brush may be left changed.
        motif(p, area, f);
        p.fillRect(QRect(0, h - 30, w, 30), kDeskArtInk);
        deskArtText(p, QRect(0, h - 30, w, 30), title, 16, Qt::white);
        frames.push_back(img);
    }
    return frames;
}

// An arrow pointing right that slides along, drawn where a clipping box shows it.
void deskArtArrow(QPainter& p, const QPoint& centre, int size, int shift, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // x is the arrow's tail: centre 58, size 56 and shift 6 put the tail at 36 and the tip at 92.
    // To point left, callers mirror the painter.
    const int x = centre.x() - size / 2 + shift, y = centre.y();
    p.drawPolygon(QPolygon({QPoint(x, y - size / 6), QPoint(x + size / 2, y - size / 6), QPoint(x + size / 2, y - size / 3),
                            QPoint(x + size, y), QPoint(x + size / 2, y + size / 3), QPoint(x + size / 2, y + size / 6),
                            QPoint(x, y + size / 6)}));
}

// Draws `words` in `box`, shrinking the letters until they fit on one line.
void deskArtFitText(QPainter& p, const QRect& box, const QString& words, int pixelSize, const QColor& colour,
                    int flags)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QFont f(QString::fromLatin1(kDeskArtFace));
    f.setBold(true);
    // Only the width is tested. If nothing fits, the font stays at 8 pixels and the words may
    // overrun the box. A pixelSize under 8 would skip the loop and leave the size unset.
    for (int size = pixelSize; size >= 8; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(words) <= box.width())
            break;
    }
    p.setFont(f);
    p.setPen(colour);
    // Vertical centring is added here, so callers pass just the horizontal alignment.
    p.drawText(box, flags | Qt::AlignVCenter, words);
}

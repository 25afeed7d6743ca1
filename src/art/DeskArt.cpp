/*
 * Draws the program's pictures in code and writes them under a program folder. A table built on
 * first use pairs each relative path with a function that returns the picture's frames, and
 * DrawDeskPictures walks it, calling each function and saving its result, until one fails. The
 * animated drawings take a frame number and derive their movement from it, so the same number
 * gives the same image. Fonts are used for the words, so a QGuiApplication has to exist before
 * anything is drawn. InstallDeskPictures does not touch the table: it takes finished files from
 * the program's resources.
 */
#include "art/DeskArt.h"
#include "platform/PictureFile.h"
#include "platform/FileLayer.h"
#include "platform/SafeFileName.h"
#include "art/DeskArtKit.h"

#include "data/LeagueSchema.h"
#include "platform/GifWriter.h"
#include "platform/TabListBox.h"
#include "team/CoachingStaff.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

// One picture to write. The ending of the path decides the format: ".gif" keeps all the frames,
// while any other ending saves only the first one as a JPEG. The function is called anew at each
// drawing, so whatever it captures must live as long as the table.
struct DeskArtEntry {
    QString path;  // relative to the program folder
    std::function<DeskArtFrames()> draw;
};

}  // namespace

// A key of fewer than three letters without a short code comes back whole in capitals, since
// left(3) returns what there is.
QString DeskLogoCode(const QString& teamKey)
{
    // Only the thirty clubs have a logo drawn; any other key would show its first letters.
    return TeamShortCode(teamKey).value_or(teamKey.left(3).toUpper());
}

// The shading runs from top to bottom over the 14 pixels: 35% brighter than the given colour at
// the top edge, and its brightness divided by 1.25 at the bottom.
QImage deskArtBar(const QColor& colour)
{
    QImage img = deskArtCanvas(200, 14);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(125));
    p.fillRect(img.rect(), g);
    return img;
}

// A face whose mouth and brows say the mood; `frame` makes it blink or glow.
QImage deskArtFace(int mouth, int brows, int stars, const QColor& fill, int frame)
{
    // Frame 0 is the plain face, frame 1 enlarges the stars and frame 2 closes the eyes.
    // Everything sits at fixed places on a 100 x 100 canvas, so the features move together only if
    // all their coordinates are changed.
    QImage img = deskArtCanvas(100, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtInk, 4));
    p.setBrush(fill);
    p.drawEllipse(QRect(14, 14, 72, 72));
    // Eyes: closed on the blinking frame.
    p.setBrush(kDeskArtInk);
    if (frame == 2) {
        p.drawLine(34, 42, 42, 42);
        p.drawLine(58, 42, 66, 42);
    } else {
        p.drawEllipse(QPoint(38, 42), 4, 5);
        p.drawEllipse(QPoint(62, 42), 4, 5);
    }
    // A positive value lowers the inner ends of the brows, which looks angry; a negative one
    // raises them. With 1 the left brow goes from (30, 29) down to (44, 35), and the right one
    // mirrors it. Zero draws no brows at all.
    if (brows != 0) {
        p.drawLine(30, 32 - 3 * brows, 44, 32 + 3 * brows);
        p.drawLine(56, 32 + 3 * brows, 70, 32 - 3 * brows);
    }
    // Without this the ink brush set for the eyes would fill the area between the mouth's curve
    // and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath m;
    m.moveTo(34, 64);
    // The corners stay at y 64 and only the control point moves. As y grows downwards, a positive
    // mouth smiles: 1 puts the control point at 72, so the curve's lowest point is at 68, while -1
    // puts it at 56 and the curve peaks at 60.
    m.quadTo(50, 64 + 8 * mouth, 66, 64);
    p.drawPath(m);
    for (int s = 0; s < stars; ++s) {
        // The first star goes to the upper right and any other to the upper left, so two is the
        // most that can be told apart.
        const QPoint c(s == 0 ? 84 : 16, s == 0 ? 16 : 20);
        const int r = frame == 1 ? 9 : 6;
        p.setPen(QPen(kDeskArtGold, 3));
        p.drawLine(c.x() - r, c.y(), c.x() + r, c.y());
        p.drawLine(c.x(), c.y() - r, c.x(), c.y() + r);
    }
    return img;
}

DeskArtFrames deskArtMood(int mouth, int brows, int stars, const QColor& fill)
{
    // The plain face comes back between the glowing and the blinking one, so neither change runs
    // into the other. With no stars frame 1 looks the same as frame 0, and the blink alone is
    // seen.
    return {deskArtFace(mouth, brows, stars, fill, 0), deskArtFace(mouth, brows, stars, fill, 1),
            deskArtFace(mouth, brows, stars, fill, 0), deskArtFace(mouth, brows, stars, fill, 2)};
}

DeskArtFrames deskArtNumber(int n)
{
    DeskArtFrames frames;
    // The two frames differ only in the ring, ink and then gold, which makes the number flash.
    for (int f = 0; f < 2; ++f) {
        QImage img = deskArtCanvas(56, 56);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(f ? kDeskArtGold : kDeskArtInk, 3));
        p.setBrush(kDeskArtBlue);
        p.drawEllipse(QRect(4, 4, 48, 48));
        deskArtText(p, QRect(4, 4, 48, 48), QString::number(n), 28, Qt::white);
        frames.push_back(img);
    }
    return frames;
}

// The two domes take turns: on even frames the blue one is lit and the red one dimmed by
// darker(250), on odd frames the reverse. The base is drawn first because the domes reach 10
// pixels down over its upper edge.
void deskArtPoliceLights(QPainter& p, const QRect& a, int f)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtInk);
    p.drawRoundedRect(QRect(a.center().x() - 150, a.center().y() - 10, 300, 90), 20, 20);
    p.setBrush(f % 2 ? kDeskArtRed : kDeskArtRed.darker(250));
    p.drawEllipse(QPoint(a.center().x() - 50, a.center().y() - 30), 40, 30);
    p.setBrush(f % 2 ? kDeskArtBlue.darker(250) : kDeskArtBlue);
    p.drawEllipse(QPoint(a.center().x() + 50, a.center().y() - 30), 40, 30);
}

void deskArtFaxPaper(QPainter& p, const QRect& a, int f)
{
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRect(30, a.bottom() - 50, a.width() - 60, 44));
    // The sheet's foot stays at the machine's top edge and its head rises 12 pixels a frame: 10
    // pixels show at frame 0 and 70 at frame 5. The widths are measured from x 0 and not from
    // a.left(), so the drawing is centred only in an area that starts there.
    const int out = 10 + f * 12;
    p.setBrush(Qt::white);
    p.drawRect(QRect(60, a.bottom() - 50 - out, a.width() - 120, out));
    p.setPen(QPen(kDeskArtInk, 1));
    // The lines start 6 pixels below the head of the sheet and stop just above the machine, so
    // their number grows with the paper: one line at frame 0, eleven at frame 5.
    for (int y = a.bottom() - 50 - out + 6; y < a.bottom() - 52; y += 6)
        p.drawLine(68, y, a.width() - 68, y);
}

void deskArtSpinner(QPainter& p, const QRect& a, int f)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        // Each frame turns the whole ring by one place of 45 degrees, so frame 8 would be frame 0
        // again. Angles grow clockwise because y points down: the red dot leads, and the dot just
        // behind it is number 7, which gets the strongest lightening, 275.
        const double angle = (i * 45 + f * 45) * M_PI / 180.0;
        const QPoint c(a.center().x() + static_cast<int>(45 * std::cos(angle)),
                       a.center().y() + static_cast<int>(45 * std::sin(angle)));
        p.setBrush(i == 0 ? kDeskArtRed : kDeskArtInk.lighter(100 + i * 25));
        p.drawEllipse(c, 9, 9);
    }
}

// The parts are laid from back to front: shoulders, then head, then the tie over the shoulders.
// They hang from the bottom edge of the area, so a taller area leaves more room above the head and
// does not stretch the figure. Only the gold dot in the upper right depends on the frame; it shows
// on odd ones.
void deskArtPresident(QPainter& p, const QRect& a, int f)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtInk);
    QPainterPath body;
    body.moveTo(a.center().x() - 45, a.bottom());
    body.cubicTo(a.center().x() - 40, a.bottom() - 45, a.center().x() + 40, a.bottom() - 45, a.center().x() + 45,
                 a.bottom());
    p.drawPath(body);
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QPoint(a.center().x(), a.bottom() - 58), 20, 24);
    p.setBrush(kDeskArtRed);
    p.drawPolygon(QPolygon({QPoint(a.center().x(), a.bottom() - 30), QPoint(a.center().x() - 5, a.bottom()),
                            QPoint(a.center().x() + 5, a.bottom())}));
    p.setBrush(kDeskArtGold);
    if (f % 2)
        p.drawEllipse(QPoint(a.right() - 20, a.top() + 18), 8, 8);
}

void deskArtSalaryCap(QPainter& p, const QRect& a, int f)
{
    p.setPen(QPen(kDeskArtRed, 4));
    p.drawLine(10, a.top() + 20, a.width() - 10, a.top() + 20);
    // The red line is fixed and the dollar sign climbs 12 pixels a frame towards it: the foot of
    // its box is 10 pixels above the bottom at frame 0 and 70 above it at frame 5.
    const int y = a.bottom() - 10 - f * 12;
    deskArtText(p, QRect(a.center().x() - 30, y - 40, 60, 40), QStringLiteral("$"), 34, kDeskArtGreen);
}

// A flag from its bands: `kind` says how the colours lie (h: horizontal bands, v: vertical bands,
// n: a Nordic cross of the second colour, edged by the third when there is one), then a few marks
// of its own; it waves over four frames.
struct DeskArtFlag {
    // Also compared in deskArtFlagStill to choose the extra marks, so the spelling must be the
    // same in both places, "Kazakstan" included. A name that matches no branch there simply gets
    // its bands.
    const char* nationalite;  // the stored English name, the file's name
    // Anything other than h or v is drawn as a cross, which reads the first two colours and so
    // needs at least two of them.
    char kind;
    // Bands share the length equally, and a colour that is repeated makes a wider one. Canada's
    // red, white, white, red gives a white middle twice as wide as each side, and Latvia's five
    // entries give red, white and red as 2 : 1 : 2.
    std::vector<QColor> colours;
};

QImage deskArtFlagStill(const DeskArtFlag& f)
{
    const int w = 90, h = 60;
    QImage img = deskArtCanvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int n = static_cast<int>(f.colours.size());
    const QString name = QLatin1String(f.nationalite);
    // Each band runs from h * i / n to h * (i + 1) / n, so it starts exactly where the one before
    // it ended and the last reaches the edge. Using a rounded band height instead could leave a
    // strip uncovered when n does not divide the size.
    if (f.kind == 'h') {
        for (int i = 0; i < n; ++i)
            p.fillRect(QRect(0, h * i / n, w, h * (i + 1) / n - h * i / n), f.colours[static_cast<size_t>(i)]);
    } else if (f.kind == 'v') {
        for (int i = 0; i < n; ++i)
            p.fillRect(QRect(w * i / n, 0, w * (i + 1) / n - w * i / n, h), f.colours[static_cast<size_t>(i)]);
    } else {
        p.fillRect(img.rect(), f.colours[0]);
        // The edging colour goes down first as arms 18 pixels wide, and the cross colour then
        // covers the middle 10. That leaves 4 pixels of edging on each side: 22 to 26 and 36 to 40
        // on the upright arm.
        if (n > 2) {
            p.fillRect(QRect(22, 0, 18, h), f.colours[2]);
            p.fillRect(QRect(0, 21, w, 18), f.colours[2]);
        }
        p.fillRect(QRect(26, 0, 10, h), f.colours[1]);
        p.fillRect(QRect(0, 25, w, 10), f.colours[1]);
    }
    // From here on the marks go over the finished bands. Each branch sets its own brush, and the
    // painter still has no pen unless the branch sets one, as Slovakia does for its white border.
    if (name == QLatin1String("Canada")) {
        p.setBrush(f.colours[0]);
        p.drawPolygon(QPolygon({QPoint(45, 12), QPoint(55, 30), QPoint(49, 30), QPoint(49, 46), QPoint(41, 46),
                                QPoint(41, 30), QPoint(35, 30)}));
    } else if (name == QLatin1String("Czech Republic")) {
        p.setBrush(QColor(17, 69, 126));
        p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(44, 30), QPoint(0, 60)}));
    } else if (name == QLatin1String("Kazakstan")) {
        p.setBrush(QColor(255, 206, 0));
        p.drawEllipse(QPoint(45, 28), 12, 12);
    } else if (name == QLatin1String("Slovakia")) {
        p.setBrush(QColor(238, 28, 37));
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(QRect(18, 14, 20, 30), 6, 6);
    } else if (name == QLatin1String("Switzerland")) {
        p.setBrush(Qt::white);
        p.drawRect(QRect(40, 14, 10, 32));
        p.drawRect(QRect(29, 25, 32, 10));
    } else if (name == QLatin1String("USA")) {
        // The table gives this flag only a white field, so the stripes are made here. Sixty pixels
        // do not divide by 13, so stripes are 4 or 5 pixels high: the first covers 0 to 4, the
        // second 4 to 9 and the last 55 to 60. The blue corner ends at h * 7 / 13 = 32, the lower
        // edge of the seventh stripe.
        for (int i = 0; i < 13; ++i)
            p.fillRect(QRect(0, h * i / 13, w, h * (i + 1) / 13 - h * i / 13), i % 2 ? Qt::white : QColor(178, 34, 52));
        p.fillRect(QRect(0, 0, 38, h * 7 / 13), QColor(60, 59, 110));
    } else if (name == QLatin1String("Korea")) {
        p.setBrush(QColor(205, 46, 58));
        // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // call therefore fills the upper half, and the one below, starting at 180 degrees, fills
        // the lower half.
        p.drawPie(QRect(31, 16, 28, 28), 0, 180 * 16);
        p.setBrush(QColor(0, 71, 160));
        p.drawPie(QRect(31, 16, 28, 28), 180 * 16, 180 * 16);
    }
    return img;
}

// The still flag is drawn once, then cut into columns one pixel wide that are shifted up or down
// to make the wave. The canvas is 100 x 68 so that the 60 pixel high flag, placed at y 4, can move
// 3 pixels either way without being cut.
DeskArtFrames deskArtFlag(const DeskArtFlag& f)
{
    const QImage still = deskArtFlagStill(f);
    DeskArtFrames frames;
    for (int k = 0; k < 4; ++k) {
        QImage img = deskArtCanvas(100, 68);
        QPainter p(&img);
        p.fillRect(QRect(2, 2, 3, 66), kDeskArtInk);  // the pole
        for (int x = 0; x < still.width(); ++x) {
            // The factor x / width keeps the cloth still at the pole and lets it swing fully at
            // the free end. Column 89 moves by 0, 3, 0 and -3 pixels over the four frames. A
            // quarter turn of phase per frame makes a full cycle in four, so the animation repeats
            // without a jump.
            const int dy = static_cast<int>(std::lround(3.0 * std::sin((x / 14.0) + k * M_PI / 2) * x / still.width()));
            p.drawImage(QPoint(6 + x, 4 + dy), still, QRect(x, 0, 1, still.height()));
        }
        frames.push_back(img);
    }
    return frames;
}

const std::vector<DeskArtFlag>& deskArtFlags()
{
    const QColor red(206, 17, 38), white(Qt::white), blue(0, 56, 147), gold(255, 206, 0);
    // The colours go from top to bottom for h, from left to right for v, and as field, cross and
    // edging for n. Entries with a single colour are a plain field whose mark, chosen by name, is
    // painted later. The list is static, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<DeskArtFlag> flags = {
        {"Austria", 'h', {QColor(237, 41, 57), white, QColor(237, 41, 57)}},
        {"Belarus", 'h', {QColor(200, 49, 62), QColor(200, 49, 62), QColor(76, 160, 70)}},
        {"Canada", 'v', {QColor(216, 6, 33), white, white, QColor(216, 6, 33)}},
        {"Czech Republic", 'h', {white, QColor(215, 20, 26)}},
        {"Finland", 'n', {white, QColor(0, 47, 108)}},
        {"Germany", 'h', {Qt::black, QColor(221, 0, 0), gold}},
        {"Hungary", 'h', {QColor(206, 41, 57), white, QColor(71, 112, 80)}},
        {"Kazakstan", 'h', {QColor(0, 175, 202)}},
        {"Latvia", 'h', {QColor(158, 48, 57), QColor(158, 48, 57), white, QColor(158, 48, 57), QColor(158, 48, 57)}},
        {"Norway", 'n', {QColor(186, 12, 47), QColor(0, 32, 91), white}},
        {"Poland", 'h', {white, QColor(220, 20, 60)}},
        {"Russia", 'h', {white, QColor(0, 57, 166), QColor(213, 43, 30)}},
        {"Slovakia", 'h', {white, QColor(11, 78, 162), QColor(238, 28, 37)}},
        {"Sweden", 'n', {QColor(0, 106, 167), gold}},
        {"Switzerland", 'h', {QColor(218, 41, 28)}},
        {"Ukraine", 'h', {QColor(0, 87, 183), gold}},
        {"USA", 'h', {white}},
        {"Denmark", 'n', {QColor(200, 16, 46), white}},
        {"France", 'v', {blue, white, red}},
        {"Korea", 'h', {white}},
    };
    return flags;
}

DeskArtFrames deskArtArrowTrade()
{
    // The screen shows a 49 x 49 window of this picture, 5 px in from the left and 11 down.
    DeskArtFrames frames;
    for (int f = 0; f < 4; ++f) {
        QImage img = deskArtCanvas(121, 105, Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // (29, 35) is the middle of that visible window: 5 + 24 across and 11 + 24 down. The shift
        // goes -6, -3, 0, 3, so the arrow advances 3 pixels a frame. Moving the centre would push
        // it out of what the screen shows.
        deskArtArrow(p, QPoint(29, 35), 36, (f - 2) * 3);
        frames.push_back(img);
    }
    return frames;
}

void deskArtExchange(QPainter& p, const QRect& a, int f)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The shift takes the values -6, -2, 2 and 6 and then starts over, so both arrows swing evenly
    // about their centres.
    const int shift = (f % 4) * 4 - 6;
    deskArtArrow(p, QPoint(a.center().x(), a.center().y() - 18), 70, shift);
    p.save();
    // Moving the origin to the right edge and flipping x turns each x into width - x. The same
    // arrow code then points the other way, and the same shift moves it in the opposite direction.
    // The save and restore around it keep whatever is painted next with this painter from being
    // mirrored too.
    p.translate(a.width(), 0);
    p.scale(-1, 1);
    deskArtArrow(p, QPoint(a.center().x(), a.center().y() + 18), 70, shift, kDeskArtBlue);
    p.restore();
}

void deskArtGlobe(QPainter& p, const QRect& a, int f)
{
    p.setRenderHint(QPainter::Antialiasing);
    const int r = std::min(a.width(), a.height()) / 2 - 8;
    const QPoint c = a.center();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // The land patches may reach past the globe; clipping to the disc cuts them at its rim.
    p.setClipPath(disc);
    p.fillRect(a, kDeskArtBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtGreen);
    for (int k = -1; k <= 2; ++k) {
        // In C++ the remainder of a negative number is negative, so 140 is added and the remainder
        // taken again to land in 0 to 139. For k = -1 and f = 0, -70 becomes 70. Each frame moves
        // the land 8 pixels to the right, and the final -20 lets a patch begin to the left of the
        // globe so that it slides in.
        const int x = c.x() - r + ((k * 70 + f * 8) % 140 + 140) % 140 - 20;
        p.drawEllipse(QRect(x, c.y() - r / 2 + (k & 1) * 20, 38, 30 + (k & 1) * 14));
    }
    // The clip has to be lifted before the outline, or the outer half of its 3 pixel pen would be
    // cut away.
    p.setClipping(false);
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

// A transport of the manager's trip: a body on wheels, wings or rails, with its word.
DeskArtFrames deskArtTransport(const QString& word, int kind)
{
    DeskArtFrames frames;
    for (int f = 0; f < 2; ++f) {
        QImage img = deskArtCanvas(100, 70);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kDeskArtInk, 2));
        // The vehicle is drawn 3 pixels further right on the second frame while its word stays
        // put, which gives the jolt of travel. Each new part of the vehicle needs dx in its
        // coordinates, or it will stay behind.
        const int dx = f * 3;
        if (kind == 0) {  // plane
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRect(14 + dx, 18, 66, 14), 7, 7);
            p.setBrush(kDeskArtBlue);
            p.drawPolygon(QPolygon({QPoint(40 + dx, 25), QPoint(56 + dx, 25), QPoint(44 + dx, 44)}));
            p.drawPolygon(QPolygon({QPoint(16 + dx, 25), QPoint(24 + dx, 25), QPoint(14 + dx, 10)}));
        } else {
            // Kind 1 is the red body that also gets a rail under its wheels; any other value
            // except 0 gives the gold one without a rail. The rail does not use dx, so the wheels
            // roll along it.
            p.setBrush(kind == 1 ? kDeskArtRed : kDeskArtGold);
            p.drawRoundedRect(QRect(12 + dx, 12, 72, 26), 5, 5);
            p.setBrush(Qt::white);
            for (int w = 0; w < 4; ++w)
                p.drawRect(QRect(18 + dx + w * 16, 17, 10, 8));
            p.setBrush(kDeskArtInk);
            p.drawEllipse(QPoint(26 + dx, 40), 5, 5);
            p.drawEllipse(QPoint(70 + dx, 40), 5, 5);
            if (kind == 1)
                p.drawLine(4, 46, 96, 46);
        }
        deskArtText(p, QRect(0, 50, 100, 20), word, 12, kDeskArtInk);
        frames.push_back(img);
    }
    return frames;
}

// The newspaper's weather: a sun, a cloud and what falls from it; `kind` picks the weather.
enum class DeskArtWeather { Sun, Cloudy, Wind, LightRain, Rain, Storm, Snow };

DeskArtFrames deskArtWeather(DeskArtWeather kind)
{
    // The layers are painted from back to front, and each kind takes those it needs: the sun for
    // Sun and Cloudy, the cloud for all but Sun, then rain, lightning, snow or wind over it. Each
    // layer has to set its own pen, as the one before leaves its own in place.
    DeskArtFrames frames;
    for (int f = 0; f < 3; ++f) {
        QImage img = deskArtCanvas(80, 64, QColor(200, 225, 245));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        if (kind == DeskArtWeather::Sun || kind == DeskArtWeather::Cloudy) {
            p.setBrush(kDeskArtGold);
            // Alone, the sun is centred at x 40; with a cloud it moves to 30, so part of it still
            // shows beside the cloud. It swells by 2 pixels on the middle frame.
            p.drawEllipse(QPoint(kind == DeskArtWeather::Sun ? 40 : 30, 26), 14 + (f == 1 ? 2 : 0), 14 + (f == 1 ? 2 : 0));
            p.setPen(QPen(kDeskArtGold, 3));
            for (int r = 0; r < 8; ++r) {
                // The rays are 45 degrees apart and turn 15 per frame, so after the three frames
                // each ray stands where the next one was and the turn has no visible seam.
                const double a = (r * 45 + f * 15) * M_PI / 180.0;
                const QPointF c(kind == DeskArtWeather::Sun ? 40 : 30, 26);
                p.drawLine(c + QPointF(20 * std::cos(a), 20 * std::sin(a)), c + QPointF(26 * std::cos(a), 26 * std::sin(a)));
            }
            // The gold pen of the rays would otherwise outline the cloud.
            p.setPen(Qt::NoPen);
        }
        if (kind != DeskArtWeather::Sun) {
            p.setBrush(kind == DeskArtWeather::Storm ? QColor(110, 110, 125) : QColor(235, 238, 242));
            p.drawEllipse(QRect(22 + f, 18, 30, 22));
            p.drawEllipse(QRect(38 + f, 14, 28, 26));
            p.drawRoundedRect(QRect(18 + f, 28, 52, 14), 7, 7);
        }
        p.setPen(QPen(kDeskArtBlue, 2));
        if (kind == DeskArtWeather::LightRain || kind == DeskArtWeather::Rain || kind == DeskArtWeather::Storm) {
            const int drops = kind == DeskArtWeather::LightRain ? 3 : 6;
            for (int d = 0; d < drops; ++d) {
                // The spacing shrinks as the number grows, so light and heavy rain cover about the
                // same width: three drops at 28, 42 and 56, or six from 28 to 63 by 7. The height
                // steps through 46, 50 and 54 and depends on d + f modulo 3, so the drops fall in
                // turn and the three frames join up.
                const int x = 24 + d * (42 / drops) + 4, y = 46 + ((d + f) % 3) * 4;
                p.drawLine(x, y, x - 2, y + 5);
            }
        }
        if (kind == DeskArtWeather::Storm) {
            p.setPen(Qt::NoPen);
            p.setBrush(f == 1 ? kDeskArtGold : kDeskArtGold.darker(130));
            p.drawPolygon(QPolygon({QPoint(44, 40), QPoint(36, 52), QPoint(42, 52), QPoint(38, 62), QPoint(50, 48),
                                    QPoint(44, 48), QPoint(48, 40)}));
        }
        if (kind == DeskArtWeather::Snow) {
            p.setPen(QPen(Qt::white, 2));
            for (int d = 0; d < 5; ++d) {
                // The flakes follow the same three-step cycle of heights as the rain, starting 2
                // pixels lower.
                const QPoint c(24 + d * 9, 48 + ((d + f) % 3) * 4);
                p.drawLine(c - QPoint(3, 0), c + QPoint(3, 0));
                p.drawLine(c - QPoint(0, 3), c + QPoint(0, 3));
            }
        }
        if (kind == DeskArtWeather::Wind) {
            p.setPen(QPen(kDeskArtInk, 2));
            for (int l = 0; l < 3; ++l)
                p.drawLine(8 + f * 4, 46 + l * 6, 56 + f * 4 - l * 8, 46 + l * 6);
        }
        frames.push_back(img);
    }
    return frames;
}

// The finances window's background (687 x 537): the words of each price row left of its box,
// the statement's words left of its amounts, at the places the screen puts its labels.
QImage deskArtFinances()
{
    QImage img = deskArtCanvas(687, 537, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Two title bands, the prices with their ranks on the left and the statement on the right.
    p.fillRect(QRect(0, 0, 372, 34), kDeskArtBlue);
    p.fillRect(QRect(376, 0, 311, 34), kDeskArtBlue);
    deskArtFitText(p, QRect(8, 0, 356, 34), QStringLiteral("PRIX ET RANG"), 16, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(384, 0, 295, 34), QString::fromUtf8("ÉTAT FINANCIER"), 16, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(272, 52, 96, 24), QStringLiteral("RANG"), 12, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(136, 52, 110, 24), QStringLiteral("PRIX"), 12, kDeskArtGold, Qt::AlignRight);

    // Price rows: the text boxes start at x 136 (twips 2040), at these heights.
    const int priceY[] = {80, 184, 288, 328, 360, 392, 496};
    // Each word belongs to the row at the same place in priceY, so the two arrays must keep the
    // same order and length. The word boxes end at x 130, which leaves 6 pixels before the text
    // boxes.
    const char* const priceWords[] = {"Bière", "Hot-dog", "Maïs soufflé", "Billets rouges", "Billets blancs",
                                      "Billets bleus", "Comptoirs alimentaires"};
    for (int i = 0; i < 7; ++i)
        deskArtFitText(p, QRect(6, priceY[i], 124, 24), QString::fromUtf8(priceWords[i]), 13, kDeskArtPaper,
                       Qt::AlignRight);

    // Statement rows: the amounts are right-aligned from x 480 (twips 7200), one every 32 pixels
    // from y 40; the balance sits 8 pixels lower and taller. Rank labels reach x 372, so the
    // words stay between 376 and 474.
    const char* const statementWords[] = {"Actif initial", "Billets",        "Bière",     "Hot-dogs",
                                          "Comptoirs",     "Accès",          "Actif",     "Passif initial",
                                          "Salaires",      "Réservistes",    "Employés",  "Bail",
                                          "Taxes",         "Passif",         "SOLDE"};
    const QColor rule = kDeskArtGold.darker(140);
    for (int i = 0; i < 15; ++i) {
        const int y = 40 + 32 * i + (i == 14 ? 8 : 0);
        const int h = i == 14 ? 28 : 24;
        // The opening figures, the two sums and the balance stand out in gold from x 376. The
        // other rows start at 388, and since the width is 474 - left, all rows end at the same x.
        // These indexes follow the order of statementWords, so a row added there moves them.
        const bool total = i == 0 || i == 6 || i == 7 || i == 13 || i == 14;
        // Revenues and expenses are indented under their totals.
        const int left = total ? 376 : 388;
        deskArtFitText(p, QRect(left, y, 474 - left, h), QString::fromUtf8(statementWords[i]), i == 14 ? 14 : 12,
                       total ? kDeskArtGold : kDeskArtPaper, Qt::AlignLeft);
        // The rule closes a group, so it goes above the two sums and the balance but not above the
        // opening figures. At row 6 y is 232 and the rule starts at 227, just below the previous
        // row, which ends at 224.
        if (i == 6 || i == 13 || i == 14)
            p.fillRect(QRect(376, y - 5, 303, 2), rule);
    }
    return img;
}

// The coaching staff's background (860 x 560): the two lists' panel titles and their column
// titles, each over the zone the screen lays on the column's head (tab stops in dialog units of
// the list's font, the lists at x 12, the zones at y 180 and 384).
QImage deskArtCoach()
{
    QImage img = deskArtCanvas(860, 560);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(12, 164, 400, 16), QString::fromUtf8("PERSONNEL DE L'ÉQUIPE ET DU CLUB-ÉCOLE"), 12,
                   kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(248, 360, 600, 22), QString::fromUtf8("ENTRAÎNEURS AUTONOMES"), 12, kDeskArtInk,
                   Qt::AlignLeft);
    // Twelve titles need eleven stops from each list: a title lies between the stop before it and
    // its own, the first starts at 0 and the last ends at the bar's width. A new column means
    // changing this array, the loop's count and both lists of stops.
    const char* const titles[] = {"NOM", "ÉQUIPE", "FONCTION", "NIVEAU", "OFF", "DÉF",
                                  "RUD", "JEUN", "VÉT", "AN",     "DN",       "LEAD"};
    // The lists' font, narrowed as the lists narrow it, gives the stops' pixels.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont listFont;
    listFont.setPointSizeF(TabListBox::DefaultPointSize);
    // The font is narrowed one percent at a time until the 52 letters fit in 290 pixels, and it
    // stops at 75 even if they still do not. A font that fits from the start keeps its normal
    // width. The stops are turned into pixels with this font, so any difference from the lists'
    // own narrowing would shift the titles off their columns.
    for (int stretch = 99; stretch >= 75 && QFontMetricsF(listFont).horizontalAdvance(letters) > 290; --stretch)
        listFont.setStretch(stretch);
    // The stops come from the lists' own functions, so the two cannot drift apart in the code. The
    // picture already saved does not follow, though: after a change of stops or font it has to be
    // drawn again.
    const std::pair<int, const std::vector<int>*> heads[] = {{180, &StaffTabStops()}, {384, &CandidateTabStops()}};
    for (const auto& [y, stops] : heads) {
        p.fillRect(QRect(12, y, 836, 18), kDeskArtInk);
        for (int i = 0; i < 12; ++i) {
            const int from = i == 0 ? 0 : TabListBox::dluToPixels((*stops)[size_t(i - 1)], listFont);
            const int to = i < 11 ? TabListBox::dluToPixels((*stops)[size_t(i)], listFont) : 836;
            // A title starts 3 pixels after its stop and ends 1 pixel before the next, so
            // neighbours do not touch. The lower bound of 8 keeps the width positive when two
            // stops are nearly equal.
            deskArtFitText(p, QRect(12 + from + 3, y, std::max(8, to - from - 4), 18), QString::fromUtf8(titles[i]), 11,
                           Qt::white, Qt::AlignLeft);
        }
    }
    return img;
}

// The final roster's background (640 x 520): the word under each of the four counters (at y 10,
// 60 pixels wide from x 10, 80, 150, 220) and the farm list's title.
QImage deskArtRosterCounters()
{
    QImage img = deskArtCanvas(640, 520);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The order is that of the counters from left to right. Boxes of 60 pixels every 70 keep each
    // word centred under its own counter, and the last one ends at x 280, clear of the next title
    // at 290.
    const char* const words[] = {"JOUEURS", "GARDIENS", "AVANTS", "DÉFENSE"};
    for (int i = 0; i < 4; ++i)
        deskArtFitText(p, QRect(10 + 70 * i, 36, 60, 20), QString::fromUtf8(words[i]), 11, kDeskArtInk, Qt::AlignHCenter);
    deskArtFitText(p, QRect(290, 10, 80, 24), QStringLiteral("CLUB"), 12, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(10, 57, 250, 2), kDeskArtInk);
    p.fillRect(QRect(380, 57, 250, 2), kDeskArtInk);
    deskArtFitText(p, QRect(380, 30, 250, 26), QString::fromUtf8("CLUB-ÉCOLE"), 13, kDeskArtInk, Qt::AlignLeft);
    return img;
}

// The next draft's background (746 x 567, white as the window): the titles of the two share
// lists (at x 16 and 272, y 72), a rule over the draft class's column titles (y 248) and a
// small rink in the free corner on the right.
QImage deskArtProcRep()
{
    QImage img = deskArtCanvas(746, 567, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(16, 44, 201, 24), QString::fromUtf8("% DE NATIONALITÉS"), 13, kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(272, 44, 201, 24), QString::fromUtf8("% DE POSITIONS"), 13, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(16, 68, 201, 2), kDeskArtInk);
    p.fillRect(QRect(272, 68, 201, 2), kDeskArtInk);
    p.fillRect(QRect(16, 268, 713, 2), kDeskArtInk);
    // The markings are all placed from this rectangle, so the rink can be moved by changing it
    // alone. It is filled first and the lines go over it; the blue ones stand 70 pixels in from
    // each end, a third of its length.
    const QRect rink(510, 40, 210, 120);
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(QColor(232, 240, 248));
    p.drawRoundedRect(rink, 40, 40);
    p.setPen(QPen(kDeskArtRed, 3));
    p.drawLine(rink.center().x(), rink.top(), rink.center().x(), rink.bottom());
    p.setPen(QPen(kDeskArtBlue, 3));
    p.drawLine(rink.left() + 70, rink.top(), rink.left() + 70, rink.bottom());
    p.drawLine(rink.right() - 70, rink.top(), rink.right() - 70, rink.bottom());
    // Without a brush the circle lets the centre line show through; the ice colour still set from
    // the rink would cover it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDeskArtRed, 2));
    p.drawEllipse(rink.center(), 18, 18);
    deskArtFitText(p, QRect(rink.left(), rink.bottom() + 8, rink.width(), 24), QString::fromUtf8("REPÊCHAGE"), 14,
                   kDeskArtRed, Qt::AlignHCenter);
    return img;
}

// Both draft lotteries' background (453 x 593, the windows' dark blue under their white and green
// names): the title above the first name (the names start at y 48 and 56, 185 pixels wide from
// x 8 or 16) and numbered balls in the free column on the right.
QImage deskArtLottery()
{
    QImage img = deskArtCanvas(453, 593, QColor(20, 40, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(8, 8, 437, 30), QString::fromUtf8("RÉSULTATS DE LA LOTERIE"), 20, kDeskArtGold,
                   Qt::AlignHCenter);
    p.fillRect(QRect(8, 40, 437, 2), kDeskArtGold);
    const QColor balls[] = {kDeskArtRed, kDeskArtGold, kDeskArtGreen, kDeskArtBlue, kDeskArtPaper};
    for (int i = 0; i < 5; ++i) {
        // The balls zigzag between x 290 and 350 and go down by 80 pixels, from y 110 to 430. The
        // names end at x 201 at the latest, so none of them meets a ball. A sixth ball would also
        // need a sixth colour in the array.
        const QRect ball(290 + (i % 2) * 60, 110 + 80 * i, 56, 56);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(balls[i]);
        p.drawEllipse(ball);
        p.setBrush(Qt::white);
        p.drawEllipse(ball.center(), 16, 16);
        deskArtFitText(p, ball, QString::number(i + 1), 16, kDeskArtInk, Qt::AlignCenter);
    }
    return img;
}

namespace {

std::vector<DeskArtEntry> deskArtBuildTable()
{
    std::vector<DeskArtEntry> t;
    // The lambda holds the local table by reference, so it and its copies may be used only until
    // this function returns. Nothing checks for a path added twice: the file would be drawn twice,
    // the later entry coming last.
    auto add = [&t](const QString& path, std::function<DeskArtFrames()> draw) { t.push_back({path, std::move(draw)}); };
    // Takes a finished image, so a picture added this way is drawn while the table is being built,
    // even if only the paths are wanted. The other entries wait until their function is called.
    auto one = [](QImage img) { return [img] { return DeskArtFrames{img}; }; };

    // Logos: the screens name a club's logo as a GIF, the newspaper's pages as a JPEG.
    const QStringList& keys = TeamKeys();
    // The index and key are captured by value because the functions run long after the loop has
    // ended. A club's colour depends on its place in TeamKeys(), so a change of order there
    // recolours the logos.
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys[i];
        add(QStringLiteral("Images/Logos/%1.gif").arg(key), [i, key] {
            return DeskArtFrames{deskArtBadge(deskArtClubColour(i), DeskLogoCode(key))};
        });
        add(QStringLiteral("Images/Logos/%1.jpg").arg(key), [i, key] {
            return DeskArtFrames{deskArtBadge(deskArtClubColour(i), DeskLogoCode(key))};
        });
    }
    // Both spellings are written because file names differ by case on Linux. Where case is
    // ignored, the second simply replaces the first with the same badge.
    for (const char* league : {"duv", "DUV"})
        add(QStringLiteral("Images/Logos/%1.gif").arg(QLatin1String(league)),
            [] { return DeskArtFrames{deskArtBadge(kDeskArtInk, QStringLiteral("LIG"))}; });
    add(QStringLiteral("Images/Logos/DUV.jpg"), [] { return DeskArtFrames{deskArtBadge(kDeskArtInk, QStringLiteral("LIG"))}; });

    // Rating bars, check marks, the trade-market button.
    add(QStringLiteral("Images/Barres/Rouge.jpg"), [] { return DeskArtFrames{deskArtBar(kDeskArtRed)}; });
    add(QStringLiteral("Images/Barres/Jaune.jpg"), [] { return DeskArtFrames{deskArtBar(kDeskArtGold)}; });
    add(QStringLiteral("Images/Barres/Verte.jpg"), [] { return DeskArtFrames{deskArtBar(kDeskArtGreen)}; });
    add(QStringLiteral("Images/Autres/Checked.gif"), [] { return DeskArtFrames{deskArtCheck(true)}; });
    add(QStringLiteral("Images/Autres/UnChecked.gif"), [] { return DeskArtFrames{deskArtCheck(false)}; });
    add(QStringLiteral("Images/Autres/TradeYes.jpg"),
        [] { return DeskArtFrames{deskArtButton(QStringLiteral("SUR LE MARCHÉ"), kDeskArtGreen)}; });
    add(QStringLiteral("Images/Autres/TradeNo.jpg"),
        [] { return DeskArtFrames{deskArtButton(QStringLiteral("HORS MARCHÉ"), kDeskArtInk)}; });
    add(QStringLiteral("Images/Autres/Vide.jpg"), one(deskArtCanvas(90, 110, QColor(200, 200, 200))));

    // Generic portraits.
    add(QStringLiteral("Images/Joueurs/Vide.jpg"),
        [] { return DeskArtFrames{deskArtPortrait(QColor(200, 200, 200), QColor(120, 120, 130), QStringLiteral("VIDE"), false)}; });
    add(QStringLiteral("Images/Joueurs/Player.jpg"),
        [] { return DeskArtFrames{deskArtPortrait(QColor(200, 200, 200), kDeskArtBlue, QStringLiteral("JOUEUR"), false)}; });
    add(QStringLiteral("Images/Joueurs/CoachChoice.jpg"), [] {
        return DeskArtFrames{deskArtPortrait(QColor(200, 200, 200), kDeskArtInk, QStringLiteral("CHOIX DE L'ENTRAÎNEUR"), false)};
    });
    add(QStringLiteral("Images/Coaches/Unknown.jpg"),
        [] { return DeskArtFrames{deskArtPortrait(QColor(200, 200, 200), kDeskArtInk, QStringLiteral("ENTRAÎNEUR"), true)}; });
    add(QStringLiteral("Images/Coaches/Vacant.jpg"),
        [] { return DeskArtFrames{deskArtPortrait(QColor(220, 220, 220), QColor(170, 170, 170), QStringLiteral("POSTE VACANT"), false)}; });
    // The letters A to Z tell the portraits apart, n = 1 giving 'A' and n = 26 giving 'Z'. Steps
    // of 137 degrees keep the background hues of neighbours far apart: 137, 274, then 51. The
    // sweater colours use the club positions 4 to 29.
    for (int n = 1; n <= 26; ++n)
        add(QStringLiteral("Images/CustomJoueurs/Joueur%1.jpg").arg(n), [n] {
            return DeskArtFrames{deskArtPortrait(QColor::fromHsv((n * 137) % 360, 60, 220), deskArtClubColour(n + 3),
                                                 QString(QChar('A' + n - 1)), false)};
        });
    for (int n = 1; n <= 5; ++n)
        add(QStringLiteral("Images/CustomGM/DG%1.jpg").arg(n), [n] {
            return DeskArtFrames{deskArtPortrait(QColor::fromHsv((n * 25) % 360, 40, 230), kDeskArtInk, QString(), true)};
        });

    // Moods and injuries on the cards.
    const QColor calm(250, 214, 90);
    // The arguments are mouth, brows and stars. The mouth goes from -1 for a sad face to 3 for the
    // widest smile; the sad and the frustrated faces share the same mouth and differ by their
    // brows and colour.
    add(QStringLiteral("Images/Mood/Content.gif"), [calm] { return deskArtMood(1, 0, 0, calm); });
    add(QStringLiteral("Images/Mood/Triste.gif"), [calm] { return deskArtMood(-1, 0, 0, calm.darker(115)); });
    add(QStringLiteral("Images/Mood/Frustre.gif"), [] { return deskArtMood(-1, 1, 0, QColor(236, 130, 90)); });
    add(QString::fromUtf8("Images/Mood/Inspiré.gif"), [calm] { return deskArtMood(2, 0, 1, calm); });
    add(QStringLiteral("Images/Mood/Tresinspire.gif"), [calm] { return deskArtMood(3, -1, 2, calm); });
    add(QStringLiteral("Images/Mood/Blesse.gif"),
        [] { return deskArtSign(QStringLiteral("+"), QStringLiteral("BLESSÉ"), kDeskArtRed); });
    add(QStringLiteral("Images/Mood/Suspension.gif"),
        [] { return deskArtSign(QStringLiteral("!"), QStringLiteral("SUSPENDU"), kDeskArtInk); });
    add(QStringLiteral("Images/Mood/Contract.gif"),
        [] { return deskArtSign(QStringLiteral("$"), QStringLiteral("JOUEUR AUTONOME"), kDeskArtGreen); });

    // Animations the screens play.
    for (int n = 1; n <= 4; ++n)
        add(QStringLiteral("Images/Animations/Number%1.gif").arg(n), [n] { return deskArtNumber(n); });
    add(QStringLiteral("Images/Animations/Charte.gif"), [] { return deskArtChart(64, 64, QString()); });
    add(QStringLiteral("Images/Animations/AnalyseTeam.gif"),
        [] { return deskArtChart(185, 177, QStringLiteral("ANALYSE DE L'ÉQUIPE")); });
    add(QStringLiteral("Images/Animations/Police.gif"),
        [] { return deskArtScene(420, 320, QStringLiteral("POLICE"), 4, deskArtPoliceLights); });
    add(QStringLiteral("Images/Animations/Fax.gif"),
        [] { return deskArtScene(200, 150, QStringLiteral("FAX"), 6, deskArtFaxPaper); });
    add(QStringLiteral("Images/Animations/Load.gif"),
        [] { return deskArtScene(200, 180, QStringLiteral("CHARGEMENT"), 8, deskArtSpinner); });
    add(QStringLiteral("Images/Animations/President.gif"),
        [] { return deskArtScene(160, 140, QString::fromUtf8("LE PRÉSIDENT"), 2, deskArtPresident); });
    add(QStringLiteral("Images/Animations/SalaryCap.gif"),
        [] { return deskArtScene(160, 140, QStringLiteral("PLAFOND SALARIAL"), 6, deskArtSalaryCap); });
    // The trade desk, the draft's globe and the manager's trips.
    add(QStringLiteral("Images/Autres/ButtonTradeClear.jpg"),
        [] { return DeskArtFrames{deskArtButton(QStringLiteral("REINITIALISER"), kDeskArtBlue, 192, 33)}; });
    add(QStringLiteral("Images/Autres/ButtonTradeQuit.jpg"),
        [] { return DeskArtFrames{deskArtButton(QStringLiteral("QUITTER"), kDeskArtRed, 192, 33)}; });
    add(QStringLiteral("Images/Animations/ArrowTrade.gif"), [] { return deskArtArrowTrade(); });
    add(QStringLiteral("Images/Animations/TradeOffer.gif"),
        [] { return deskArtScene(200, 150, QString::fromUtf8("OFFRE D'ÉCHANGE"), 4, deskArtExchange); });
    add(QStringLiteral("Images/Animations/Earth.gif"),
        [] { return deskArtScene(177, 169, QStringLiteral("REPÊCHAGE"), 8, deskArtGlobe); });
    add(QStringLiteral("Images/Autres/Avion.gif"), [] { return deskArtTransport(QStringLiteral("AVION"), 0); });
    add(QStringLiteral("Images/Autres/Train.gif"), [] { return deskArtTransport(QStringLiteral("TRAIN"), 1); });
    add(QStringLiteral("Images/Autres/Autobus.gif"), [] { return deskArtTransport(QStringLiteral("AUTOBUS"), 2); });
    add(QStringLiteral("Images/Autres/ChoixPrez.gif"),
        [] { return deskArtSign(QStringLiteral("?"), QString::fromUtf8("CHOIX DU PRÉSIDENT"), kDeskArtInk); });

    // Background pictures carrying the words that name each label.
    add(QStringLiteral("Images/Autres/Finances.jpg"), [] { return DeskArtFrames{deskArtFinances()}; });
    add(QStringLiteral("Images/Autres/Coach.jpg"), [] { return DeskArtFrames{deskArtCoach()}; });
    add(QStringLiteral("Images/Autres/Alignement.jpg"), [] { return DeskArtFrames{deskArtRosterCounters()}; });
    add(QStringLiteral("Images/Autres/ProcRep.jpg"), [] { return DeskArtFrames{deskArtProcRep()}; });
    add(QStringLiteral("Images/Autres/Loterie.jpg"), [] { return DeskArtFrames{deskArtLottery()}; });

    // The newspaper's weather.
    const std::pair<const char*, DeskArtWeather> weathers[] = {
        {"MeteoSoleil", DeskArtWeather::Sun},         {"MeteoNuageux", DeskArtWeather::Cloudy},
        {"MeteoVenteux", DeskArtWeather::Wind},       {"MeteoFaiblePluie", DeskArtWeather::LightRain},
        {"MeteoPluie", DeskArtWeather::Rain},         {"MeteoOrage", DeskArtWeather::Storm},
        {"MeteoNeige", DeskArtWeather::Snow}};
    for (const auto& [name, kind] : weathers) {
        // A lambda cannot capture a structured binding before C++20, so the kind is copied into an
        // ordinary variable first.
        const DeskArtWeather w = kind;
        add(QStringLiteral("Images/Animations/%1.gif").arg(QLatin1String(name)), [w] { return deskArtWeather(w); });
    }

    // The nationality flags of the cards, under the stored English name.
    for (const DeskArtFlag& flag : deskArtFlags())
        add(QStringLiteral("Images/Animations/%1.gif").arg(QLatin1String(flag.nationalite)),
            [flag] { return deskArtFlag(flag); });

    // The other groups of pictures append to this same table through addTo, which still refers to
    // the local t. They must add their entries during the call and not keep the function for
    // later.
    const DeskArtAdd addTo = add;
    DeskArtAddNewsPictures(addTo);
    DeskArtAddTradePictures(addTo);
    DeskArtAddContractPictures(addTo);
    DeskArtAddStatsPictures(addTo);
    DeskArtAddShellPictures(addTo);
    DeskArtAddCareerPictures(addTo);
    return t;
}

// Built at the first call and kept for the rest of the run, so everything the table reads, such as
// the team keys, is read only once.
const std::vector<DeskArtEntry>& deskArtTable()
{
    static const std::vector<DeskArtEntry> table = deskArtBuildTable();
    return table;
}

}  // namespace

// The paths are relative to the program folder and come in the order of drawing. Asking for them
// builds the table if need be, but calls none of its drawing functions.
QStringList DeskPicturePaths()
{
    QStringList paths;
    for (const DeskArtEntry& e : deskArtTable())
        paths << e.path;
    return paths;
}

// Stops at the first picture that cannot be drawn or written and returns false; the files saved
// before it stay in the folder. The error pointer may be null.
bool DrawDeskPictures(const QString& folder, QString* error)
{
    const QDir root(folder);
    for (const DeskArtEntry& e : deskArtTable()) {
        const DeskArtFrames frames = e.draw();
        const QString target = root.filePath(e.path);
        MakeFolders(QFileInfo(target).absolutePath());
        // A function that returns no frames, or a null first image, counts as a failure, and
        // neither writer is called for it.
        bool ok = !frames.empty() && !frames.front().isNull();
        if (ok && e.path.endsWith(QLatin1String(".gif")))
            ok = WriteGif(frames, target, 250, error);
        else if (ok)
            ok = SavePictureFile(frames.front(), target, "JPG", 90);
        if (!ok) {
            // The general message is used only if the text is still empty, so a more precise
            // reason given by a writer is kept. A text the caller left in the string would be kept
            // as well, so it should be empty on entry.
            if (error && error->isEmpty())
                *error = QStringLiteral("Impossible d'écrire l'image %1.").arg(ShownPath(target));
            return false;
        }
    }
    return true;
}

// The files come from the Qt resources built into the program, so a change to a drawing above
// reaches an installed folder only once the picture has been drawn again and the resources rebuilt
// with it.
int InstallDeskPictures(const QString& appFolder, QList<ShippedFileMissing>* missing)
{
    return InstallShippedFiles(QStringLiteral(":/art/"), appFolder, missing);
}

// The pictures of the season's staged screens and of the manager's career: the bracket, the press
// conference, the all-stars and their skills contest, the two offices, the quiz, the career's
// epilogues, the death scenes and the trips' backgrounds. Each background is the size of its
// screen's client area and carries the screen's fixed words at the places its labels use.
#include "art/DeskArtKit.h"

#include "platform/TabListBox.h"
#include "season/Bracket.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>

namespace {

// Twips of the screens' layouts, as pixels.
constexpr int deskArtCareerPx(int twips) { return twips / 15; }

const QColor kDeskArtCareerNight(20, 34, 66);
const QColor kDeskArtCareerPanel(34, 52, 94);

void deskArtCareerPanel(QPainter& p, const QRect& r, const QColor& fill, const QColor& frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
    p.restore();
}

// A person from the waist up, `h` pixels tall, standing on `base` (the middle of the bottom).
void deskArtCareerPerson(QPainter& p, const QPoint& base, int h, const QColor& shirt, const QColor& hair, bool tie)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double u = h / 100.0;
    const double x = base.x(), y = base.y();
    QPainterPath body;
    body.moveTo(x - 42 * u, y);
    body.cubicTo(x - 40 * u, y - 52 * u, x + 40 * u, y - 52 * u, x + 42 * u, y);
    p.setBrush(shirt);
    p.drawPath(body);
    if (tie) {
        p.setBrush(kDeskArtRed);
        p.drawPolygon(QPolygonF({QPointF(x, y - 40 * u), QPointF(x - 5 * u, y - 8 * u), QPointF(x + 5 * u, y - 8 * u)}));
    }
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QPointF(x, y - 66 * u), 17 * u, 21 * u);
    p.setBrush(hair);
    p.drawChord(QRectF(x - 17 * u, y - 88 * u, 34 * u, 30 * u), 0, 180 * 16);
    p.restore();
}

// A trough where the screen lays a bar picture.
void deskArtCareerTrough(QPainter& p, const QRect& r)
{
    p.fillRect(r.adjusted(-2, -2, 2, 2), kDeskArtInk);
    p.fillRect(r, QColor(225, 222, 214));
}

// The bracket (905 x 600): the title in red capitals on a plate at the top right and a framed
// panel under each series' sixteen labels, where the codes are white or green on the dark fill.
QImage deskArtCareerBracket()
{
    QImage img = deskArtCanvas(905, 600, kDeskArtCareerNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect plate(420, 8, 477, 40);
    deskArtCareerPanel(p, plate, kDeskArtPaper, kDeskArtGold);
    deskArtFitText(p, plate.adjusted(10, 0, -10, 0), QString::fromUtf8("TABLEAU DES SÉRIES ÉLIMINATOIRES"), 22,
                   kDeskArtRed, Qt::AlignRight);
    for (int series = 1; series <= kBracketSeries; ++series) {
        const QRect panel = BracketSeriesPanel(series);
        deskArtCareerPanel(p, panel, kDeskArtCareerPanel, series == kBracketSeries ? kDeskArtRed : kDeskArtGold);
        // A rule between the two teams' rows and one after the codes.
        const QPoint o = BracketSeriesOrigin(series);
        p.fillRect(QRect(o.x(), o.y() + kBracketRowHeight, panel.width() - 12, 2), kDeskArtCareerNight);
        p.fillRect(QRect(o.x() + kBracketCodeWidth - 3, o.y(), 1, 2 * kBracketRowHeight + 2), kDeskArtCareerNight);
    }
    return img;
}

// The press conference (767 x 564, dark under its white labels): the manager at a table of
// microphones top left, the answer panel top right, the microphone's words above the
// journalist's name, the question panel bottom centre and two journalists in the bottom corners.
QImage deskArtCareerPress()
{
    QImage img = deskArtCanvas(767, 564, kDeskArtCareerNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The manager behind the table, a banner of the league behind him.
    p.fillRect(QRect(16, 16, 264, 150), kDeskArtBlue.darker(150));
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(16, 30 + 36 * i, 264, 3), kDeskArtGold.darker(160));
    deskArtCareerPerson(p, QPoint(148, 214), 130, kDeskArtInk.lighter(150), QColor(70, 50, 30), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(QRect(16, 200, 264, 50));
    p.setBrush(QColor(90, 58, 32));
    p.drawRect(QRect(16, 246, 264, 10));
    for (int m = 0; m < 5; ++m) {
        const int x = 84 + 32 * m;
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.drawLine(x, 201, x + (m - 2) * 3, 180);
        p.setPen(Qt::NoPen);
        p.setBrush(m == 2 ? kDeskArtRed : QColor(50, 50, 55));
        p.drawEllipse(QPoint(x + (m - 2) * 3, 176), 6, 8);
    }
    // The answer panel: its heading above the first answer (options at x 312, answers from y 72).
    const QRect answers(300, 40, 460, 224);
    deskArtCareerPanel(p, answers, kDeskArtCareerPanel, kDeskArtGold);
    deskArtFitText(p, QRect(312, 44, 300, 24), QString::fromUtf8("réponse"), 18, kDeskArtGold, Qt::AlignLeft);
    // The microphone's words just above the journalist's name (x 8, y 310).
    deskArtFitText(p, QRect(8, 286, 180, 22), QString::fromUtf8("Au micro :"), 16, kDeskArtGold, Qt::AlignLeft);
    // The question panel around the question (x 184, y 384, 305 x 145).
    const QRect question(174, 354, 324, 184);
    deskArtCareerPanel(p, question, kDeskArtCareerPanel, kDeskArtGold);
    deskArtFitText(p, QRect(184, 358, 300, 24), QString::fromUtf8("question"), 18, kDeskArtGold, Qt::AlignLeft);
    // Two journalists, one with his notebook, one holding out a microphone.
    deskArtCareerPerson(p, QPoint(86, 564), 170, QColor(110, 60, 40), QColor(30, 30, 30), false);
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRect(110, 470, 40, 52));
    for (int l = 0; l < 5; ++l)
        p.drawLine(116, 480 + 8 * l, 144, 480 + 8 * l);
    deskArtCareerPerson(p, QPoint(660, 564), 170, QColor(60, 100, 70), QColor(180, 140, 60), false);
    p.setPen(QPen(QColor(40, 40, 40), 5));
    p.drawLine(600, 520, 566, 470);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 55));
    p.drawEllipse(QPoint(562, 464), 9, 11);
    return img;
}

// The all-star selections (603 x 643, dark under the white and green names): each conference's
// name over its column (x 8 and 320, 273 wide) and each group's name over its rows.
QImage deskArtCareerAllStars()
{
    QImage img = deskArtCanvas(603, 643, kDeskArtCareerNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int columns[] = {deskArtCareerPx(120), deskArtCareerPx(4800)};
    const int width = deskArtCareerPx(4095);
    const char* const conferences[] = {"Conférence de l'Est", "Conférence de l'Ouest"};
    const int groupTop[] = {1320, 2880, 4440, 6120, 8040};
    const char* const groups[] = {"Centres", "Ailiers droits", "Ailiers gauches", "Défenseurs", "Gardiens"};
    p.fillRect(QRect(300, 10, 2, 580), kDeskArtGold.darker(170));
    for (int c = 0; c < 2; ++c) {
        const int x = columns[c];
        deskArtFitText(p, QRect(x, 10, width, 32), QString::fromUtf8(conferences[c]), 20, kDeskArtGold, Qt::AlignLeft);
        p.fillRect(QRect(x, 44, width - 8, 3), kDeskArtGold);
        for (int g = 0; g < 5; ++g) {
            const int top = deskArtCareerPx(groupTop[g]);
            deskArtFitText(p, QRect(x, top - 24, width, 20), QString::fromUtf8(groups[g]), 14, kDeskArtPaper,
                           Qt::AlignLeft);
            p.fillRect(QRect(x, top - 3, width - 8, 1), kDeskArtGold.darker(140));
        }
    }
    return img;
}

// The skills contest (715 x 670, dark under the winners' white names): each event's name over its
// list, the list's column titles placed from its tab stops (100, then the result right-aligned at
// 178), and a "Gagnant" panel around each winner's photo, name and result.
QImage deskArtCareerSkills()
{
    QImage img = deskArtCanvas(715, 670, kDeskArtCareerNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int listY[] = {645, 2400, 4200, 6030, 7800};
    const int photoY[] = {960, 2760, 4560, 6360, 8160};
    const char* const events[] = {"Contrôle de la rondelle", "Patineur le plus rapide", "Lancer le plus puissant",
                                  "Tirs de précision", "Échappées"};
    const char* const results[] = {"TEMPS", "TEMPS", "VITESSE", "CIBLES", "ARRÊTS"};
    // The lists' font, narrowed as the lists narrow it, gives the stops' pixels.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont listFont;
    listFont.setPointSizeF(TabListBox::DefaultPointSize);
    for (int stretch = 99; stretch >= 75 && QFontMetricsF(listFont).horizontalAdvance(letters) > 290; --stretch)
        listFont.setStretch(stretch);
    const int listX = deskArtCareerPx(1920), listW = deskArtCareerPx(4215);
    const int textX = listX + 1 + TabListBox::TextMargin;
    const int clubX = textX + TabListBox::dluToPixels(100, listFont);
    const int resultRight = textX + TabListBox::dluToPixels(178, listFont);
    for (int i = 0; i < 5; ++i) {
        const int y = deskArtCareerPx(listY[i]);
        // The lists stand 35 pixels apart: the event's name and the column titles share the gap.
        deskArtFitText(p, QRect(listX, y - 34, listW, 18), QString::fromUtf8(events[i]), 14, kDeskArtGold, Qt::AlignLeft);
        p.fillRect(QRect(listX, y - 16, listW, 16), kDeskArtBlue);
        deskArtFitText(p, QRect(textX, y - 16, clubX - textX - 4, 16), QStringLiteral("NOM"), 10, Qt::white, Qt::AlignLeft);
        deskArtFitText(p, QRect(clubX, y - 16, resultRight - clubX - 70, 16), QString::fromUtf8("ÉQUIPE"), 10, Qt::white,
                       Qt::AlignLeft);
        deskArtFitText(p, QRect(resultRight - 66, y - 16, 66, 16), QString::fromUtf8(results[i]), 10, Qt::white,
                       Qt::AlignRight);
        const int top = deskArtCareerPx(photoY[i]);
        const QRect panel(424, top - 26, 284, 112);
        deskArtCareerPanel(p, panel, kDeskArtCareerPanel, kDeskArtGold);
        deskArtFitText(p, QRect(432, top - 24, 268, 20), QStringLiteral("Gagnant"), 14, kDeskArtGold, Qt::AlignLeft);
    }
    return img;
}

// The GM office (605 x 509, warm paper under its black labels): the captions left of the name,
// the health bar and the four attribute bars, the troughs of the bars, the dark panel of the
// action buttons under its warning, and the career table's column titles over its labels.
QImage deskArtCareerGMOffice()
{
    QImage img = deskArtCanvas(605, 509);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(8, 30, 100, 22), QStringLiteral("Nom du DG:"), 14, kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(8, 62, 60, 21), QString::fromUtf8("Santé:"), 14, kDeskArtInk, Qt::AlignLeft);
    const int attributeY[] = {2040, 2400, 2760, 3120};
    const char* const attributes[] = {"Popularité:", "Influence:", "Respect:", "Négociation:"};
    for (int i = 0; i < 4; ++i)
        deskArtFitText(p, QRect(8, deskArtCareerPx(attributeY[i]) - 2, 108, 21), QString::fromUtf8(attributes[i]), 13,
                       kDeskArtInk, Qt::AlignLeft);
    deskArtCareerTrough(p, QRect(deskArtCareerPx(1080), deskArtCareerPx(960), deskArtCareerPx(2775), deskArtCareerPx(255)));
    for (int y : attributeY)
        deskArtCareerTrough(p, QRect(deskArtCareerPx(1800), deskArtCareerPx(y), deskArtCareerPx(2775), deskArtCareerPx(255)));
    deskArtCareerTrough(p, QRect(deskArtCareerPx(240), deskArtCareerPx(4560), deskArtCareerPx(4935), deskArtCareerPx(495)));
    // The action buttons' panel (buttons at x 384 from y 56 to 329), its warning where the
    // hidden spot lies (x 376, y 8).
    deskArtCareerPanel(p, QRect(368, 2, 232, 340), kDeskArtInk, kDeskArtRed);
    deskArtFitText(p, QRect(376, 8, 216, 33), QString::fromUtf8("À utiliser avec précaution !!"), 15, kDeskArtGold,
                   Qt::AlignHCenter);
    // The career table: a column every 80 pixels from x 16, its values at y 464.
    const char* const columns[] = {"Match", "V", "D", "Pct V", "Années", "Séries", "Coupes"};
    p.fillRect(QRect(12, 438, 564, 22), kDeskArtInk);
    for (int c = 0; c < 7; ++c)
        deskArtFitText(p, QRect(deskArtCareerPx(240) + 80 * c, 438, 76, 22), QString::fromUtf8(columns[c]), 13,
                       Qt::white, Qt::AlignLeft);
    p.fillRect(QRect(12, 490, 564, 2), kDeskArtInk);
    return img;
}

// The president's office (576 x 200, paper): the headings over the three confidence bars (x 168,
// y 40, 96, 152, 393 x 25) and their troughs.
QImage deskArtCareerPresident()
{
    QImage img = deskArtCanvas(576, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int barY[] = {600, 1440, 2280};
    const char* const headings[] = {"Confiance du président", "Confiance des spectateurs", "Confiance des joueurs"};
    for (int i = 0; i < 3; ++i) {
        const QRect bar(deskArtCareerPx(2520), deskArtCareerPx(barY[i]), deskArtCareerPx(5895), deskArtCareerPx(375));
        deskArtFitText(p, QRect(bar.left(), bar.top() - 24, bar.width(), 20), QString::fromUtf8(headings[i]), 14,
                       kDeskArtInk, Qt::AlignLeft);
        deskArtCareerTrough(p, bar);
    }
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(6, 6, 149, 157));
    return img;
}

// The league quiz (935 x 589): a dark stage above (the white question and hint, the coloured
// value) with the hostess beside the board where the seconds are written (x 176, y 104), and
// paper below for the player's line and the best scores.
QImage deskArtCareerQuiz()
{
    QImage img = deskArtCanvas(935, 589, kDeskArtCareerNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 364, 935, 225), kDeskArtPaper);
    p.fillRect(QRect(0, 362, 935, 3), kDeskArtGold);
    // The board on its stand, white under the seconds.
    p.setPen(QPen(QColor(90, 60, 35), 6));
    p.drawLine(186, 190, 170, 330);
    p.drawLine(230, 190, 246, 330);
    p.setPen(QPen(QColor(90, 60, 35), 5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(160, 88, 98, 92), 6, 6);
    // The hostess, her arm toward the board.
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtRed);
    QPainterPath dress;
    dress.moveTo(56, 150);
    dress.lineTo(104, 150);
    dress.lineTo(126, 340);
    dress.lineTo(34, 340);
    dress.closeSubpath();
    p.drawPath(dress);
    p.setPen(QPen(kDeskArtSkin, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(100, 160, 154, 128);
    p.drawLine(60, 160, 46, 230);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 95, 40));
    p.drawEllipse(QPoint(80, 118), 26, 32);
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QPoint(80, 122), 18, 22);
    p.fillRect(QRect(74, 142, 12, 10), kDeskArtSkin);
    // The headings of the stage (question at y 96, hint at y 296) and of the paper.
    deskArtFitText(p, QRect(336, 70, 240, 24), QStringLiteral("Question:"), 18, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(336, 270, 240, 24), QStringLiteral("Indice:"), 18, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(326, 379, 86, 24), QStringLiteral("Joueur:"), 15, kDeskArtInk, Qt::AlignRight);
    deskArtFitText(p, QRect(326, 411, 86, 24), QStringLiteral("Points:"), 15, kDeskArtInk, Qt::AlignRight);
    deskArtFitText(p, QRect(16, 384, 300, 26), QStringLiteral("Meilleurs scores"), 17, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(16, 410, 300, 2), kDeskArtInk);
    return img;
}

// A death scene (280 x 284, stretched in its frame): the car of a drunk driver at night, the
// heart's trace stopping, the bird flu, the small twin-engine plane falling, the police tape.
QImage deskArtCareerDeath(int scenario)
{
    QImage img = deskArtCanvas(280, 284, QColor(30, 30, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (scenario) {
    case 1: {
        p.fillRect(QRect(0, 190, 280, 94), QColor(50, 50, 55));
        p.setPen(QPen(kDeskArtGold, 4, Qt::DashLine));
        p.drawLine(0, 236, 280, 236);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 170, 90));
        p.drawPolygon(QPolygon({QPoint(70, 196), QPoint(0, 160), QPoint(0, 250)}));
        p.setBrush(kDeskArtRed.darker(130));
        p.drawRoundedRect(QRect(70, 170, 160, 44), 10, 10);
        p.drawRoundedRect(QRect(100, 140, 100, 40), 12, 12);
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(QPoint(104, 216), 16, 16);
        p.drawEllipse(QPoint(196, 216), 16, 16);
        p.setBrush(QColor(255, 240, 170));
        p.drawEllipse(QPoint(72, 186), 7, 6);
        break;
    }
    case 2: {
        p.fillRect(QRect(30, 50, 220, 150), QColor(10, 30, 20));
        p.setPen(QPen(kDeskArtGreen.lighter(150), 3));
        p.drawPolyline(QPolygon({QPoint(36, 130), QPoint(80, 130), QPoint(92, 80), QPoint(104, 170), QPoint(116, 130),
                                 QPoint(150, 130), QPoint(160, 110), QPoint(170, 140), QPoint(180, 130), QPoint(244, 130)}));
        p.setPen(QPen(QColor(150, 150, 160), 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(30, 50, 220, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(kDeskArtRed);
        QPainterPath heart;
        heart.moveTo(140, 262);
        heart.cubicTo(100, 236, 110, 206, 140, 222);
        heart.cubicTo(170, 206, 180, 236, 140, 262);
        p.drawPath(heart);
        break;
    }
    case 3: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 170, 90));
        p.drawEllipse(QPoint(140, 130), 60, 60);
        p.setPen(QPen(QColor(120, 170, 90), 6));
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            p.drawLine(QPointF(140 + 60 * std::cos(a), 130 + 60 * std::sin(a)),
                       QPointF(140 + 80 * std::cos(a), 130 + 80 * std::sin(a)));
        }
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        for (int b = 0; b < 3; ++b) {
            const int x = 50 + 80 * b, y = 240 - 10 * (b % 2);
            p.drawLine(x - 16, y - 8, x, y);
            p.drawLine(x, y, x + 16, y - 8);
        }
        break;
    }
    case 4: {
        p.fillRect(QRect(0, 230, 280, 54), QColor(40, 60, 40));
        p.setPen(Qt::NoPen);
        for (int s = 0; s < 5; ++s) {
            p.setBrush(QColor(110, 110, 110, 150));
            p.drawEllipse(QPoint(60 + 20 * s, 40 + 26 * s), 14 + 3 * s, 12 + 3 * s);
        }
        p.save();
        p.translate(190, 180);
        p.rotate(35);
        p.setBrush(QColor(230, 230, 235));
        p.drawRoundedRect(QRect(-60, -10, 120, 20), 10, 10);
        p.setBrush(kDeskArtBlue);
        p.drawRect(QRect(-14, -60, 24, 120));
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(QPoint(0, -40), 8, 8);
        p.drawEllipse(QPoint(0, 40), 8, 8);
        p.restore();
        p.setBrush(QColor(240, 140, 30));
        p.drawEllipse(QPoint(220, 238), 30, 14);
        break;
    }
    default: {
        p.fillRect(QRect(0, 150, 280, 134), QColor(60, 60, 70));
        p.setPen(QPen(Qt::white, 3));
        p.setBrush(Qt::NoBrush);
        QPainterPath outline;
        outline.addEllipse(QPointF(80, 200), 16, 16);
        outline.moveTo(96, 206);
        outline.lineTo(190, 214);
        outline.lineTo(240, 190);
        outline.moveTo(190, 214);
        outline.lineTo(240, 246);
        outline.moveTo(130, 210);
        outline.lineTo(150, 170);
        outline.moveTo(150, 212);
        outline.lineTo(130, 258);
        p.drawPath(outline);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 8; ++k) {
            p.setBrush(k % 2 ? kDeskArtInk : kDeskArtGold);
            p.drawPolygon(QPolygon({QPoint(35 * k, 90), QPoint(35 * k + 35, 80), QPoint(35 * k + 35, 100),
                                    QPoint(35 * k, 110)}));
        }
        break;
    }
    }
    return img;
}

// The trips' background (640 x 520) for `n` trips left to plan: plates under the three
// transports at the top and one band per trip shown, under its picture and white labels.
QImage deskArtCareerVoyage(int n)
{
    QImage img = deskArtCanvas(640, 520, kDeskArtCareerNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint map: dotted routes between a few cities.
    p.setPen(QPen(kDeskArtBlue.darker(120), 2, Qt::DotLine));
    const QPoint cities[] = {QPoint(40, 470), QPoint(200, 440), QPoint(330, 490), QPoint(480, 430), QPoint(610, 480)};
    for (int c = 0; c + 1 < 5; ++c)
        p.drawLine(cities[c], cities[c + 1]);
    for (int i = 0; i < 3; ++i)
        deskArtCareerPanel(p, QRect(134 + 130 * i, 4, 112, 82), kDeskArtPaper, kDeskArtGold);
    for (int k = 0; k < n && k < 5; ++k)
        deskArtCareerPanel(p, QRect(4, 96 + 82 * k, 632, 78), kDeskArtCareerPanel, kDeskArtGold.darker(130));
    return img;
}

// A career's epilogue (200 x 210, animated): a success crowned by a cup, a return to ordinary
// life at home, or a fall under the rain; grey hair past fifty. The colour of the shirt and the
// letter on the badge tell the former occupation.
DeskArtFrames deskArtCareerDestiny(int stemIndex, const QString& stem, int number)
{
    const int band = (number - 1) / 2;  // 0 success, 1 ordinary life, 2 fall
    const bool old = number % 2 == 1;
    DeskArtFrames frames;
    for (int f = 0; f < 3; ++f) {
        const QColor sky = band == 0 ? QColor(250, 226, 150) : band == 1 ? QColor(190, 220, 240) : QColor(70, 76, 92);
        QImage img = deskArtCanvas(200, 210, sky);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        if (band == 0) {
            p.setBrush(kDeskArtGold);
            p.drawEllipse(QRect(130, 40, 50, 40));
            p.drawRect(QRect(150, 78, 10, 30));
            p.drawRect(QRect(138, 106, 34, 10));
            p.setPen(QPen(Qt::white, 3));
            const QPoint sparks[] = {QPoint(126, 36), QPoint(184, 52), QPoint(140, 24)};
            const QPoint s = sparks[f];
            p.drawLine(s - QPoint(5, 0), s + QPoint(5, 0));
            p.drawLine(s - QPoint(0, 5), s + QPoint(0, 5));
            p.setPen(Qt::NoPen);
        } else if (band == 1) {
            p.setBrush(QColor(150, 80, 60));
            p.drawRect(QRect(124, 70, 60, 50));
            p.setBrush(QColor(90, 50, 40));
            p.drawPolygon(QPolygon({QPoint(118, 72), QPoint(154, 40), QPoint(190, 72)}));
            p.drawRect(QRect(170, 44, 8, 18));
            p.setBrush(QColor(230, 230, 230, 200));
            for (int k = 0; k < 3; ++k)
                p.drawEllipse(QPoint(176 + 4 * ((k + f) % 3), 36 - 10 * k - 3 * f), 4 + k, 4 + k);
            p.setBrush(kDeskArtGold);
            p.drawRect(QRect(146, 94, 14, 26));
        } else {
            p.setBrush(QColor(120, 124, 136));
            p.drawEllipse(QRect(20, 12, 90, 44));
            p.drawEllipse(QRect(70, 6, 100, 54));
            p.setPen(QPen(QColor(160, 190, 230), 2));
            for (int d = 0; d < 10; ++d) {
                const int x = 30 + 14 * d, y = 66 + ((d * 7 + f * 13) % 40);
                p.drawLine(x, y, x - 3, y + 9);
            }
            p.setPen(Qt::NoPen);
        }
        p.fillRect(QRect(0, 180, 200, 30), band == 2 ? QColor(50, 54, 60) : QColor(110, 150, 80));
        deskArtCareerPerson(p, QPoint(64, 196), 120, deskArtClubColour(stemIndex + 5),
                            old ? QColor(200, 200, 200) : QColor(90, 60, 30), stemIndex % 3 == 0);
        if (old) {
            p.setPen(QPen(QColor(90, 60, 35), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(112, 150, 118, 200);
            p.setPen(Qt::NoPen);
        }
        p.setBrush(kDeskArtInk);
        p.drawEllipse(QRect(8, 8, 34, 34));
        deskArtText(p, QRect(8, 8, 34, 34), stem.left(1), 18, Qt::white);
        frames.push_back(img);
    }
    return frames;
}

// A cup: a bowl on a stem and a base, `w` pixels wide, its top-left at `at`.
void deskArtCareerCup(QPainter& p, const QPoint& at, int w, const QColor& metal)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(metal.darker(160), 2));
    p.setBrush(metal);
    const double u = w / 100.0;
    const double x = at.x(), y = at.y();
    QPainterPath bowl;
    bowl.moveTo(x + 10 * u, y);
    bowl.lineTo(x + 90 * u, y);
    bowl.cubicTo(x + 90 * u, y + 50 * u, x + 70 * u, y + 70 * u, x + 50 * u, y + 70 * u);
    bowl.cubicTo(x + 30 * u, y + 70 * u, x + 10 * u, y + 50 * u, x + 10 * u, y);
    p.drawPath(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metal, 6 * u));
    p.drawArc(QRectF(x - 2 * u, y + 8 * u, 24 * u, 30 * u), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + 78 * u, y + 8 * u, 24 * u, 30 * u), 270 * 16, 180 * 16);
    p.setPen(QPen(metal.darker(160), 2));
    p.setBrush(metal);
    p.drawRect(QRectF(x + 44 * u, y + 70 * u, 12 * u, 24 * u));
    p.drawRect(QRectF(x + 26 * u, y + 94 * u, 48 * u, 14 * u));
    p.setPen(QPen(metal.lighter(150), 3 * u));
    p.drawLine(QPointF(x + 26 * u, y + 10 * u), QPointF(x + 32 * u, y + 44 * u));
    p.restore();
}

// The champions' screen (962 x 651, dark under its white labels): the title between two cups,
// frames under the two rows of portraits, the captions left of the three best scorers (x 608,
// y 354, 390, 425) and the reward's panel around its picture and message.
QImage deskArtCareerChampions()
{
    QImage img = deskArtCanvas(962, 651, QColor(52, 40, 14));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtCareerCup(p, QPoint(70, 10), 80, kDeskArtGold);
    deskArtCareerCup(p, QPoint(812, 10), 80, kDeskArtGold);
    deskArtFitText(p, QRect(170, 14, 622, 52), QStringLiteral("CHAMPIONS DE LA DUV"), 40, kDeskArtGold, Qt::AlignHCenter);
    p.fillRect(QRect(170, 72, 622, 3), kDeskArtGold);
    p.fillRect(QRect(8, 106, 946, 216), QColor(80, 62, 22));
    const int captionY[] = {5310, 5850, 6375};
    const char* const captions[] = {"MEILLEUR POINTEUR (AVANTS)", "MEILLEUR POINTEUR (DÉFENSEURS)",
                                    "MEILLEUR POINTEUR (RECRUES)"};
    for (int i = 0; i < 3; ++i)
        deskArtFitText(p, QRect(240, deskArtCareerPx(captionY[i]), 360, 22), QString::fromUtf8(captions[i]), 15,
                       kDeskArtGold, Qt::AlignRight);
    const QRect reward(16, 484, 840, 126);
    deskArtCareerPanel(p, reward, QColor(80, 62, 22), kDeskArtGold);
    deskArtFitText(p, QRect(110, 492, 124, 24), QString::fromUtf8("RÉCOMPENSE"), 15, kDeskArtGold, Qt::AlignLeft);
    return img;
}

// The ballot (604 x 360, grey under its white questions): a bronze cup between the choice list
// (down to y 176) and the buttons (from y 300).
QImage deskArtCareerBallot()
{
    QImage img = deskArtCanvas(604, 360, QColor(110, 110, 110));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtCareerCup(p, QPoint(262, 186), 80, QColor(176, 112, 56));
    return img;
}

// The ceremony's stage (996 x 662): curtains at both sides, light behind the nominees' column
// (x 480 to 980) and a lectern under the host's text (80, 120, 360 x 360).
QImage deskArtCareerCeremony()
{
    QImage img = deskArtCanvas(996, 662, QColor(34, 30, 58));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(730, 360), 330);
    light.setColorAt(0, QColor(70, 64, 110));
    light.setColorAt(1, QColor(34, 30, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(730, 360), 330, 330);
    for (const int side : {0, 1}) {
        for (int f = 0; f < 4; ++f) {
            const int x = side == 0 ? 10 * f : 996 - 10 * (f + 1);
            p.fillRect(QRect(x, 0, 10, 662), f % 2 ? kDeskArtRed.darker(130) : kDeskArtRed);
        }
    }
    p.fillRect(QRect(0, 0, 996, 24), kDeskArtRed.darker(120));
    p.fillRect(QRect(0, 24, 996, 4), kDeskArtGold);
    p.setPen(QPen(kDeskArtGold.darker(130), 2));
    p.setBrush(QColor(110, 72, 40));
    p.drawPolygon(QPolygon({QPoint(130, 492), QPoint(390, 492), QPoint(370, 608), QPoint(150, 608)}));
    p.setBrush(kDeskArtGold);
    p.drawEllipse(QPoint(260, 548), 22, 22);
    return img;
}

// The retirements (560 x 400, paper): a frame round the list (16, 16, 528 x 320) and a rule
// above the continue button.
QImage deskArtCareerRetirements()
{
    QImage img = deskArtCanvas(560, 400);
    QPainter p(&img);
    p.fillRect(QRect(10, 10, 540, 332), kDeskArtInk);
    p.fillRect(QRect(10, 344, 540, 2), kDeskArtGold);
    return img;
}

}  // namespace

void DeskArtAddCareerPictures(const DeskArtAdd& add)
{
    auto still = [](QImage (*draw)()) { return [draw] { return DeskArtFrames{draw()}; }; };
    add(QStringLiteral("Images/Autres/Series.jpg"), still(deskArtCareerBracket));
    add(QStringLiteral("Images/Autres/ConfPresse.jpg"), still(deskArtCareerPress));
    add(QStringLiteral("Images/Autres/AllStarSelect.jpg"), still(deskArtCareerAllStars));
    add(QStringLiteral("Images/Autres/Habiletes.jpg"), still(deskArtCareerSkills));
    add(QStringLiteral("Images/Autres/BureauDG.jpg"), still(deskArtCareerGMOffice));
    add(QStringLiteral("Images/Autres/BureauPrez.jpg"), still(deskArtCareerPresident));
    add(QStringLiteral("Images/Autres/QuizDUV.jpg"), still(deskArtCareerQuiz));
    add(QStringLiteral("Images/Autres/Champions.jpg"), still(deskArtCareerChampions));
    add(QStringLiteral("Images/Autres/Votes.jpg"), still(deskArtCareerBallot));
    add(QStringLiteral("Images/Autres/Ceremonie.jpg"), still(deskArtCareerCeremony));
    // The picture buttons' faces, each the size of its button; the office's stands grey out once used.
    struct Face {
        const char* file;
        const char* words;
        QColor plate;
        int w, h;
    };
    const QColor used(130, 130, 130);
    const Face faces[] = {
        {"Continuer", "CONTINUER >>", kDeskArtBlue, 250, 33},
        {"VoirCarte", "VOIR LA CARTE", kDeskArtGreen, 276, 33},
        {"Soumettre", "SOUMETTRE", kDeskArtGreen, 249, 33},
        {"QuestionSuivante", "QUESTION SUIVANTE >>", kDeskArtBlue, 249, 33},
        {"Accepter", "ACCEPTER L'OFFRE", kDeskArtGreen, 250, 33},
        {"Refuser", "REFUSER", kDeskArtRed, 250, 33},
        {"VoteCarte", "VOIR LA CARTE", kDeskArtGreen, 180, 36},
        {"VoteContinuer", "CONTINUER >>", kDeskArtBlue, 180, 36},
        {"ContinuerPetit", "CONTINUER >>", kDeskArtBlue, 130, 31},
        {"Quitter", "QUITTER", kDeskArtRed, 120, 30},
        {"Vestiaire", "DESCENDRE DANS LE VESTIAIRE", kDeskArtBlue, 185, 33},
        {"BlamerJoueur", "BLAMER UN JOUEUR DANS LE JOURNAL", kDeskArtRed, 185, 33},
        {"FeliciterJoueur", "FELICITER UN JOUEUR DANS LE JOURNAL", kDeskArtGreen, 185, 33},
        {"BlamerCoach", "BLAMER UN COACH DANS LE JOURNAL", kDeskArtRed, 185, 33},
        {"FeliciterCoach", "FELICITER UN COACH DANS LE JOURNAL", kDeskArtGreen, 185, 33},
        {"VestiaireOff", "DESCENDRE DANS LE VESTIAIRE", used, 185, 33},
        {"BlamerJoueurOff", "BLAMER UN JOUEUR DANS LE JOURNAL", used, 185, 33},
        {"FeliciterJoueurOff", "FELICITER UN JOUEUR DANS LE JOURNAL", used, 185, 33},
        {"BlamerCoachOff", "BLAMER UN COACH DANS LE JOURNAL", used, 185, 33},
        {"FeliciterCoachOff", "FELICITER UN COACH DANS LE JOURNAL", used, 185, 33},
    };
    for (const Face& f : faces) {
        const Face face = f;
        add(QStringLiteral("Images/Autres/Boutons/Carriere%1.jpg").arg(QLatin1String(face.file)), [face] {
            return DeskArtFrames{deskArtButton(QString::fromUtf8(face.words), face.plate, face.w, face.h)};
        });
    }
    add(QStringLiteral("Images/Autres/Retraites.jpg"), still(deskArtCareerRetirements));
    for (int n = 1; n <= 5; ++n)
        add(QStringLiteral("Images/Autres/Death%1.jpg").arg(n), [n] { return DeskArtFrames{deskArtCareerDeath(n)}; });
    for (int n = 0; n <= 5; ++n)
        add(QStringLiteral("Images/Autres/Voyage%1.jpg").arg(n), [n] { return DeskArtFrames{deskArtCareerVoyage(n)}; });
    const QStringList stems{"Joueur",   "Agent",   "Avocat",  "Cuisinier", "Programmeur", "Etudiant",
                            "Police",   "Pompier", "Serveur", "Fonction",  "Coach",       "Politic",
                            "Comedien", "Ecrivain", "Journal", "Emploi",   "Secret"};
    for (int s = 0; s < stems.size(); ++s)
        for (int n = 1; n <= 6; ++n) {
            const QString stem = stems[s];
            add(QStringLiteral("Images/Destinees/%1%2.gif").arg(stem).arg(n),
                [s, stem, n] { return deskArtCareerDestiny(s, stem, n); });
        }
}

// The trade desk's and the contract talks' pictures: the backgrounds that frame the trade blocks
// and panels and carry their headings, the button faces of those screens and the pick's picture.
// Every place below is the screen's own geometry (twips / 15), so frames and words line up.
#include "art/DeskArtKit.h"

#include "platform/TabListBox.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

const QColor kDeskArtTradeNight(20, 40, 80);     // the trade screens' own dark blue
const QColor kDeskArtTradePlate(34, 62, 112);    // a block or panel on it
const QColor kDeskArtTradeBar(44, 78, 134);      // a bar carrying white names
const QColor kDeskArtTradeOffPlate(72, 76, 88);  // a disabled button
const QColor kDeskArtTradeOffInk(150, 152, 162);

// A button face: capital lettering on a plate, with a light edge; a disabled face is dimmed.
QImage deskArtTradeFace(const QString& words, const QColor& plate, int w, int h, bool enabled = true)
{
    const QColor fill = enabled ? plate : kDeskArtTradeOffPlate;
    QImage img = deskArtCanvas(w, h, fill);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill.darker(120));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(enabled ? kDeskArtGold : kDeskArtTradeOffInk, 1));
    p.drawRect(QRect(1, 1, w - 3, h - 3));
    p.setPen(QPen(kDeskArtInk, 1));
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    deskArtFitText(p, QRect(4, 0, w - 8, h), words, std::min(16, h / 2 + 1), enabled ? Qt::white : kDeskArtTradeOffInk,
                   Qt::AlignHCenter);
    return img;
}

DeskArtFrames deskArtTradeOne(const QImage& img) { return DeskArtFrames{img}; }

// A rounded frame with a gold edge, the plate of a block or panel.
void deskArtTradeFrame(QPainter& p, const QRectF& r, const QColor& fill = kDeskArtTradePlate)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtGold.darker(115), 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);
}

// A title band across the top of a dark screen.
void deskArtTradeTitle(QPainter& p, const QRect& band, const QString& words)
{
    deskArtFitText(p, band, words, 20, kDeskArtGold, Qt::AlignHCenter);
    p.fillRect(QRect(band.left() + 40, band.bottom() - 1, band.width() - 80, 2), kDeskArtGold.darker(130));
}

// Two arrows passing each other, the desk's sign of a trade.
void deskArtTradeSwap(QPainter& p, const QPoint& c, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    deskArtArrow(p, QPoint(c.x(), c.y() - size / 4), size, 0, kDeskArtGold);
    p.save();
    p.translate(c.x(), c.y() + size / 4);
    p.rotate(180);
    deskArtArrow(p, QPoint(0, 0), size, 0, kDeskArtGreen);
    p.restore();
}

// --- The trade-deadline screen (643 x 505): four blocks 96 apart from y 32 ---

QImage deskArtTradeDeadline(int blocks)
{
    QImage img = deskArtCanvas(643, 505, kDeskArtTradeNight);
    QPainter p(&img);
    deskArtTradeTitle(p, QRect(8, 2, 627, 28), QString::fromUtf8("ÉCHANGES À LA DATE LIMITE"));
    for (int k = 0; k < blocks; ++k) {
        const int top = 32 + 96 * k;
        deskArtTradeFrame(p, QRectF(3.5, top - 4.5, 636, 86));
        // Each club's logo (x 8 and 560, 72 x 64) with the word under it, its names beside it on a
        // bar (x 88 and 352, three rows of 24) and the arrow's window in the middle (x 296, 49 x 49).
        for (const int x : {88, 352}) {
            p.setPen(Qt::NoPen);
            p.setBrush(kDeskArtTradeBar);
            p.drawRoundedRect(QRectF(x - 2, top - 1, 205, 75), 5, 5);
            p.setPen(QPen(kDeskArtTradePlate, 1));
            p.drawLine(x + 6, top + 24, x + 195, top + 24);
            p.drawLine(x + 6, top + 48, x + 195, top + 48);
        }
        for (const int x : {8, 560})
            deskArtFitText(p, QRect(x - 4, top + 64, 80, 15), QString::fromUtf8("REÇOIT"), 10, kDeskArtGold,
                           Qt::AlignHCenter);
        p.fillRect(QRect(296, top, 49, 49), Qt::white);
        p.setPen(QPen(kDeskArtGold, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(295, top - 1, 50, 50));
        deskArtFitText(p, QRect(290, top + 52, 61, 24), QString::fromUtf8("ÉCHANGE"), 10, kDeskArtGold,
                       Qt::AlignHCenter);
    }
    if (blocks == 0) {
        deskArtTradeFrame(p, QRectF(60.5, 150.5, 522, 120));
        deskArtTradeSwap(p, QPoint(321, 186), 56);
        deskArtFitText(p, QRect(70, 220, 502, 40), QString::fromUtf8("AUCUN ÉCHANGE À LA DATE LIMITE"), 20,
                       Qt::white, Qt::AlignHCenter);
    }
    return img;
}

// --- The trade history screen (659 x 653) ---

// The first column's start and the date column's tab stop, in the list's pixels (the list at x 8,
// its text 2 pixels in from its frame; one stop at 90 dialog units of the list's font).
QImage deskArtTradeHistory(int left, int right)
{
    QImage img = deskArtCanvas(659, 653, kDeskArtTradeNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The title and the sign beside the list (the list spans x 8 to 401, y 56 to 164).
    deskArtText(p, QRect(412, 6, 240, 52), QStringLiteral("HISTORIQUE DES TRANSACTIONS"), 17, kDeskArtGold);
    deskArtTradeSwap(p, QPoint(531, 108), 80);
    // Column titles over the list.
    // The list's font, narrowed as the lists narrow it, gives the stop's pixels.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont listFont;
    listFont.setPointSizeF(TabListBox::DefaultPointSize);
    for (int stretch = 99; stretch >= 75 && QFontMetricsF(listFont).horizontalAdvance(letters) > 290; --stretch)
        listFont.setStretch(stretch);
    const int text = 8 + 1 + TabListBox::TextMargin;
    const int stop = text + TabListBox::dluToPixels(90, listFont);
    p.fillRect(QRect(8, 36, 393, 19), kDeskArtTradePlate);
    deskArtFitText(p, QRect(text, 36, stop - text - 4, 19), QStringLiteral("DATE"), 11, Qt::white, Qt::AlignLeft);
    deskArtFitText(p, QRect(stop, 36, 401 - stop - 4, 19), QString::fromUtf8("ÉQUIPES"), 11, Qt::white, Qt::AlignLeft);

    if (left == 0 && right == 0) {
        deskArtTradeFrame(p, QRectF(60.5, 300.5, 538, 140));
        deskArtTradeSwap(p, QPoint(329, 340), 60);
        deskArtFitText(p, QRect(70, 380, 518, 44), QStringLiteral("AUCUNE TRANSACTION"), 22, Qt::white,
                       Qt::AlignHCenter);
        return img;
    }
    // The two columns' headings and the line between them.
    deskArtFitText(p, QRect(16, 164, 300, 13), QString::fromUtf8("LA PREMIÈRE ÉQUIPE REÇOIT"), 11, kDeskArtGold,
                   Qt::AlignHCenter);
    deskArtFitText(p, QRect(344, 164, 300, 13), QString::fromUtf8("LA DEUXIÈME ÉQUIPE REÇOIT"), 11, kDeskArtGold,
                   Qt::AlignHCenter);
    p.fillRect(QRect(328, 184, 2, 460), kDeskArtGold.darker(140));
    // Panel i of a column: photo at x 24 / 352 (73 x 104), texts from x 104 / 432 (209 wide),
    // rows from y 184, 120 apart; the card button at the panel's foot.
    const int rows[] = {184, 304, 424, 544};
    for (int side = 0; side < 2; ++side) {
        const int count = side == 0 ? left : right;
        const int photoX = side == 0 ? 24 : 352;
        for (int i = 0; i < count; ++i) {
            const int top = rows[i];
            deskArtTradeFrame(p, QRectF(photoX - 9.5, top - 6.5, 306, 118));
            p.setPen(Qt::NoPen);
            p.setBrush(kDeskArtTradeBar);
            p.drawRoundedRect(QRectF(photoX + 78, top - 1, 213, 82), 5, 5);
            p.fillRect(QRect(photoX - 2, top - 2, 77, 108), kDeskArtInk);
        }
    }
    return img;
}

// The picture of a draft pick in the history's photo frames (73 x 104, stretched): a ticket.
QImage deskArtTradePick()
{
    QImage img = deskArtCanvas(146, 208, kDeskArtTradePlate);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtGold, 3));
    p.setBrush(kDeskArtPaper);
    p.drawRoundedRect(QRectF(12, 16, 122, 176), 10, 10);
    p.setPen(QPen(kDeskArtInk, 2, Qt::DashLine));
    p.drawLine(20, 64, 126, 64);
    deskArtFitText(p, QRect(16, 24, 114, 36), QStringLiteral("CHOIX"), 24, kDeskArtRed, Qt::AlignHCenter);
    p.setPen(QPen(kDeskArtInk, 4));
    p.setBrush(kDeskArtGold);
    p.drawEllipse(QPoint(73, 114), 34, 34);
    deskArtText(p, QRect(39, 80, 68, 68), QStringLiteral("#"), 40, kDeskArtInk);
    deskArtFitText(p, QRect(16, 150, 114, 36), QString::fromUtf8("REPÊCHAGE"), 18, kDeskArtInk, Qt::AlignHCenter);
    return img;
}

// --- The trade proposal screen (736 x 552) ---

// Lists at x 16 and 384 (328 wide) from y 56; the offered and requested places on eight bars
// (y 264 + 40 i, 30 high); the card buttons at y 224 and the offer buttons centred at the foot.
QImage deskArtTradeProposal()
{
    QImage img = deskArtCanvas(736, 552, kDeskArtTradeNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 16 : 384;
        // The list's side: the club's heading in the names' column, right of the position's and the
        // name's titles and left of the figures' titles.
        deskArtFitText(p, QRect(x + 78, 38, 92, 16), side == 0 ? QString::fromUtf8("VOTRE ÉQUIPE") : QString::fromUtf8("AUTRE ÉQUIPE"),
                       12, kDeskArtGold, Qt::AlignLeft);
        deskArtFitText(p, QRect(x, 250, 328, 14), side == 0 ? QStringLiteral("VOUS OFFREZ") : QStringLiteral("VOUS DEMANDEZ"),
                       11, kDeskArtGold, Qt::AlignHCenter);
        for (int i = 0; i < 4; ++i) {
            const QRectF bar(x + 0.5, 264.5 + 40 * i, 327, 29);
            p.setPen(QPen(kDeskArtGold.darker(120), 1));
            p.setBrush(kDeskArtTradeBar);
            p.drawRoundedRect(bar, 6, 6);
            deskArtFitText(p, QRect(x + 6, 264 + 40 * i, 14, 30), QString::number(i + 1), 11, kDeskArtGold, Qt::AlignLeft);
        }
    }
    deskArtTradeSwap(p, QPoint(364, 324), 30);
    p.fillRect(QRect(363, 40, 2, 200), kDeskArtGold.darker(150));
    return img;
}

// --- The GM's corner (520 x 640): a heading over each of its three lists ---

QImage deskArtTradeCorner()
{
    QImage img = deskArtCanvas(520, 640, kDeskArtTradeNight);
    QPainter p(&img);
    const std::pair<int, const char*> headings[] = {
        {4, "JOUEURS SOUMIS AU BALLOTTAGE"}, {221, "MARCHÉ DES ÉCHANGES"}, {405, "MESSAGES DES DG'S"}};
    for (const auto& [y, words] : headings) {
        p.fillRect(QRect(16, y, 488, 24), kDeskArtTradePlate);
        p.fillRect(QRect(16, y + 23, 488, 2), kDeskArtGold.darker(120));
        deskArtFitText(p, QRect(24, y, 472, 24), QString::fromUtf8(words), 15, kDeskArtGold, Qt::AlignLeft);
    }
    deskArtFitText(p, QRect(16, 586, 280, 20), QStringLiteral("VOTRE MESSAGE AUX DG'S"), 11, kDeskArtGold, Qt::AlignLeft);
    return img;
}

// --- The incoming offer (600 x 480) ---

// The pitch (x 120, y 8, 472 x 100) in a bubble from the manager's picture; the offered names
// (y 120 + 28 k) and the asked ones (24 lower) in two framed blocks, each named at its left.
QImage deskArtTradeIncoming()
{
    QImage img = deskArtCanvas(600, 480, kDeskArtTradeNight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(114, 4, 482, 108), 14, 14);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(116, 40), QPointF(104, 56), QPointF(116, 64)}));
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(kDeskArtTradePlate);
    p.drawPath(bubble.united(tail));
    deskArtTradeFrame(p, QRectF(4.5, 114.5, 480, 116));
    deskArtTradeFrame(p, QRectF(4.5, 250.5, 480, 118));
    deskArtText(p, QRect(8, 184, 104, 44), QStringLiteral("IL VOUS OFFRE"), 12, kDeskArtGold);
    deskArtText(p, QRect(8, 262, 104, 96), QStringLiteral("EN RETOUR, IL DEMANDE"), 12, kDeskArtGold);
    for (int k = 0; k < 8; ++k) {
        const int y = 120 + 28 * k + (k >= 4 ? 24 : 0);
        p.setPen(Qt::NoPen);
        p.setBrush(kDeskArtTradeBar);
        p.drawRoundedRect(QRectF(120, y, 360, 25), 5, 5);
    }
    deskArtTradeSwap(p, QPoint(300, 240), 26);
    return img;
}

// --- The contract window (560 x 400): the player's panel above, the club's below ---

QImage deskArtTradeNegotiation()
{
    QImage img = deskArtCanvas(560, 400, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(kDeskArtPaper);
    p.drawRoundedRect(QRectF(6, 6, 548, 148), 10, 10);
    p.drawRoundedRect(QRectF(6, 160, 548, 58), 10, 10);
    // The player's side: a frame round the photo and the logo.
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(14, 14, 104, 134));
    p.drawRect(QRect(442, 14, 104, 104));
    deskArtFitText(p, QRect(442, 120, 104, 28), QString::fromUtf8("SON ÉQUIPE"), 12, kDeskArtInk, Qt::AlignHCenter);
    // The club's side: its word right of the years (the boxes end at x 402).
    deskArtText(p, QRect(410, 164, 136, 50), QStringLiteral("VOTRE OFFRE"), 15, kDeskArtRed);
    return img;
}

// --- Salary arbitration (560 x 380): the judge, his bubble, and the offer's panel ---

QImage deskArtTradeArbitration()
{
    QImage img = deskArtCanvas(560, 380, kDeskArtPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The bench under the judge, right of the offer's panel and above the buttons (y 300).
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(QColor(120, 72, 40));
    p.drawRect(QRect(300, 262, 240, 32));
    p.setBrush(QColor(150, 94, 52));
    p.drawRect(QRect(292, 256, 256, 10));
    // The judge: black robe, white collar and wig, gavel raised.
    p.setBrush(kDeskArtInk);
    QPainterPath robe;
    robe.moveTo(370, 258);
    robe.cubicTo(372, 218, 468, 218, 470, 258);
    p.drawPath(robe);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(408, 232), QPoint(420, 250), QPoint(432, 232)}));
    p.setBrush(QColor(236, 236, 236));
    p.drawEllipse(QRect(394, 186, 52, 50));
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QRect(402, 192, 36, 40));
    p.setBrush(kDeskArtInk);
    p.drawEllipse(QPoint(413, 208), 2, 3);
    p.drawEllipse(QPoint(427, 208), 2, 3);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(412, 214, 16, 10), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(120, 72, 40), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(480, 250, 500, 220);
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(QColor(150, 94, 52));
    p.drawRoundedRect(QRect(488, 204, 30, 16), 3, 3);
    // The speech bubble round the judge's words (x 132, y 110, 400 x 60), its tail to his head.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(124, 104, 420, 70), 16, 16);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(392, 172), QPointF(404, 190), QPointF(420, 172)}));
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));
    // The offer's panel round the box (x 16, y 218, 222 wide with its arrows).
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(kDeskArtInk);
    p.drawRoundedRect(QRectF(8, 184, 240, 72), 8, 8);
    deskArtFitText(p, QRect(16, 188, 224, 26), QStringLiteral("NOTRE OFFRE EST"), 16, kDeskArtGold, Qt::AlignLeft);
    return img;
}

// --- The qualifying offer (520 x 260): the photo and the question on one panel ---

QImage deskArtTradeQualifying()
{
    QImage img = deskArtCanvas(520, 260, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(kDeskArtPaper);
    p.drawRoundedRect(QRectF(6, 6, 508, 148), 10, 10);
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(14, 14, 104, 134));
    deskArtFitText(p, QRect(16, 160, 488, 24), QStringLiteral("OFFRE QUALIFICATIVE"), 14, kDeskArtGold, Qt::AlignHCenter);
    return img;
}

}  // namespace

namespace {

// A button face of a trade or contract screen: its file under the screen's folder, its lettering,
// its plate and its size; a disabled face is drawn pale.
struct DeskArtTradeFaceSpec {
    const char* name;
    const char* words;
    QColor plate;
    int w;
    int h;
    bool enabled = true;
};

void deskArtTradeAddFaces(const DeskArtAdd& add, const char* folder, std::initializer_list<DeskArtTradeFaceSpec> faces)
{
    for (const DeskArtTradeFaceSpec& f : faces) {
        const DeskArtTradeFaceSpec face = f;
        add(QStringLiteral("Images/Autres/%1/%2.jpg").arg(QLatin1String(folder), QLatin1String(face.name)), [face] {
            return deskArtTradeOne(
                deskArtTradeFace(QString::fromUtf8(face.words), face.plate, face.w, face.h, face.enabled));
        });
    }
}

}  // namespace

void DeskArtAddTradePictures(const DeskArtAdd& add)
{
    // The trade-deadline screen: by the number of trades on the page, and its buttons (2535 x 495).
    for (int m = 0; m <= 4; ++m)
        add(QStringLiteral("Images/Autres/TradeDeadline/TradeDeadline%1.jpg").arg(m),
            [m] { return deskArtTradeOne(deskArtTradeDeadline(m)); });
    deskArtTradeAddFaces(add, "TradeDeadline",
                         {{"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 169, 33},
                          {"BoutonQuitter", "QUITTER", kDeskArtBlue, 169, 33},
                          {"BoutonPrecedent", "PRÉCÉDENT", kDeskArtBlue, 169, 33},
                          {"BoutonSuivant", "SUIVANT", kDeskArtBlue, 169, 33},
                          {"BoutonPrecedentOff", "PRÉCÉDENT", kDeskArtBlue, 169, 33, false},
                          {"BoutonSuivantOff", "SUIVANT", kDeskArtBlue, 169, 33, false}});

    // The trade history: by the panels of each column, none, the pick, the card button (3135 x 375).
    add(QStringLiteral("Images/Autres/TradeHistory/TradeHistory0.jpg"),
        [] { return deskArtTradeOne(deskArtTradeHistory(0, 0)); });
    for (int l = 1; l <= 4; ++l)
        for (int r = 1; r <= 4; ++r)
            add(QStringLiteral("Images/Autres/TradeHistory/TradeHistory%1%2.jpg").arg(l).arg(r),
                [l, r] { return deskArtTradeOne(deskArtTradeHistory(l, r)); });
    add(QStringLiteral("Images/Autres/TradeHistory/Choice.jpg"), [] { return deskArtTradeOne(deskArtTradePick()); });
    deskArtTradeAddFaces(add, "TradeHistory", {{"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 209, 25}});

    // The two lottery screens share their button (3015 x 495).
    deskArtTradeAddFaces(add, "Loterie", {{"BoutonRepechage", "PROCEDER AU REPECHAGE", kDeskArtBlue, 201, 33}});

    // The trade proposal screen.
    add(QStringLiteral("Images/Autres/Trade/Fond.jpg"), [] { return deskArtTradeOne(deskArtTradeProposal()); });
    deskArtTradeAddFaces(add, "Trade",
                         {{"BoutonOffrir", "OFFRIR", kDeskArtGreen, 192, 33},
                          {"BoutonReinitialiser", "REINITIALISER", kDeskArtBlue, 192, 33},
                          {"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 328, 25}});

    // The GM's corner.
    add(QStringLiteral("Images/Autres/CoinDG/Fond.jpg"), [] { return deskArtTradeOne(deskArtTradeCorner()); });
    deskArtTradeAddFaces(add, "CoinDG",
                         {{"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 240, 25},
                          {"BoutonPriorite", "LISTE DE PRIORITE", kDeskArtBlue, 240, 25},
                          {"BoutonReclamer", "RECLAMER", kDeskArtBlue, 488, 25},
                          {"BoutonCarteMarche", "VOIR LA CARTE", kDeskArtBlue, 488, 25},
                          {"BoutonMessage", "ETABLIR VOTRE MESSAGE", kDeskArtBlue, 200, 25}});

    // The incoming offer: its background and its four buttons (2040 x 495).
    add(QStringLiteral("Images/Autres/TradeOffer/Fond.jpg"), [] { return deskArtTradeOne(deskArtTradeIncoming()); });
    deskArtTradeAddFaces(add, "TradeOffer",
                         {{"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 136, 33},
                          {"BoutonAccepter", "ACCEPTER", kDeskArtGreen, 136, 33},
                          {"BoutonContreOffre", "CONTRE-OFFRE", kDeskArtBlue, 136, 33},
                          {"BoutonRefuser", "REFUSER", kDeskArtRed, 136, 33}});

    // The contract window, arbitration and the qualifying offer.
    add(QStringLiteral("Images/Autres/Negociation/Fond.jpg"), [] { return deskArtTradeOne(deskArtTradeNegotiation()); });
    deskArtTradeAddFaces(add, "Negociation",
                         {{"BoutonAccepter", "ACCEPTER", kDeskArtGreen, 250, 40},
                          {"BoutonCarte", "VOIR CARTE", kDeskArtBlue, 250, 40},
                          {"BoutonOffrir", "OFFRIR CE CONTRAT", kDeskArtBlue, 250, 40},
                          {"BoutonRompre", "ROMPRE LES NÉGOCIATIONS", kDeskArtRed, 250, 40}});
    add(QStringLiteral("Images/Autres/Arbitrage/Fond.jpg"), [] { return deskArtTradeOne(deskArtTradeArbitration()); });
    deskArtTradeAddFaces(add, "Arbitrage",
                         {{"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 168, 40},
                          {"BoutonSoumettre", "SOUMETTRE", kDeskArtGreen, 168, 40},
                          {"BoutonLiberer", "LIBERER", kDeskArtRed, 168, 40}});
    add(QStringLiteral("Images/Autres/Qualification/Fond.jpg"), [] { return deskArtTradeOne(deskArtTradeQualifying()); });
    deskArtTradeAddFaces(add, "Qualification",
                         {{"BoutonOui", "OUI", kDeskArtGreen, 150, 40},
                          {"BoutonNon", "NON", kDeskArtRed, 150, 40},
                          {"BoutonCarte", "VOIR LA CARTE", kDeskArtBlue, 150, 40}});
}

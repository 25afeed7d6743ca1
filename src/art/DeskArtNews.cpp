// The newspaper's pictures: the page and the cover behind their boxes, the week's banners, the
// horoscope signs, the page arrows, the film posters, the lottery corner, and the pictures of the
// events of the manager's life.
#include "art/DeskArtKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygon>
#include <QtMath>
#include <cmath>

namespace {

// The paper's rules: a thick one under a masthead, thin ones between zones.
void deskArtNewsRule(QPainter& p, int x1, int x2, int y, int thickness, const QColor& colour = kDeskArtInk)
{
    p.fillRect(QRect(x1, y, x2 - x1 + 1, thickness), colour);
}

void deskArtNewsColumnRule(QPainter& p, int x, int y1, int y2)
{
    p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), kDeskArtInk);
}

// A small emblem of the paper: a puck between two crossed sticks.
void deskArtNewsEmblem(QPainter& p, const QPoint& c, int size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtInk, std::max(2, size / 10), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPoint(-size / 2, -size / 2), c + QPoint(size / 3, size / 2));
    p.drawLine(c + QPoint(size / 2, -size / 2), c + QPoint(-size / 3, size / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtRed);
    p.drawEllipse(c + QPoint(0, size / 6), size / 4, size / 6);
    p.restore();
}

// The newspaper screen's page (985 x 460). The boxes it lays over the paper, from the screen:
// page number 888,0 97x25; date line 688,24 297x25; section title 224,16 537x25; per column a
// picture (8/336/680, 64, 73x104), a headline (96/432/768, 64, 209x81), a byline
// (94/440/768, 152, 209x25) and an article (8/344/672, 184, 291x208); the arrows and the banner
// from y 392. The masthead takes the free corner on the left of the title, the rules and frames
// run between the boxes, never under them.
QImage deskArtNewsPage()
{
    QImage img = deskArtCanvas(985, 460);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Masthead: the emblem and the paper's name.
    deskArtNewsEmblem(p, QPoint(28, 26), 34);
    deskArtFitText(p, QRect(52, 2, 166, 30), QStringLiteral("LE JOURNAL"), 24, kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(52, 30, 166, 18), QStringLiteral("DE LA DUV"), 13, kDeskArtRed, Qt::AlignLeft);
    deskArtNewsRule(p, 8, 976, 52, 3);
    deskArtNewsRule(p, 8, 976, 57, 1);

    // The three columns: a frame around each picture, a rule between headline and article, and
    // the rules between the columns.
    const int pictureX[] = {8, 336, 680};
    const int columnLeft[] = {8, 336, 672};
    const int columnRight[] = {305, 649, 976};
    for (int k = 0; k < 3; ++k) {
        p.setPen(QPen(kDeskArtInk.lighter(160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(pictureX[k] - 2, 62, 76, 107));
        deskArtNewsRule(p, columnLeft[k], columnRight[k], 180, 1, kDeskArtInk.lighter(160));
    }
    deskArtNewsColumnRule(p, 320, 64, 388);
    deskArtNewsColumnRule(p, 660, 64, 388);

    // The foot of the page, around the arrows and the banner.
    deskArtNewsRule(p, 8, 976, 393, 1);
    deskArtNewsRule(p, 8, 976, 396, 2);
    return img;
}

// Behind the blinking headline: as far in contrast from black as from white.
const QColor kDeskArtNewsHeadlineBand(100, 120, 150);

// The cover (985 x 488, paper under the boxes, so the poster and the lottery at the foot show whole). Its boxes, from the screen: horoscope 8,24 97x89;
// weather frame 856,24 129x121; main headline 144,56 657x57 and its byline 152,112 657x25; the
// featured player (photo 16,176 73x104, name 104,168 177x25, line 104,192 177x105); four
// headlines at 320 and y 176/208/240/272, 665x25; poster 24,328 121x153; banner 184,328 561x89;
// the hot area that opens the paper 360,432 209x57; lottery numbers 768,328 201x25 over the
// lottery picture 768,360 201x113.
QImage deskArtNewsCover()
{
    QImage img = deskArtCanvas(985, 488, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Masthead between the horoscope and the weather.
    deskArtNewsEmblem(p, QPoint(150, 26), 36);
    deskArtNewsEmblem(p, QPoint(812, 26), 36);
    deskArtFitText(p, QRect(176, 0, 612, 48), QStringLiteral("LE JOURNAL DE LA DUV"), 36, kDeskArtInk,
                   Qt::AlignHCenter);
    deskArtNewsRule(p, 120, 842, 48, 3);
    deskArtNewsRule(p, 120, 842, 53, 1);
    // The main headline blinks black and white: a mid-tone band behind it lets both read.
    p.fillRect(QRect(144, 56, 657, 56), kDeskArtNewsHeadlineBand);
    deskArtFitText(p, QRect(8, 4, 97, 18), QStringLiteral("HOROSCOPE"), 12, kDeskArtRed, Qt::AlignHCenter);
    deskArtFitText(p, QRect(856, 4, 129, 18), QString::fromUtf8("MÉTÉO"), 12, kDeskArtRed, Qt::AlignHCenter);

    // The featured player's box and the list of the other headlines.
    deskArtNewsRule(p, 8, 976, 146, 2);
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(8, 150, 282, 150));
    p.fillRect(QRect(8, 150, 283, 17), kDeskArtInk);
    deskArtFitText(p, QRect(12, 150, 274, 17), QStringLiteral("EN VEDETTE"), 12, kDeskArtGold, Qt::AlignHCenter);
    p.fillRect(QRect(306, 150, 671, 17), kDeskArtInk);
    deskArtFitText(p, QRect(312, 150, 660, 17), QString::fromUtf8("AUSSI DANS CE NUMÉRO"), 12, kDeskArtGold,
                   Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        const int y = 176 + 32 * i;
        p.fillRect(QRect(308, y + 7, 7, 7), kDeskArtRed);
        if (i < 3)
            deskArtNewsRule(p, 320, 976, y + 28, 1, kDeskArtInk.lighter(220));
    }

    // The foot: the cinema, the advertising, the lottery, and the way into the paper.
    deskArtNewsRule(p, 8, 976, 304, 2);
    deskArtFitText(p, QRect(8, 308, 153, 18), QString::fromUtf8("AU CINÉMA"), 12, kDeskArtRed, Qt::AlignHCenter);
    deskArtFitText(p, QRect(184, 308, 561, 18), QString::fromUtf8("PUBLICITÉ"), 10, kDeskArtInk.lighter(170),
                   Qt::AlignRight);
    deskArtFitText(p, QRect(768, 308, 201, 18), QStringLiteral("LOTERIE DE LA SEMAINE"), 12, kDeskArtRed,
                   Qt::AlignHCenter);
    deskArtNewsColumnRule(p, 164, 308, 484);
    deskArtNewsColumnRule(p, 756, 308, 484);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtRed);
    p.drawRoundedRect(QRect(360, 432, 209, 54), 6, 6);
    deskArtFitText(p, QRect(366, 446, 197, 26), QString::fromUtf8("LIRE LE JOURNAL ►"), 15, Qt::white,
                   Qt::AlignHCenter);
    return img;
}

// One advertiser of the banner: a name, a line under it, its colours and its emblem.
struct DeskArtNewsAd {
    const char* name;
    const char* line;
    QColor plate, lettering;
    int emblem;  // 0 skate, 1 pizza, 2 cup, 3 shield, 4 ticket, 5 megaphone, 6 beer
};

const std::vector<DeskArtNewsAd>& deskArtNewsAds()
{
    static const std::vector<DeskArtNewsAd> ads = {
        {"VOTRE PUBLICITÉ ICI", "Cet espace est à vendre : rejoignez les partisans de la ligue", kDeskArtInk,
         kDeskArtGold, 5},
        {"SPORTS PATINS ÉCLAIR", "Affûtage gratuit à l'achat de vos patins", kDeskArtBlue, Qt::white, 0},
        {"PIZZERIA LA RONDELLE", "Livraison gratuite les soirs de match", kDeskArtRed, Qt::white, 1},
        {"CAFÉ LA MISE EN ÉCHEC", "Le café qui vous remet sur la glace", QColor(90, 56, 36), kDeskArtGold, 2},
        {"ASSURANCES BOUCLIER", "Protégé comme un gardien, toute l'année", kDeskArtGreen, Qt::white, 3},
        {"BILLETTERIE DE LA LIGUE", "Réservez vos places pour les matchs à domicile", QColor(60, 40, 110),
         kDeskArtGold, 4},
    };
    return ads;
}

void deskArtNewsAdEmblem(QPainter& p, const QRect& r, int emblem, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPoint c = r.center();
    switch (emblem) {
    case 0:  // a skate: boot and blade
        p.drawPolyline(QPolygon({QPoint(c.x() - 16, c.y() - 18), QPoint(c.x() - 16, c.y() + 6),
                                 QPoint(c.x() + 18, c.y() + 6), QPoint(c.x() + 16, c.y() - 2),
                                 QPoint(c.x() - 2, c.y() - 6), QPoint(c.x() - 4, c.y() - 18)}));
        p.drawLine(c.x() - 22, c.y() + 14, c.x() + 22, c.y() + 14);
        break;
    case 1:  // a pizza: a slice with its toppings
        p.drawPolygon(QPolygon({QPoint(c.x() - 20, c.y() - 16), QPoint(c.x() + 20, c.y() - 16), QPoint(c.x(), c.y() + 20)}));
        p.setBrush(colour);
        p.drawEllipse(QPoint(c.x() - 6, c.y() - 8), 3, 3);
        p.drawEllipse(QPoint(c.x() + 7, c.y() - 6), 3, 3);
        p.drawEllipse(QPoint(c.x(), c.y() + 4), 3, 3);
        break;
    case 2:  // a steaming cup
        p.drawRoundedRect(QRect(c.x() - 16, c.y() - 6, 26, 24), 4, 4);
        p.drawArc(QRect(c.x() + 6, c.y() - 2, 14, 14), -90 * 16, 180 * 16);
        p.drawArc(QRect(c.x() - 10, c.y() - 22, 8, 14), 90 * 16, 180 * 16);
        p.drawArc(QRect(c.x(), c.y() - 22, 8, 14), 90 * 16, 180 * 16);
        break;
    case 3: {  // a shield
        QPainterPath shield;
        shield.moveTo(c.x(), c.y() - 22);
        shield.lineTo(c.x() + 18, c.y() - 14);
        shield.quadTo(c.x() + 18, c.y() + 12, c.x(), c.y() + 22);
        shield.quadTo(c.x() - 18, c.y() + 12, c.x() - 18, c.y() - 14);
        shield.closeSubpath();
        p.drawPath(shield);
        p.drawLine(c.x(), c.y() - 14, c.x(), c.y() + 14);
        break;
    }
    case 4:  // a ticket
        p.drawRect(QRect(c.x() - 22, c.y() - 12, 44, 24));
        p.setPen(QPen(colour, 2, Qt::DotLine));
        p.drawLine(c.x() + 8, c.y() - 12, c.x() + 8, c.y() + 12);
        break;
    case 5:  // a megaphone
        p.drawPolygon(QPolygon({QPoint(c.x() - 18, c.y() - 6), QPoint(c.x() + 12, c.y() - 18), QPoint(c.x() + 12, c.y() + 18),
                                QPoint(c.x() - 18, c.y() + 6)}));
        p.drawArc(QRect(c.x() + 10, c.y() - 12, 14, 24), -60 * 16, 120 * 16);
        break;
    default:  // a beer mug
        p.drawRect(QRect(c.x() - 14, c.y() - 14, 22, 32));
        p.drawArc(QRect(c.x() + 2, c.y() - 8, 14, 18), -90 * 16, 180 * 16);
        p.drawLine(c.x() - 14, c.y() - 8, c.x() + 8, c.y() - 8);
        break;
    }
    p.restore();
}

// A week's banner (561 x 89). The paper shows only its upper 68 pixels (the box runs past the
// window's foot); the cover shows it whole: the name and the line stay in the upper part.
QImage deskArtNewsBanner(int week)
{
    const std::vector<DeskArtNewsAd>& ads = deskArtNewsAds();
    // Week 39 belongs to the league's partner; the others take the advertisers in turn.
    const DeskArtNewsAd partner{"BRASSERIE DU VIEUX-PORT", "Partenaire officiel de la ligue", QColor(120, 60, 20),
                                kDeskArtGold, 6};
    const DeskArtNewsAd& ad = week == 39 ? partner : ads[size_t(week % int(ads.size()))];
    QImage img = deskArtCanvas(561, 89, ad.plate);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ad.lettering, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(3, 3, 554, 62));
    deskArtNewsAdEmblem(p, QRect(12, 8, 60, 52), ad.emblem, ad.lettering);
    deskArtFitText(p, QRect(80, 6, 470, 34), QString::fromUtf8(ad.name), 28, ad.lettering, Qt::AlignHCenter);
    deskArtFitText(p, QRect(80, 40, 470, 22), QString::fromUtf8(ad.line), 14, Qt::white, Qt::AlignHCenter);
    p.fillRect(QRect(0, 68, 561, 21), ad.plate.darker(150));
    deskArtFitText(p, QRect(8, 68, 545, 21), QStringLiteral("Annoncez dans le journal de la ligue"), 11,
                   QColor(230, 230, 230), Qt::AlignHCenter);
    return img;
}

// A horoscope sign (97 x 89): the sign's symbol on a gold disc in a night sky, its name below;
// the stars twinkle over two frames.
DeskArtFrames deskArtNewsZodiac(const QString& symbol, const QString& name)
{
    DeskArtFrames frames;
    for (int f = 0; f < 2; ++f) {
        QImage img = deskArtCanvas(97, 89, QColor(20, 34, 80));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QPoint stars[] = {{10, 10}, {86, 14}, {14, 52}, {84, 56}, {48, 6}, {74, 36}, {22, 32}};
        for (int s = 0; s < 7; ++s) {
            p.setBrush((s + f) % 2 ? QColor(255, 255, 255) : QColor(150, 160, 200));
            const int r = (s + f) % 2 ? 2 : 1;
            p.drawEllipse(stars[s], r, r);
        }
        p.setBrush(kDeskArtGold);
        p.setPen(QPen(QColor(255, 230, 140), 2));
        p.drawEllipse(QPoint(48, 34), 26, 26);
        deskArtText(p, QRect(22, 8, 52, 52), symbol, 34, kDeskArtInk);
        p.fillRect(QRect(0, 68, 97, 21), kDeskArtInk);
        deskArtFitText(p, QRect(2, 68, 93, 21), name, 12, Qt::white, Qt::AlignHCenter);
        frames.push_back(img);
    }
    return frames;
}

// A page arrow (125 x 84; the paper shows its upper 68 pixels): a green arrow that nudges
// towards the page it turns to, with its words under it.
DeskArtFrames deskArtNewsPageArrow(bool next)
{
    DeskArtFrames frames;
    for (int f = 0; f < 3; ++f) {
        QImage img = deskArtCanvas(125, 84);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (!next) {
            p.translate(125, 0);
            p.scale(-1, 1);
        }
        deskArtArrow(p, QPoint(58, 26), 56, f * 3);
        if (!next)
            p.resetTransform();
        deskArtFitText(p, QRect(2, 48, 121, 18), next ? QStringLiteral("PAGE SUIVANTE") : QString::fromUtf8("PAGE PRÉCÉDENTE"),
                       12, kDeskArtInk, Qt::AlignHCenter);
        frames.push_back(img);
    }
    return frames;
}

// A film poster (121 x 153; the cover shows its upper 132 pixels): a night-coloured sheet, the
// film's motif, its title and the studio's credit.
QImage deskArtNewsPoster(int film)
{
    static const char* const titles[6] = {"LA DERNIÈRE MISE EN ÉCHEC", "LE GARDIEN DE MINUIT", "ZAMBONI EXPRESS",
                                          "PROLONGATION MORTELLE",     "LE REPÊCHAGE",        "LES PATINS D'OR"};
    static const QColor skies[6] = {QColor(90, 20, 24), QColor(16, 24, 70), QColor(20, 90, 120),
                                    QColor(30, 30, 34), QColor(40, 30, 90), QColor(70, 50, 10)};
    QImage img = deskArtCanvas(121, 153, skies[film - 1]);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 153);
    g.setColorAt(0, skies[film - 1].lighter(160));
    g.setColorAt(1, skies[film - 1].darker(160));
    p.fillRect(img.rect(), g);
    const QPoint c(60, 44);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (film) {
    case 1:  // two sticks crossing over a burst of impact
        p.setPen(Qt::NoPen);
        p.setBrush(kDeskArtGold);
        {
            QPolygon burst;
            for (int i = 0; i < 16; ++i) {
                const double a = i * M_PI / 8;
                const int r = i % 2 ? 14 : 30;
                burst << c + QPoint(int(r * std::cos(a)), int(r * std::sin(a)));
            }
            p.drawPolygon(burst);
        }
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPoint(-34, -26), c + QPoint(26, 30));
        p.drawLine(c + QPoint(34, -26), c + QPoint(-26, 30));
        break;
    case 2:  // a goalie's mask under the moon
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 236, 200));
        p.drawEllipse(QPoint(92, 18), 12, 12);
        p.setBrush(skies[1].lighter(160));
        p.drawEllipse(QPoint(98, 14), 10, 10);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRect(c.x() - 20, c.y() - 26, 40, 54), 18, 18);
        p.setBrush(kDeskArtInk);
        p.drawEllipse(QPoint(c.x() - 8, c.y() - 8), 5, 4);
        p.drawEllipse(QPoint(c.x() + 8, c.y() - 8), 5, 4);
        p.setPen(QPen(kDeskArtInk, 2));
        for (int y = c.y() + 6; y <= c.y() + 20; y += 5)
            p.drawLine(c.x() - 10, y, c.x() + 10, y);
        break;
    case 3:  // the ice machine on the ice
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 240, 250));
        p.drawRect(QRect(0, 66, 121, 10));
        p.setBrush(kDeskArtGold);
        p.drawRoundedRect(QRect(20, 36, 70, 26), 4, 4);
        p.setBrush(Qt::white);
        p.drawRect(QRect(64, 24, 22, 16));
        p.setBrush(kDeskArtInk);
        p.drawEllipse(QPoint(34, 64), 7, 7);
        p.drawEllipse(QPoint(76, 64), 7, 7);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(2, 48, 16, 48);
        p.drawLine(6, 56, 16, 56);
        break;
    case 4:  // the clock run out
        p.setBrush(QColor(250, 250, 250));
        p.setPen(QPen(kDeskArtRed, 4));
        p.drawEllipse(c, 28, 28);
        p.setPen(QPen(kDeskArtInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPoint(0, -20));
        p.drawLine(c, c + QPoint(14, 4));
        deskArtText(p, QRect(c.x() - 20, c.y() + 6, 40, 16), QStringLiteral("0:00"), 11, kDeskArtRed);
        break;
    case 5:  // the first pick's jersey in the spotlight
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 200, 90));
        p.drawPolygon(QPolygon({QPoint(60, 0), QPoint(20, 80), QPoint(100, 80)}));
        p.setBrush(kDeskArtRed);
        p.drawPolygon(QPolygon({QPoint(42, 26), QPoint(78, 26), QPoint(92, 38), QPoint(84, 46), QPoint(78, 42),
                                QPoint(78, 72), QPoint(42, 72), QPoint(42, 42), QPoint(36, 46), QPoint(28, 38)}));
        deskArtText(p, QRect(42, 34, 36, 34), QStringLiteral("1"), 24, Qt::white);
        break;
    default:  // a golden skate
        p.setPen(QPen(kDeskArtGold, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kDeskArtGold.darker(120));
        p.drawPolygon(QPolygon({QPoint(36, 18), QPoint(36, 56), QPoint(90, 56), QPoint(86, 44), QPoint(60, 38),
                                QPoint(56, 18)}));
        p.setPen(QPen(QColor(255, 240, 170), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(28, 68, 98, 68);
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(QRect(0, 82, 121, 36));
    deskArtText(p, QRect(3, 82, 115, 36), QString::fromUtf8(titles[film - 1]), 11, kDeskArtGold);
    deskArtFitText(p, QRect(3, 118, 115, 14), QStringLiteral("UN FILM NORVANE"), 10, Qt::white,
                   Qt::AlignHCenter);
    deskArtFitText(p, QRect(3, 134, 115, 14), QString::fromUtf8("EN SALLE CETTE SEMAINE"), 8,
                   QColor(220, 220, 220), Qt::AlignHCenter);
    return img;
}

// The lottery's corner of the cover (201 x 113; the cover shows its upper 100 pixels): the
// drawing machine's balls.
QImage deskArtNewsLottery()
{
    QImage img = deskArtCanvas(201, 113, QColor(20, 40, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {kDeskArtRed, kDeskArtGold, kDeskArtGreen, kDeskArtBlue.lighter(140), kDeskArtPaper,
                              QColor(230, 120, 30)};
    // The balls carry no numbers: the week's draw is printed above the picture.
    for (int i = 0; i < 6; ++i) {
        const QRect ball(8 + i * 31, 18 + (i % 2) * 22, 30, 30);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colours[i]);
        p.drawEllipse(ball);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(ball.center() + QPoint(-5, -5), 4, 4);
    }
    deskArtFitText(p, QRect(4, 74, 193, 22), QStringLiteral("BONNE CHANCE !"), 15, kDeskArtGold, Qt::AlignHCenter);
    return img;
}

// The pictures of the events of the manager's life (320 x 240): what the event is about over
// a title band.
using DeskArtNewsMotif = void (*)(QPainter&, const QRect&);

void deskArtNewsPerson(QPainter& p, const QPoint& feet, int height, const QColor& shirt)
{
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    const int w = height / 2;
    QPainterPath body;
    body.moveTo(feet.x() - w / 2, feet.y());
    body.cubicTo(feet.x() - w / 2, feet.y() - height * 2 / 3, feet.x() + w / 2, feet.y() - height * 2 / 3, feet.x() + w / 2,
                 feet.y());
    p.drawPath(body);
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QPoint(feet.x(), feet.y() - height * 3 / 4), height / 6, height / 5);
}

void deskArtNewsStick(QPainter& p, const QPoint& top, int length, bool rightHanded)
{
    p.setPen(QPen(QColor(120, 80, 40), 5, Qt::SolidLine, Qt::RoundCap));
    const int dir = rightHanded ? 1 : -1;
    const QPoint heel = top + QPoint(dir * length / 4, length);
    p.drawLine(top, heel);
    p.drawLine(heel, heel + QPoint(dir * length / 4, 0));
}

void deskArtNewsClock(QPainter& p, const QPoint& c, int r, int hour)
{
    p.setPen(QPen(kDeskArtInk, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kDeskArtInk, 4, Qt::SolidLine, Qt::RoundCap));
    const double a = (hour % 12) * M_PI / 6 - M_PI / 2;
    p.drawLine(c, c + QPoint(int(r * 0.5 * std::cos(a)), int(r * 0.5 * std::sin(a))));
    p.drawLine(c, c + QPoint(0, -int(r * 0.8)));
}

void deskArtNewsIceTime(QPainter& p, const QRect& a)
{
    // A player on the bench watching the clock.
    p.fillRect(QRect(20, a.bottom() - 50, 200, 16), QColor(140, 100, 60));
    deskArtNewsPerson(p, QPoint(110, a.bottom() - 40), 110, kDeskArtRed);
    deskArtNewsStick(p, QPoint(150, a.bottom() - 120), 90, true);
    deskArtNewsClock(p, QPoint(250, a.top() + 70), 42, 9);
}

void deskArtNewsDinner(QPainter& p, const QRect& a)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRect(30, a.bottom() - 80, 260, 60));
    p.setBrush(QColor(200, 60, 60));
    p.drawRect(QRect(30, a.bottom() - 80, 260, 8));
    for (int i = 0; i < 4; ++i) {
        const int x = 62 + i * 66;
        deskArtNewsPerson(p, QPoint(x, a.bottom() - 80), 80, deskArtClubColour(i + 2));
        p.setBrush(Qt::white);
        p.setPen(QPen(kDeskArtInk, 2));
        p.drawEllipse(QPoint(x, a.bottom() - 60), 16, 8);
        p.setPen(Qt::NoPen);
    }
}

void deskArtNewsBaby(QPainter& p, const QRect& a)
{
    // A cradle with a blue blanket and a heart over it.
    p.setPen(QPen(kDeskArtInk, 4));
    p.setBrush(QColor(250, 230, 200));
    p.drawChord(QRect(80, a.top() + 60, 160, 120), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QPoint(130, a.top() + 112), 18, 18);
    p.setBrush(kDeskArtBlue.lighter(150));
    p.drawRoundedRect(QRect(140, a.top() + 100, 80, 26), 10, 10);
    p.setBrush(kDeskArtRed);
    QPainterPath heart;
    const QPointF c(240, a.top() + 44);
    heart.moveTo(c + QPointF(0, 12));
    heart.cubicTo(c + QPointF(-30, -10), c + QPointF(-10, -30), c + QPointF(0, -12));
    heart.cubicTo(c + QPointF(10, -30), c + QPointF(30, -10), c + QPointF(0, 12));
    p.drawPath(heart);
}

void deskArtNewsCurfew(QPainter& p, const QRect& a)
{
    // Night: the moon, a late clock and a full mug.
    p.fillRect(a, QColor(24, 30, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 236, 190));
    p.drawEllipse(QPoint(60, a.top() + 50), 26, 26);
    p.setBrush(QColor(24, 30, 70));
    p.drawEllipse(QPoint(72, a.top() + 42), 24, 24);
    deskArtNewsClock(p, QPoint(250, a.top() + 60), 34, 2);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(kDeskArtGold);
    p.drawRect(QRect(130, a.top() + 90, 56, 80));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(170, a.top() + 104, 34, 46), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(126, a.top() + 80, 64, 18), 8, 8);
}

void deskArtNewsHospital(QPainter& p, const QRect& a)
{
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(QColor(235, 235, 240));
    p.drawRect(QRect(70, a.top() + 40, 180, a.height() - 50));
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtRed);
    p.drawRect(QRect(148, a.top() + 54, 24, 64));
    p.drawRect(QRect(128, a.top() + 74, 64, 24));
    p.setBrush(kDeskArtBlue.lighter(150));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRect(86 + i * 40, a.top() + 140, 28, 24));
    deskArtNewsPerson(p, QPoint(40, a.bottom()), 100, kDeskArtRed);
    deskArtNewsPerson(p, QPoint(284, a.bottom()), 70, kDeskArtGold);
}

void deskArtNewsCriticism(QPainter& p, const QRect& a)
{
    // A newspaper with a big headline and a red question mark.
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRect(40, a.top() + 20, 170, a.height() - 36));
    p.fillRect(QRect(52, a.top() + 32, 146, 22), kDeskArtInk);
    p.setPen(QPen(kDeskArtInk.lighter(200), 3));
    for (int y = a.top() + 70; y < a.bottom() - 24; y += 12)
        p.drawLine(52, y, 198, y);
    deskArtText(p, QRect(210, a.top() + 20, 100, 150), QStringLiteral("?!"), 80, kDeskArtRed);
}

void deskArtNewsRadio(QPainter& p, const QRect& a)
{
    // A studio microphone sending its waves.
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtInk);
    p.drawRoundedRect(QRect(140, a.top() + 30, 40, 80), 20, 20);
    p.setPen(QPen(kDeskArtInk, 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(124, a.top() + 60, 72, 72), 180 * 16, 180 * 16);
    p.drawLine(160, a.top() + 132, 160, a.bottom() - 10);
    p.drawLine(130, a.bottom() - 10, 190, a.bottom() - 10);
    p.setPen(QPen(kDeskArtRed, 4, Qt::SolidLine, Qt::RoundCap));
    for (int r = 1; r <= 3; ++r) {
        p.drawArc(QRect(160 - 40 - r * 22, a.top() + 70 - 20 - r * 22, 80 + r * 44, 40 + r * 44), 150 * 16, 60 * 16);
        p.drawArc(QRect(160 - 40 - r * 22, a.top() + 70 - 20 - r * 22, 80 + r * 44, 40 + r * 44), -30 * 16, 60 * 16);
    }
}

void deskArtNewsGoalie(QPainter& p, const QRect& a)
{
    // The goal's net and a mask.
    p.setPen(QPen(kDeskArtRed, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(50, a.top() + 40, 220, 150));
    p.setPen(QPen(QColor(170, 170, 180), 1));
    for (int x = 60; x < 270; x += 14)
        p.drawLine(x, a.top() + 44, x, a.top() + 186);
    for (int y = a.top() + 54; y < a.top() + 190; y += 14)
        p.drawLine(54, y, 266, y);
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(130, a.top() + 50, 60, 84), 28, 28);
    p.setBrush(kDeskArtInk);
    p.drawEllipse(QPoint(148, a.top() + 80), 7, 6);
    p.drawEllipse(QPoint(172, a.top() + 80), 7, 6);
    for (int y = a.top() + 98; y <= a.top() + 122; y += 8)
        p.drawLine(144, y, 176, y);
}

void deskArtNewsFarm(QPainter& p, const QRect& a)
{
    // A young player and the rising arrow of a good run.
    deskArtNewsPerson(p, QPoint(90, a.bottom()), 130, kDeskArtGreen);
    deskArtNewsStick(p, QPoint(130, a.bottom() - 120), 100, true);
    p.setPen(QPen(kDeskArtGreen, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({QPoint(170, a.bottom() - 30), QPoint(210, a.bottom() - 80), QPoint(240, a.bottom() - 60),
                             QPoint(290, a.top() + 30)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtGreen);
    p.drawPolygon(QPolygon({QPoint(300, a.top() + 14), QPoint(270, a.top() + 28), QPoint(296, a.top() + 46)}));
}

void deskArtNewsSoccer(QPainter& p, const QRect& a)
{
    const QPoint c(130, a.top() + 100);
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 60, 60);
    p.setBrush(kDeskArtInk);
    QPolygon pentagon;
    for (int i = 0; i < 5; ++i) {
        const double ang = -M_PI / 2 + i * 2 * M_PI / 5;
        pentagon << c + QPoint(int(20 * std::cos(ang)), int(20 * std::sin(ang)));
    }
    p.drawPolygon(pentagon);
    for (int i = 0; i < 5; ++i) {
        const double ang = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(c + QPoint(int(20 * std::cos(ang)), int(20 * std::sin(ang))),
                   c + QPoint(int(58 * std::cos(ang)), int(58 * std::sin(ang))));
    }
    // The bandage.
    p.setPen(Qt::NoPen);
    p.save();
    p.translate(250, a.top() + 90);
    p.rotate(-35);
    p.setBrush(QColor(236, 200, 160));
    p.drawRoundedRect(QRect(-50, -16, 100, 32), 14, 14);
    p.setBrush(QColor(250, 235, 220));
    p.drawRect(QRect(-14, -16, 28, 32));
    p.restore();
}

void deskArtNewsFoundation(QPainter& p, const QRect& a)
{
    // Two children's sticks under a heart.
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtRed);
    QPainterPath heart;
    const QPointF c(160, a.top() + 80);
    heart.moveTo(c + QPointF(0, 50));
    heart.cubicTo(c + QPointF(-90, -10), c + QPointF(-40, -80), c + QPointF(0, -34));
    heart.cubicTo(c + QPointF(40, -80), c + QPointF(90, -10), c + QPointF(0, 50));
    p.drawPath(heart);
    deskArtNewsPerson(p, QPoint(70, a.bottom()), 80, kDeskArtBlue);
    deskArtNewsPerson(p, QPoint(250, a.bottom()), 80, kDeskArtGold);
    deskArtNewsStick(p, QPoint(96, a.bottom() - 80), 70, true);
    deskArtNewsStick(p, QPoint(224, a.bottom() - 80), 70, false);
}

void deskArtNewsTradeRequest(QPainter& p, const QRect& a)
{
    // A suitcase and the arrows of a trade.
    p.setPen(QPen(kDeskArtInk, 4));
    p.setBrush(QColor(140, 90, 50));
    p.drawRoundedRect(QRect(40, a.top() + 80, 110, 90), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(74, a.top() + 62, 42, 22), 6, 6);
    deskArtArrow(p, QPoint(240, a.top() + 70), 90, 0);
    p.save();
    p.translate(480, 0);
    p.scale(-1, 1);
    deskArtArrow(p, QPoint(240, a.top() + 140), 90, 0, kDeskArtBlue);
    p.restore();
}

// Events whose subject the picture does not know: the club's news, varied by number.
void deskArtNewsGenericEvent(QPainter& p, const QRect& a, int number)
{
    const QColor tone = deskArtClubColour(number);
    p.fillRect(a, QColor::fromHsv(tone.hsvHue(), 36, 240));
    p.setPen(QPen(kDeskArtInk, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRect(90, a.top() + 24, 140, 150));
    p.fillRect(QRect(102, a.top() + 36, 116, 20), tone);
    p.setPen(QPen(kDeskArtInk.lighter(200), 3));
    for (int y = a.top() + 70; y < a.top() + 164; y += 12)
        p.drawLine(102, y, 218, y);
    deskArtText(p, QRect(236, a.top() + 30, 80, 100), QStringLiteral("!"), 80, kDeskArtRed);
    deskArtNewsEmblem(p, QPoint(46, a.top() + 90), 50);
}

DeskArtFrames deskArtNewsEvent(const QString& title, DeskArtNewsMotif motif)
{
    return deskArtScene(320, 240, title, 1, [motif](QPainter& p, const QRect& a, int) { motif(p, a); });
}

// The subjects of the catalogue's events, by number: the events the league's catalogue holds.
struct DeskArtNewsEventSubject {
    const char* title;
    DeskArtNewsMotif motif;
};

const DeskArtNewsEventSubject kDeskArtNewsEvents[] = {
    {"TEMPS DE GLACE", deskArtNewsIceTime},       {"SOUPER D'ÉQUIPE", deskArtNewsDinner},
    {"UN NOUVEAU PAPA", deskArtNewsBaby},          {"APRÈS LE COUVRE-FEU", deskArtNewsCurfew},
    {"VISITE À L'HÔPITAL", deskArtNewsHospital},   {"CRITIQUE DANS LES MÉDIAS", deskArtNewsCriticism},
    {"ENTREVUE À LA RADIO", deskArtNewsRadio},     {"LE GARDIEN RÉCLAME", deskArtNewsGoalie},
    {"LE CLUB-ÉCOLE EN FORME", deskArtNewsFarm},   {"BLESSURE AU SOCCER", deskArtNewsSoccer},
    {"UNE FONDATION", deskArtNewsFoundation},      {"DEMANDE D'ÉCHANGE", deskArtNewsTradeRequest},
};

// How many event numbers have a picture: the catalogue's events, then generic pictures for the
// numbers a commissioner's longer catalogue may use.
constexpr int kDeskArtNewsLastEvent = 60;

}  // namespace

void DeskArtAddNewsPictures(const DeskArtAdd& add)
{
    add(QStringLiteral("Images/Journal/Journal.jpg"), [] { return DeskArtFrames{deskArtNewsPage()}; });
    add(QStringLiteral("Images/Journal/Couverture.jpg"), [] { return DeskArtFrames{deskArtNewsCover()}; });
    add(QStringLiteral("Images/Journal/Loto.jpg"), [] { return DeskArtFrames{deskArtNewsLottery()}; });
    add(QStringLiteral("Images/Journal/Suivant.gif"), [] { return deskArtNewsPageArrow(true); });
    add(QStringLiteral("Images/Journal/Precedent.gif"), [] { return deskArtNewsPageArrow(false); });
    for (int week = 1; week <= 119; ++week)
        add(QStringLiteral("Images/Journal/Banner%1.jpg").arg(week), [week] { return DeskArtFrames{deskArtNewsBanner(week)}; });
    for (int film = 1; film <= 6; ++film)
        add(QStringLiteral("Images/Journal/Affiche%1.jpg").arg(film), [film] { return DeskArtFrames{deskArtNewsPoster(film)}; });

    // The horoscope's signs, under the names the cover draws them by.
    const char* const signs[12][3] = {
        {"Cancer", "♋", "CANCER"},         {"Balance", "♎", "BALANCE"},   {"Bélier", "♈", "BÉLIER"},
        {"Gémaux", "♊", "GÉMEAUX"},        {"Lion", "♌", "LION"},         {"Sagittaire", "♐", "SAGITTAIRE"},
        {"Scorpion", "♏", "SCORPION"},     {"Virgo", "♍", "VIERGE"},      {"Verseau", "♒", "VERSEAU"},
        {"Capricorne", "♑", "CAPRICORNE"}, {"Poissons", "♓", "POISSONS"}, {"Taureau", "♉", "TAUREAU"}};
    for (const auto& sign : signs) {
        const QString symbol = QString::fromUtf8(sign[1]), name = QString::fromUtf8(sign[2]);
        add(QStringLiteral("Images/Journal/Zodiac%1.gif").arg(QString::fromUtf8(sign[0])),
            [symbol, name] { return deskArtNewsZodiac(symbol, name); });
    }

    // The events' pictures, by number.
    const int known = int(std::size(kDeskArtNewsEvents));
    for (int n = 1; n <= kDeskArtNewsLastEvent; ++n) {
        if (n <= known) {
            const DeskArtNewsEventSubject subject = kDeskArtNewsEvents[n - 1];
            add(QStringLiteral("Images/Events/%1.jpg").arg(n),
                [subject] { return deskArtNewsEvent(QString::fromUtf8(subject.title), subject.motif); });
        } else {
            add(QStringLiteral("Images/Events/%1.jpg").arg(n), [n] {
                return deskArtScene(320, 240, QStringLiteral("LA VIE DU CLUB"), 1,
                                    [n](QPainter& p, const QRect& a, int) { deskArtNewsGenericEvent(p, a, n); });
            });
        }
    }
}

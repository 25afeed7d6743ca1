// The contract, free-agent, prospect, scout and draft screens' pictures: their backgrounds carry
// the column titles, captions and panel titles, placed from the same geometry and tab stops the
// screens use, so that each word stands over or beside what it names.
#include "art/DeskArtKit.h"

#include "platform/TabListBox.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A list's font as the list sets it: the desk face narrowed at the lists' default size, then
// brought to the size the screen names (the narrowing stays).
QFont deskArtContractsListFont(double points)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont f;
    f.setPointSizeF(TabListBox::DefaultPointSize);
    for (int stretch = 99; stretch >= 75 && QFontMetricsF(f).horizontalAdvance(letters) > 290; --stretch)
        f.setStretch(stretch);
    f.setPointSizeF(points);
    return f;
}

// Where a list's text begins: inside its one-pixel frame and the row's margin.
constexpr int kDeskArtContractsListInset = 1 + TabListBox::TextMargin;

// The zone of each column's head, in dialog units from the list's text origin, as the screens'
// header areas lie: a left-aligned column from its stop up to the next column's, a right-aligned
// one ending at its stop.
struct DeskArtContractsZone {
    int left;
    int right;
    bool flushRight;
};

std::vector<DeskArtContractsZone> deskArtContractsZones(const std::vector<int>& stops, int n)
{
    std::vector<int> left(size_t(n), -1), right(size_t(n), -1);
    for (int k = 0; k < n; ++k) {
        const int stop = k == 0 ? 0 : (k - 1 < int(stops.size()) ? stops[size_t(k - 1)] : 0);
        if (k == 0 || stop > 0) {
            left[size_t(k)] = k == 0 ? 0 : stop;
            if (k > 0 && right[size_t(k - 1)] < 0)
                right[size_t(k - 1)] = left[size_t(k)];
        } else {
            right[size_t(k)] = -stop;
            if (right[size_t(k - 1)] < 0)
                right[size_t(k - 1)] = (left[size_t(k - 1)] + right[size_t(k)]) / 2;
            left[size_t(k)] = right[size_t(k - 1)];
        }
    }
    if (n > 0 && right[size_t(n - 1)] < 0)
        right[size_t(n - 1)] = left[size_t(n - 1)] + 40;
    std::vector<DeskArtContractsZone> zones;
    for (int k = 0; k < n; ++k)
        zones.push_back({left[size_t(k)], right[size_t(k)],
                         k > 0 && k - 1 < int(stops.size()) && stops[size_t(k - 1)] < 0});
    return zones;
}

// The width of a title's longest line in the set's face at `pixelSize` (0 without a GUI).
int deskArtContractsTitleWidth(const QString& title, int pixelSize)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    QFont f(QString::fromLatin1(kDeskArtFace));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    int widest = 0;
    for (const QString& line : title.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(f).horizontalAdvance(line));
    return widest;
}

// The column titles of a list in a dark band right above it (`band` pixels high), white, each in
// its column's zone; a title of two lines is written "LINE 1\nLINE 2".
void deskArtContractsColumnTitles(QPainter& p, const QRect& list, int band, const std::vector<int>& stops,
                                  const QStringList& titles, double points)
{
    const QFont font = deskArtContractsListFont(points);
    p.fillRect(QRect(list.x(), list.y() - band, list.width(), band), kDeskArtInk);
    const auto zones = deskArtContractsZones(stops, int(titles.size()));
    const int origin = list.x() + kDeskArtContractsListInset;
    for (size_t k = 0; k < zones.size(); ++k) {
        const int x = origin + TabListBox::dluToPixels(zones[k].left, font);
        int w = std::max(8, TabListBox::dluToPixels(zones[k].right - zones[k].left, font));
        const QStringList lines = titles[int(k)].split(QLatin1Char('\n'));
        const int lineHeight = (band - 2) / int(lines.size());
        const int size = lines.size() > 1 ? std::min(10, lineHeight) : std::min(11, band - 6);
        // A left-aligned title may run past its zone into the free room on its right: up to the
        // next title when that one stands flush right at its stop, or to the list's end.
        if (!zones[k].flushRight && k + 1 == zones.size())
            w = list.right() - 2 - x;
        else if (!zones[k].flushRight && zones[k + 1].flushRight)
            w = std::max(w, origin + TabListBox::dluToPixels(zones[k + 1].right, font)
                                - deskArtContractsTitleWidth(titles[int(k + 1)], size) - 8 - x);
        for (int l = 0; l < lines.size(); ++l)
            deskArtFitText(p, QRect(x, list.y() - band + 1 + l * lineHeight, w, lineHeight), lines[l], size,
                           Qt::white, zones[k].flushRight ? Qt::AlignRight : Qt::AlignLeft);
    }
}

// A heading in ink with a rule under it.
void deskArtContractsHeading(QPainter& p, const QRect& box, const QString& words, int size)
{
    deskArtFitText(p, box, words, size, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(box.left(), box.bottom() + 1, box.width(), 2), kDeskArtInk);
}

QRect deskArtContractsTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The contracts list (475 x 661): the list's column titles, and three dark plates under the
// white labels of the comparable contracts, each named over its plate.
QImage deskArtContractsList()
{
    QImage img = deskArtCanvas(7125 / 15, 9915 / 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect list = deskArtContractsTwips(120, 600, 6855, 1980);
    deskArtContractsColumnTitles(p, list, 22, {-106, -153, -210, 258},
                                 {QStringLiteral("NOM"), QStringLiteral("SALAIRE"), QString::fromUtf8("ANNÉES"),
                                  QString::fromUtf8("NÉGOCIATION")},
                                 9.75);
    deskArtContractsHeading(p, QRect(8, 222, 459, 22), QStringLiteral("CONTRATS COMPARABLES"), 14);
    const char* const panels[] = {"MÊME SALAIRE, MÊME DURÉE DE CONTRAT", "MÊME PROFIL : LE MOINS PAYÉ",
                                  "MÊME PROFIL : LE MIEUX PAYÉ"};
    const int panelY[] = {4080, 6165, 8280};
    for (int k = 0; k < 3; ++k) {
        const int y = panelY[k] / 15;
        deskArtFitText(p, QRect(10, y - 24, 455, 16), QString::fromUtf8(panels[k]), 11, kDeskArtBlue, Qt::AlignLeft);
        p.setPen(QPen(kDeskArtGold, 2));
        p.setBrush(kDeskArtInk);
        // The last plate closes above the window's foot rather than losing its lower border.
        p.drawRoundedRect(QRect(8, y - 6, 459, std::min(116, img.height() - 1 - (y - 6))), 6, 6);
    }
    return img;
}

// The expiring contracts (489 x 480): the choice lists' captions, the screen's title, and the
// list's column titles.
QImage deskArtContractsExpiring()
{
    QImage img = deskArtCanvas(7335 / 15, 7200 / 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* const captions[] = {"ÉQUIPE", "POSITION", "STATUT"};
    const int comboX[] = {120, 2520, 4920};
    for (int i = 0; i < 3; ++i)
        deskArtFitText(p, QRect(comboX[i] / 15, 18, 2295 / 15, 20), QString::fromUtf8(captions[i]), 12, kDeskArtInk,
                       Qt::AlignLeft);
    const QRect title(8, 92, 473, 90);
    p.fillRect(title, kDeskArtBlue);
    p.fillRect(QRect(title.left(), title.bottom() - 4, title.width(), 4), kDeskArtGold);
    deskArtFitText(p, title.adjusted(12, 0, -12, -20), QString::fromUtf8("CONTRATS ARRIVANT À TERME"), 24, Qt::white,
                   Qt::AlignHCenter);
    deskArtFitText(p, QRect(title.left() + 12, title.bottom() - 34, title.width() - 24, 24),
                   QString::fromUtf8("LES CONTRATS QUI PRENNENT FIN CETTE SAISON"), 12, kDeskArtGold, Qt::AlignHCenter);
    deskArtContractsColumnTitles(p, deskArtContractsTwips(120, 3840, 7095, 2220), 22, {67, 92, 126, 179},
                                 {QStringLiteral("NOM"), QStringLiteral("POS"), QString::fromUtf8("ÂGE"),
                                  QString::fromUtf8("ÉQUIPE"), QStringLiteral("SALAIRE")},
                                 9.75);
    return img;
}

// The draft history (871 x 291): the title, the choice lists' captions and the eight column
// titles over the list.
QImage deskArtContractsDraftHistory()
{
    QImage img = deskArtCanvas(13065 / 15, 4365 / 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtContractsHeading(p, QRect(8, 14, 520, 36), QString::fromUtf8("HISTORIQUE DU REPÊCHAGE"), 24);
    deskArtFitText(p, QRect(560, 8, 90, 24), QString::fromUtf8("ÉQUIPE"), 12, kDeskArtInk, Qt::AlignRight);
    deskArtFitText(p, QRect(560, 40, 90, 24), QString::fromUtf8("ANNÉE"), 12, kDeskArtInk, Qt::AlignRight);
    deskArtContractsColumnTitles(p, deskArtContractsTwips(120, 1710, 12855, 2000), 28,
                                 {64, 114, 158, -229, 278, -351, -400, 450, 500},
                                 {QStringLiteral("NOM"), QString::fromUtf8("ANNÉE REP."), QStringLiteral("RONDE"),
                                  QStringLiteral("RANG\nRONDE"), QStringLiteral("RANG\nOFFICIEL"),
                                  QStringLiteral("JOUE\nMAINTENANT"), QStringLiteral("CAR\nPTS/V"),
                                  QStringLiteral("SAISON\nPTS/V")},
                                 9.75);
    return img;
}

// The pick profile (683 x 227): the title beside the club's list and the six column titles.
QImage deskArtContractsPickProfile()
{
    QImage img = deskArtCanvas(10245 / 15, 3405 / 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtContractsHeading(p, QRect(184, 12, 300, 28), QStringLiteral("PROFIL DES CHOIX"), 20);
    deskArtContractsColumnTitles(p, deskArtContractsTwips(240, 1080, 9735, 1260), 28, {35, -98, -170, 225, 289},
                                 {QStringLiteral("RONDE"), QStringLiteral("DE"), QString::fromUtf8("POS.\nESTIMÉE"),
                                  QString::fromUtf8("POS. ESTIMÉE\n(GLOBAL)"), QStringLiteral("DANS LA MIRE"),
                                  QStringLiteral("RAPPORT")},
                                 9.75);
    return img;
}

// The scouts' screen (785 x 439): the draft class's column titles and its heading.
QImage deskArtContractsScouts()
{
    QImage img = deskArtCanvas(11775 / 15, 6585 / 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(16, 204, 400, 20), QString::fromUtf8("CUVÉE DU REPÊCHAGE"), 13, kDeskArtInk,
                   Qt::AlignLeft);
    deskArtContractsColumnTitles(p, deskArtContractsTwips(240, 3720, 8295, 2700), 22, {70, 100, 121, 180, 240},
                                 {QStringLiteral("NOM"), QStringLiteral("POS"), QStringLiteral("GR"),
                                  QStringLiteral("POIDS"), QStringLiteral("PAYS"), QStringLiteral("RAPPORT")},
                                 9.75);
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(deskArtContractsTwips(8880, 240, 2655, 2535).adjusted(-3, -3, 2, 2));
    deskArtFitText(p, QRect(592, 192, 177, 24), QString::fromUtf8("ÉCLAIREURS"), 14, kDeskArtInk, Qt::AlignHCenter);
    return img;
}

// The scout report (448 x 479): a dark page under the white labels, the titles of the
// prospect's lines left of them, and the framed panel of the grades.
QImage deskArtContractsScoutReport()
{
    QImage img = deskArtCanvas(6720 / 15, 7185 / 15, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(24, 18, 200, 20), QString::fromUtf8("DURÉE DE L'ÉVALUATION:"), 12, kDeskArtGold,
                   Qt::AlignLeft);
    // The name, position and age labels start at x 128, 88 and 56, each row 25 pixels high.
    const struct { const char* words; int right; int y; } lines[] = {
        {"NOM DU JOUEUR:", 124, 62}, {"POSITION:", 84, 88}, {"ÂGE:", 52, 112}};
    for (const auto& l : lines)
        deskArtFitText(p, QRect(8, l.y, l.right - 8, 25), QString::fromUtf8(l.words), 12, kDeskArtGold,
                       Qt::AlignRight);
    // The grades: figures at x 192 and 368, rows at y 200, 229, 257, 285.
    const QRect panel(12, 168, 424, 146);
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(kDeskArtBlue.darker(160));
    p.drawRoundedRect(panel, 8, 8);
    deskArtFitText(p, QRect(panel.left(), panel.top() + 4, panel.width(), 22), QStringLiteral("ÉVALUATIONS"), 13,
                   kDeskArtGold, Qt::AlignHCenter);
    const char* const left[] = {"ENTREVUE PARLÉE", "ENTREVUE ÉCRITE", "MOTIVATION", "MATURITÉ"};
    const char* const right[] = {"TALENT BRUT", "GESTION DU STRESS", "PERFORMANCE", "GLOBAL"};
    const int rows[] = {3000, 3435, 3855, 4275};
    for (int i = 0; i < 4; ++i) {
        const int y = rows[i] / 15;
        deskArtFitText(p, QRect(20, y, 166, 17), QString::fromUtf8(left[i]), 11, Qt::white, Qt::AlignRight);
        deskArtFitText(p, QRect(226, y, 136, 17), QString::fromUtf8(right[i]), 11, Qt::white, Qt::AlignRight);
    }
    deskArtFitText(p, QRect(16, 322, 409, 20), QStringLiteral("RAPPORT"), 12, kDeskArtGold, Qt::AlignLeft);
    return img;
}

// The signings review (780 x 560) with `panels` panels: each a paper card with the captions
// under its three pictures (manager, player, club) and a band for the three buttons.
QImage deskArtContractsSignings(int panels)
{
    QImage img = deskArtCanvas(780, 560, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* const captions[] = {"DG", "JOUEUR", "ÉQUIPE"};
    for (int k = 0; k < panels; ++k) {
        const int y = 8 + 170 * k;
        p.setPen(QPen(kDeskArtGold, 2));
        p.setBrush(kDeskArtPaper);
        p.drawRoundedRect(QRect(3, y - 4, 773, 164), 8, 8);
        p.fillRect(QRect(244, y + 56, 2, 90), kDeskArtGold);
        for (int i = 0; i < 3; ++i)
            deskArtFitText(p, QRect(8 + 80 * i, y + 108, 73, 18), QString::fromUtf8(captions[i]), 11, kDeskArtInk,
                           Qt::AlignHCenter);
        deskArtFitText(p, QRect(8, y + 130, 233, 24), QStringLiteral("SIGNATURE"), 12, kDeskArtRed, Qt::AlignHCenter);
    }
    if (panels < 3) {
        // The free room under the last card: the review's title.
        const int top = 8 + 170 * panels;
        deskArtFitText(p, QRect(20, top + 20, 740, 50), QStringLiteral("SIGNATURES D'AGENTS LIBRES"), 30,
                       kDeskArtGold, Qt::AlignHCenter);
        deskArtFitText(p, QRect(20, top + 70, 740, 30), QString::fromUtf8("AU DÉBUT DE LA SAISON"), 18, Qt::white,
                       Qt::AlignHCenter);
    }
    return img;
}

// The off-season bidding screen (900 x 620): the four panels' titles, the bands under the two
// lists' headers (y 64) and the frames of the three offers.
QImage deskArtContractsHunt()
{
    QImage img = deskArtCanvas(900, 620);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtContractsHeading(p, QRect(8, 4, 430, 22), QStringLiteral("AGENTS LIBRES DISPONIBLES"), 14);
    deskArtContractsHeading(p, QRect(460, 4, 430, 22), QString::fromUtf8("AGENTS LIBRES QUI ONT SIGNÉ"), 14);
    deskArtContractsHeading(p, QRect(8, 434, 430, 16), QStringLiteral("OBJECTIFS"), 12);
    deskArtContractsHeading(p, QRect(8, 514, 430, 16), QString::fromUtf8("COURTISÉ PAR"), 12);
    for (const int x : {8, 460})
        p.fillRect(QRect(x, 64, 430, 20), kDeskArtInk);
    // The three offers in their order of priority, from y 324 every 96 pixels.
    for (int k = 0; k < 3; ++k) {
        const int y = 324 + 96 * k;
        p.setPen(QPen(kDeskArtInk, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRect(455, y - 4, 438, 94), 4, 4);
        deskArtFitText(p, QRect(866, y, 22, 22), QString::number(k + 1), 14, kDeskArtRed, Qt::AlignHCenter);
    }
    return img;
}


// The in-season market (720 x 420): the choice lists' captions, the dark band under the white
// headers (20 pixels right above the list at y 100) and the market's title on the right.
QImage deskArtContractsMarket()
{
    QImage img = deskArtCanvas(720, 420);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(180, 34, 160, 18), QStringLiteral("JOUEURS OU GARDIENS"), 11, kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(350, 34, 160, 18), QString::fromUtf8("PÉRIODE"), 11, kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(520, 6, 192, 40), QStringLiteral("AGENTS LIBRES"), 22, kDeskArtRed, Qt::AlignRight);
    deskArtFitText(p, QRect(520, 44, 192, 20), QStringLiteral("LE MARCHÉ DE LA SAISON"), 11, kDeskArtInk,
                   Qt::AlignRight);
    p.fillRect(QRect(8, 80, 704, 20), kDeskArtInk);
    return img;
}

// The market's decorative picture (160 x 60): a contract and its pen.
QImage deskArtContractsMarketSign()
{
    QImage img = deskArtCanvas(160, 60, kDeskArtBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRect(10, 8, 40, 46));
    for (int l = 0; l < 5; ++l)
        p.drawLine(16, 16 + 7 * l, 44 - (l == 4 ? 14 : 0), 16 + 7 * l);
    p.setPen(QPen(kDeskArtGold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(36, 50, 54, 30);
    deskArtFitText(p, QRect(60, 4, 96, 52), QStringLiteral("OFFRES"), 18, Qt::white, Qt::AlignHCenter);
    return img;
}

// The prospects' decorative picture (320 x 240): a young player before his contract.
QImage deskArtContractsProspects()
{
    QImage img = deskArtCanvas(320, 240, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage young = deskArtPortrait(QColor(200, 220, 240), kDeskArtRed, QString(), false);
    p.drawImage(QRect(24, 30, 135, 165), young);
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRect(186, 50, 100, 130));
    p.setPen(QPen(kDeskArtInk, 2));
    for (int l = 0; l < 8; ++l)
        p.drawLine(198, 70 + 12 * l, 274 - (l == 7 ? 40 : 0), 70 + 12 * l);
    deskArtFitText(p, QRect(0, 196, 320, 40), QStringLiteral("SIGNER DES PROSPECTS"), 20, kDeskArtGold,
                   Qt::AlignHCenter);
    return img;
}

// A disabled picture button: grey lettering on a pale plate.
QImage deskArtContractsButtonOff(const QString& words, int w, int h)
{
    QImage img = deskArtCanvas(w, h, QColor(206, 206, 206));
    QPainter p(&img);
    p.setPen(QPen(QColor(150, 150, 150), 2));
    p.drawRect(QRect(1, 1, w - 3, h - 3));
    deskArtText(p, QRect(3, 2, w - 6, h - 4), words, 11, QColor(120, 120, 120));
    return img;
}

// An arrow button of the offers: a red triangle pointing down or up, pale when disabled.
QImage deskArtContractsArrow(bool down, bool enabled)
{
    QImage img = deskArtCanvas(30, 24, enabled ? kDeskArtPaper : QColor(206, 206, 206));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(enabled ? kDeskArtInk : QColor(150, 150, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, 27, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? kDeskArtRed : QColor(150, 150, 150));
    if (down)
        p.drawPolygon(QPolygon({QPoint(8, 7), QPoint(22, 7), QPoint(15, 17)}));
    else
        p.drawPolygon(QPolygon({QPoint(8, 17), QPoint(22, 17), QPoint(15, 7)}));
    return img;
}

// The picture buttons of these screens: the face's name, its lettering and size, whether the
// button has a face for its disabled state (the same name ending in "Off"), and whether it stands
// on a dark ground (its plate is then blue rather than ink).
struct DeskArtContractsButton {
    const char* name;
    const char* words;
    int w;
    int h;
    bool disabledFace;
    bool onDark = false;
};

const DeskArtContractsButton kDeskArtContractsButtons[] = {
    {"ContratsCarte", "VOIR LA CARTE", 457, 25, false},
    {"ContratsComparable", "VOIR LA CARTE", 360, 22, false, true},
    {"TermeCarte", "VOIR LA CARTE", 473, 33, false},
    {"HistRepCarte", "VOIR LA CARTE", 185, 33, false},
    {"ProfilRapport", "VOIR LE RAPPORT", 185, 33, false},
    {"EclaireurEnvoyer", "ENVOYER ANALYSER CE JOUEUR", 553, 33, false},
    {"EclaireurAnnuler", "ANNULER L'ANALYSE DE CE JOUEUR", 553, 33, false},
    {"EclaireurRapport", "RAPPORT DE L'ANALYSE", 553, 33, false},
    {"RapportQuitter", "QUITTER", 233, 33, false, true},
    {"FASignPrecedent", "<< PRECEDENT", 240, 32, true, true},
    {"FASignQuitter", "QUITTER", 240, 32, false, true},
    {"FASignSuivant", "SUIVANT >>", 240, 32, true, true},
    {"MarcheOffre", "FAIRE UNE OFFRE", 340, 33, false},
    {"MarcheCarte", "VOIR LA CARTE", 340, 33, false},
    {"ChasseCarte", "VOIR LA CARTE", 430, 28, false},
    {"ChasseOffre", "SOUMETTRE UNE OFFRE", 430, 32, true},
    {"OffreCarte", "VOIR LA CARTE", 120, 24, true},
    {"OffreRetirer", "RETIRER L'OFFRE", 130, 24, true},
    {"ProspectOffrir", "OFFRIR UN CONTRAT", 385, 33, false},
    {"ProspectLiberer", "LIBERER", 385, 33, false},
    {"ProspectCarte", "VOIR LA CARTE", 385, 33, false},
    {"CapOK", "OK", 177, 33, false, true},
    {"BilanOK", "OK", 177, 33, false, true},
};

}  // namespace

void DeskArtAddContractPictures(const DeskArtAdd& add)
{
    add(QStringLiteral("Images/Autres/Contrats.jpg"), [] { return DeskArtFrames{deskArtContractsList()}; });
    add(QStringLiteral("Images/Autres/ContratsTerme.jpg"), [] { return DeskArtFrames{deskArtContractsExpiring()}; });
    add(QStringLiteral("Images/Autres/HistRepechage.jpg"), [] { return DeskArtFrames{deskArtContractsDraftHistory()}; });
    add(QStringLiteral("Images/Autres/ProfilChoix.jpg"), [] { return DeskArtFrames{deskArtContractsPickProfile()}; });
    add(QStringLiteral("Images/Autres/Eclaireurs.jpg"), [] { return DeskArtFrames{deskArtContractsScouts()}; });
    add(QStringLiteral("Images/Autres/RapportEclaireur.jpg"), [] { return DeskArtFrames{deskArtContractsScoutReport()}; });
    add(QStringLiteral("Images/Autres/ChasseAgentsLibres.jpg"), [] { return DeskArtFrames{deskArtContractsHunt()}; });
    for (int n = 1; n <= 3; ++n)
        add(QStringLiteral("Images/Autres/FASignings/FASignStart%1.jpg").arg(n),
            [n] { return DeskArtFrames{deskArtContractsSignings(n)}; });
    add(QStringLiteral("Images/Autres/AgentsLibres.jpg"), [] { return DeskArtFrames{deskArtContractsMarket()}; });
    add(QStringLiteral("Images/Autres/AgentsLibresOffres.jpg"), [] { return DeskArtFrames{deskArtContractsMarketSign()}; });
    add(QStringLiteral("Images/Autres/Prospects.jpg"), [] { return DeskArtFrames{deskArtContractsProspects()}; });
    for (const DeskArtContractsButton& b : kDeskArtContractsButtons) {
        const QString words = QString::fromUtf8(b.words);
        add(QStringLiteral("Images/Autres/Boutons/%1.jpg").arg(QLatin1String(b.name)),
            [words, b] { return DeskArtFrames{deskArtButton(words, b.onDark ? kDeskArtBlue : kDeskArtInk, b.w, b.h)}; });
        if (b.disabledFace)
            add(QStringLiteral("Images/Autres/Boutons/%1Off.jpg").arg(QLatin1String(b.name)),
                [words, b] { return DeskArtFrames{deskArtContractsButtonOff(words, b.w, b.h)}; });
    }
    for (const bool down : {true, false}) {
        const QString name = down ? QStringLiteral("OffreBas") : QStringLiteral("OffreHaut");
        add(QStringLiteral("Images/Autres/Boutons/%1.jpg").arg(name), [down] { return DeskArtFrames{deskArtContractsArrow(down, true)}; });
        add(QStringLiteral("Images/Autres/Boutons/%1Off.jpg").arg(name),
            [down] { return DeskArtFrames{deskArtContractsArrow(down, false)}; });
    }
}

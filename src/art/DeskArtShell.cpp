// The pictures of the desk's frame and of the team screens: the start and splash screens, the
// options and about boxes, the manager's profile and quiz, the end of a career, the turn's
// pop-ups, the goalie schedules and the picture buttons of the injuries, position and
// responsibilities screens.
#include "art/DeskArt.h"
#include "art/DeskArtKit.h"

#include <QLinearGradient>
#include <QStringList>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace {

// A title band of the set: gold lettering on ink across the top of a window.
void deskArtShellTitleBand(QPainter& p, int w, int h, const QString& title)
{
    p.fillRect(QRect(0, 0, w, h), kDeskArtInk);
    p.fillRect(QRect(0, h - 3, w, 3), kDeskArtGold);
    deskArtFitText(p, QRect(12, 0, w - 24, h - 3), title, 18, kDeskArtGold, Qt::AlignHCenter);
}

// A small rink seen from above: the set's emblem on the start, splash and about screens.
void deskArtShellRink(QPainter& p, const QRect& rink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtInk, 3));
    p.setBrush(QColor(232, 240, 248));
    const int r = rink.height() / 3;
    p.drawRoundedRect(rink, r, r);
    p.setPen(QPen(kDeskArtRed, 3));
    p.drawLine(rink.center().x(), rink.top() + 2, rink.center().x(), rink.bottom() - 2);
    p.setPen(QPen(kDeskArtBlue, 3));
    const int blue = rink.width() / 3;
    p.drawLine(rink.left() + blue, rink.top() + 2, rink.left() + blue, rink.bottom() - 2);
    p.drawLine(rink.right() - blue, rink.top() + 2, rink.right() - blue, rink.bottom() - 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDeskArtRed, 2));
    p.drawEllipse(rink.center(), rink.height() / 7, rink.height() / 7);
    p.setBrush(kDeskArtInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(rink.center() + QPoint(rink.width() / 8, 0), 3, 3);
    p.restore();
}

QImage deskArtShellNight(int w, int h)
{
    QImage img = deskArtCanvas(w, h, kDeskArtInk);
    QPainter p(&img);
    QLinearGradient night(0, 0, 0, h);
    night.setColorAt(0, QColor(11, 37, 69));
    night.setColorAt(1, QColor(19, 49, 92));
    p.fillRect(img.rect(), night);
    return img;
}

// --- Start, splash, options and about ---

// The start screen (480 x 320): the desk's name over a rink; the two picture buttons stand in
// the lower third (y 200 and 252).
QImage deskArtShellDepart()
{
    QImage img = deskArtShellNight(480, 320);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The top stays night blue; the name, then the rink above the buttons.
    deskArtFitText(p, QRect(20, 58, 440, 48), QStringLiteral("ORVALIS"), 40, kDeskArtGold, Qt::AlignHCenter);
    deskArtFitText(p, QRect(20, 104, 440, 24), QStringLiteral("Rinkovar Quillmere"), 15, kDeskArtPaper, Qt::AlignHCenter);
    deskArtShellRink(p, QRect(180, 136, 120, 50));
    p.fillRect(QRect(90, 192, 300, 2), kDeskArtGold);
    return img;
}

// The splash (420 x 330): a title band, the team and mode lines on paper (labels at y 50 and
// 74), a frame for the loading animation (108, 102) and the button at the foot.
QImage deskArtShellLoad()
{
    QImage img = deskArtCanvas(420, 330);
    QPainter p(&img);
    deskArtShellTitleBand(p, 420, 40, QString::fromUtf8("PARTIE CHARGÉE"));
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(106, 100, 207, 187));
    return img;
}

// The options (360 x 160): the title band and the word of each control, left of it (the box at
// y 52, the slider at y 96, both from x 210).
QImage deskArtShellOptions()
{
    QImage img = deskArtCanvas(360, 160);
    QPainter p(&img);
    deskArtShellTitleBand(p, 360, 36, QStringLiteral("OPTIONS DE JEU"));
    deskArtFitText(p, QRect(16, 52, 184, 24), QStringLiteral("SILENCE"), 13, kDeskArtInk, Qt::AlignLeft);
    deskArtFitText(p, QRect(16, 96, 184, 24), QStringLiteral("ROTATION DES GARDIENS"), 13, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(16, 84, 328, 1), kDeskArtInk.lighter(250));
    return img;
}

// The about box (500 x 240, the links in white at y 130 and 174): the desk's name on the night
// blue of the start screen.
QImage deskArtShellAPropos()
{
    QImage img = deskArtShellNight(500, 240);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtShellRink(p, QRect(60, 22, 120, 56));
    deskArtFitText(p, QRect(196, 18, 250, 40), QStringLiteral("ORVALIS"), 32, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(196, 58, 250, 22), QStringLiteral("Version 3.01"), 13, kDeskArtPaper, Qt::AlignLeft);
    p.fillRect(QRect(40, 100, 420, 2), kDeskArtGold);
    return img;
}

// --- The manager's profile and quiz ---

// The profile (480 x 420): a caption left of each of the eight fields (rows from y 58, every
// 38 pixels, the fields from x 200).
QImage deskArtShellInformations()
{
    QImage img = deskArtCanvas(480, 420);
    QPainter p(&img);
    deskArtShellTitleBand(p, 480, 44, QString::fromUtf8("PROFIL DU DIRECTEUR GÉNÉRAL"));
    const char* const captions[] = {"PRÉNOM", "NOM", "SURNOM", "ÉQUIPE FAVORITE",
                                    "ÂGE",    "EMPLOI PRÉCÉDENT", "ÉTAT CIVIL", "ENFANTS"};
    for (int i = 0; i < 8; ++i) {
        const int y = 58 + 38 * i;
        deskArtFitText(p, QRect(16, y, 176, 26), QString::fromUtf8(captions[i]), 13, kDeskArtInk, Qt::AlignLeft);
        p.fillRect(QRect(16, y + 30, 448, 1), kDeskArtInk.lighter(300));
    }
    return img;
}

// The quiz (520 x 360): its title band; the question's number, the question and the options
// are the screen's own labels.
QImage deskArtShellQuiz()
{
    QImage img = deskArtCanvas(520, 360);
    QPainter p(&img);
    deskArtShellTitleBand(p, 520, 36, QString::fromUtf8("QUIZ DU DÉBUTANT"));
    p.fillRect(QRect(16, 140, 488, 2), kDeskArtGold);
    return img;
}

// --- The end of a career (480 x 360, the closing button at the lower right) ---

QImage deskArtShellFired()
{
    QImage img = deskArtCanvas(480, 360, QColor(60, 44, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // An office door left open, a box of belongings on the floor before it.
    p.fillRect(QRect(0, 250, 480, 110), QColor(92, 70, 56));
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(150, 110, 70));
    p.drawRect(QRect(60, 40, 130, 210));
    p.setBrush(kDeskArtPaper);
    p.drawRect(QRect(84, 64, 82, 40));
    deskArtFitText(p, QRect(86, 66, 78, 36), QStringLiteral("DG"), 16, kDeskArtInk, Qt::AlignHCenter);
    p.setBrush(kDeskArtGold);
    p.drawEllipse(QPoint(172, 150), 6, 6);
    // A trophy and a framed photograph stick out of the box.
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(kDeskArtGold);
    QPainterPath cup;
    cup.moveTo(268, 130);
    cup.lineTo(308, 130);
    cup.quadTo(306, 160, 288, 164);
    cup.quadTo(270, 160, 268, 130);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(258, 134, 14, 16), 90 * 16, 180 * 16);
    p.drawArc(QRect(304, 134, 14, 16), 270 * 16, 180 * 16);
    p.setBrush(kDeskArtGold);
    p.drawRect(QRect(284, 164, 8, 14));
    p.drawRect(QRect(274, 178, 28, 8));
    p.setBrush(kDeskArtInk);
    p.drawRect(QRect(326, 150, 52, 44));
    p.setBrush(QColor(200, 225, 245));
    p.drawRect(QRect(331, 155, 42, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtSkin);
    p.drawEllipse(QPoint(352, 168), 6, 7);
    p.setBrush(kDeskArtBlue);
    p.drawRect(QRect(344, 177, 16, 12));
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(196, 160, 110));
    p.drawRect(QRect(250, 196, 150, 84));
    p.drawLine(250, 222, 400, 222);
    p.fillRect(QRect(0, 296, 370, 64), kDeskArtInk);
    deskArtFitText(p, QRect(16, 298, 350, 34), QString::fromUtf8("CONGÉDIÉ !"), 26, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(16, 330, 350, 24), QString::fromUtf8("Le président a perdu patience."), 13, kDeskArtPaper,
                   Qt::AlignLeft);
    return img;
}

QImage deskArtShellMort()
{
    QImage img = deskArtCanvas(480, 360, QColor(28, 30, 44));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A grey sky, a moon, a tombstone on the grass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 232, 210));
    p.drawEllipse(QPoint(400, 60), 30, 30);
    p.setBrush(QColor(40, 70, 46));
    p.drawRect(QRect(0, 250, 480, 110));
    QPainterPath stone;
    stone.moveTo(160, 270);
    stone.lineTo(160, 130);
    stone.arcTo(QRectF(160, 70, 160, 120), 180, -180);
    stone.lineTo(320, 270);
    stone.closeSubpath();
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(150, 150, 158));
    p.drawPath(stone);
    deskArtFitText(p, QRect(170, 110, 140, 40), QStringLiteral("R.I.P."), 28, kDeskArtInk, Qt::AlignHCenter);
    p.setPen(QPen(kDeskArtInk, 4));
    p.drawLine(240, 160, 240, 230);
    p.drawLine(218, 182, 262, 182);
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(0, 296, 370, 64), kDeskArtInk);
    deskArtFitText(p, QRect(16, 298, 350, 34), QString::fromUtf8("LE DESTIN A FRAPPÉ"), 24, kDeskArtGold, Qt::AlignLeft);
    deskArtFitText(p, QRect(16, 330, 350, 24), QString::fromUtf8("Votre carrière s'arrête ici."), 13, kDeskArtPaper,
                   Qt::AlignLeft);
    return img;
}

// The arrest (440 x 360): a gold frame round the animation's window (20, 20, 400 x 260) and the
// screen's words under it.
QImage deskArtShellPolice()
{
    QImage img = deskArtCanvas(440, 360, kDeskArtInk);
    QPainter p(&img);
    p.fillRect(QRect(14, 14, 412, 272), kDeskArtGold);
    p.fillRect(QRect(18, 18, 404, 264), Qt::black);
    // The lights' colours run along the foot.
    for (int i = 0; i < 11; ++i)
        p.fillRect(QRect(i * 40, 352, 40, 8), i % 2 ? kDeskArtBlue : kDeskArtRed);
    deskArtFitText(p, QRect(20, 290, 400, 34), QString::fromUtf8("ARRÊTÉ !"), 26, kDeskArtGold, Qt::AlignHCenter);
    deskArtFitText(p, QRect(20, 322, 400, 24), QString::fromUtf8("La police vous attendait à la sortie du bureau."),
                   13, kDeskArtPaper, Qt::AlignHCenter);
    return img;
}

// --- The goalie schedules ---

// Left edges of the statistics columns in twips (Nom … Tirs), as the schedule lays its labels.
constexpr std::array<int, 11> kDeskArtShellGoalieLefts{2400, 4200, 5040, 5760, 6120, 6480, 6960, 7440, 8160, 8760, 9240};

constexpr int deskArtShellPx(int twips) { return twips / 15; }

// An arrow pointing up (or down) in a box.
void deskArtShellUpDown(QPainter& p, const QRect& box, bool up, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const int cx = box.center().x(), l = box.left() + 3, r = box.right() - 3;
    const int tip = up ? box.top() + 1 : box.bottom() - 1, base = up ? box.bottom() - 1 : box.top() + 1;
    p.drawPolygon(QPolygon({QPoint(cx, tip), QPoint(r, base), QPoint(l, base)}));
    p.restore();
}

// The season's schedule (760 x 446, night blue under its white labels): the heads of the two
// statistics rows (rows at y 38 and 64), a gold arrow up on the swap mark beside the first row
// and down beside the second (at x 672, y 32 and 72), the goalies' emblem top left, the title of
// the eight games (slots from y 168) and the band of the facts strip.
QImage deskArtShellScheduleGoalie()
{
    const QColor night(16, 24, 48);
    QImage img = deskArtCanvas(760, 446, night);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* const heads[] = {"NOM", "MATCHS", "MIN", "V", "D", "DP", "DF", "MBA", "PCT", "BL", "TIRS"};
    for (int row = 0; row < 2; ++row)
        p.fillRect(QRect(156, row == 0 ? 37 : 63, 508, 22), night.lighter(150));
    for (int c = 0; c < 11; ++c) {
        const int left = deskArtShellPx(kDeskArtShellGoalieLefts[size_t(c)]);
        const int right = c + 1 < 11 ? deskArtShellPx(kDeskArtShellGoalieLefts[size_t(c + 1)]) : deskArtShellPx(9240 + 800);
        const int width = c == 0 ? deskArtShellPx(1800) : right - left;
        deskArtFitText(p, QRect(left, 14, width, 20), QString::fromUtf8(heads[c]), 12, kDeskArtGold,
                       c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    p.fillRect(QRect(156, 35, 508, 1), kDeskArtGold);
    deskArtShellUpDown(p, QRect(672, 32, 25, 17), true, kDeskArtGold);
    deskArtShellUpDown(p, QRect(672, 72, 25, 17), false, kDeskArtGold);
    // The emblem: a goalie's mask over the word.
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(kDeskArtPaper);
    p.drawRoundedRect(QRect(50, 6, 48, 26), 12, 12);
    p.setBrush(kDeskArtInk);
    for (int bar = 0; bar < 4; ++bar)
        p.drawRect(QRect(58 + bar * 9, 12, 4, 14));
    deskArtFitText(p, QRect(8, 52, 144, 24), QStringLiteral("GARDIENS"), 16, kDeskArtGold, Qt::AlignHCenter);
    p.fillRect(QRect(8, 142, 744, 22), kDeskArtInk.lighter(130));
    deskArtFitText(p, QRect(16, 142, 728, 22), QStringLiteral("PROCHAINS MATCHS"), 13, kDeskArtGold, Qt::AlignLeft);
    p.fillRect(QRect(0, 400, 760, 46), QColor(16, 36, 60));
    return img;
}

// The camp schedule (766 x 413): over each of the four columns (from x 16, 208, 400 and 592,
// 161 wide) the game's number above its logo and the words above its three lists (y 136, 248
// and 360).
QImage deskArtShellScheduleGoalieCamp()
{
    QImage img = deskArtCanvas(766, 413);
    QPainter p(&img);
    const int lefts[] = {16, 208, 400, 592};
    const char* const heads[] = {"PREMIER GARDIEN", "DEUXIÈME GARDIEN", "REMPLACEMENT"};
    const int tops[] = {136, 248, 360};
    for (int j = 0; j < 4; ++j) {
        const int x = lefts[j];
        p.fillRect(QRect(x - 4, 92, 169, 22), kDeskArtInk);
        deskArtFitText(p, QRect(x, 92, 161, 22), QStringLiteral("MATCH DE CAMP %1").arg(j + 1), 12, kDeskArtGold,
                       Qt::AlignHCenter);
        for (int i = 0; i < 3; ++i)
            deskArtFitText(p, QRect(x, tops[i] - 20, 161, 18), QString::fromUtf8(heads[i]), 11, kDeskArtInk, Qt::AlignLeft);
        if (j > 0)
            p.fillRect(QRect(x - 16, 96, 1, 300), kDeskArtInk.lighter(300));
    }
    return img;
}

// The call-up dialog's decoration (64 x 64): a player's arrow going up from the farm.
QImage deskArtShellMonter()
{
    QImage img = deskArtCanvas(64, 64, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(6, 50, 52, 8), kDeskArtBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtGold);
    p.drawPolygon(QPolygon({QPoint(32, 6), QPoint(52, 28), QPoint(40, 28), QPoint(40, 46), QPoint(24, 46),
                            QPoint(24, 28), QPoint(12, 28)}));
    return img;
}

// A picture button's face in the set's style (capital lettering on a dark plate), the letters
// as large as the button allows; a disabled button's face has the same words, greyed.
QImage deskArtShellFace(const QString& words, const QColor& plate, int w, int h, bool off)
{
    QImage img = deskArtCanvas(w, h, off ? QColor(96, 96, 104) : plate);
    QPainter p(&img);
    p.setPen(QPen(kDeskArtInk, 2));
    p.drawRect(QRect(1, 1, w - 3, h - 3));
    p.fillRect(QRect(3, 3, w - 6, 2), (off ? QColor(96, 96, 104) : plate).lighter(140));
    // Words too long for one line of a narrow button are given on two ('\n'), each line as large as
    // its half allows.
    const QStringList lines = words.split(QLatin1Char('\n'));
    const int rowHeight = (h - 4) / static_cast<int>(lines.size());
    const int size = lines.size() > 1 ? std::min(14, rowHeight * 3 / 4) : std::min(16, h * 2 / 5);
    for (int i = 0; i < lines.size(); ++i)
        deskArtFitText(p, QRect(6, 2 + i * rowHeight, w - 12, rowHeight), lines[i], size,
                       off ? QColor(215, 215, 220) : Qt::white, Qt::AlignHCenter);
    return img;
}

}  // namespace

void DeskArtAddShellPictures(const DeskArtAdd& add)
{
    auto one = [](std::function<QImage()> draw) { return [draw] { return DeskArtFrames{draw()}; }; };

    // Backgrounds carrying their words.
    add(QStringLiteral("Images/Autres/FondDepart.jpg"), one(deskArtShellDepart));
    add(QStringLiteral("Images/Autres/FondChargement.jpg"), one(deskArtShellLoad));
    add(QStringLiteral("Images/Autres/FondOptions.jpg"), one(deskArtShellOptions));
    add(QStringLiteral("Images/Autres/FondAPropos.jpg"), one(deskArtShellAPropos));
    add(QStringLiteral("Images/Autres/FondInformations.jpg"), one(deskArtShellInformations));
    add(QStringLiteral("Images/Autres/FondQuiz.jpg"), one(deskArtShellQuiz));
    add(QStringLiteral("Images/Autres/FondGardiens.jpg"), one(deskArtShellScheduleGoalie));
    add(QStringLiteral("Images/Autres/FondGardiensCamp.jpg"), one(deskArtShellScheduleGoalieCamp));
    add(QStringLiteral("Images/Autres/Fired.jpg"), one(deskArtShellFired));
    add(QStringLiteral("Images/Autres/Mort.jpg"), one(deskArtShellMort));
    add(QStringLiteral("Images/Autres/FondPolice.jpg"), one(deskArtShellPolice));
    add(QStringLiteral("Images/Autres/Monter.jpg"), one(deskArtShellMonter));

    // Picture buttons, at the size of their button.
    struct Face {
        const char* path;
        const char* words;
        int w, h;
        QColor plate;
        bool off;  // with a face for the disabled button
    };
    const Face faces[] = {
        {"Images/Autres/BoutonCharger.jpg", "CHARGER UNE PARTIE...", 300, 40, kDeskArtBlue, false},
        {"Images/Autres/BoutonQuitter.jpg", "QUITTER", 300, 40, kDeskArtInk, false},
        {"Images/Autres/BoutonChargementOK.jpg", "OK", 100, 30, kDeskArtGreen, false},
        {"Images/Autres/BoutonValider.jpg", "VALIDER", 150, 36, kDeskArtGreen, false},
        {"Images/Autres/BoutonQuizValider.jpg", "VALIDER", 134, 36, kDeskArtGreen, false},
        {"Images/Autres/BoutonFinCarriere.jpg", "OK", 88, 32, kDeskArtRed, false},
        {"Images/Autres/BoutonEvenementOK.jpg", "OK", 120, 32, kDeskArtGreen, false},
        {"Images/Autres/BoutonFaxFiche.jpg", "VOIR LA FICHE", 140, 32, kDeskArtBlue, false},
        {"Images/Autres/BoutonFaxFermer.jpg", "FERMER", 140, 32, kDeskArtInk, false},
        {"Images/Autres/BoutonSachems.jpg", "DEMANDER", 140, 32, kDeskArtBlue, false},
        {"Images/Autres/BoutonFicheGardien.jpg", "FICHE DU GARDIEN", 480, 40, kDeskArtBlue, false},
        {"Images/Autres/BoutonCampFiche.jpg", "FICHE DU GARDIEN", 161, 30, kDeskArtBlue, false},
        {"Images/Autres/BoutonAccelerer.jpg", "ACCÉLÉRER LA GUÉRISON", 200, 38, kDeskArtGreen, true},
        {"Images/Autres/BoutonCarteJoueur.jpg", "CARTE DU JOUEUR", 200, 38, kDeskArtBlue, false},
        {"Images/Autres/BoutonAppel.jpg", "ALLER EN APPEL", 200, 38, kDeskArtRed, true},
        {"Images/Autres/BoutonConvertir.jpg", "CONVERTIR", 180, 38, kDeskArtGreen, true},
        {"Images/Autres/BoutonAnnuler.jpg", "ANNULER", 180, 38, kDeskArtInk, false},
        {"Images/Autres/BoutonModifier.jpg", "MODIFIER", 70, 60, kDeskArtBlue, false},
        {"Images/Autres/BoutonVote.jpg", "VOTE", 70, 26, kDeskArtRed, false},
        {"Images/Autres/BoutonAlignementMineures.jpg", "MINEURES >>", 100, 30, kDeskArtRed, false},
        {"Images/Autres/BoutonAlignementClub.jpg", "<< CLUB", 100, 30, kDeskArtGreen, false},
        {"Images/Autres/BoutonAlignementCarte.jpg", "CARTE", 100, 30, kDeskArtBlue, false},
        {"Images/Autres/BoutonAlignementContinuer.jpg", "CONTINUER", 130, 30, kDeskArtInk, false},
        {"Images/Autres/BoutonMineursMonterJoueur.jpg", "MONTER LE JOUEUR", 150, 30, kDeskArtGreen, false},
        {"Images/Autres/BoutonMineursCarteJoueur.jpg", "CARTE DU JOUEUR", 150, 30, kDeskArtBlue, false},
        {"Images/Autres/BoutonMineursMonterGardien.jpg", "MONTER LE GARDIEN", 150, 30, kDeskArtGreen, false},
        {"Images/Autres/BoutonMineursCarteGardien.jpg", "CARTE DU GARDIEN", 150, 30, kDeskArtBlue, false},
        {"Images/Autres/BoutonMonter.jpg", "MONTER", 120, 32, kDeskArtGreen, false},
        {"Images/Autres/BoutonMonterCarte.jpg", "CARTE", 120, 32, kDeskArtBlue, false},
        {"Images/Autres/BoutonMonterFermer.jpg", "FERMER", 120, 32, kDeskArtInk, false},
        {"Images/Autres/BoutonRecruesCarte.jpg", "CARTE", 120, 36, kDeskArtBlue, false},
        {"Images/Autres/BoutonRecruesFermer.jpg", "FERMER", 120, 36, kDeskArtInk, false},
        {"Images/Autres/BoutonRemplacantConfirmer.jpg", "CONFIRMER", 130, 38, kDeskArtGreen, false},
        {"Images/Autres/BoutonCarteBlesse.jpg", "CARTE DU\nBLESSÉ", 130, 38, kDeskArtBlue, false},
        {"Images/Autres/BoutonCarteRemplacant.jpg", "CARTE DU\nREMPLAÇANT", 130, 38, kDeskArtBlue, false},
        {"Images/Autres/BoutonRetourRemplacer.jpg", "REMPLACER\nCE JOUEUR", 108, 38, kDeskArtGreen, false},
        {"Images/Autres/BoutonRetourMineures.jpg", "AUX\nMINEURES", 108, 38, kDeskArtRed, false},
        {"Images/Autres/BoutonRetourCarte.jpg", "CARTE DU\nJOUEUR", 108, 38, kDeskArtBlue, false},
        {"Images/Autres/BoutonRetourCarteChoisi.jpg", "CARTE DU\nJOUEUR CHOISI", 108, 38, kDeskArtBlue, false},
    };
    for (const Face& f : faces) {
        const QString words = QString::fromUtf8(f.words);
        const Face face = f;
        add(QString::fromLatin1(f.path),
            [face, words] { return DeskArtFrames{deskArtShellFace(words, face.plate, face.w, face.h, false)}; });
        if (f.off) {
            QString off = QString::fromLatin1(f.path);
            off.insert(off.size() - 4, QStringLiteral("Off"));
            add(off, [face, words] { return DeskArtFrames{deskArtShellFace(words, face.plate, face.w, face.h, true)}; });
        }
    }
}

QImage DeskIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtInk);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    // The goal's mouth: red posts and bar, a white net.
    p.setPen(QPen(kDeskArtRed, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(44, 212), QPointF(44, 120), QPointF(212, 120), QPointF(212, 212)}));
    p.setPen(QPen(QColor(255, 255, 255, 110), 3));
    for (int x = 68; x < 212; x += 24)
        p.drawLine(QPointF(x, 126), QPointF(x, 210));
    for (int y = 148; y < 212; y += 22)
        p.drawLine(QPointF(50, y), QPointF(206, y));
    // The puck, on its way in.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(92, 178, 72, 30));
    p.setBrush(QColor(70, 70, 70));
    p.drawEllipse(QRectF(92, 170, 72, 28));
    // The initial, in the league's gold.
    QFont f(QString::fromLatin1(kDeskArtFace));
    f.setPixelSize(104);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDeskArtGold);
    p.drawText(QRectF(8, 6, 240, 112), Qt::AlignCenter, QStringLiteral("O"));
    return img;
}

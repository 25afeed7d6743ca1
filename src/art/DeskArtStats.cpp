// The pictures of the standings, leaders, searches, cards and honours screens: their backgrounds
// carry the column titles, captions and panel titles that name what the screens' labels and
// lists show, placed from the same layout the screens use.
#include "art/DeskArtKit.h"

#include "platform/TabListBox.h"
#include "stats/StatsLayout.h"
#include "cards/CardLayout.h"
#include "cards/GMHistory.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <algorithm>

namespace {

int deskArtStatsPx(int twips) { return twips / 15; }

const QColor kDeskArtStatsBand(214, 214, 218);  // the light bands under red titles
const QColor kDeskArtStatsPanel(62, 66, 78);    // the dark panels under white values

QString deskArtStatsWords(const char* text) { return QString::fromUtf8(text); }

// The desk's list font as a list box narrows it (see TabListBox), or a font a screen names for its list.
QFont deskArtStatsListFont()
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont listFont;
    listFont.setPointSizeF(TabListBox::DefaultPointSize);
    for (int stretch = 99; stretch >= 75 && QFontMetricsF(listFont).horizontalAdvance(letters) > 290; --stretch)
        listFont.setStretch(stretch);
    return listFont;
}

// The width of `words` in the set's face once shrunk (down to 8 px) to fit `room`.
int deskArtStatsFittedWidth(const QString& words, int pixelSize, int room)
{
    QFont f(QString::fromLatin1(kDeskArtFace));
    f.setBold(true);
    int width = 0;
    for (int size = pixelSize; size >= 8; --size) {
        f.setPixelSize(size);
        width = QFontMetrics(f).horizontalAdvance(words);
        if (width <= room)
            break;
    }
    return std::min(width, room);
}

// A list's column titles: each over its column as the list places the column's text (left-aligned
// at its stop, or ending at a negative stop), inside the title's span [spans[c], spans[c+1]).
// A right-aligned title too wide for the room left by the previous title moves right, still
// over its figures; a left-aligned one too wide for its room moves left, within its span. `origin`
// is where the list's text starts.
void deskArtStatsColumnTitles(QPainter& p, const QFont& listFont, int origin, const std::vector<int>& stops,
                              const std::vector<int>& spans, int spanEnd, const QStringList& titles, int y, int h,
                              const QColor& colour, int size)
{
    int previousEnd = 0;
    for (int c = 0; c < titles.size(); ++c) {
        const int spanLeft = spans[size_t(c)];
        const int spanRight = c + 1 < int(spans.size()) ? spans[size_t(c + 1)] : spanEnd;
        const int stop = c == 0 ? 0 : stops[size_t(c - 1)];
        const int at = origin + TabListBox::dluToPixels(std::abs(stop), listFont);
        if (stop >= 0) {
            // A title wider than its room starts a little left of its column, never before its span
            // or the previous title, rather than shrinking below the others.
            const int natural = deskArtStatsFittedWidth(titles[c], size, 1000);
            const int earliest = std::max(spanLeft, previousEnd > 0 ? previousEnd + 6 : spanLeft);
            const int x = std::clamp(std::max(std::min(at, spanRight - 2 - natural), earliest), spanLeft, spanRight - 8);
            const int room = spanRight - x - 2;
            deskArtFitText(p, QRect(x, y, room, h), titles[c], size, colour, Qt::AlignLeft);
            previousEnd = x + deskArtStatsFittedWidth(titles[c], size, room);
        } else {
            int right = std::clamp(at, spanLeft + 8, spanRight);
            const int natural = deskArtStatsFittedWidth(titles[c], size, 1000);
            int left = right - natural;
            if (left < previousEnd + 6) {
                left = previousEnd + 6;
                right = std::max(right, std::min(spanRight, left + natural));
            }
            deskArtFitText(p, QRect(left, y, right - left, h), titles[c], size, colour, Qt::AlignRight);
            previousEnd = right;
        }
    }
}

// A picture button's face in the red capitals of the statistics screens: red lettering on paper.
QImage deskArtStatsRedButton(const QString& words, int w, int h)
{
    QImage img = deskArtCanvas(w, h, kDeskArtPaper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtRed, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 5, 5);
    deskArtFitText(p, QRect(6, 1, w - 12, h - 2), words, std::min(16, h - 12), kDeskArtRed, Qt::AlignHCenter);
    return img;
}

// A card's button face: the desk's plate, its capitals shrunk to stay clear of the frame
// ("AUGMENTATION" is wider than its button at the plate's usual size).
QImage deskArtStatsCardButton(const QString& words, const QColor& plate, int w, int h)
{
    QImage img = deskArtButton(QString(), plate, w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(6, 2, w - 12, h - 4), words, 11, Qt::white, Qt::AlignHCenter);
    return img;
}

// A small rink seen from above, as decoration in a free corner.
void deskArtStatsRink(QPainter& p, const QRect& rink, const QColor& ice, const QColor& board)
{
    p.setPen(QPen(board, 3));
    p.setBrush(ice);
    p.drawRoundedRect(rink, rink.height() / 3, rink.height() / 3);
    p.setPen(QPen(kDeskArtRed, 3));
    p.drawLine(rink.center().x(), rink.top() + 2, rink.center().x(), rink.bottom() - 2);
    p.setPen(QPen(kDeskArtBlue, 3));
    p.drawLine(rink.left() + rink.width() / 3, rink.top() + 2, rink.left() + rink.width() / 3, rink.bottom() - 2);
    p.drawLine(rink.right() - rink.width() / 3, rink.top() + 2, rink.right() - rink.width() / 3, rink.bottom() - 2);
    p.setPen(QPen(kDeskArtRed, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(rink.center(), rink.height() / 6, rink.height() / 6);
}

// --- Standings: the headings in red on a light band, the row bands under the cells. ---
QImage deskArtStatsStandings(const StandingsGridGeometry& g)
{
    const int w = deskArtStatsPx(StandingsGridWidthTwips), h = deskArtStatsPx(g.heightTwips);
    QImage img = deskArtCanvas(w, h, kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int last = int(StandingsLeftTwips.size()) - 1;
    const int bandLeft = deskArtStatsPx(StandingsLeftTwips[0] - g.leftShiftTwips) - 8;
    const int bandRight = deskArtStatsPx(StandingsLeftTwips[size_t(last)] - g.leftShiftTwips + StandingsWidthTwips[size_t(last)]) + 8;
    const int row = deskArtStatsPx(StandingsRowTwips);
    // The title's corner: the word of the screen in gold at the right of the title row.
    deskArtFitText(p, QRect(bandRight - 300, deskArtStatsPx(120), 300, row), QStringLiteral("CLASSEMENT"), 18, kDeskArtGold,
                   Qt::AlignRight);
    p.fillRect(QRect(bandLeft, deskArtStatsPx(g.headingTopTwips), bandRight - bandLeft, row), kDeskArtStatsBand);
    for (size_t c = 0; c < StandingsLeftTwips.size(); ++c) {
        const QRect box(deskArtStatsPx(StandingsLeftTwips[c] - g.leftShiftTwips), deskArtStatsPx(g.headingTopTwips),
                        deskArtStatsPx(StandingsWidthTwips[c]), row);
        // The club names are left-aligned, every other column centred: so are their headings.
        deskArtFitText(p, box.adjusted(c == 0 ? 0 : -6, 0, c == 0 ? 0 : 6, 0), deskArtStatsWords(StandingsHeadingTexts[c]), 14,
                       kDeskArtRed, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
    const QColor grey(92, 96, 110), darkRed(122, 24, 36), pink(168, 70, 102);
    for (int r = 0; r < g.rows; ++r) {
        const QColor band = r < g.greyRows ? grey : ((r - g.greyRows) % 2 == 0 ? darkRed : pink);
        p.fillRect(QRect(bandLeft, deskArtStatsPx(g.firstRowTopTwips) + r * row + 1, bandRight - bandLeft, row - 2), band);
    }
    // A gold rule under the table; a rink in the free space under it when there is room.
    const int tableBottom = deskArtStatsPx(g.firstRowTopTwips) + g.rows * row + 4;
    p.fillRect(QRect(bandLeft, tableBottom, bandRight - bandLeft, 2), kDeskArtGold);
    if (h - tableBottom > 110)
        deskArtStatsRink(p, QRect(w / 2 - 140, tableBottom + 24, 280, h - tableBottom - 48), QColor(44, 60, 96),
                         QColor(120, 130, 150));
    return img;
}

// --- Skater and goalie leaders: filter titles and column titles in red capitals on paper. ---
QImage deskArtStatsLeaders(bool goalies)
{
    const int w = goalies ? GoalieLeadersWidth : SkaterLeadersWidth;
    QImage img = deskArtCanvas(w, LeadersHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QStringList filters{QStringLiteral("ÉQUIPES:")};
    if (!goalies)
        filters << QStringLiteral("POSITION:");
    filters << QStringLiteral("SAISON:") << QString::fromUtf8("EXPÉRIENCE:");
    for (int i = 0; i < filters.size(); ++i)
        deskArtFitText(p, QRect(16 + i * LeaderFilterStep, 2, LeaderFilterWidth, LeaderFilterTop - 4), filters[i], 14,
                       kDeskArtRed, Qt::AlignLeft);

    const int listLeft = (w - LeaderListWidth) / 2;
    // A rule under the titles, a frame around the list's place.
    p.fillRect(QRect(listLeft, LeaderHeadingTop + LeaderHeadingHeight, LeaderListWidth, 2), kDeskArtRed);
    p.setPen(QPen(kDeskArtInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(listLeft - 3, LeaderListTop - 3, LeaderListWidth + 5, LeaderListMaxHeight + 5));
    QStringList titles;
    for (const char* t : goalies ? GoalieLeaderTitles : SkaterLeaderTitles)
        titles << deskArtStatsWords(t).toUpper();
    deskArtStatsColumnTitles(p, deskArtStatsListFont(), listLeft + 3, goalies ? GoalieLeaderStops : SkaterLeaderStops,
                             goalies ? GoalieLeaderHeadingLefts : SkaterLeaderHeadingLefts, listLeft + LeaderListWidth,
                             titles, LeaderHeadingTop, LeaderHeadingHeight, kDeskArtRed, 13);
    return img;
}

// --- Team leaders: the headings on a band near the top, the club panel's frame at the lower left. ---
QImage deskArtStatsTeamLeaders()
{
    QImage img = deskArtCanvas(deskArtStatsPx(TeamLeaderWidthTwips), deskArtStatsPx(TeamLeaderHeightTwips), kDeskArtInk);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int listLeft = deskArtStatsPx(TeamLeaderListLeftTwips), listWidth = deskArtStatsPx(TeamLeaderListWidthTwips);
    const int top = deskArtStatsPx(TeamLeaderHeadTopTwips), height = deskArtStatsPx(TeamLeaderHeadHeightTwips);
    p.fillRect(QRect(listLeft, top - 3, listWidth, height + 6), kDeskArtStatsBand);
    for (const TeamLeaderHead& head : TeamLeaderHeads)
        deskArtFitText(p, QRect(deskArtStatsPx(head.left) - 4, top - 3, deskArtStatsPx(head.width) + 8, height + 6),
                       deskArtStatsWords(head.title), 13, kDeskArtRed, Qt::AlignHCenter);
    deskArtFitText(p, QRect(listLeft + 200, 14, listWidth - 200, 28), QString::fromUtf8("MENEURS ÉQUIPES"), 20, kDeskArtGold,
                   Qt::AlignRight);
    const QRect panel(deskArtStatsPx(TeamLeaderPanelLeftTwips), deskArtStatsPx(TeamLeaderPanelTopTwips),
                      deskArtStatsPx(TeamLeaderPanelWidthTwips), deskArtStatsPx(TeamLeaderPanelHeightTwips));
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(kDeskArtStatsPanel);
    p.drawRoundedRect(panel, 8, 8);
    deskArtStatsRink(p, QRect(panel.right() + 40, panel.top() + 30, img.width() - panel.right() - 80, panel.height() - 60),
                     QColor(44, 60, 96), QColor(120, 130, 150));
    return img;
}

// A fighter in his trunks, holding the championship belt over his head.
void deskArtStatsFighter(QPainter& p, const QRect& a)
{
    p.setRenderHint(QPainter::Antialiasing);
    const int cx = a.center().x();
    const int top = a.top() + 20;
    p.setPen(QPen(kDeskArtInk, 2));
    // Legs and trunks.
    p.setBrush(kDeskArtSkin);
    p.drawRoundedRect(QRect(cx - 34, top + 170, 26, 110), 10, 10);
    p.drawRoundedRect(QRect(cx + 8, top + 170, 26, 110), 10, 10);
    p.setBrush(kDeskArtRed);
    p.drawRoundedRect(QRect(cx - 38, top + 150, 76, 50), 8, 8);
    // Skates.
    p.setBrush(kDeskArtInk);
    p.drawRoundedRect(QRect(cx - 44, top + 276, 40, 14), 4, 4);
    p.drawRoundedRect(QRect(cx + 4, top + 276, 40, 14), 4, 4);
    // Chest and raised arms.
    p.setBrush(kDeskArtSkin);
    QPainterPath chest;
    chest.moveTo(cx - 46, top + 70);
    chest.lineTo(cx + 46, top + 70);
    chest.lineTo(cx + 34, top + 156);
    chest.lineTo(cx - 34, top + 156);
    chest.closeSubpath();
    p.drawPath(chest);
    p.drawRoundedRect(QRect(cx - 70, top + 10, 22, 74), 10, 10);
    p.drawRoundedRect(QRect(cx + 48, top + 10, 22, 74), 10, 10);
    // Head.
    p.drawEllipse(QPoint(cx, top + 48), 20, 24);
    p.setBrush(kDeskArtInk);
    p.drawEllipse(QPoint(cx - 7, top + 44), 3, 3);
    p.drawEllipse(QPoint(cx + 7, top + 44), 3, 3);
    p.drawLine(cx - 8, top + 60, cx + 8, top + 58);
    // The belt held up between the hands: a gold plate on a black strap.
    p.setBrush(kDeskArtInk);
    p.drawRoundedRect(QRect(cx - 82, top - 6, 164, 18), 6, 6);
    p.setBrush(kDeskArtGold);
    p.drawEllipse(QPoint(cx, top + 3), 26, 18);
    p.setPen(QPen(kDeskArtGold.darker(150), 2));
    p.drawEllipse(QPoint(cx, top + 3), 16, 10);
}

// A title on a paper ribbon: red capitals that stay legible on the dark board.
void deskArtStatsRibbon(QPainter& p, const QRect& box, const QString& words, int size)
{
    p.setPen(QPen(kDeskArtRed, 2));
    p.setBrush(kDeskArtPaper);
    p.drawRoundedRect(box, 4, 4);
    deskArtFitText(p, box.adjusted(6, 0, -6, 0), words, size, kDeskArtRed, Qt::AlignLeft);
}

// --- The fighters' board. ---
QImage deskArtStatsFighters()
{
    QImage img = deskArtCanvas(FightersWidth, FightersHeight, QColor(30, 30, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A spotlight behind the drawn fighter on the left.
    QRadialGradient light(QPointF(96, 160), 150);
    light.setColorAt(0, QColor(96, 90, 70));
    light.setColorAt(1, QColor(30, 30, 40));
    p.fillRect(img.rect(), light);
    deskArtStatsFighter(p, QRect(0, 10, FighterPhotoLeft - 8, 320));
    deskArtStatsRibbon(p, QRect(FighterPhotoLeft, 10, 160, 26), QStringLiteral("CHAMPION"), 16);
    deskArtStatsRibbon(p, QRect(FighterPhotoLeft, 166, 160, 26), QStringLiteral("ASPIRANT #1"), 16);
    // The featured panels' zone behind the photo and its two lines.
    for (const int top : {FighterFirstPhotoTop, FighterSecondPhotoTop}) {
        p.setPen(QPen(kDeskArtGold, 1));
        p.setBrush(QColor(48, 48, 62));
        p.drawRoundedRect(QRect(FighterPhotoLeft - 4, top - 4, FighterTextLeft + FighterTextWidth - FighterPhotoLeft + 8, 112), 6,
                          6);
    }
    deskArtStatsRibbon(p, QRect(16, 346, 180, 28), QStringLiteral("CLASSEMENT"), 16);
    p.fillRect(QRect(FighterListLeft, FighterHeadingTop, FighterListWidth, 20), kDeskArtPaper);
    for (size_t c = 0; c < FighterHeadingLefts.size(); ++c) {
        const int left = FighterHeadingLefts[c];
        const int right = c + 1 < FighterHeadingLefts.size() ? FighterHeadingLefts[c + 1] : FighterListLeft + FighterListWidth;
        deskArtFitText(p, QRect(left, FighterHeadingTop, right - left - 2, 20), deskArtStatsWords(FighterHeadingTitles[c]).toUpper(),
                       12, kDeskArtRed, Qt::AlignLeft);
    }
    return img;
}

// --- Player and goalie searches: each criterion's caption left of its control, the two groups'
// frames, on paper. ---
QImage deskArtStatsSearch(const std::vector<SearchCaption>& captions)
{
    QImage img = deskArtCanvas(SearchWidth, SearchHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto frame = [&p](int top, int bottom, const QString& title) {
        p.setPen(QPen(kDeskArtInk, 2));
        p.setBrush(QColor(236, 232, 222));
        p.drawRoundedRect(QRect(SearchFrameLeft, top, SearchFrameWidth, bottom - top), 8, 8);
        const QRect head(SearchFrameLeft + 12, top - 9, 150, 18);
        p.fillRect(head, kDeskArtInk);
        deskArtFitText(p, head.adjusted(6, 0, -6, 0), title, 12, Qt::white, Qt::AlignLeft);
    };
    frame(SearchGeneralTop + 8, SearchGeneralBottom, QString::fromUtf8("CRITÈRES"));
    frame(SearchAttributeTop + 8, SearchAttributeBottom, QStringLiteral("Au moins..."));
    for (const SearchCaption& caption : captions)
        for (const SearchControlPlace& place : SearchControlPlaces)
            if (QLatin1String(place.control) == QLatin1String(caption.control)) {
                // From the frame's edge, or from the end of the left column's controls.
                const int from = place.x < 300 ? SearchFrameLeft + 8 : 240;
                const QRect box(from, place.y, place.x - SearchCaptionGap - from, SearchListHeight);
                deskArtFitText(p, box, deskArtStatsWords(caption.text), 12, kDeskArtInk, Qt::AlignRight);
            }
    // The result list's frame, and the rink in the corner under the buttons.
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(SearchResultLeft - 3, SearchResultTop - 3, SearchResultWidth + 6, SearchResultHeight + 6));
    deskArtStatsRink(p, QRect(548, 340, 210, 120), QColor(232, 240, 248), kDeskArtInk);
    deskArtFitText(p, QRect(536, 466, 233, 24), QStringLiteral("RECHERCHE"), 16, kDeskArtRed, Qt::AlignHCenter);
    return img;
}

// --- The cards: five dark panels, every field's caption in red capitals on a light plate. ---
QImage deskArtStatsCard(bool goalie)
{
    const CardLayout& l = CardLayoutOf();
    QImage img = deskArtCanvas(l.width, l.height, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& panel : l.panels) {
        p.setPen(Qt::NoPen);
        p.setBrush(kDeskArtStatsPanel);
        p.drawRoundedRect(panel, 6, 6);
    }
    // A red rule under the name's banner.
    p.fillRect(QRect(l.banner.left() + 20, l.banner.bottom() + 2, l.banner.width() - 40, 2), kDeskArtRed);
    const auto plate = [&p](const QRect& box, const QString& words, int flags) {
        p.setPen(Qt::NoPen);
        p.setBrush(kDeskArtStatsBand);
        p.drawRoundedRect(box.adjusted(0, 1, 0, -1), 3, 3);
        deskArtFitText(p, box.adjusted(4, 0, -4, 0), words.toUpper(), 11, kDeskArtRed, flags);
    };
    const QStringList identity = goalie ? CardGoalieIdentityCaptions() : CardSkaterIdentityCaptions();
    for (int i = 0; i < identity.size(); ++i)
        plate(CardIdentityCaptionRect(i), identity[i], Qt::AlignLeft);
    const QStringList bars = goalie ? CardGoalieBarCaptions() : CardSkaterBarCaptions();
    for (int i = 0; i < bars.size(); ++i)
        plate(CardBarCaptionRect(i), bars[i], Qt::AlignLeft);
    const QStringList stats = goalie ? CardGoalieStatCaptions() : CardSkaterStatCaptions();
    for (int i = 0; i < stats.size(); ++i)
        plate(CardStatCaptionRect(i), stats[i], Qt::AlignHCenter);
    return img;
}

// A cup on its pedestal, silver with gold rims: the archive's decoration (288 x 200).
QImage deskArtStatsCup()
{
    QImage img = deskArtCanvas(288, 200, QColor(16, 32, 72));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(144, 90), 120);
    glow.setColorAt(0, QColor(70, 90, 140));
    glow.setColorAt(1, QColor(16, 32, 72));
    p.fillRect(img.rect(), glow);
    QLinearGradient silver(104, 0, 184, 0);
    silver.setColorAt(0, QColor(150, 156, 166));
    silver.setColorAt(0.45, QColor(245, 246, 250));
    silver.setColorAt(1, QColor(130, 136, 146));
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(silver);
    // Handles, bowl, stem and the stepped base.
    p.drawEllipse(QRect(84, 34, 30, 40));
    p.drawEllipse(QRect(174, 34, 30, 40));
    QPainterPath bowl;
    bowl.moveTo(100, 24);
    bowl.lineTo(188, 24);
    bowl.cubicTo(188, 80, 164, 100, 144, 102);
    bowl.cubicTo(124, 100, 100, 80, 100, 24);
    p.drawPath(bowl);
    p.drawRect(QRect(136, 102, 16, 26));
    p.drawRect(QRect(112, 128, 64, 16));
    p.drawRect(QRect(100, 144, 88, 20));
    p.drawRect(QRect(88, 164, 112, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(kDeskArtGold);
    p.drawRect(QRect(100, 22, 89, 5));
    p.drawRect(QRect(112, 142, 64, 3));
    p.drawRect(QRect(88, 162, 112, 3));
    deskArtFitText(p, QRect(92, 168, 104, 16), QStringLiteral("CHAMPIONS"), 11, kDeskArtInk, Qt::AlignHCenter);
    return img;
}

// A panel with a gold edge on the dark screens, behind a picture and its lines.
void deskArtStatsGoldPanel(QPainter& p, const QRect& box)
{
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(QColor(32, 50, 96));
    p.drawRoundedRect(box, 8, 8);
}

// The trophies and records archive (760 x 560): the list's frame, the title under the cup,
// the holder's panel under the list.
QImage deskArtStatsTrophies()
{
    QImage img = deskArtCanvas(760, 560, QColor(16, 32, 72));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(12, 52, 428, 348));
    deskArtFitText(p, QRect(456, 228, 288, 32), QString::fromUtf8("TROPHÉES"), 24, kDeskArtGold, Qt::AlignHCenter);
    deskArtFitText(p, QRect(456, 262, 288, 28), QStringLiteral("ET RECORDS"), 20, kDeskArtGold, Qt::AlignHCenter);
    p.fillRect(QRect(496, 298, 208, 2), kDeskArtGold);
    deskArtText(p, QRect(466, 310, 268, 70), QString::fromUtf8("Les gagnants de chaque saison, du plus récent au plus ancien"),
                15, kDeskArtPaper, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    deskArtStatsGoldPanel(p, QRect(8, 404, 744, 148));
    return img;
}

// A medal on its ribbon, for the honours of the week and the month.
void deskArtStatsMedal(QPainter& p, const QPoint& centre, int r)
{
    p.setPen(QPen(kDeskArtInk, 2));
    p.setBrush(kDeskArtRed);
    p.drawPolygon(QPolygon({centre + QPoint(-r, -3 * r), centre + QPoint(-r / 3, -3 * r), centre + QPoint(r / 4, -r / 2),
                            centre + QPoint(-r / 3, -r / 3)}));
    p.setBrush(kDeskArtBlue);
    p.drawPolygon(QPolygon({centre + QPoint(r, -3 * r), centre + QPoint(r / 3, -3 * r), centre + QPoint(-r / 4, -r / 2),
                            centre + QPoint(r / 3, -r / 3)}));
    p.setBrush(kDeskArtGold);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(kDeskArtGold.darker(140), 3));
    p.drawEllipse(centre, r * 2 / 3, r * 2 / 3);
    deskArtFitText(p, QRect(centre.x() - r / 2, centre.y() - r / 2, r, r), QStringLiteral("1"), r * 3 / 4, kDeskArtInk,
                   Qt::AlignHCenter);
}

// Players of the week and month (720 x 520): a medal and the screen's title right of the list,
// the player's panel under it.
QImage deskArtStatsHonours()
{
    QImage img = deskArtCanvas(720, 520, QColor(16, 32, 72));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeskArtGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(12, 52, 424, 308));
    deskArtStatsMedal(p, QPoint(576, 170), 46);
    deskArtFitText(p, QRect(448, 236, 256, 30), QStringLiteral("JOUEURS"), 24, kDeskArtGold, Qt::AlignHCenter);
    deskArtFitText(p, QRect(448, 268, 256, 28), QStringLiteral("DE LA SEMAINE"), 18, kDeskArtGold, Qt::AlignHCenter);
    deskArtFitText(p, QRect(448, 298, 256, 28), QStringLiteral("ET DU MOIS"), 18, kDeskArtGold, Qt::AlignHCenter);
    deskArtStatsGoldPanel(p, QRect(8, 364, 704, 148));
    return img;
}

// The manager's history (1060 x 420): the screen's title beside the logo, and each column's
// title over the list (at x 12, y 100), placed from the list's tab stops.
QImage deskArtStatsManagerHistory()
{
    QImage img = deskArtCanvas(1060, 420);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(92, 12, 600, 36), QStringLiteral("HISTORIQUE DU DG"), 26, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(92, 50, 400, 3), kDeskArtRed);
    const QStringList titles{QStringLiteral("SAISON"),   QStringLiteral("PTS"),      QStringLiteral("RANG"),
                             QString::fromUtf8("SÉRIES"), QStringLiteral("POINTEUR"), QString::fromUtf8("DÉFENSEUR"),
                             QStringLiteral("GARDIEN"),  QStringLiteral("RECRUE"),   QString::fromUtf8("ENTRAÎNEUR")};
    const std::vector<int>& stops = GMHistoryTabStops();
    const QFont listFont = deskArtStatsListFont();
    std::vector<int> spans;
    const int origin = 12 + 3;
    // Each title's span runs from its column's start to the next one's.
    for (int c = 0; c < titles.size(); ++c) {
        const int stop = c == 0 ? 0 : stops[size_t(c - 1)];
        const int at = origin + TabListBox::dluToPixels(std::abs(stop), listFont);
        spans.push_back(stop < 0 ? at - 36 : at);
    }
    for (size_t c = 1; c < spans.size(); ++c)
        spans[c] = std::max(spans[c], spans[c - 1] + 8);
    deskArtStatsColumnTitles(p, listFont, origin, stops, spans, 12 + 1036, titles, 78, 20, kDeskArtRed, 13);
    p.fillRect(QRect(12, 98, 1036, 1), kDeskArtInk);
    return img;
}

// The roster charts (820 x 620): the words beside the two lists (at x 100, y 18 and 56) and
// the screen's title between the lists and the logo.
QImage deskArtStatsCharts()
{
    QImage img = deskArtCanvas(820, 620);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    deskArtFitText(p, QRect(8, 18, 86, 28), QString::fromUtf8("ÉQUIPE"), 14, kDeskArtInk, Qt::AlignRight);
    deskArtFitText(p, QRect(8, 56, 86, 28), QStringLiteral("GRAPHIQUE"), 14, kDeskArtInk, Qt::AlignRight);
    // A small pie beside the title.
    const QRect pie(350, 26, 60, 60);
    p.setPen(QPen(kDeskArtInk, 2));
    const QColor wedges[] = {kDeskArtRed, kDeskArtGold, kDeskArtGreen, kDeskArtBlue};
    const int spans[] = {130, 90, 80, 60};
    int start = 90;
    for (int i = 0; i < 4; ++i) {
        p.setBrush(wedges[i]);
        p.drawPie(pie, start * 16, spans[i] * 16);
        start += spans[i];
    }
    deskArtFitText(p, QRect(424, 30, 280, 50), QStringLiteral("GRAPHIQUES"), 28, kDeskArtInk, Qt::AlignLeft);
    p.fillRect(QRect(424, 78, 270, 3), kDeskArtRed);
    return img;
}

}  // namespace

void DeskArtAddStatsPictures(const DeskArtAdd& add)
{
    add(QStringLiteral("Images/Autres/ClassementAssociation.jpg"),
        [] { return DeskArtFrames{deskArtStatsStandings(ConferenceGridGeometry)}; });
    add(QStringLiteral("Images/Autres/ClassementDivision.jpg"),
        [] { return DeskArtFrames{deskArtStatsStandings(DivisionGridGeometry)}; });
    add(QStringLiteral("Images/Autres/MeneursJoueurs.jpg"), [] { return DeskArtFrames{deskArtStatsLeaders(false)}; });
    add(QStringLiteral("Images/Autres/MeneursGardiens.jpg"), [] { return DeskArtFrames{deskArtStatsLeaders(true)}; });
    add(QStringLiteral("Images/Autres/BoutonVoirCarte.jpg"),
        [] { return DeskArtFrames{deskArtStatsRedButton(QStringLiteral("VOIR LA CARTE"), LeaderButtonWidth, LeaderButtonHeight)}; });
    add(QStringLiteral("Images/Autres/MeneursEquipes.jpg"), [] { return DeskArtFrames{deskArtStatsTeamLeaders()}; });
    add(QStringLiteral("Images/Autres/Tarrock.jpg"), [] { return DeskArtFrames{deskArtStatsFighters()}; });
    add(QStringLiteral("Images/Autres/TarrockZolto.jpg"), [] {
        // The board's host: a grim face over a black shirt, the portrait's frame stretched to his box.
        return DeskArtFrames{deskArtPortrait(QColor(96, 90, 70), kDeskArtInk, QStringLiteral("TARROCK ZOLTO"), false)
                                 .scaled(112, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    });
    add(QStringLiteral("Images/Autres/RechercheJoueur.jpg"),
        [] { return DeskArtFrames{deskArtStatsSearch(PlayerSearchCaptions)}; });
    add(QStringLiteral("Images/Autres/RechercheGardien.jpg"),
        [] { return DeskArtFrames{deskArtStatsSearch(GoalieSearchCaptions)}; });
    for (const SearchButtonPlace& b : SearchButtons) {
        const QString words = QString::fromUtf8(b.words);
        const int w = b.width, h = b.height;
        // The stored name, with its leading backslash, as a path of the set.
        const QString path = QString::fromLatin1(b.picture).mid(1).replace(QLatin1Char('\\'), QLatin1Char('/'));
        add(path, [words, w, h] { return DeskArtFrames{deskArtButton(words, kDeskArtInk, w, h)}; });
    }
    add(QStringLiteral("Images/Autres/CoinChaudCarte.jpg"),
        [] { return DeskArtFrames{deskArtButton(QStringLiteral("VOIR LA CARTE"), kDeskArtRed, 528, 32)}; });
    // The cards' action and walk buttons.
    const struct {
        const char* name;
        const char* words;
        QColor plate;
        int width;
    } cardButtons[] = {{"CarteRachat", "RACHAT", kDeskArtRed, 90},
                       {"CarteRenegocier", "RENÉGOCIER", kDeskArtBlue, 90},
                       {"CarteAugmentation", "AUGMENTATION", kDeskArtGreen, 100},
                       {"CartePrecedent", "<<", kDeskArtInk, 60},
                       {"CarteSuivant", ">>", kDeskArtInk, 60}};
    for (const auto& b : cardButtons) {
        const QString words = QString::fromUtf8(b.words);
        const QColor plate = b.plate;
        const int w = b.width;
        add(QStringLiteral("Images/Autres/%1.jpg").arg(QLatin1String(b.name)),
            [words, plate, w] { return DeskArtFrames{deskArtStatsCardButton(words, plate, w, 36)}; });
    }
    add(QStringLiteral("Images/Autres/Trophees.jpg"), [] { return DeskArtFrames{deskArtStatsTrophies()}; });
    add(QStringLiteral("Images/Autres/Coupe.jpg"), [] { return DeskArtFrames{deskArtStatsCup()}; });
    add(QStringLiteral("Images/Autres/Honneurs.jpg"), [] { return DeskArtFrames{deskArtStatsHonours()}; });
    add(QStringLiteral("Images/Autres/HistoriqueDG.jpg"), [] { return DeskArtFrames{deskArtStatsManagerHistory()}; });
    add(QStringLiteral("Images/Autres/Graphiques.jpg"), [] { return DeskArtFrames{deskArtStatsCharts()}; });
    add(QStringLiteral("Images/Autres/CarteJoueur.jpg"), [] { return DeskArtFrames{deskArtStatsCard(false)}; });
    add(QStringLiteral("Images/Autres/CarteGardien.jpg"), [] { return DeskArtFrames{deskArtStatsCard(true)}; });
}

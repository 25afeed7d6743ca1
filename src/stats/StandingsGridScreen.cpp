#include "stats/StandingsGridScreen.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "team/RosterSupport.h"
#include "team/StaffCommon.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

constexpr int kLeft[StandingsColumnCount] = {720, 2280, 3120, 3600, 4080, 4560, 5040, 5640, 6240, 6840, 8400, 9720, 11040};
constexpr int kWidth[StandingsColumnCount] = {1215, 735, 375, 375, 375, 375, 495, 495, 495, 1455, 1455, 1215, 1335};
constexpr int kRowHeight = 375;
const char* const kHeadingTexts[StandingsColumnCount] = {"Équipe", "Matchs", "V", "D", "DP", "DF", "PTS",
                                                          "BP", "BC", "Domicile", "Étranger", "Séquence", "Dernier 10"};
// The sort of each heading; the streak heading sorts nothing.
constexpr StandingsSort kStandingsGridScreenSorts[StandingsColumnCount] = {
    StandingsSort::Team,           StandingsSort::Games,          StandingsSort::Wins,     StandingsSort::Losses,
    StandingsSort::OvertimeLosses, StandingsSort::ShootoutLosses, StandingsSort::Points,   StandingsSort::GoalsFor,
    StandingsSort::GoalsAgainst,   StandingsSort::Home,           StandingsSort::Road,     StandingsSort::Default,
    StandingsSort::LastTen,
};
constexpr int kStreakColumn = 11;

int px(int twips) { return TwipsToPixels(twips); }

QFont comic(double points, bool bold)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

StandingsGridScreen::StandingsGridScreen(const QString& name, const Geometry& g, QWidget* parent)
    : QWidget(parent), m_geometry(g)
{
    setObjectName(name);
    setFixedSize(px(12825), px(g.heightTwips));

    lblTitre = new QLabel(this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setGeometry(px(g.titleLeftTwips), px(120), px(3375), px(375));
    lblTitre->setFont(comic(12, true));
    lblTitre->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    const QString headingNames[StandingsColumnCount] = {
        QStringLiteral("Label2"),  QStringLiteral("Label3"),  QStringLiteral("Label4"),  QStringLiteral("Label5"),
        QStringLiteral("Label6"),  g.dfHeading,               QStringLiteral("Label8"),  QStringLiteral("Label9"),
        QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label1"),  QStringLiteral("Label19"),
        QStringLiteral("Label20"),
    };
    for (int c = 0; c < StandingsColumnCount; ++c) {
        auto* h = new HeadLabel(headingNames[c], this);
        int left = kLeft[c] - g.leftShiftTwips;
        int width = kWidth[c];
        if (c == 1)
            width = 855;
        if (c == StandingsColumnCount - 1) {
            left = g.lastHeadingLeftTwips;
            width = kLeft[c] - g.leftShiftTwips + kWidth[c] - left;
        }
        h->setGeometry(px(left), px(g.headingTopTwips), px(width), px(kRowHeight));
        if (c == kStreakColumn)
            h->setCursor(Qt::ArrowCursor);
        else
            connect(h, &HeadLabel::clicked, this, [this, c] { ShowOrder(kStandingsGridScreenSorts[c]); });
        Headings.push_back(h);
    }

    for (int r = 0; r < g.rows; ++r) {
        std::array<QLabel*, StandingsColumnCount> row{};
        for (int c = 0; c < StandingsColumnCount; ++c) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("Cell%1_%2").arg(r + 1).arg(c + 1));
            cell->setGeometry(px(kLeft[c] - g.leftShiftTwips), px(g.firstRowTopTwips + r * kRowHeight), px(kWidth[c]),
                              px(kRowHeight));
            cell->setFont(comic(9.75, c == 0));
            cell->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            cell->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
            row[c] = cell;
        }
        Cells.push_back(row);
    }
}

void StandingsGridScreen::SetTitle(const QString& title)
{
    lblTitre->setText(title);
    setWindowTitle(title);
}

void StandingsGridScreen::ShowOrder(StandingsSort sort)
{
    RunGuarded(windowTitle(), [&] {
        const StatsQuery q = Query(sort);
        Run.QueryText = q.text;
        OpenLeagueQuery(q.text, q.params);
        UpdateList();
    });
}

void StandingsGridScreen::UpdateList()
{
    const std::vector<QStringList> rows = StandingsRows(Run.MainRecordset, m_geometry.rows);
    for (int r = 0; r < m_geometry.rows; ++r)
        for (int c = 0; c < StandingsColumnCount; ++c)
            Cells[r][c]->setText(r < static_cast<int>(rows.size()) ? rows[r].value(c) : QString());
}

void StandingsGridScreen::Form_QueryUnload() { StopMusic(); }

void StandingsGridScreen::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

void StandingsGridScreen::paintEvent(QPaintEvent*)
{
    // The background picture: the headings in red on a grey band, then the row bands, which
    // stay where they are whatever the order shown.
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 40, 48));
    const Geometry& g = m_geometry;
    const int bandLeft = px(kLeft[0] - g.leftShiftTwips) - 6;
    const int bandRight = px(kLeft[StandingsColumnCount - 1] - g.leftShiftTwips + kWidth[StandingsColumnCount - 1]) + 6;
    p.fillRect(QRect(bandLeft, px(g.headingTopTwips), bandRight - bandLeft, px(kRowHeight)), QColor(200, 200, 200));
    QFont f = comic(9.75, true);
    p.setFont(f);
    p.setPen(QColor(190, 0, 0));
    for (int c = 0; c < StandingsColumnCount; ++c) {
        const QRect r(px(kLeft[c] - g.leftShiftTwips), px(g.headingTopTwips), px(kWidth[c]), px(kRowHeight));
        p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, QString::fromUtf8(kHeadingTexts[c]));
    }
    for (int r = 0; r < g.rows; ++r) {
        QColor band = r < g.greyRows ? QColor(130, 130, 135) : ((r - g.greyRows) % 2 == 0 ? QColor(120, 20, 30) : QColor(205, 120, 140));
        p.fillRect(QRect(bandLeft, px(g.firstRowTopTwips + r * kRowHeight) + 1, bandRight - bandLeft, px(kRowHeight) - 2), band);
    }
}

/*
 * Lays out a standings grid from a geometry and refills it each time a heading is clicked. The
 * constructor makes the headings and a fixed set of cells; a click goes to ShowOrder, which asks
 * the derived screen for its query, opens it in the shared main slot and lets UpdateList copy the
 * rows into the cells. The constructor runs no query, since Query is pure virtual and belongs to
 * the derived class.
 */
#include "stats/StandingsGridScreen.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/RosterSupport.h"
#include "desk/ScreenBackground.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {

// The sort of each heading; the streak heading sorts nothing.
constexpr StandingsSort kStandingsGridScreenSorts[StandingsColumnCount] = {
    StandingsSort::Team,           StandingsSort::Games,          StandingsSort::Wins,     StandingsSort::Losses,
    StandingsSort::OvertimeLosses, StandingsSort::ShootoutLosses, StandingsSort::Points,   StandingsSort::GoalsFor,
    StandingsSort::GoalsAgainst,   StandingsSort::Home,           StandingsSort::Road,     StandingsSort::Default,
    StandingsSort::LastTen,
};
// Zero-based, and tied to the unused Default entry in the table above: if the columns move, both
// must move.
constexpr int kStreakColumn = 11;
constexpr int kRowHeight = StandingsRowTwips;

int px(int twips) { return TwipsToPixels(twips); }

QFont comic(double points, bool bold)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

StandingsGridScreen::StandingsGridScreen(const QString& name, const Geometry& geometry, QWidget* parent)
    : QWidget(parent), m_geometry(geometry)
{
    const StandingsGridGeometry& g = geometry.grid;
    setObjectName(name);
    setFixedSize(px(StandingsGridWidthTwips), px(g.heightTwips));
    // Every label is white: the cells share the screen's palette and type (set before any child
    // is made: nothing is passed down again).
    QPalette white;
    white.setColor(QPalette::WindowText, Qt::white);
    setPalette(white);
    setFont(comic(9.75, false));
    // The headings and the row bands are in the picture; the dark fill keeps the white cells
    // legible where the picture is missing.
    new ScreenBackground(this, QColor(24, 36, 64), AppPath(geometry.picture));

    lblTitre = new QLabel(this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setGeometry(px(g.titleLeftTwips), px(120), px(3375), px(375));
    lblTitre->setFont(comic(12, true));

    // Object names by column, left to right; the numbers do not follow the positions, and the
    // sixth name differs between screens.
    const QString headingNames[StandingsColumnCount] = {
        QStringLiteral("Label2"),  QStringLiteral("Label3"),  QStringLiteral("Label4"),  QStringLiteral("Label5"),
        QStringLiteral("Label6"),  geometry.dfHeading,               QStringLiteral("Label8"),  QStringLiteral("Label9"),
        QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label1"),  QStringLiteral("Label19"),
        QStringLiteral("Label20"),
    };
    for (int c = 0; c < StandingsColumnCount; ++c) {
        auto* h = new HeadLabel(headingNames[c], this);
        int left = StandingsLeftTwips[c] - g.leftShiftTwips;
        int width = StandingsWidthTwips[c];
        if (c == 1)
            width = 855;
        // The last heading starts left of its column but keeps the column's right edge. For the
        // conference that is 11040 - 0 + 1335 - 10920 = 1455 twips, and the division also comes to
        // 1455.
        if (c == StandingsColumnCount - 1) {
            left = g.lastHeadingLeftTwips;
            width = StandingsLeftTwips[c] - g.leftShiftTwips + StandingsWidthTwips[c] - left;
        }
        h->setGeometry(px(left), px(g.headingTopTwips), px(width), px(kRowHeight));
        if (c == kStreakColumn)
            h->setCursor(Qt::ArrowCursor);
        else
            connect(h, &HeadLabel::clicked, this, [this, c] { ShowOrder(kStandingsGridScreenSorts[c]); });
        Headings.push_back(h);
    }

    // UpdateList indexes Cells up to this same row count without checking, so every row must be
    // made here.
    for (int r = 0; r < g.rows; ++r) {
        std::array<QLabel*, StandingsColumnCount> row{};
        for (int c = 0; c < StandingsColumnCount; ++c) {
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("Cell%1_%2").arg(r + 1).arg(c + 1));
            cell->setGeometry(px(StandingsLeftTwips[c] - g.leftShiftTwips), px(g.firstRowTopTwips + r * kRowHeight), px(StandingsWidthTwips[c]),
                              px(kRowHeight));
            if (c == 0)
                cell->setFont(comic(9.75, true));
            cell->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            row[c] = cell;
        }
        Cells.push_back(row);
    }
}

// ShowOrder hands the window title to RunGuarded, so the title should be set before the first
// order is shown.
void StandingsGridScreen::SetTitle(const QString& title)
{
    lblTitre->setText(title);
    setWindowTitle(title);
}

void StandingsGridScreen::ShowOrder(StandingsSort sort)
{
    RunGuarded(windowTitle(), [&] {
        const StatsQuery q = Query(sort);
        // The stored text still has its placeholder; the key travels only in q.params.
        Run.QueryText = q.text;
        OpenLeagueQuery(q.text, q.params);
        UpdateList();
    });
}

void StandingsGridScreen::UpdateList()
{
    // Reading starts at the current record and moves the shared recordset, so a second call
    // without reopening the query would not start from the first club again.
    const std::vector<QStringList> rows = StandingsRows(Run.MainRecordset, m_geometry.grid.rows);
    for (int r = 0; r < m_geometry.grid.rows; ++r)
        for (int c = 0; c < StandingsColumnCount; ++c)
            Cells[r][c]->setText(r < static_cast<int>(rows.size()) ? rows[r].value(c) : QString());
    // A long club name in bold would be cut at its column's edge: its type gets smaller instead.
    for (int r = 0; r < m_geometry.grid.rows; ++r) {
        QLabel* name = Cells[r][0];
        // Each pass starts again from full size, because a new order may put a shorter name in
        // this row. The size drops by 0.25 from 9.75 to 6 at the lowest; a name still too wide at
        // 6 stays cut.
        QFont f = comic(9.75, true);
        while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(name->text()) > name->width())
            f.setPointSizeF(f.pointSizeF() - 0.25);
        name->setFont(f);
    }
}

// Reached through closeEvent, so deleting the screen without closing it does not stop the music.
void StandingsGridScreen::Form_QueryUnload() { StopMusic(); }

void StandingsGridScreen::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

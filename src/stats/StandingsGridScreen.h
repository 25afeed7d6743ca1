#pragma once
#include "stats/Standings.h"
#include "stats/StatsQuery.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class HeadLabel;

// The standings grid that the conference and division screens share: a title, thirteen
// headings over a painted band, and one label per cell over fixed row bands.
class StandingsGridScreen : public QWidget {
    Q_OBJECT
public:
    QLabel* lblTitre;
    std::vector<HeadLabel*> Headings;           // left to right, one per column
    std::vector<std::array<QLabel*, StandingsColumnCount>> Cells;  // [row][column]

    // Fills the grid from the main slot's current record on.
    Q_INVOKABLE void UpdateList();
    void Form_QueryUnload();

protected:
    struct Geometry {
        int heightTwips;
        int leftShiftTwips;   // every column's left edge moves this much left
        int titleLeftTwips;
        int headingTopTwips;
        int firstRowTopTwips;
        int lastHeadingLeftTwips;
        QString dfHeading;    // the DF heading's name
        int rows;
        int greyRows;         // rows on light grey bands; the others alternate dark red and pink
    };
    StandingsGridScreen(const QString& name, const Geometry& geometry, QWidget* parent);

    // Runs the query of the order asked and fills the grid.
    void ShowOrder(StandingsSort sort);
    virtual StatsQuery Query(StandingsSort sort) const = 0;
    void SetTitle(const QString& title);

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Geometry m_geometry;
};

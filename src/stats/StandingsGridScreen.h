#pragma once
#include "stats/Standings.h"
#include "stats/StatsLayout.h"
#include "data/StatsQuery.h"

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
        StandingsGridGeometry grid;
        QString dfHeading;  // the DF heading's name
        QString picture;    // the background picture, as stored: it carries the headings and row bands
    };
    StandingsGridScreen(const QString& name, const Geometry& geometry, QWidget* parent);

    // Runs the query of the order asked and fills the grid.
    void ShowOrder(StandingsSort sort);
    virtual StatsQuery Query(StandingsSort sort) const = 0;
    void SetTitle(const QString& title);

    void closeEvent(QCloseEvent* event) override;

private:
    Geometry m_geometry;
};

#pragma once
#include "stats/StandingsGridScreen.h"

// The fifteen clubs of one conference, in the league file's conference rank by default.
class frmClassement : public StandingsGridScreen {
    Q_OBJECT
public:
    explicit frmClassement(QWidget* parent = nullptr);
    void Form_Load();

protected:
    StatsQuery Query(StandingsSort sort) const override;
};

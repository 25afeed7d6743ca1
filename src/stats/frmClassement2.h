#pragma once
#include "stats/StandingsGridScreen.h"

// The five clubs of one division, ranked by the desk itself by default.
class frmClassement2 : public StandingsGridScreen {
    Q_OBJECT
public:
    explicit frmClassement2(QWidget* parent = nullptr);
    void Form_Load();

protected:
    StatsQuery Query(StandingsSort sort) const override;
};

#pragma once
#include "stats/LeaderScreen.h"

// Every goalie of the league with his figures for one period.
class frmMeneursGardiens : public LeaderScreen {
    Q_OBJECT
public:
    explicit frmMeneursGardiens(QWidget* parent = nullptr);
};

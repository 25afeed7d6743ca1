#pragma once
#include "stats/LeaderScreen.h"

// Every skater of the league with his figures for one period.
class frmMeneursJoueurs : public LeaderScreen {
    Q_OBJECT
public:
    explicit frmMeneursJoueurs(QWidget* parent = nullptr);
};

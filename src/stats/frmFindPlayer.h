#pragma once
#include "stats/FindScreen.h"

// The search of skaters anywhere in the league.
class frmFindPlayer : public FindScreen {
    Q_OBJECT
public:
    explicit frmFindPlayer(QWidget* parent = nullptr);
};

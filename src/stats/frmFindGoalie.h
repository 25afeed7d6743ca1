#pragma once
#include "stats/FindScreen.h"

// The search of goalies anywhere in the league.
class frmFindGoalie : public FindScreen {
    Q_OBJECT
public:
    explicit frmFindGoalie(QWidget* parent = nullptr);
};

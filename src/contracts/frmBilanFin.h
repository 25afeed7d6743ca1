#pragma once
#include "contracts/SeasonEndScreen.h"

class QLabel;

// The president's verdict on the season's balance, first screen of the season's end.
class frmBilanFin : public SeasonEndScreen {
    Q_OBJECT
public:
    explicit frmBilanFin(QWidget* parent = nullptr);

    QLabel* Label1;

    void Form_Load();
};

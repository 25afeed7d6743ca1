#pragma once
#include "cards/CardScreen.h"

// The goalie card: the player card for a goalie, with the goalie's fields and statistics.
class frmCarteGardien : public CardScreen {
    Q_OBJECT
public:
    explicit frmCarteGardien(QWidget* parent = nullptr);

protected:
    void fillIdentity() override;
    QStringList attributeFields() const override;
};

#pragma once
#include "cards/CardScreen.h"

// The player card: one skater on one screen, opened by ShowPlayerCard on the main slot's row.
class frmCarteJoueur : public CardScreen {
    Q_OBJECT
public:
    explicit frmCarteJoueur(QWidget* parent = nullptr);

    void Label9_DblClick() override;

protected:
    void fillIdentity() override;
    QStringList attributeFields() const override;
};

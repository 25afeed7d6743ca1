#pragma once
#include "shell/CareerEndPicture.h"

// The end of a manager's career when he is dismissed.
class frmFired : public CareerEndPicture {
    Q_OBJECT
public:
    explicit frmFired(QWidget* parent = nullptr)
        : CareerEndPicture(QStringLiteral("frmFired"), QStringLiteral("Vous êtes congédié..."),
                           QStringLiteral("\\Images\\Autres\\Fired.jpg"), QStringLiteral("\\Musique\\Fired.mp3"), parent)
    {
    }
};

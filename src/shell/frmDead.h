#pragma once
#include "shell/CareerEndPicture.h"

// The end of a manager's career when he is dead.
class frmDead : public CareerEndPicture {
    Q_OBJECT
public:
    explicit frmDead(QWidget* parent = nullptr)
        : CareerEndPicture(QStringLiteral("frmDead"), QStringLiteral("Le destin a frappé..."),
                           QStringLiteral("\\Images\\Autres\\Mort.jpg"), QStringLiteral("\\Musique\\Mort.mp3"), parent)
    {
    }
};

#pragma once
#include "career/frmAttribDG.h"

class AnimatedPicture;

// The president's office: the confidence of the president, the spectators and the players.
class frmBureauPrez : public QWidget {
    Q_OBJECT
public:
    explicit frmBureauPrez(QWidget* parent = nullptr);

    QWidget* Picture1;
    AnimatedPicture* WebBrowser1;
    OfficeBar Prez;    // Image3 in Picture3
    OfficeBar Popu;    // Image1 in Picture2
    OfficeBar Player;  // Image2 in Picture4

    void Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;
};

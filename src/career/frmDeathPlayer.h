#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;

// The death of a player of another club: everything happens as the screen opens.
class frmDeathPlayer : public QWidget {
    Q_OBJECT
public:
    explicit frmDeathPlayer(QWidget* parent = nullptr);

    PictureBox* Image1;
    QLabel* Label1;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();
};

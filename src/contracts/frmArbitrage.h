#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownArrows;

// Salary arbitration of one expiring player at the season's end, under the shared wait: the user
// submits an offer to the judge, or releases the player.
class frmArbitrage : public QWidget {
    Q_OBJECT
public:
    explicit frmArbitrage(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    PictureBox* Image2;
    QLineEdit* Text1;
    UpDownArrows* UpDown1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    void Form_Load();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

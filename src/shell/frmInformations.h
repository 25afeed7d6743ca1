#pragma once
#include <QRect>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

// Where the profile's field of a row (0 first name … 7 children) stands; its caption is drawn
// left of it in the background picture.
QRect InformationsFieldRect(int row);

// The new manager's profile: names, favourite club, age, former job, marital status and
// children; its validation writes the profile and the four attributes into tblSettings.
class frmInformations : public QWidget {
    Q_OBJECT
public:
    explicit frmInformations(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QComboBox* Combo4;
    QComboBox* Combo5;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

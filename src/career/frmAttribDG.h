#pragma once
#include <QWidget>

class ClickLabel;
class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;

// A bar: a picture stretched over part of its box.
struct OfficeBar {
    QWidget* box = nullptr;
    PictureBox* image = nullptr;
    void show(const QString& storedPicture, int width);
};

// The GM's office: the manager's standing, the payroll, his record and his public stands.
class frmAttribDG : public QWidget {
    Q_OBJECT
public:
    explicit frmAttribDG(QWidget* parent = nullptr);

    QLabel* Label8;  // manager's name
    OfficeBar Health, Popularite, Influence, Respect, Negociation, Payroll;
    QLabel* Label9;  // payroll text
    QLabel* Label5;  // floor
    QLabel* Label6;  // ceiling
    QLabel* Label26; // games
    QLabel* Label25; // wins
    QLabel* Label24; // losses
    QLabel* Label23; // win percentage
    QLabel* Label22; // seasons
    QLabel* Label21; // playoffs
    QLabel* Label20; // cups
    QPushButton* Command6;   // locker room
    QPushButton* Command7;   // blame a player
    QPushButton* Command9;   // praise a player
    QPushButton* Command8;   // blame the coach
    QPushButton* Command10;  // praise the coach
    QComboBox* Combo4;
    QComboBox* Combo5;
    ClickLabel* Label10;     // the hidden spot

    float PreMass = 0.0f;

    void Form_Load();
    void Command6_Click();
    void Command10_Click();
    void Command8_Click();
    void Command9_Click();
    void Command7_Click();
    void Label10_DblClick();

protected:
    void closeEvent(QCloseEvent* event) override;
};

#pragma once
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The final roster: the healthy players of the club split between the club and the farm; once
// the club meets its limits, the lines are built from the choice.
class frmDetermine : public QWidget {
    Q_OBJECT
public:
    explicit frmDetermine(QWidget* parent = nullptr);

    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;

    void Form_Load();
    void UpdateLists();
    void CalculateMassDet();
    void EditTeam();
    void CorrectMissBuild();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void move(QListWidget* list, bool toFarm);
    void card(QListWidget* list);
};

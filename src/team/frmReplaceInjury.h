#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// Which healthy farm player takes the line slots of a newly injured skater of the user's club.
// Its opener waits on it; it ends the wait when it closes.
class frmReplaceInjury : public QWidget {
    Q_OBJECT
public:
    explicit frmReplaceInjury(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;

    void Form_Load();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;
};

#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// What to do with a player of the user's club who is fit again: back in place of a dressed
// player, who goes down, or down to the farm himself. Its opener waits on it; only the two
// decisions end the wait.
class frmReturnInjury : public QWidget {
    Q_OBJECT
public:
    explicit frmReturnInjury(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The manager's choice is made: the dialog ends and the wait on it with it.
    void decided();

    // Read once: the cards this dialog opens change CallerTag.
    bool m_skater = true;
    bool m_decided = false;
};

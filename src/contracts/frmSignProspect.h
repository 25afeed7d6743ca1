#pragma once
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The user's prospects: offer a contract, release, or open the card.
class frmSignProspect : public QWidget {
    Q_OBJECT
public:
    explicit frmSignProspect(QWidget* parent = nullptr);

    QLabel* Picture1;
    QListWidget* List1;
    QPushButton *Command1, *Command2, *Command3;

    Q_INVOKABLE void UpdateList1();

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The selected prospect's name, into PlayerName; false on an empty list.
    bool takeName();
};

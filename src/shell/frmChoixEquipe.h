#pragma once
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// A new manager's choice of club: three lists of ten clubs by how well each fits his
// popularity, exactly one row selected among them, and a button that confirms the choice.
class frmChoixEquipe : public QWidget {
    Q_OBJECT
public:
    explicit frmChoixEquipe(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QPushButton* Command1;

    void Form_Load();
    void List1_Click();
    void List2_Click();
    void List3_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void keepOnlySelection(QListWidget* list);
};

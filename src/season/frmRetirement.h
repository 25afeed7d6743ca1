#pragma once
#include <QWidget>

class QListWidget;
class QPushButton;

// The season's retirements: lists the retiring players and removes them from the league as it
// loads. The end-of-season sequence waits on it; its continue button ends that wait.
class frmRetirement : public QWidget {
    Q_OBJECT
public:
    explicit frmRetirement(QWidget* parent = nullptr);

    QListWidget* List1;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;
};

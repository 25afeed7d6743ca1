#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The manager's end-of-season ballot: 23 questions, one at a time, each answer written at once;
// after the last one it works out two awards' nominees and closes.
class frmVotes : public QWidget {
    Q_OBJECT
public:
    explicit frmVotes(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Combo1;
    QPushButton* Command2;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Form_QueryUnload();
    Q_INVOKABLE void UpdateInterface();
    Q_INVOKABLE void UpdateLastData();

    int Step() const { return m_step; }
    QString StepField() const { return m_field; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString chosenName() const;
    int m_step = 0;
    QString m_field;
};

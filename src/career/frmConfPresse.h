#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;

// The mid-season press conference: one question at a time, three answers, until the last one.
class frmConfPresse : public QWidget {
    Q_OBJECT
public:
    explicit frmConfPresse(QWidget* parent = nullptr);

    QLabel* Label5;  // journalist at the microphone
    QLabel* Label4;  // question
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Command1;

    int QuestionNo = 1;

    void Form_Load();
    void AskQuestions();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

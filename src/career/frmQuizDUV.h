#pragma once
#include "career/Quiz.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The league quiz screen.
class frmQuizDUV : public QWidget {
    Q_OBJECT
public:
    explicit frmQuizDUV(QWidget* parent = nullptr);

    QLabel* Label10;  // question
    QLabel* Label9;   // seconds left
    QLabel* Label8;   // question value
    QLabel* Label11;  // hint
    QLabel* Label1;   // player
    QLabel* Label2;   // score
    QLabel* Label12;  // question number
    std::array<QLabel*, 5> BestScores;  // Label3 … Label7
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QTimer* Timer1;
    QTimer* Timer2;

    std::vector<QuizQuestion> Questions;
    int CurrentLine = 0;      // 1-based
    int QuestionNo = 1;
    int SecondsLeft = 30;
    int Value = 0;
    qint16 Score = 0;
    int PauseInterval = 1000;  // milliseconds between pause ticks (tests shorten it)

    void Form_Load();
    void GenerateQuestion();
    void GenerateHint(qint16 level);
    void GenerateEnding();
    void Timer1_Timer();
    void Command1_Click();

private:
    void pause();
    void showValue();
    int m_pauseCount = 0;
    bool m_pauseDone = true;

protected:
};

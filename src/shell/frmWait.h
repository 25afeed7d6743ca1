#pragma once
#include <QWidget>

class QLabel;
class QTimer;

// The wait window of the stand-alone game: its timer runs the new-game batch or the update step,
// chosen by Run.QuizQuestionNumber, and the window closes when the work is done.
class frmWait : public QWidget {
    Q_OBJECT
public:
    explicit frmWait(QWidget* parent = nullptr);

    QLabel* Label2;
    QTimer* Timer1;

    void Timer1_Timer();
    void EraseHTML();
    void ResetPlayOffs();
};

// Sets QuizQuestionNumber to `batchNumber` (NewGameBatchNumber or UpdateStepNumber), shows the
// wait window centred on the screen, starts its timer and returns once the window has closed.
void RunWaitWindow(qint16 batchNumber);

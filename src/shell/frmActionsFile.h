#pragma once
#include <QString>
#include <QWidget>
#include <optional>

class QPushButton;

// The payroll checks of the actions screen after week 7: the refusal's title and text, or
// nothing when the payroll lies within the limits (a limit itself passes).
struct PayrollRefusal {
    QString title;
    QString text;
};
std::optional<PayrollRefusal> CheckPayroll(qint16 round, double salaryMass, double minPlafond, double maxPlafond);

// The once-per-turn generation of the actions file from the actions screen: payroll checks,
// the identity file's refusal, the confirmation, the file, then the identity file marked.
void GenerateActionsFile();
// The automatic file of the end-of-season turn: the action lines and the two team lines. False
// when the file was not written (a box has said so) or the run ended.
bool WriteAutoActionsFile();

class frmActionsFile : public QWidget {
    Q_OBJECT
public:
    explicit frmActionsFile(QWidget* parent = nullptr);

    QPushButton* Command1;

    void Command1_Click();
};

#pragma once
#include <QWidget>
#include <memory>

class PictureBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class UpDownArrows;

// The one window in which the user's club talks contract with a player, whatever the context
// (Run.ContractMode). Its opener sets the player, the demand, the years and the ceiling first.
class frmOffrirContrat : public QWidget {
    Q_OBJECT
public:
    explicit frmOffrirContrat(QWidget* parent = nullptr);

    QLabel* Label1;
    PictureBox* Image2;
    PictureBox* Image3;
    QLabel* Label3;
    QLabel* Label5;
    QLineEdit* Text1;
    UpDownArrows* UpDown1;
    QLabel* Label4;
    QLineEdit* Text3;
    UpDownArrows* UpDown3;
    QLabel* Label6;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

    // Reads the player again and redraws the window from Run.AskedSalary and Run.ContractYears.
    Q_INVOKABLE void InitForm();
    // The player's refusals as the window last read them.
    int refusals() const { return m_count; }

    void Form_Load();
    void Form_Deactivate();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void UpDown3_UpClick();
    void UpDown3_DownClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void sign();
    void deferredOffer(const QString& code, double salary, int years);
    void bid(double salary, int years);
    void ownOffer(double salary, qint16 years);
    void message(const QString& text, const QString& title);
    void finish();

    qint16 m_count = 0;
    bool m_busy = false;  // a message box of the window is up: not a deactivation
    bool m_finished = false;
    // Last, so that it is destroyed first: no deactivation reaches the screen once its destructor runs.
    std::unique_ptr<QObject> m_deactivationWatch;
};

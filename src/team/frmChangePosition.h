#pragma once
#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QMdiSubWindow;
class QPushButton;

// Converts a skater of the user's club to another position, once per player; the card opens it
// with the skater's row current on the main slot.
class frmChangePosition : public QWidget {
    Q_OBJECT
public:
    explicit frmChangePosition(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Form_Load();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Form_Deactivate();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:

    QString m_position;
    int m_qualiteVie = 0;
    QString m_risk;
    bool m_loading = false;
    bool m_finished = false;
    // Last, so that it is destroyed first: no deactivation reaches the screen once its destructor runs.
    std::unique_ptr<QObject> m_deactivationWatch;
};

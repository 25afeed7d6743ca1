#pragma once
#include "desk/StaffCommon.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

// The GM's corner: players on waivers and on the market, every club's need, the user's own need,
// the turn's waiver claim and the waiver priority order; a double-click goes to the trade screen.
class frmCoinDG : public QWidget {
    Q_OBJECT
public:
    explicit frmCoinDG(QWidget* parent = nullptr);

    QListWidget *List1, *List2, *List3;
    QComboBox* Combo1;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;

    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateList2();
    Q_INVOKABLE void UpdateList3();
    // A computer club's claim of a player on waivers (stand-alone game; nothing in the desk calls it).
    bool SignCPUBallotz(const QString& nom, int pointsBound);

    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void List2_DblClick();
    void List3_DblClick();

    bool GoTrade() const { return m_goTrade; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openCard(QListWidget* list);
    // Runs a check that may refuse; false when the league file failed or the refusal was shown.
    bool cleared(const std::function<DeskMessage()>& check);

    bool m_goTrade = false;
    bool m_closed = false;
};

#pragma once
#include "contracts/FreeAgentMarket.h"

#include <QWidget>

class HeadLabel;
class QComboBox;
class QLabel;
class QPushButton;
class TabListBox;

// The in-season market of free agents: statistics by period, card, and the turn's one offer.
class frmAgentsLibres : public QWidget {
    Q_OBJECT
public:
    explicit frmAgentsLibres(QWidget* parent = nullptr);

    TabListBox* List1;
    QComboBox *Combo1, *Combo2;
    HeadLabel *Label8, *Label7, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QPushButton *Command1, *Command2;
    QLabel* Picture1;

    Q_INVOKABLE void InitForm();
    Q_INVOKABLE void UpdateList();

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MarketKind kind() const;
    MarketPeriod period() const;
    void sortBy(MarketHeader header);
    void kindChosen();
    // The selected line's player on the main slot; false on an empty list.
    bool readSelected();

    bool m_listReady = false;
};

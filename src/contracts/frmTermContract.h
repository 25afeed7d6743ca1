/*
 * Declares the expiring-contracts screen, whose combos and headings feed one stored query that
 * UpdateList can run again.
 */
#pragma once
#include "contracts/ExpiringContracts.h"

#include <QWidget>

class HeadLabel;
class QComboBox;
class QPushButton;
class TabListBox;

// The league's contracts ending with the season, by club, position and coming status.
class frmTermContract : public QWidget {
    Q_OBJECT
public:
    explicit frmTermContract(QWidget* parent = nullptr);

    QComboBox *Combo1, *Combo2, *Combo3;
    TabListBox* List1;
    HeadLabel *Label4, *Label5, *Label6, *Label7, *Label8;
    QPushButton* Command1;

    Q_INVOKABLE void InitForm();
    Q_INVOKABLE void ComboClicks();
    Q_INVOKABLE void UpdateList();

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void listBy(ExpiringOrder order);

    // True once the combos are filled; until then listBy returns at once.
    bool m_ready = false;
    // The query last built by listBy, default until then.
    ExpiringQuery m_query;
};

#pragma once
#include "team/RookieCamp.h"

#include <QWidget>

class HeadLabel;
class QPushButton;
class TabListBox;

// The rookie camp: the organisation's rookies with their four camp ratings; changes nothing.
class frmRookieCamp : public QWidget {
    Q_OBJECT
public:
    explicit frmRookieCamp(QWidget* parent = nullptr);

    TabListBox* List1;
    HeadLabel *Label5, *Label1, *Label2, *Label3, *Label4;
    QPushButton* Command1;
    QPushButton* Command2;

    void Form_Load();
    void UpdateList1();
    void RookiesUpdate();
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(RookieSort sort);
};

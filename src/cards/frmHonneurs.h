#pragma once
#include "cards/WeeklyHonours.h"

#include <QWidget>
#include <vector>

class PictureBox;
class QComboBox;
class QLabel;
class TabListBox;

// The honours of the week and of the month, newest first, by category, with the selected
// player's portrait, team, contract and statistics as they stand today. Reads only.
class frmHonneurs : public QWidget {
    Q_OBJECT
public:
    explicit frmHonneurs(QWidget* parent = nullptr);

    QComboBox *Combo1, *Combo2;
    TabListBox* List1;
    PictureBox* Image1;
    QLabel *Label1, *Label2, *Label3;

    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void List1_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillList();

    bool Ready = false;
    std::vector<Honour> Rows;  // the honours the list shows, in its order
};

#pragma once
#include "cards/TrophyArchive.h"

#include <QWidget>
#include <vector>

class PictureBox;
class QComboBox;
class QLabel;
class TabListBox;

// The hall of honour: for the award chosen, every season's holder, newest first, and the
// selected holder's picture and a line about him today. Reads only.
class frmTrophees : public QWidget {
    Q_OBJECT
public:
    explicit frmTrophees(QWidget* parent = nullptr);

    QComboBox* Combo1;
    TabListBox* List1;
    PictureBox *Image1, *Image2, *Image3;
    QLabel *Label1, *Label2;

    void Form_Load();
    void Combo1_Click();
    void List1_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Ready = false;
    std::vector<TrophyHolder> Holders;  // the rows the list shows, in its order
};

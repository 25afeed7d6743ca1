#pragma once
#include <QWidget>

class HeadLabel;
class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;
class TabListBox;

// The week-1 hunt of free agents: the free agents left, the signings so far, the objectives and
// suitors of the selected player, and the user's priority list of three offers.
class frmNewFreeAgents : public QWidget {
    Q_OBJECT
public:
    explicit frmNewFreeAgents(QWidget* parent = nullptr);

    TabListBox *List1, *List2;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    HeadLabel *Label8, *Label4, *Label13, *Label12, *Label11, *Label10, *Label17, *Label16, *Label5;
    QPushButton *Command1, *Command2, *Command4;
    PictureBox* Image1;
    QLabel *Label1, *Label2, *Label3, *Label6, *Label7;
    // The priority list: name and offer labels, portraits, card, remove and arrow buttons.
    QLabel *Label9, *Label14, *Label15, *Label18, *Label19, *Label20;
    PictureBox *Image2, *Image3, *Image4;
    QPushButton *Command5, *Command6, *Command7, *Command8, *Command9, *Command10, *Command11, *Command12,
        *Command13, *Command14;

    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateList2();
    Q_INVOKABLE void EditFARequires();
    Q_INVOKABLE void LoadOfferInterface();

    void Form_Load();
    void Form_QueryUnload();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void filterChosen();
    void sortFreeAgents(int header);
    void sortSignings(int header);
    void showCard(TabListBox* list, bool goalies);
    void slotCard(int k);

    bool m_listReady = false;
    QString m_signingClub;
};

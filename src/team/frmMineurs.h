/*
 * Declares the farm-team window, where skaters and goalies go through the same private helpers,
 * told apart by a PlayerKind argument. Each of the two kinds has its own sort setting, kept in the
 * window and readable from outside. Form_Activate is public because other screens call it: the
 * call-up dialog does so after a completed move.
 */
#pragma once
#include "team/FarmMoves.h"

#include <QWidget>

// Forward declarations are enough here because these widgets are held only as pointers.
class HeadLabel;
class QListWidget;
class QPushButton;
class TabListBox;
class UpDownControl;

// The farm team: the farm players' minor-league statistics, their call-up order, their cards,
// and the call-up dialog.
class frmMineurs : public QWidget {
    Q_OBJECT
public:
    explicit frmMineurs(QWidget* parent = nullptr);

    TabListBox* List1;
    TabListBox* List2;
    QListWidget* List3;
    QListWidget* List4;
    UpDownControl* UpDown1;
    UpDownControl* UpDown2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    HeadLabel *lblName, *lblTeam, *lblPos, *lblGames, *lblG, *lblA, *lblPTS, *lblPlusMinus, *lblPIM, *lblPPG,
        *lblSHG, *lblTG, *lblGWG, *lblShots;
    HeadLabel *Label4, *Label5, *Label14, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12,
        *Label13, *Label1, *Label2, *Label3;

    void Form_Load();
    // The screen becomes the active one again (after loading, or when a dialog or a card closes).
    void Form_Activate();
    void UpdateList1();
    void UpdateOtherLists();
    void TemporaryFix();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void UpDown2_UpClick();
    void UpDown2_DownClick();

    // Read-only copies: the sort in force can be asked for here, but it cannot be set through
    // these.
    FarmSkaterSort skaterSort() const { return m_skaterSort; }
    FarmGoalieSort goalieSort() const { return m_goalieSort; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void sortSkaters(FarmSkaterSort sort);
    void sortGoalies(FarmGoalieSort sort);
    void moveInOrder(PlayerKind kind, int direction);
    void callUp(PlayerKind kind);
    void card(PlayerKind kind);

    // Two separate fields, so a change of the skaters' order leaves the goalies' order alone.
    // FarmMoves.h has to be included rather than forward-declared for these default values.
    FarmSkaterSort m_skaterSort = FarmSkaterSort::Points;
    FarmGoalieSort m_goalieSort = FarmGoalieSort::Wins;
    bool m_shown = false;
};

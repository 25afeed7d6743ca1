#pragma once
#include "contracts/ContractList.h"

#include <QWidget>

class HeadLabel;
class PictureBox;
class QLabel;
class QPushButton;
class TabListBox;

// The club's contracts: every player's salary, years left and openness to talks, with three
// comparable contracts of the league for the selected player and the cards of all of them.
class frmContrats : public QWidget {
    Q_OBJECT
public:
    explicit frmContrats(QWidget* parent = nullptr);

    TabListBox* List1;
    HeadLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton* Command4;
    PictureBox *Image1, *Image2, *Image3;
    QLabel *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13;
    QPushButton *Command1, *Command2, *Command3;

    // The position-change dialog refreshes the screen through this, by name.
    Q_INVOKABLE void InitForm();
    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateCompare();
    Q_INVOKABLE void ResetIndex();

    void Form_Load();
    void Form_QueryUnload();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The Nom shown in panel 1 to 3, or "Aucun" when it is empty.
    QString PanelTag(int panel) const;
    ContractListOrder order() const { return m_order; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void sortBy(ContractListOrder order);
    void fillPanel(int panel, const std::optional<Comparable>& row);
    void openCard(const QString& nom);

    bool m_ready = false;
    qint16 m_rememberedIndex = 0;
    ContractListOrder m_order = ContractListOrder::AnneeCont;
};

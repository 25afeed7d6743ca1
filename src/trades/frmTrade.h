#pragma once
#include "trades/TradeDesk.h"
#include "trades/TradeValuation.h"

#include <QWidget>
#include <vector>

class HeadLabel;
class OfferPlaceLabel;
class QLabel;
class QComboBox;
class QPushButton;
class TabListBox;

// The trade proposal screen: the user's club's items against another club's, up to four a side,
// sent as an offer message to the other club's manager. It changes nothing in the league file.
class frmTrade : public QWidget {
    Q_OBJECT
public:
    explicit frmTrade(QWidget* parent = nullptr);

    QComboBox *Combo1, *Combo2, *Combo3;
    TabListBox *List1, *List2;
    HeadLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    HeadLabel *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
    // Titles of the position and name columns of each list (the pick's column when picks are shown).
    QLabel *lblPos1, *lblName1, *lblPos2, *lblName2;
    OfferPlaceLabel *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    QPushButton *Command1, *Command2, *Command3, *Command4;

    // The position-change dialog refreshes the screen through this, by name.
    Q_INVOKABLE void InitForm();
    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateList2();

    void Form_Load();
    void Form_QueryUnload();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void HeaderClick(int side, int header);  // side 1 (List1) or 2 (List2), header 1 to 6
    void List1_DblClick();
    void List2_DblClick();
    void PlaceDblClick(int side, int index);  // side 0 offered, 1 requested; index 0 to 3
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The stand-alone game's evaluation and execution of the proposal (nothing in the desk calls
    // them): the valuation of one item into the totals, the pick checks, the whole trade carried
    // out with its article (one transaction), and the roster top-up of both clubs.
    void EditPlayerValue(const QString& name);
    void EditChoiceValue(const QString& slotName);  // "Label13" … "Label20"
    void VerifyAmountChoice();
    void VerifyIf1Choix();
    void VerifyIfOverChoice();
    void TransferPlayers();
    void ResetAfterTrade();
    void EditInsulted();
    void CreateTradePlayer();
    TradeEvaluation Evaluation;

    // The places: 0 offered (Label14, Label13, Label15, Label16), 1 requested (Label17 … Label20).
    const OfferSide& Places(int side) const { return m_places[static_cast<size_t>(side)]; }
    TradeKind Kind() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    OfferSlotTexts slotTexts() const;
    void sortSide(int side, int header);
    void fillList(int side);
    void addItem(int side);
    void showPlaces();
    void openCard(int side);

    bool m_ready = false;
    bool m_closed = false;
    std::array<OfferSide, 2> m_places;
    std::array<TradeListQuery, 2> m_queries;
    std::vector<OfferPlaceLabel*> m_placeLabels[2];
};

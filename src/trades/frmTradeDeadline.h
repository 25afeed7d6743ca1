#pragma once
#include "trades/TradeHistoryViews.h"

#include <QWidget>
#include <array>

class AnimatedPicture;
class OfferPlaceLabel;
class PictureBox;
class QPushButton;

// The deadline day's trades, four to a page: each club's logo and the names of what it received,
// facing each other. Shown by the turn start in week 71 under the shared wait.
class frmTradeDeadline : public QWidget {
    Q_OBJECT
public:
    explicit frmTradeDeadline(QWidget* parent = nullptr);

    PictureBox* Background;
    std::array<PictureBox*, 8> Image{};              // Image1 … Image8
    std::array<OfferPlaceLabel*, 24> Label{};        // Label1 … Label24
    std::array<QWidget*, 4> Picture{};               // Picture1 … Picture4
    std::array<AnimatedPicture*, 4> WebBrowser{};    // WebBrowser1 … WebBrowser4
    QPushButton *Command1, *Command2, *Command3, *Command4;

    qint16 TradeCount = 0;
    qint16 PageFirst = 0;

    void UpdateInterface();
    void UpdateTradeInterface(int count);
    void ResetColor();
    void LabelClick(int number);  // 1 to 24

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The name label shown in green, or nullptr.
    OfferPlaceLabel* SelectedLabel() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<DeadlineTrade> m_trades;
    bool m_closed = false;
};

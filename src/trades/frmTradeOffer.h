#pragma once
#include <QWidget>
#include <array>

class AnimatedPicture;
class OfferPlaceLabel;
class PictureBox;
class QLabel;
class QPushButton;
struct IncomingOffer;

// An offer from a computer-run club: what it gives (Label2 … Label5) and what it asks of the user
// (Label6 … Label9). The user looks at the cards, refuses, answers with a counter-offer on the
// trade screen, or accepts, which carries the trade out at once.
class frmTradeOffer : public QWidget {
    Q_OBJECT
public:
    explicit frmTradeOffer(QWidget* parent = nullptr);

    QLabel* Label1;
    std::array<OfferPlaceLabel*, 8> Names{};  // Label2 … Label9
    PictureBox *Image1, *Image2;
    QWidget* Picture1;
    AnimatedPicture* WebBrowser1;
    QPushButton *Command1, *Command2, *Command3, *Command4;

    // What the opener fills: the club (TargetTeam), the names, the pitch and the pictures.
    void SetOffer(const IncomingOffer& offer);

    void Form_Load();
    void NameClick(int label);  // 2 to 9
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The label drawn in green, 2 to 9, or 0.
    int Selected() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closed = false;
};

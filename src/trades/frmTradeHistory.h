#pragma once
#include "trades/TradeHistoryViews.h"

#include <QWidget>
#include <array>

class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;
class TabListBox;

// Every trade of the league or of one club, newest first; a chosen trade shows what each club
// received, where each player is now, and opens the cards.
class frmTradeHistory : public QWidget {
    Q_OBJECT
public:
    explicit frmTradeHistory(QWidget* parent = nullptr);

    PictureBox* Background;
    QComboBox* Combo1;
    TabListBox* List1;
    // Panels 0–3 the first club's items 1–4, 4–7 the second club's.
    struct Panel {
        PictureBox* photo;
        QLabel* name;
        QLabel* movement;
        QLabel* status;
        QPushButton* card;
    };
    std::array<Panel, 8> Panels{};

    bool ListReady = false;

    void UpdateList();
    void UpdateInfoTrade();
    void Form_Load();
    void Form_QueryUnload();
    void Combo1_Click();
    void List1_Click();
    void CardClick(int panel);  // 0 to 7

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString chosenClub() const;
    void hidePanels();
    bool m_closed = false;
};

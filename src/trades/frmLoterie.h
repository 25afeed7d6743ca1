#pragma once
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// The draft lottery's result (frmLoterie) or the initial draft's weighted order (frmLoterieDraft):
// thirty positions, the user's club in green.
class LotteryScreen : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Draft, InitialDraft };
    LotteryScreen(Kind kind, QWidget* parent = nullptr);

    std::array<QLabel*, 30> Label{};
    QPushButton* Command1;

    void SimulateLotery();
    void Command1_Click();

private:
    Kind m_kind;
};

class frmLoterie : public LotteryScreen {
    Q_OBJECT
public:
    explicit frmLoterie(QWidget* parent = nullptr) : LotteryScreen(Kind::Draft, parent) {}
};

class frmLoterieDraft : public LotteryScreen {
    Q_OBJECT
public:
    explicit frmLoterieDraft(QWidget* parent = nullptr) : LotteryScreen(Kind::InitialDraft, parent) {}
};

#pragma once
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class UpDownControl;

// The club's financial statement and its seven prices, each written at once when an arrow moves
// it and ranked among the league's clubs.
class frmFinances : public QWidget {
    Q_OBJECT
public:
    explicit frmFinances(QWidget* parent = nullptr);

    // The price rows: beer, hot dog, popcorn, red, white and blue seats, the last price.
    std::array<QLineEdit*, 7> Text{};          // Text1 … Text7
    std::array<UpDownControl*, 7> UpDown{};    // UpDown1 … UpDown7
    std::array<QLabel*, 7> RankLabel{};        // Label34 … Label40
    QFrame *Picture1, *Picture2, *Picture3;    // the red, blue and white swatches
    // The statement, in the order of StatementFields(): Label33, Label19 … Label31, Label18.
    std::array<QLabel*, 15> StatementLabel{};

    Q_INVOKABLE void UpdateFinRank();

    void Form_Load();
    void Form_QueryUnload();
    // The arrows of price row 0 to 6 (UpDown1 … UpDown7).
    void UpDown_UpClick(int row);
    void UpDown_DownClick(int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void step(int row, bool up);
    void showPrice(int row, double value);

    std::array<double, 7> m_shown{};
};

#pragma once
#include <QString>
#include <QWidget>
#include <array>

class PictureBox;
class QComboBox;
class QLabel;

// The user's club against one opponent: the lifetime record between them, their logos and, row
// by row, which side is better ranked in offence, defence, roughness, goaltending and spirit.
// Opening it recomputes every club's ratings and ranks.
class frmAnalMatch : public QWidget {
    Q_OBJECT
public:
    explicit frmAnalMatch(QWidget* parent = nullptr);

    QComboBox* Combo1;
    PictureBox *Image1, *Image2;
    // Markers: Image3 … Image7 the user's column, Image8 … Image12 the opponent's, one row per rating.
    std::array<QLabel*, 5> UserMarkers{};
    std::array<QLabel*, 5> OpponentMarkers{};
    QLabel *Label6, *Label7;
    std::array<PictureBox*, 5> imggame{};  // imggame1 … imggame5

    QString OpponentKey;
    std::array<QString, 5> GameSlots;

    Q_INVOKABLE void UpdateUI();

    void Form_Load();
    void Combo1_Click();
    void imggame_Click(int index);  // 0 for imggame1
    void Form_QueryUnload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Ready = false;
};

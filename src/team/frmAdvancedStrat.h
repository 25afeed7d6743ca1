#pragma once
#include <QWidget>
#include <array>

class PictureBox;
class QComboBox;
class QLabel;

// Any club's goals for and against in the five game segments with its league rank in each, and
// the user's own four situational strategies (behind or ahead by two and by three goals); another
// club's strategies stay secret. Each choice is written at once.
class frmAdvancedStrat : public QWidget {
    Q_OBJECT
public:
    explicit frmAdvancedStrat(QWidget* parent = nullptr);

    QComboBox* Combo1;  // clubs
    PictureBox* Image2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;  // segments 1 to 5
    QComboBox *Combo2, *Combo3, *Combo4, *Combo5;        // StratBehind2, StratLead2, StratBehind3, StratLead3
    QLabel *Label6, *Label7, *Label8, *Label9;           // "(Secret)"

    void UpdateInterface();

    void Form_Load();
    void Form_QueryUnload();
    void Combo1_Click();
    void Strategy_Click(int index);  // Combo2 … Combo5

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QComboBox*, 4> strategyLists() const { return {Combo2, Combo3, Combo4, Combo5}; }
    bool m_loading = true;
    bool m_unloaded = false;
};

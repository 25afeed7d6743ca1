#pragma once
#include <QWidget>
#include <array>

class PictureBox;
class QLabel;
class QPushButton;
class TabListBox;

// The all-star skills contest: the entrants of five events, revealed one event a press.
class frmAbilities : public QWidget {
    Q_OBJECT
public:
    explicit frmAbilities(QWidget* parent = nullptr);

    std::array<TabListBox*, 5> Lists;      // List1 … List5
    std::array<PictureBox*, 5> Images;     // Image1 … Image5
    std::array<QLabel*, 5> NameLabels;     // Label21 … Label25
    std::array<QLabel*, 5> ResultLabels;   // Label26 … Label30
    QPushButton* Command1;                 // VOIR LA CARTE
    QPushButton* Command2;                 // CONTINUER >>

    int RevealStep = 1;

    void Form_Load();
    void EditLists();
    void DealCompetition();
    void Command1_Click();
    void Command2_Click();
    void ListClick(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showChampions();
    bool m_reentry = false;
};

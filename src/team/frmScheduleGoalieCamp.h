#pragma once
#include <QWidget>
#include <array>

class PictureBox;
class QComboBox;
class QPushButton;

// The goalie plan of the four training-camp games: for each game the goalie who starts, the one
// who relieves him and when. Each choice is written at once.
class frmScheduleGoalieCamp : public QWidget {
    Q_OBJECT
public:
    explicit frmScheduleGoalieCamp(QWidget* parent = nullptr);

    // Columns 1 to 4 in order: logos Image2, Image1, Image3, Image4.
    PictureBox *Image1, *Image2, *Image3, *Image4;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9, *Combo10, *Combo11,
        *Combo12;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;

    bool CampPlanReady = false;

    void InitForm();

    void Form_Load();
    void Form_QueryUnload();
    void Combo_Click(int index);   // Combo1 … Combo12
    void Command_Click(int index); // Command1 … Command8

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* combo(int index) const;
    PictureBox* logo(int column) const;
    std::array<QComboBox*, 12> m_combos{};
    bool m_unloaded = false;
};

#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QPushButton;

// The captain, the two assistants and the five team rules of the user's club; every choice is
// written at once. The leaders are locked until the manager asks to change them by hand.
class frmResponsabilites : public QWidget {
    Q_OBJECT
public:
    explicit frmResponsabilites(QWidget* parent = nullptr);

    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
    QPushButton* Command1;
    QPushButton* Command2;

    void Form_Load();
    void ComboLeader_Click(int role);  // Combo1_Click … Combo3_Click
    void ComboRule_Click(int rule);    // Combo4_Click … Combo8_Click
    void Command1_Click();
    void Command2_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QComboBox*, 3> leaders() const { return {Combo1, Combo2, Combo3}; }
    std::array<QComboBox*, 5> rules() const { return {Combo4, Combo5, Combo6, Combo7, Combo8}; }
    bool m_loading = false;
};

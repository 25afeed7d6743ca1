#pragma once
#include <QString>
#include <QWidget>
#include <map>

class ClickLabel;
class QPushButton;

// The two all-star rosters of the season; any name opens that player's card.
class frmAllStarSelect : public QWidget {
    Q_OBJECT
public:
    explicit frmAllStarSelect(QWidget* parent = nullptr);

    // Label3 … Label53 (the 42 name labels), by number.
    ClickLabel* NameLabel(int number) const;
    QPushButton* Command1;  // VOIR LA CARTE
    QPushButton* Command2;  // CONTINUER >>

    void Form_Load();
    void UpdateInterface();
    void ResetColor();
    void LabelClick(int number);
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::map<int, ClickLabel*> m_labels;
};

// The name in a label's text "2. Jean De Lisle, Boston": after the first blank, up to the first
// comma after it.
QString AllStarLabelName(const QString& text);

#pragma once
#include <QWidget>
#include <array>

class ClickLabel;
class QPushButton;

// Four clubs offer the manager who lost his job a second chance.
class frmDestineeOff : public QWidget {
    Q_OBJECT
public:
    explicit frmDestineeOff(QWidget* parent = nullptr);

    std::array<ClickLabel*, 4> Labels;  // Label1 … Label4
    QPushButton* Command1;              // accept
    QPushButton* Command2;              // decline

    void Form_Load();
    void LabelClick(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_accepted = false;
};

#pragma once
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QPushButton;

// One question of the beginner quiz: four options, exactly one checked; validating applies
// the option's rise and fall to the attributes in tblSettings.
class frmQuiz : public QWidget {
    Q_OBJECT
public:
    explicit frmQuiz(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Image1;
    QPushButton* Image2;
    QPushButton* Image3;
    QPushButton* Image4;
    QPushButton* Image5;

    void Form_Load();
    void SelectOption(int option);  // Image1 … Image4 Click
    void Image5_Click();
    int SelectedOption() const { return m_selected; }
    std::optional<qint64> Question() const { return m_question; }

private:
    std::array<QPushButton*, 4> m_checks{};
    int m_selected = 1;
    std::optional<qint64> m_question;
};

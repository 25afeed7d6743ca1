#pragma once
#include <QWidget>

class QCloseEvent;
class QComboBox;
class QListWidget;
class QPushButton;

// The hot-players board: the league's ten best on the week's, the month's, the all-star vote's
// or the playoffs' stars, by area and position.
class frmCoinChaud : public QWidget {
    Q_OBJECT
public:
    explicit frmCoinChaud(QWidget* parent = nullptr);

    QComboBox* Combo1;  // ranking
    QComboBox* Combo2;  // area
    QComboBox* Combo3;  // position
    QListWidget* List1;
    QPushButton* Command1;  // card

    void Form_Load();
    // Rebuilds the board from the three choices; nothing while the screen is loading.
    Q_INVOKABLE void UpdateList();
    void Command1_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_ready = false;
    bool m_closed = false;
};

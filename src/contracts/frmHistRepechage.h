/*
 * Declares the draft history window, whose two combos select what its list shows.
 */
#pragma once
#include <QWidget>

class QComboBox;
class QPushButton;
class TabListBox;

// The players one club drafted in one year; read-only.
class frmHistRepechage : public QWidget {
    Q_OBJECT
public:
    explicit frmHistRepechage(QWidget* parent = nullptr);

    QComboBox *Combo1, *Combo2;
    TabListBox* List1;
    QPushButton* Command1;

    Q_INVOKABLE void UpdateList();

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // False while Form_Load fills the combos, so that their signals do not reach UpdateList.
    bool m_ready = false;
};

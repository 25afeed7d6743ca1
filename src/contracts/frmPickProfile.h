#pragma once
#include <QWidget>

class QComboBox;
class QPushButton;
class TabListBox;

// The draft picks a club holds, where each should fall and the prospect in its sights.
class frmPickProfile : public QWidget {
    Q_OBJECT
public:
    explicit frmPickProfile(QWidget* parent = nullptr);

    QComboBox* Combo1;
    TabListBox* List1;
    QPushButton* Command1;

    Q_INVOKABLE void UpdateList();

    void Form_Load();
    void Form_QueryUnload();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_ready = false;
};

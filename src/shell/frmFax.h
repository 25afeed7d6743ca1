#pragma once
#include <QWidget>

class AnimatedPicture;
class QListWidget;
class QPushButton;

// The fax of the players placed on waivers by every club.
class frmFax : public QWidget {
    Q_OBJECT
public:
    explicit frmFax(QWidget* parent = nullptr);

    AnimatedPicture* WebBrowser1;
    QListWidget* List1;
    QPushButton* Command2;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

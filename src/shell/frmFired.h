#pragma once
#include <QWidget>

class PictureBox;
class QPushButton;

// The end of a manager's career when he is dismissed: a picture with its own music and one
// button that closes it.
class frmFired : public QWidget {
    Q_OBJECT
public:
    explicit frmFired(QWidget* parent = nullptr);

    PictureBox* Image1;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

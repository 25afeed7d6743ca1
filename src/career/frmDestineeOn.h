#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;

// The end of a manager's career: his record and what became of him.
class frmDestineeOn : public QWidget {
    Q_OBJECT
public:
    explicit frmDestineeOn(QWidget* parent = nullptr);

    QLabel* Label1;  // name
    QLabel* Label3;  // career line
    QLabel* Label4;  // age
    QLabel* Label2;  // epilogue
    PictureBox* Image1;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

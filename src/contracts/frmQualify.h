#pragma once
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;

// The qualifying offer to one young expiring player at the season's end, under the shared wait.
class frmQualify : public QWidget {
    Q_OBJECT
public:
    explicit frmQualify(QWidget* parent = nullptr);

    PictureBox* Image2;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

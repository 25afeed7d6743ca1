#pragma once
#include <QWidget>
#include <array>

class PictureBox;
class QLabel;
class QPushButton;

// The champions' screen: the club's players with their playoff statistics, its best playoff
// scorers and, when the league's rewards option is on, one reward drawn for the manager.
class frmGagnantCoupe : public QWidget {
    Q_OBJECT
public:
    explicit frmGagnantCoupe(QWidget* parent = nullptr);

    std::array<PictureBox*, 25> Portraits{};  // 13 on the first row, 12 on the second
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    PictureBox* Image26;
    QLabel* Label4;
    QPushButton* Command1;

    void Form_Load();
    void Command1_Click();
    Q_INVOKABLE void EditRecompense();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPortrait(PictureBox* picture, const QString& nom, const QString& tip);
};

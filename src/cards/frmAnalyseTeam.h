#pragma once
#include <QWidget>

class AnimatedPicture;
class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;

// The one-page report on any club: record, standing, payroll, attendance, scoring, form,
// hottest players and leaders, with the panels of its best forward, goalie, defenceman and
// rookie. Reads only.
class frmAnalyseTeam : public QWidget {
    Q_OBJECT
public:
    explicit frmAnalyseTeam(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QListWidget* List3;
    QFrame* Picture1;
    AnimatedPicture* WebBrowser1;
    PictureBox *Image1, *Image2, *Image3, *Image4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;

    Q_INVOKABLE void EditList3();
    Q_INVOKABLE void EditMVPS();

    void Form_Load();
    void Combo1_Click();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Ready = false;
};

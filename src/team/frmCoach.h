#pragma once
#include <QString>
#include <QWidget>
#include <array>

class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class TabListBox;

// The six staff slots of the user's club and its farm team, the selected member's ratings,
// record and job security, the free-agent coaches, and the once-per-turn replacement request.
class frmCoach : public QWidget {
    Q_OBJECT
public:
    explicit frmCoach(QWidget* parent = nullptr);

    PictureBox* Image1;
    // The eight rating bars in rating order (Offensif … Leadership) and their frames.
    PictureBox *Image6, *Image2, *Image3, *Image4, *Image5, *Image7, *Image8, *Image9;
    QFrame *Picture7, *Picture1, *Picture2, *Picture3, *Picture4, *Picture5, *Picture6, *Picture8;
    TabListBox* List1;
    TabListBox* List2;
    QPushButton* Command1;
    std::array<QLabel*, 12> StaffZones{};      // Label1 … Label12
    std::array<QLabel*, 12> CandidateZones{};  // Label14 … Label25

    QString FarmCity;

    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateList2();
    Q_INVOKABLE void EditTeamFarm();

    void Form_Load();
    void List1_Click();
    void Command1_Click();
    void LabelZone_Click(int labelNumber);  // Label14_Click … Label25_Click
    void Form_QueryUnload();

    // The bars in rating order, with their frames.
    std::array<PictureBox*, 8> bars() const;
    std::array<QFrame*, 8> barFrames() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool ListsReady = false;
};

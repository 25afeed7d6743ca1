#pragma once
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class GoalieDropPicture;
class GoalieRowLabel;
class PictureBox;
class QLabel;
class QPushButton;
class QTimer;

// The goalie schedule of the season: the club's two dressed goalies with their figures, the
// swap of starter and backup, the goalie planned for each of the next eight games (dragged from
// a name onto a game), and a strip of facts scrolling at the foot. Every change is written at once.
class frmScheduleGoalie : public QWidget {
    Q_OBJECT
public:
    explicit frmScheduleGoalie(QWidget* parent = nullptr);

    // Statistics rows, by column: Nom, Matchs, V, D, DP, Min, DF, MBA, PCT, BL, Tirs
    GoalieRowLabel *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30,
        *Label31;
    GoalieRowLabel *Label32, *Label33, *Label34, *Label35, *Label36, *Label37, *Label38, *Label39, *Label40, *Label41,
        *Label42;
    GoalieRowLabel* Label43;  // backup up to starter
    GoalieRowLabel* Label44;  // starter down to backup
    QPushButton* Command1;
    // Game slots k = 1 … 8 (index k − 1)
    std::array<QLabel*, 8> LabelB{};
    std::array<GoalieDropPicture*, 8> Picture{};
    std::array<PictureBox*, 8> Image{};
    std::array<QLabel*, 8> Label{};
    QLabel* lblFacts;
    QTimer* Timer1;
    QLabel* pctDrag;
    QLabel* Picture9;
    QLabel* Label11;

    // Screen state
    std::array<QString, 8> SlotOpponents;
    QString DraggedGoalie;
    QStringList Facts;  // entries 1 to 10 at index 0 to 9

    void InitForm();
    void UpdateList1();
    void UpdateSchedule();
    void SelectLine1();
    void SelectLine2();
    void EditTempScroll();
    void InitScrolling();

    // Handlers
    void Form_Load();
    void Form_QueryUnload();
    void Timer1_Timer();
    void Command1_Click();
    void Label_Click(int row);  // Label21 … Label42: the row of the label clicked
    void Label_DblClick(int row);
    void Label21_MouseDown(int y);
    void Label32_MouseDown(int y);
    void Label43_Click();
    void Label44_Click();
    void Picture_DragDrop(int k);  // Picture1 … Picture8
    void Picture_DblClick(int k);
    void Image_MouseMove(int k);   // Image1 … Image8

    int SelectedRow() const;  // 1 or 2, read back from the row colours

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<GoalieRowLabel*, 11> row1() const;
    std::array<GoalieRowLabel*, 11> row2() const;
    void nameMouseDown(GoalieRowLabel* name, int y);
    void startDrag();
    void showGoaliePicture(int k, const QString& goalie);
    void showCoachChoice(int k);
    // The swap the marks of both rows ask for, then the first list again.
    void swapStarterAndBackup();
    bool m_unloaded = false;
    QPixmap m_background;  // carries the column heads and the swap marks
};

#pragma once
#include "team/LineFacts.h"
#include "team/LineModel.h"

#include <QHash>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

class AnimatedPicture;
class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class TabListBox;

// The line editor: the club's lines, defence pairs, special units and shoot-out order on a grid
// of twelve slots filled by drag and drop from the list of the club's skaters or between slots,
// each drop written to the league file at once; the list with its sortable columns, the club's
// ranks, its game plan, the automatic builder and a strip of facts about the club's players.
class frmTrios : public QWidget {
    Q_OBJECT
public:
    explicit frmTrios(QWidget* parent = nullptr);

    QComboBox* Combo1;
    std::array<PictureBox*, ScreenSlotCount> Picture{};  // Picture1 … Picture12
    std::array<QLabel*, ScreenSlotCount> Label{};        // Label1 … Label12
    TabListBox* List1;
    QLabel* Label13;
    QLabel* Label18;
    QLabel* Label25;
    QLabel* Label28;
    QLabel* Label30;
    QLabel* Label31;
    QLabel* Label32;
    QLabel* Label33;
    QLabel* Label34;
    // Titles of the name, height and weight columns, which do not sort.
    QLabel* lblListName;
    QLabel* lblListHeight;
    QLabel* lblListWeight;
    QComboBox* Combo7;
    PictureBox* pctDrag;
    QPushButton* cmdCard;
    QPushButton* Command1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QComboBox* Combo4;
    QComboBox* Combo5;
    QComboBox* Combo6;
    QLabel* lblOffense;
    QLabel* lblDefense;
    QLabel* lblRoughness;
    QLabel* lblAge;
    QLabel* lblSpirit;
    QLabel* lblProspects;
    QLabel* lblPotential;
    QLabel* lblGoalies;
    QLabel* lblAverage;
    QWidget* Picture13;
    AnimatedPicture* WebBrowser1;
    std::array<QWidget*, 4> RowPicture{};           // Picture14 … Picture17
    std::array<AnimatedPicture*, 4> RowWebBrowser{};  // WebBrowser2 … WebBrowser5
    QLabel* lblFacts;
    QTimer* Timer1;

    // Screen state, kept while the screen is open.
    bool LinesReady = false;
    QString LineMode;
    QString DraggedName;
    QString HoveredName;
    int DragSource = 0;
    int DropSlot = 0;
    QString DisplacedName;
    bool DragStarted = false;
    LineFacts Facts;

    void Form_Load();
    void Form_QueryUnload();
    Q_INVOKABLE void InitForm();  // also run by the position-change dialog of a card opened here
    void UpdateVisible();
    void EditLine();
    void FindinList();
    void UpdateRank();
    void LoadList();
    void EditTempScroll();
    void InitScrolling();
    void Timer1_Timer();
    void AutoUserLine();
    void AutoUserLineCamp();
    void AutoUserLineCampOverall();

    void Combo1_Click();
    // A press on the list at a point of its viewport: true when a drag of that line begins.
    bool List1_MouseDown(const QPoint& pos);
    // The keyboard's drop: the player selected in the list onto screen slot 1 to 12 (Enter or
    // the space bar on a slot), under the same rules as a drag from the list.
    void PlaceSelectedPlayer(int slot);
    void List1_Click();
    // The twelve slots' events; Index is the screen slot, 1 to 12.
    void Picture_MouseMove(int Index);
    void Picture_DragOver(int Index);
    void Picture_DragDrop(int Index);
    void Command1_Click();
    void Combo7_Click();
    void GamePlan_Click(int combo);  // Combo2_Click … Combo6_Click
    void Label13_Click();
    void Label18_Click();
    void Label25_Click();
    void Label28_Click();
    void Label30_Click();
    void Label31_Click();
    void Label32_Click();
    void Label33_Click();
    void Label34_Click();
    void cmdCard_Click();

    // The text of a screen slot's label (1 to 12).
    QString SlotName(int slot) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool guarded(const QString& what, const std::function<void()>& work);
    void showInSlot(int slot, const QString& name);
    QString portrait(const QString& name);
    void sortBy(int header);
    bool attributesShown() const;
    SlotLabels slotLabels() const;
    void runBuilder(int kind);
    void startDrag(QWidget* source, const QPixmap& pixmap);
    bool beginListDrag(int row, int pressY);

    bool m_filling = false;
    QHash<QString, QString> m_pictures;  // the club's portraits by name, as stored paths
    QPoint m_listPress;
    bool m_listPressed = false;
};

/*
 * Lists clubs with their team figures and shows a panel about the selected one. A heading click or
 * a new group goes through SortBy, which sets the query and the payroll flag together, then
 * UpdateList1 refills the list and UpdateCaption reads the panel of the current row. The list text
 * is the link between the two: the club's name is taken back from the selected line. Combo signals
 * are ignored until m_ready is set.
 */
#include "stats/frmMeneursEquipes.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "stats/StatsLayout.h"
#include "desk/RosterSupport.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

const QString kCaption = QStringLiteral("Meneurs Équipes");
// Seven stops for the seven tabs of TeamLeaderLine; a field added there needs a stop here and a
// heading.
const std::vector<int> kStops{66, 102, -164, -213, -263, -325, -412};
// At 96 dots per inch a pixel is 15 twips, since an inch has 1440.
constexpr int kMeneursEquipesListTop = TeamLeaderListTopTwips / 15;

// Takes its position and size in twips and converts them, so callers can give the layout's own
// units.
QLabel* panelLabel(QWidget* parent, const char* name, int l, int t, int w, int h, bool bold9_75 = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(w), TwipsToPixels(h));
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(bold9_75 ? 9.75 : 9);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

}  // namespace

frmMeneursEquipes::frmMeneursEquipes(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMeneursEquipes"));
    setWindowTitle(kCaption);
    setFixedSize(TwipsToPixels(TeamLeaderWidthTwips), TwipsToPixels(TeamLeaderHeightTwips));
    // The headings and the club panel's frame are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmMeneursEquipes { background-color: rgb(24,36,64); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\MeneursEquipes.jpg")))));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(TwipsToPixels(240), TwipsToPixels(240), TwipsToPixels(2415), TwipsToPixels(360));
    QFont comboFont(QStringLiteral("MS Sans Serif"));
    comboFont.setPointSizeF(9.75);
    Combo1->setFont(comboFont);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(TwipsToPixels(TeamLeaderListLeftTwips), kMeneursEquipesListTop, TwipsToPixels(TeamLeaderListWidthTwips),
                       TwipsToPixels(3960));

    // Left to right, as the heads of the layout: each label's sort.
    const std::pair<HeadLabel**, TeamLeaderSort> heads[] = {
        {&Label1, TeamLeaderSort::Team},         {&Label2, TeamLeaderSort::GoalsFor},
        {&Label3, TeamLeaderSort::GoalsAgainst}, {&Label4, TeamLeaderSort::PowerPlay},
        {&Label5, TeamLeaderSort::PenaltyKill},  {&Label7, TeamLeaderSort::ShotsFor},
        {&Label8, TeamLeaderSort::ShotsAgainst}, {&Label6, TeamLeaderSort::Payroll},
    };
    // The two tables are paired by position, so TeamLeaderHeads must keep this order and have no
    // more entries than heads. Label6 comes last despite its number, because the payroll is the
    // last column.
    for (size_t i = 0; i < TeamLeaderHeads.size(); ++i) {
        const TeamLeaderHead& head = TeamLeaderHeads[i];
        // A reference to the member pointer, so the assignment below sets Label1 to Label8
        // themselves.
        HeadLabel*& label = *heads[i].first;
        label = new HeadLabel(QString::fromLatin1(head.name), this);
        label->setGeometry(TwipsToPixels(head.left), TwipsToPixels(TeamLeaderHeadTopTwips), TwipsToPixels(head.width),
                           TwipsToPixels(TeamLeaderHeadHeightTwips));
        // Copied so that the click handler holds its own value; the heads table is gone once the
        // constructor returns.
        const TeamLeaderSort sort = heads[i].second;
        connect(label, &HeadLabel::clicked, this, [this, sort] { SortBy(sort); });
    }

    Label9 = panelLabel(this, "Label9", 480, 5760, 3615, 375, true);
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(TwipsToPixels(360), TwipsToPixels(6240), TwipsToPixels(1080), TwipsToPixels(960));
    Image2->setFrameShape(QFrame::Box);
    Label10 = panelLabel(this, "Label10", 1560, 6120, 2535, 495);
    Label11 = panelLabel(this, "Label11", 1560, 6720, 2535, 495);
    Label12 = panelLabel(this, "Label12", 360, 7320, 3735, 375);
    Label13 = panelLabel(this, "Label13", 360, 7680, 3735, 495);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    Form_Load();
}

void frmMeneursEquipes::Form_Load()
{
    SetListTabStops(List1, kStops);
    m_payrollSort = false;
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Divers2.mp3");
    PlayMusic();
    Combo1->addItems(TeamLeaderGroups());
    // Filling the empty combo box already selected entry 0 and sent its signal, which was ignored.
    // Selecting it again changes nothing, so Combo1_Click is called directly to fill the first
    // list.
    m_ready = true;
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    // Up to round 7 the user is warned that the payrolls are not yet representative. The estimate
    // must be worked out before the message text is built from it.
    if (Run.CurrentRound <= 7) {
        CalculatePreMass();
        MsgBox(PayrollWarningText(m_estimate), MsgButtons::OK, QStringLiteral("Avertissement Masse"));
    }
}

void frmMeneursEquipes::SortBy(TeamLeaderSort sort)
{
    // The flag and the query must change together: TeamLeaderLines uses the flag to choose the
    // payroll margin and to move the user's club, which suits rows sorted by payroll.
    m_payrollSort = sort == TeamLeaderSort::Payroll;
    m_query = TeamLeaderQuery(Combo1->currentIndex(), sort);
    Run.QueryText = m_query.text;
    UpdateList1();
}

// Choosing another group goes back to the order by club name, whatever heading was clicked before.
void frmMeneursEquipes::Combo1_Click()
{
    if (!m_ready)
        return;
    SortBy(TeamLeaderSort::Team);
}

void frmMeneursEquipes::UpdateList1()
{
    RunGuarded(kCaption, [this] {
        // Clearing, filling and selecting would each send currentRowChanged and could read a panel
        // from the database. The signals stay blocked until the end of this block, even if the
        // query throws, and the panel is read once below.
        const QSignalBlocker quiet(List1);
        List1->clear();
        const QStringList lines = TeamLeaderLines(m_query, m_payrollSort);
        List1->addItems(lines);
        List1->setFixedHeight(TeamLeaderListHeight(static_cast<int>(lines.size())));
        if (!lines.isEmpty()) {
            List1->setCurrentRow(0);
            // Must follow TeamLeaderLines, since reading the panel replaces the rows on the main
            // slot. An empty list skips this and leaves the panel as it was.
            UpdateCaption();
        }
    });
}

void frmMeneursEquipes::List1_Click() { UpdateCaption(); }

void frmMeneursEquipes::UpdateCaption()
{
    const QListWidgetItem* item = List1->currentItem();
    // There is no current item when the list is empty or has just been cleared.
    if (!item)
        return;
    RunGuarded(kCaption, [&] {
        const auto panel = ReadTeamPanel(TeamLeaderLineClub(item->text()));
        // A club that is not found leaves the panel unchanged.
        if (!panel)
            return;
        Image2->setFile(AppPath(panel->logo));
        Label9->setText(panel->equipe);
        Label10->setText(panel->conferenceRank);
        Label12->setText(panel->record);
        if (panel->divisionRank)
            Label11->setText(*panel->divisionRank);
        // A club without a skater has no best scorer: the previous club's must not stay.
        Label13->setText(panel->bestScorer.value_or(QString()));
    });
}

void frmMeneursEquipes::CalculatePreMass()
{
    // The estimate is assigned after all five queries succeed; if one throws, m_estimate keeps its
    // earlier value.
    RunGuarded(kCaption, [this] { m_estimate = EstimatedUserPayroll(); });
}

void frmMeneursEquipes::Form_QueryUnload() { StopMusic(); }

void frmMeneursEquipes::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

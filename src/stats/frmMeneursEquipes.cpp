#include "stats/frmMeneursEquipes.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/TabListBox.h"
#include "team/RosterSupport.h"
#include "team/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QSignalBlocker>

namespace {

const QString kCaption = QStringLiteral("Meneurs Équipes");
const std::vector<int> kStops{66, 102, -164, -213, -263, -325, -412};
constexpr int kMeneursEquipesListTop = 1200 / 15;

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
    setFixedSize(TwipsToPixels(10215), TwipsToPixels(8445));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(TwipsToPixels(240), TwipsToPixels(240), TwipsToPixels(2415), TwipsToPixels(360));
    QFont comboFont(QStringLiteral("MS Sans Serif"));
    comboFont.setPointSizeF(9.75);
    Combo1->setFont(comboFont);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(TwipsToPixels(240), kMeneursEquipesListTop, TwipsToPixels(9735), TwipsToPixels(3960));

    struct Head {
        HeadLabel** member;
        const char* name;
        int left, width;
        TeamLeaderSort sort;
    } heads[] = {
        {&Label1, "Label1", 360, 855, TeamLeaderSort::Team},
        {&Label2, "Label2", 1680, 375, TeamLeaderSort::GoalsFor},
        {&Label3, "Label3", 2520, 375, TeamLeaderSort::GoalsAgainst},
        {&Label4, "Label4", 3360, 735, TeamLeaderSort::PowerPlay},
        {&Label5, "Label5", 4440, 735, TeamLeaderSort::PenaltyKill},
        {&Label7, "Label7", 5520, 1095, TeamLeaderSort::ShotsFor},
        {&Label8, "Label8", 6840, 1215, TeamLeaderSort::ShotsAgainst},
        {&Label6, "Label6", 8520, 1095, TeamLeaderSort::Payroll},
    };
    for (const Head& h : heads) {
        *h.member = new HeadLabel(QString::fromLatin1(h.name), this);
        (*h.member)->setGeometry(TwipsToPixels(h.left), TwipsToPixels(780), TwipsToPixels(h.width), TwipsToPixels(255));
        const TeamLeaderSort sort = h.sort;
        connect(*h.member, &HeadLabel::clicked, this, [this, sort] { SortBy(sort); });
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
    m_ready = true;
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    if (Run.CurrentRound <= 7) {
        CalculatePreMass();
        MsgBox(PayrollWarningText(m_estimate), MsgButtons::OK, QStringLiteral("Avertissement Masse"));
    }
}

void frmMeneursEquipes::SortBy(TeamLeaderSort sort)
{
    m_payrollSort = sort == TeamLeaderSort::Payroll;
    m_query = TeamLeaderQuery(Combo1->currentIndex(), sort);
    Run.QueryText = m_query.text;
    UpdateList1();
}

void frmMeneursEquipes::Combo1_Click()
{
    if (!m_ready)
        return;
    SortBy(TeamLeaderSort::Team);
}

void frmMeneursEquipes::UpdateList1()
{
    RunGuarded(kCaption, [this] {
        const QSignalBlocker quiet(List1);
        List1->clear();
        const QStringList lines = TeamLeaderLines(m_query, m_payrollSort);
        List1->addItems(lines);
        List1->setFixedHeight(TeamLeaderListHeight(static_cast<int>(lines.size())));
        if (!lines.isEmpty()) {
            List1->setCurrentRow(0);
            UpdateCaption();
        }
    });
}

void frmMeneursEquipes::List1_Click() { UpdateCaption(); }

void frmMeneursEquipes::UpdateCaption()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    RunGuarded(kCaption, [&] {
        const auto panel = ReadTeamPanel(TeamLeaderLineClub(item->text()));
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
    RunGuarded(kCaption, [this] { m_estimate = EstimatedUserPayroll(); });
}

void frmMeneursEquipes::Form_QueryUnload() { StopMusic(); }

void frmMeneursEquipes::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

void frmMeneursEquipes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 40, 48));
    p.fillRect(QRect(TwipsToPixels(240), TwipsToPixels(760), TwipsToPixels(9735), TwipsToPixels(300)), QColor(200, 200, 200));
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(190, 0, 0));
    const QList<HeadLabel*> heads{Label1, Label2, Label3, Label4, Label5, Label7, Label8, Label6};
    const char* const texts[] = {"Équipe", "BP", "BC", "AN.PCT", "DN.PCT", "Tirs Pour", "Tirs Contre", "Masse"};
    for (int i = 0; i < heads.size(); ++i)
        p.drawText(heads[i]->geometry(), Qt::AlignCenter | Qt::TextDontClip, QString::fromUtf8(texts[i]));
    p.setPen(QColor(160, 160, 160));
    p.drawRect(QRect(TwipsToPixels(240), TwipsToPixels(5640), TwipsToPixels(4000), TwipsToPixels(2640)));
}

/*
 * Shows the report of one club at a time: a list of text lines and four player panels. Choosing a
 * club in Combo1 runs EditList3 and EditMVPS, which both read the club from the combo and leave
 * the figures to TeamAnalysisLines and TeamAnalysisPanels. The constructor builds the widgets and
 * connects the combo before Form_Load fills it, so Ready and signal blockers keep the report from
 * being drawn until the user's club is selected.
 */
#include "cards/frmAnalyseTeam.h"

#include "cards/AnalysisCommon.h"
#include "cards/TeamAnalysis.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureBox.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace {
const QString kAnalyseTeamErrorTitle = QStringLiteral("Erreur Analyse des équipes");

// Text wraps and starts at the top left, so a long panel text runs down inside its fixed box.
QLabel* frmAnalyseTeamMakeLabel(QWidget* parent, const char* name, const QRect& geometry, bool bold)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

PictureBox* makePortrait(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(geometry);
    p->setFrameShape(QFrame::Box);
    return p;
}
}  // namespace

frmAnalyseTeam::frmAnalyseTeam(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAnalyseTeam"));
    setWindowTitle(QStringLiteral("Analyse des équipes"));
    setFixedSize(900, 640);

    // The animation is larger than its frame, which shows only its inner part.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 8, 185, 161);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // The picture overhangs its 185 by 161 frame by 8 pixels on the left, top and right, and by 24
    // at the bottom (193 - 8 - 161).
    WebBrowser1->setGeometry(-8, -8, 201, 193);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setGeometry(8, 180, 185, 26);

    // Panels: best forward top left, goalie top right, defenceman bottom left, rookie bottom right.
    Image1 = makePortrait(this, "Image1", {210, 8, 80, 100});
    Label1 = frmAnalyseTeamMakeLabel(this, "Label1", {298, 8, 250, 20}, true);
    Label2 = frmAnalyseTeamMakeLabel(this, "Label2", {298, 30, 250, 80}, false);
    Image3 = makePortrait(this, "Image3", {560, 8, 80, 100});
    Label3 = frmAnalyseTeamMakeLabel(this, "Label3", {648, 8, 244, 20}, true);
    Label4 = frmAnalyseTeamMakeLabel(this, "Label4", {648, 30, 244, 80}, false);
    Image2 = makePortrait(this, "Image2", {210, 116, 80, 100});
    Label5 = frmAnalyseTeamMakeLabel(this, "Label5", {298, 116, 250, 20}, true);
    Label6 = frmAnalyseTeamMakeLabel(this, "Label6", {298, 138, 250, 80}, false);
    Image4 = makePortrait(this, "Image4", {560, 116, 80, 100});
    Label7 = frmAnalyseTeamMakeLabel(this, "Label7", {648, 116, 244, 20}, true);
    Label8 = frmAnalyseTeamMakeLabel(this, "Label8", {648, 138, 244, 80}, false);

    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setGeometry(8, 226, 884, 406);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Form_Load();
}

void frmAnalyseTeam::Form_Load()
{
    Ready = false;
    WebBrowser1->setFile(AppPath(QStringLiteral("\\Images\\Animations\\AnalyseTeam.gif")));
    RunGuarded(kAnalyseTeamErrorTitle, [this] {
        // Without the blocker, clearing and filling would signal a change for a list still being
        // built.
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        Recordset rs = LeagueConnection()->Query(QStringLiteral("Select Equipe From tblTeam Order By Equipe"));
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            Combo1->addItem(rs["Equipe"].toString());
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    });
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\AnalyseEquipe.mp3");
    PlayMusic();
    Ready = true;
    // The screen opens on the user's club.
    const int user = Combo1->findText(Run.UserTeam, Qt::MatchFixedString);
    {
        const QSignalBlocker quiet(Combo1);
        if (user >= 0)
            Combo1->setCurrentIndex(user);
    }
    // The selection was silent, so the report is drawn by this one call; with an empty list the
    // index is -1 and nothing is drawn.
    Combo1_Click();
}

// The list and the panels are always refreshed together, so they describe the same club.
void frmAnalyseTeam::Combo1_Click()
{
    if (!Ready || Combo1->currentIndex() < 0)
        return;
    EditList3();
    EditMVPS();
}

void frmAnalyseTeam::EditList3()
{
    // Emptied before the report is read, so the former club's lines are gone even if the new ones
    // cannot be had.
    List3->clear();
    RunGuarded(kAnalyseTeamErrorTitle, [this] {
        List3->addItems(TeamAnalysisLines(Combo1->currentText(), Run.UserTeam));
        if (List3->count() > 0)
            List3->setCurrentRow(0);
    });
}

void frmAnalyseTeam::EditMVPS()
{
    RunGuarded(kAnalyseTeamErrorTitle, [this] {
        const auto panels = TeamAnalysisPanels(Combo1->currentText(), Run.CurrentRound);
        // Entry i of the three tables serves panel i: forward, goalie, defenceman, rookie. That is
        // why Image3 comes before Image2: panel 1, the goalie, goes to Image3, Label3 and Label4.
        // Reordering one table alone would put a portrait beside another player's name.
        PictureBox* images[] = {Image1, Image3, Image2, Image4};
        QLabel* names[] = {Label1, Label3, Label5, Label7};
        QLabel* texts[] = {Label2, Label4, Label6, Label8};
        for (size_t i = 0; i < panels.size(); ++i) {
            images[i]->setFile(AppPath(panels[i].portrait));
            names[i]->setText(panels[i].name);
            texts[i]->setText(panels[i].text);
        }
    });
}

void frmAnalyseTeam::Form_QueryUnload() { StopMusic(); }

void frmAnalyseTeam::closeEvent(QCloseEvent* event)
{
    // Stops the music that Form_Load started, before the window goes.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

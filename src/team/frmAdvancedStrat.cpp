/*
 * Shows a club's results by game segment and lets the user set four situational strategies for his
 * own club. The constructor builds the controls and then calls Form_Load, which fills the lists
 * and selects the user's club; every change of club goes through UpdateInterface. m_loading is
 * raised while code fills or sets the lists, so that the handlers ignore those changes. A strategy
 * picked by the user goes to Strategy_Click, which writes it immediately.
 */
#include "team/frmAdvancedStrat.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "desk/StaffCommon.h"
#include "platform/PictureBox.h"
#include "desk/CareerEndScreen.h"
#include "team/AdvancedStrategies.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

namespace {
// Converts at 15 twips to the pixel, so 9600 by 7200 becomes 640 by 480. Integer division drops
// any remainder.
constexpr int tw(int twips) { return twips / 15; }
const char* const kSituations[] = {"En retard de deux buts", "En avance de deux buts", "En retard de trois buts",
                                   "En avance de trois buts"};
}  // namespace

frmAdvancedStrat::frmAdvancedStrat(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAdvancedStrat"));
    setWindowTitle(QStringLiteral("Stratégies de matchs avancées"));
    setFixedSize(tw(9600), tw(7200));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(tw(240), tw(240), tw(3000), tw(330));
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(tw(240), tw(720), tw(1440), tw(1440));

    std::array<QLabel*, 5> segments{};
    for (int k = 1; k <= 5; ++k) {
        auto* head = new QLabel(QStringLiteral("Segment %1 :").arg(k), this);
        head->setGeometry(tw(1920), tw(720 + 330 * (k - 1)), tw(1200), tw(300));
        auto* l = new QLabel(QStringLiteral("0 BP, 0 BC, différentiel de 0 (8e rang)"), this);
        l->setObjectName(QStringLiteral("Label%1").arg(k));
        l->setGeometry(tw(3120), tw(720 + 330 * (k - 1)), tw(6000), tw(300));
        segments[k - 1] = l;
    }
    // UpdateInterface and strategyLists() work through these members, so they must be set before
    // Form_Load runs.
    Label1 = segments[0]; Label2 = segments[1]; Label3 = segments[2]; Label4 = segments[3]; Label5 = segments[4];

    std::array<QComboBox*, 4> lists{};
    std::array<QLabel*, 4> secrets{};
    for (int i = 0; i < 4; ++i) {
        const int top = 2640 + 1080 * i;
        auto* head = new QLabel(QString::fromUtf8(kSituations[i]), this);
        head->setGeometry(tw(240), tw(top), tw(6000), tw(300));
        // The caption lies under the list and shows when the list is hidden.
        auto* secret = new QLabel(QStringLiteral("(Secret)"), this);
        secret->setObjectName(QStringLiteral("Label%1").arg(6 + i));
        secret->setGeometry(tw(240), tw(top + 330), tw(5400), tw(330));
        secrets[i] = secret;
        // Created after the caption at the same place, so it is stacked above and covers it while
        // visible.
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo%1").arg(2 + i));
        c->setGeometry(tw(240), tw(top + 330), tw(5400), tw(330));
        // activated fires only on a choice by the user, not on setCurrentIndex, so showing a
        // stored strategy does not write it back. Position i stands for list number i + 2.
        connect(c, &QComboBox::activated, this, [this, i] { Strategy_Click(2 + i); });
        lists[i] = c;
    }
    Combo2 = lists[0]; Combo3 = lists[1]; Combo4 = lists[2]; Combo5 = lists[3];
    Label6 = secrets[0]; Label7 = secrets[1]; Label8 = secrets[2]; Label9 = secrets[3];

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Form_Load();
}

void frmAdvancedStrat::Form_Load()
{
    StartScreenMusic(QStringLiteral("\\Musique\\AnalyseMatch.mp3"));
    // Clearing and filling Combo1 changes its current index, which would otherwise run
    // UpdateInterface before the lists are ready.
    m_loading = true;
    Combo1->clear();
    for (QComboBox* c : strategyLists())
        c->clear();
    RunGuarded(QStringLiteral("Erreur Stratégies"), [this] { Combo1->addItems(LeagueClubKeys()); },
               QStringLiteral("Les équipes n'ont pas pu être lues.\r\n"));
    for (QComboBox* c : strategyLists())
        c->addItems(SituationStrategyEntries());
    m_loading = false;
    const int user = Combo1->findText(Run.UserTeam, Qt::MatchExactly);
    // Filling the list already selects its first entry. If that is the user's club, setting the
    // same index would emit no signal, so UpdateInterface is called directly. The same branch
    // serves when the user's club is not found, and the first club is shown.
    if (user >= 0 && user != Combo1->currentIndex())
        Combo1->setCurrentIndex(user);  // runs UpdateInterface
    else
        UpdateInterface();
}

void frmAdvancedStrat::Combo1_Click()
{
    if (!m_loading)
        UpdateInterface();
}

void frmAdvancedStrat::UpdateInterface()
{
    const QString club = Combo1->currentText();
    // An empty club name never counts as the user's own, even if Run.UserTeam is empty too.
    const bool own = !club.isEmpty() && club == Run.UserTeam;
    // Hiding the lists uncovers the "(Secret)" captions beneath them.
    for (QComboBox* c : strategyLists())
        c->setVisible(own);
    Image2->setFile(club.isEmpty() ? QString() : AppPath(LeaguePicture(QStringLiteral("Logos"), club, QStringLiteral(".gif"))));
    if (club.isEmpty())
        return;
    try {
        const std::array<QLabel*, 5> lines{Label1, Label2, Label3, Label4, Label5};
        for (int k = 1; k <= 5; ++k)
            lines[k - 1]->setText(SegmentLine(club, k));
        Recordset rs = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {club});
        if (!rs.HasCurrent())
            return;
        // The row's values are put into the lists even for another club, where they stay hidden.
        m_loading = true;
        for (int i = 0; i < 4; ++i)
            strategyLists()[i]->setCurrentIndex(SituationStrategyEntry(rs[SituationStrategyFields()[i]].toString()));
        m_loading = false;
    } catch (const DbError& e) {
        // Lowered here as well, since a failure while the lists are being set would leave it
        // raised and every later choice would be ignored.
        m_loading = false;
        MsgBox(QStringLiteral("Les données de l'équipe n'ont pas pu être lues.\r\n") + e.message(), MsgButtons::OK,
               QStringLiteral("Erreur Stratégies"));
    }
}

void frmAdvancedStrat::Strategy_Click(int index)
{
    // Lists 2 to 5 map to positions 0 to 3, both in strategyLists() and in
    // SituationStrategyFields(), so the two orders must agree.
    if (m_loading || index < 2 || index > 5)
        return;
    QComboBox* list = strategyLists()[index - 2];
    if (Combo1->currentText() != Run.UserTeam)
        return;  // another club's strategies are not the user's to set
    try {
        WriteSituationStrategy(Combo1->currentText(), SituationStrategyFields()[index - 2], list->currentIndex());
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("La stratégie n'a pas pu être enregistrée.\r\n") + e.message(), MsgButtons::OK,
               QStringLiteral("Erreur Stratégies"));
    }
}

void frmAdvancedStrat::Form_QueryUnload()
{
    // Lets the method be called directly and again through closeEvent while the music is stopped
    // only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    StopMusic();
}

void frmAdvancedStrat::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

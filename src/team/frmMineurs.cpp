/*
 * Shows the farm team's skaters and goalies in two sortable statistics lists, with the call-up
 * order of each group below. A click on a column head stores a sort and refills the statistics;
 * the arrow controls change the stored call-up order and refill the order lists. Activating the
 * screen picks the sorts again from the current round and refills all four lists. The buttons act
 * on the row selected in a statistics list, and the call-up dialog receives its player through
 * Run, which must be set before the dialog is created.
 */
#include "team/frmMineurs.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "platform/TabListBox.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "team/frmMonter.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {
const QString kMineursCaption = QStringLiteral("Ligues Mineures");
// Thirteen stops separate fourteen columns. Form_Load gives the same vector to the list and to
// PlaceHeadLabels, so a changed stop moves the column and its head together.
const std::vector<int> kSkaterStops{76, 126, -162, -189, -213, -239, -264, -293, -317, -342, -370, -395, -421};
const std::vector<int> kGoalieStops{72, 128, -161, -192, -216, -239, -264, -290, -315, -342, -373, -396, -421};

// Takes the text before the first tab, so the name must stay the first column. An empty result
// means that no row is selected, and callUp and card then do nothing.
QString selectedName(QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    return item ? NameBefore(item->text(), QLatin1Char('\t')) : QString();
}

// Selecting the first row gives the buttons a player to act on at once; an empty list keeps no
// selection.
void fill(QListWidget* list, const QStringList& lines)
{
    list->clear();
    list->addItems(lines);
    if (list->count() > 0)
        list->setCurrentRow(0);
}
}  // namespace

frmMineurs::frmMineurs(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMineurs"));
    setWindowTitle(kMineursCaption);
    setFixedSize(800, 600);

    auto button = [this](const char* name, const QString& text, int x, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, 150, 30);
        return b;
    };
    // Heads get no geometry here: PlaceHeadLabels sets it in Form_Load, once the tab stops are
    // known.
    auto head = [this](const char* name, const char* text) {
        auto* l = new HeadLabel(QLatin1String(name), this);
        l->setText(QString::fromUtf8(text));
        return l;
    };

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(10, 30, 780, 200);
    List2 = new TabListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(10, 262, 780, 110);
    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setGeometry(10, 390, 260, 200);
    UpDown1 = new UpDownControl(QStringLiteral("UpDown1"), this);
    UpDown1->setGeometry(272, 390, 24, 48);
    List4 = new QListWidget(this);
    List4->setObjectName(QStringLiteral("List4"));
    List4->setGeometry(310, 390, 260, 200);
    UpDown2 = new UpDownControl(QStringLiteral("UpDown2"), this);
    UpDown2->setGeometry(572, 390, 24, 48);
    Command1 = button("Command1", QStringLiteral("Monter le joueur"), 630, 390);
    Command2 = button("Command2", QStringLiteral("Carte du joueur"), 630, 428);
    Command3 = button("Command3", QStringLiteral("Monter le gardien"), 630, 480);
    Command4 = button("Command4", QStringLiteral("Carte du gardien"), 630, 518);

    const std::pair<QPushButton*, const char*> faces[] = {{Command1, "BoutonMineursMonterJoueur"},
                                                          {Command2, "BoutonMineursCarteJoueur"},
                                                          {Command3, "BoutonMineursMonterGardien"},
                                                          {Command4, "BoutonMineursCarteGardien"}};
    for (const auto& [b, face] : faces)
        SetButtonPicture(b, AppPath(QStringLiteral("\\Images\\Autres\\%1.jpg").arg(QLatin1String(face))));

    lblName = head("lblName", "Nom");
    lblTeam = head("lblTeam", "Équipe");
    lblPos = head("lblPos", "Pos");
    lblGames = head("lblGames", "PJ");
    lblG = head("lblG", "B");
    lblA = head("lblA", "A");
    lblPTS = head("lblPTS", "PTS");
    lblPlusMinus = head("lblPlusMinus", "+/-");
    lblPIM = head("lblPIM", "PUN");
    lblPPG = head("lblPPG", "BAN");
    lblSHG = head("lblSHG", "BDN");
    lblTG = head("lblTG", "BF");
    lblGWG = head("lblGWG", "BG");
    lblShots = head("lblShots", "Tirs");
    // The goalie label numbers do not follow the columns: Label14 comes third, and Label1 to
    // Label3 close the row. The order on screen is that of the list passed to PlaceHeadLabels in
    // Form_Load.
    Label4 = head("Label4", "Nom");
    Label5 = head("Label5", "Équipe");
    Label14 = head("Label14", "Pos");
    Label6 = head("Label6", "PJ");
    Label7 = head("Label7", "Min");
    Label8 = head("Label8", "MBA");
    Label9 = head("Label9", "BC");
    Label10 = head("Label10", "V");
    Label11 = head("Label11", "D");
    Label12 = head("Label12", "DF");
    Label13 = head("Label13", "DP");
    Label1 = head("Label1", "%");
    Label2 = head("Label2", "BL");
    Label3 = head("Label3", "Tirs");

    const std::pair<HeadLabel*, FarmSkaterSort> skaterHeads[] = {
        {lblName, FarmSkaterSort::Nom},         {lblTeam, FarmSkaterSort::Team},
        {lblPos, FarmSkaterSort::Position},     {lblGames, FarmSkaterSort::Games},
        {lblG, FarmSkaterSort::Goals},          {lblA, FarmSkaterSort::Assists},
        {lblPTS, FarmSkaterSort::Points},       {lblPlusMinus, FarmSkaterSort::PlusMinus},
        {lblPIM, FarmSkaterSort::Pim},          {lblPPG, FarmSkaterSort::PowerPlay},
        {lblSHG, FarmSkaterSort::ShortHanded},  {lblTG, FarmSkaterSort::ShootOut},
        {lblGWG, FarmSkaterSort::GameWinning},  {lblShots, FarmSkaterSort::Shots},
    };
    // The capture sort = sort gives each connection its own copy; C++17 does not allow a
    // structured binding to be captured by its plain name.
    for (const auto& [label, sort] : skaterHeads)
        connect(label, &HeadLabel::clicked, this, [this, sort = sort] { sortSkaters(sort); });
    // The position head of the goalies has one value to show: it orders them by name.
    const std::pair<HeadLabel*, FarmGoalieSort> goalieHeads[] = {
        {Label4, FarmGoalieSort::Nom},          {Label5, FarmGoalieSort::Team},
        {Label14, FarmGoalieSort::Nom},         {Label6, FarmGoalieSort::Games},
        {Label7, FarmGoalieSort::Minutes},      {Label8, FarmGoalieSort::Average},
        {Label9, FarmGoalieSort::GoalsAgainst}, {Label10, FarmGoalieSort::Wins},
        {Label11, FarmGoalieSort::Losses},      {Label12, FarmGoalieSort::LossesDF},
        {Label13, FarmGoalieSort::LossesDP},    {Label1, FarmGoalieSort::SavePct},
        {Label2, FarmGoalieSort::Shutouts},     {Label3, FarmGoalieSort::Shots},
    };
    for (const auto& [label, sort] : goalieHeads)
        connect(label, &HeadLabel::clicked, this, [this, sort = sort] { sortGoalies(sort); });

    connect(Command1, &QPushButton::clicked, this, &frmMineurs::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMineurs::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmMineurs::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMineurs::Command4_Click);
    connect(UpDown1, &UpDownControl::upClicked, this, &frmMineurs::UpDown1_UpClick);
    connect(UpDown1, &UpDownControl::downClicked, this, &frmMineurs::UpDown1_DownClick);
    connect(UpDown2, &UpDownControl::upClicked, this, &frmMineurs::UpDown2_UpClick);
    connect(UpDown2, &UpDownControl::downClicked, this, &frmMineurs::UpDown2_DownClick);
    // Inside a main window, activation is reported by the MDI area; without one, event() takes
    // over.
    if (QMdiArea* host = ScreenHost())
        connect(host, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            // The signal fires for every subwindow, and with null when none is active, so only
            // this screen's own activation passes.
            if (sub && sub->widget() == this)
                Form_Activate();
        });

    // Last, since it places the heads and fills the lists created above.
    Form_Load();
}

void frmMineurs::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\Mineurs.mp3"));
    SetListTabStops(List1, kSkaterStops);
    SetListTabStops(List2, kGoalieStops);
    // The heads are listed from left to right and must match the column order of the statistics
    // lines.
    PlaceHeadLabels(List1, {lblName, lblTeam, lblPos, lblGames, lblG, lblA, lblPTS, lblPlusMinus, lblPIM, lblPPG,
                            lblSHG, lblTG, lblGWG, lblShots},
                    kSkaterStops, 20);
    PlaceHeadLabels(List2, {Label4, Label5, Label14, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
                            Label13, Label1, Label2, Label3},
                    kGoalieStops, 20);
    // Renumbers the farm order before UpdateOtherLists first reads it.
    TemporaryFix();
    m_skaterSort = FarmSkaterSort::Points;
    m_goalieSort = FarmGoalieSort::Wins;
    UpdateList1();
    UpdateOtherLists();
}

// A sort chosen by clicking a head lasts only until the next activation. Round 8 still sorts both
// lists by name; from round 9 skaters go by points and goalies by wins.
void frmMineurs::Form_Activate()
{
    // Before the season's farm games are worth reading, names are the natural order.
    if (Run.CurrentRound < 9) {
        m_skaterSort = FarmSkaterSort::Nom;
        m_goalieSort = FarmGoalieSort::Nom;
    } else {
        m_skaterSort = FarmSkaterSort::Points;
        m_goalieSort = FarmGoalieSort::Wins;
    }
    UpdateList1();
    UpdateOtherLists();
}

void frmMineurs::UpdateList1()
{
    // Cleared before the guarded read, so that a failure leaves empty lists rather than outdated
    // rows. If the skaters fail, the goalies are skipped too and stay empty.
    List1->clear();
    List2->clear();
    RosterGuarded(kMineursCaption, [this] {
        fill(List1, FarmSkaterStatLines(Run.UserTeam, m_skaterSort));
        fill(List2, FarmGoalieStatLines(Run.UserTeam, m_goalieSort));
    });
}

// The row number in these lists matters: moveInOrder passes it on as the player's place in the
// call-up order.
void frmMineurs::UpdateOtherLists()
{
    List3->clear();
    List4->clear();
    RosterGuarded(kMineursCaption, [this] {
        fill(List3, CallUpOrderLines(Run.UserTeam, PlayerKind::Skater));
        fill(List4, CallUpOrderLines(Run.UserTeam, PlayerKind::Goalie));
    });
}

void frmMineurs::TemporaryFix()
{
    RosterGuarded(kMineursCaption, [] { RenumberFarmOrder(Run.UserTeam); });
}

// Both statistics lists are refilled together, so the goalies return to their order by wins, and
// the selection in each list goes back to the first row.
void frmMineurs::sortSkaters(FarmSkaterSort sort)
{
    m_skaterSort = sort;
    m_goalieSort = FarmGoalieSort::Wins;
    UpdateList1();
}

// Mirror of sortSkaters: here the skaters fall back to points.
void frmMineurs::sortGoalies(FarmGoalieSort sort)
{
    m_goalieSort = sort;
    m_skaterSort = FarmSkaterSort::Points;
    UpdateList1();
}

// Direction -1 moves the player up the list and +1 down.
void frmMineurs::moveInOrder(PlayerKind kind, int direction)
{
    QListWidget* list = kind == PlayerKind::Skater ? List3 : List4;
    // Starts negative so that an error in the guarded call is treated like a refused move: nothing
    // is refilled and the selection stays.
    int select = -1;
    RosterGuarded(kMineursCaption, [&] { select = MoveInCallUpOrder(Run.UserTeam, kind, list->currentRow(), direction); });
    if (select < 0)
        return;
    // Refilling selects row 0 in both order lists, so the moved player's row has to be selected
    // again afterwards. Repeated clicks then keep moving the same player.
    UpdateOtherLists();
    if (select < list->count())
        list->setCurrentRow(select);
}

void frmMineurs::UpDown1_UpClick() { moveInOrder(PlayerKind::Skater, -1); }
void frmMineurs::UpDown1_DownClick() { moveInOrder(PlayerKind::Skater, +1); }
void frmMineurs::UpDown2_UpClick() { moveInOrder(PlayerKind::Goalie, -1); }
void frmMineurs::UpDown2_DownClick() { moveInOrder(PlayerKind::Goalie, +1); }

// The player comes from the statistics lists, not from the call-up order lists, whose selection
// plays no part here.
void frmMineurs::callUp(PlayerKind kind)
{
    const QString nom = selectedName(kind == PlayerKind::Skater ? List1 : List2);
    if (nom.isEmpty())
        return;
    // A dialog left open was loaded for another player: it goes, and a new one asks about this one.
    if (QWidget* open = FindLoadedScreen(QStringLiteral("frmMonter")))
        open->close();
    // The dialog's constructor is given no arguments: the name and the tag telling skater from
    // goalie travel through Run, so both are set before it is created.
    Run.PlayerName = nom;
    Run.CallerTag = kind == PlayerKind::Skater ? CallerTags::Joueurs : CallerTags::Gardiens;
    ShowAtTopLeft(new frmMonter);
}

// Unlike callUp, passes the name and the kind of card directly as arguments.
void frmMineurs::card(PlayerKind kind)
{
    const QString nom = selectedName(kind == PlayerKind::Skater ? List1 : List2);
    if (nom.isEmpty())
        return;
    RosterGuarded(kMineursCaption, [&] {
        ShowPlayerCard(nom, CallerTags::Mineurs, kind == PlayerKind::Goalie ? CardKind::Goalie : CardKind::Skater);
    });
}

void frmMineurs::Command1_Click() { callUp(PlayerKind::Skater); }
void frmMineurs::Command2_Click() { card(PlayerKind::Skater); }
void frmMineurs::Command3_Click() { callUp(PlayerKind::Goalie); }
void frmMineurs::Command4_Click() { card(PlayerKind::Goalie); }

// The m_shown test ignores an activation that arrives before the first show, as showEvent
// refreshes the lists itself. The ScreenHost test avoids a second refresh when the MDI signal
// already does the work.
bool frmMineurs::event(QEvent* event)
{
    // Shown as a window of its own (no main window), activation comes this way.
    if (event->type() == QEvent::WindowActivate && m_shown && !ScreenHost())
        Form_Activate();
    return QWidget::event(event);
}

// Only the first show refreshes the lists; later ones leave that to activation. The flag is set
// before the refresh, so a nested show event would not start another.
void frmMineurs::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        Form_Activate();
    }
}

// Playback began in Form_Load and ends here, however the window is closed.
void frmMineurs::closeEvent(QCloseEvent* event)
{
    StopMusic();
    QWidget::closeEvent(event);
}

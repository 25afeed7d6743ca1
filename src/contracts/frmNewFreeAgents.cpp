/*
 * Runs the free-agent hunt window: a list of available players, a list of signings, details of the
 * selected player and the user's three ranked offers. Filters and header clicks put a query in
 * Run.QueryText, which UpdateList1 or UpdateList2 then runs. Selecting a row of the first list
 * sets Run.PlayerName and fills the details. Submitting an offer prepares the shared Run state and
 * opens frmOffrirContrat; withdrawing or swapping offers ends with a redraw of the offer panel.
 * The controls must be built and connected before Form_Load, because it fills the lists through
 * the combos' own signals.
 */
#include "contracts/frmNewFreeAgents.h"
#include "platform/PictureFile.h"

#include "desk/CardKind.h"
#include "desk/CardProtocol.h"
#include "contracts/FreeAgentHunt.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Random.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "team/FarmMoves.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kNewFreeAgentsCaption = QStringLiteral("Chasse aux joueurs autonomes");
// Five stops separate six columns, the first starting at the left edge. The four negative stops
// belong to the statistics columns, whose headers Form_Load aligns to the right.
const std::vector<int> kNewFreeAgentsStops1{65, -104, -128, -148, -170};
const std::vector<int> kNewFreeAgentsStops2{60, 104, -128, -148, -170};
}  // namespace

frmNewFreeAgents::frmNewFreeAgents(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmNewFreeAgents"));
    setWindowTitle(kNewFreeAgentsCaption);
    setFixedSize(900, 620);
    // The panels' titles are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmNewFreeAgents { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\ChasseAgentsLibres.jpg")))));

    auto combo = [this](const char* name, QRect at) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(at);
        return c;
    };
    auto list = [this](const char* name, QRect at) {
        auto* l = new TabListBox(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        return l;
    };
    // The position given here is provisional: Form_Load hands every header to PlaceHeadLabels,
    // which sets it over its list column.
    auto head = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new HeadLabel(QLatin1String(name), this);
        l->setText(text);
        l->move(x, y);
        // White on the dark band the background lays under the headers.
        l->setStyleSheet(QStringLiteral("color: rgb(255,255,255); font-weight: bold;"));
        return l;
    };
    auto button = [this](const char* name, const QString& text, QRect at) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        return b;
    };
    auto label = [this](const char* name, QRect at) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        l->setWordWrap(true);
        return l;
    };
    auto picture = [this](const char* name, QRect at) {
        auto* p = new PictureBox(this);
        p->setObjectName(QLatin1String(name));
        p->setGeometry(at);
        return p;
    };

    Combo1 = combo("Combo1", {8, 32, 200, 24});
    Combo2 = combo("Combo2", {216, 32, 200, 24});
    Label8 = head("Label8", QStringLiteral("Nom"), 8, 40);
    Label4 = head("Label4", QStringLiteral("Pos"), 130, 40);
    Label13 = head("Label13", QStringLiteral("Ma"), 200, 40);
    Label12 = head("Label12", QStringLiteral("B"), 250, 40);
    Label11 = head("Label11", QStringLiteral("A"), 300, 40);
    Label10 = head("Label10", QStringLiteral("PTS"), 350, 40);
    List1 = list("List1", {8, 84, 430, 196});
    Command1 = button("Command1", QStringLiteral("VOIR LA CARTE"), {8, 284, 430, 28});

    Combo4 = combo("Combo4", {460, 32, 200, 24});
    Combo3 = combo("Combo3", {668, 32, 200, 24});
    Label17 = head("Label17", QStringLiteral("Nom"), 460, 40);
    Label16 = head("Label16", QStringLiteral("Pos"), 580, 40);
    Label5 = head("Label5", QStringLiteral("Contrat"), 660, 40);
    List2 = list("List2", {460, 84, 430, 196});
    Command2 = button("Command2", QStringLiteral("VOIR LA CARTE"), {460, 284, 430, 28});

    Image1 = picture("Image1", {8, 324, 73, 104});
    Label1 = label("Label1", {90, 324, 340, 20});
    Label2 = label("Label2", {90, 346, 340, 20});
    Label3 = label("Label3", {90, 368, 340, 20});
    Label6 = label("Label6", {8, 454, 430, 58});
    Label7 = label("Label7", {8, 534, 430, 34});
    Command4 = button("Command4", QStringLiteral("SOUMETTRE UNE OFFRE"), {8, 572, 430, 32});

    Label9 = label("Label9", {540, 324, 260, 20});
    Label14 = label("Label14", {540, 344, 260, 20});
    Image2 = picture("Image2", {460, 324, 70, 90});
    Command5 = button("Command5", QStringLiteral("VOIR LA CARTE"), {540, 368, 120, 24});
    Command6 = button("Command6", QStringLiteral("RETIRER L'OFFRE"), {664, 368, 130, 24});
    Command11 = button("Command11", QStringLiteral("▼"), {800, 368, 30, 24});
    Label15 = label("Label15", {540, 420, 260, 20});
    Label18 = label("Label18", {540, 440, 260, 20});
    Image3 = picture("Image3", {460, 420, 70, 90});
    Command7 = button("Command7", QStringLiteral("VOIR LA CARTE"), {540, 464, 120, 24});
    Command8 = button("Command8", QStringLiteral("RETIRER L'OFFRE"), {664, 464, 130, 24});
    Command12 = button("Command12", QStringLiteral("▲"), {800, 464, 30, 24});
    Command13 = button("Command13", QStringLiteral("▼"), {834, 464, 30, 24});
    Label19 = label("Label19", {540, 516, 260, 20});
    Label20 = label("Label20", {540, 536, 260, 20});
    Image4 = picture("Image4", {460, 516, 70, 90});
    Command9 = button("Command9", QStringLiteral("VOIR LA CARTE"), {540, 560, 120, 24});
    Command10 = button("Command10", QStringLiteral("RETIRER L'OFFRE"), {664, 560, 130, 24});
    Command14 = button("Command14", QStringLiteral("▲"), {800, 560, 30, 24});

    // Each header is paired with the number that sortFreeAgents casts to HuntHeader, so these
    // numbers must stay in step with that enumeration. The signing headers below depend on
    // SigningHeader in the same way.
    const std::pair<HeadLabel*, int> heads1[] = {{Label8, 0}, {Label4, 1}, {Label13, 2},
                                                 {Label12, 3}, {Label11, 4}, {Label10, 5}};
    // The init capture h = h copies the number into the handler; a structured binding cannot be
    // captured by plain name before C++20.
    for (const auto& [l, h] : heads1)
        connect(l, &HeadLabel::clicked, this, [this, h = h] { sortFreeAgents(h); });
    const std::pair<HeadLabel*, int> heads2[] = {{Label17, 0}, {Label16, 1}, {Label5, 2}};
    for (const auto& [l, h] : heads2)
        connect(l, &HeadLabel::clicked, this, [this, h = h] { sortSignings(h); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmNewFreeAgents::filterChosen);
    // A change between last season and career sorts by header 5 again, whatever column was sorted
    // before.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { sortFreeAgents(5); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { sortSignings(0); });
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { sortSignings(0); });
    // Follows the current row rather than mouse clicks, so the keyboard and the selection made by
    // UpdateList1 also refresh the player's details.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &frmNewFreeAgents::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmNewFreeAgents::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmNewFreeAgents::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, [this] { slotCard(1); });
    connect(Command7, &QPushButton::clicked, this, [this] { slotCard(2); });
    connect(Command9, &QPushButton::clicked, this, [this] { slotCard(3); });
    // The number is the offer's priority from 1 to 3, as stored in tblFreeAgentsOffers.
    const std::pair<QPushButton*, int> removes[] = {{Command6, 1}, {Command8, 2}, {Command10, 3}};
    for (const auto& [b, k] : removes)
        connect(b, &QPushButton::clicked, this, [this, k = k] {
            RosterGuarded(kNewFreeAgentsCaption, [k] { WithdrawOffer(Run.UserTeam, k); });
            // Reads the offers again after the change, so that the labels, portraits and enabled
            // buttons match the table.
            LoadOfferInterface();
        });
    // Two arrows share each swap: moving slot 1 down and moving slot 2 up both exchange slots 1
    // and 2, so both pass 1. The pair between slots 2 and 3 passes 2.
    const std::pair<QPushButton*, int> swaps[] = {{Command11, 1}, {Command12, 1}, {Command13, 2}, {Command14, 2}};
    for (const auto& [b, k] : swaps)
        connect(b, &QPushButton::clicked, this, [this, k = k] {
            RosterGuarded(kNewFreeAgentsCaption, [k] { SwapOffers(Run.UserTeam, k); });
            LoadOfferInterface();
        });
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ChasseCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ChasseCarte.jpg")));
    // Buttons that this window can disable receive a second picture. Command1 and Command2 stay
    // enabled and have only one.
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ChasseOffre.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ChasseOffreOff.jpg")));
    SetButtonPicture(Command5, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreCarte.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreCarteOff.jpg")));
    SetButtonPicture(Command7, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreCarte.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreCarteOff.jpg")));
    SetButtonPicture(Command9, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreCarte.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreCarteOff.jpg")));
    SetButtonPicture(Command6, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreRetirer.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreRetirerOff.jpg")));
    SetButtonPicture(Command8, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreRetirer.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreRetirerOff.jpg")));
    SetButtonPicture(Command10, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreRetirer.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreRetirerOff.jpg")));
    SetButtonPicture(Command11, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreBas.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreBasOff.jpg")));
    SetButtonPicture(Command13, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreBas.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreBasOff.jpg")));
    SetButtonPicture(Command12, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreHaut.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreHautOff.jpg")));
    SetButtonPicture(Command14, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreHaut.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\OffreHautOff.jpg")));
    Form_Load();
}

// Sets up the columns, fills the combos, then lets their signals load both lists; the offer panel
// comes last. Clearing the combos and lists first lets it run again without doubling entries.
void frmNewFreeAgents::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\SignProspects.mp3"));
    // Filling the combos below fires their handlers several times. While this is false the
    // handlers may still build a query, but UpdateList1 and UpdateList2 return before running it.
    m_listReady = false;
    SetListTabStops(List1, kNewFreeAgentsStops1);
    SetListTabStops(List2, kNewFreeAgentsStops2);
    // The headers follow the lists' own stops, so each stands over its column.
    PlaceHeadLabels(List1, {Label8, Label4, Label13, Label12, Label11, Label10}, kNewFreeAgentsStops1, 20);
    PlaceHeadLabels(List2, {Label17, Label16, Label5}, kNewFreeAgentsStops2, 20);
    for (HeadLabel* statistic : {Label13, Label12, Label11, Label10})
        statistic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4})
        c->clear();
    List1->clear();
    List2->clear();
    Combo1->addItems(HuntFilterItems());
    Combo3->addItems(HuntFilterItems());
    Combo2->addItems({QStringLiteral("Dernière"), QStringLiteral("Carrière")});
    // This entry must stay at index 0, which sortSignings reads as no club filter.
    Combo4->addItem(QStringLiteral("Toutes les équipes"));
    RosterGuarded(kNewFreeAgentsCaption, [this] {
        Recordset teams = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
        for (; teams.HasCurrent(); teams.MoveNext())
            Combo4->addItem(teams[QStringLiteral("Equipe")].toString());
    });
    // Must come before the loop below, otherwise the selections made there would leave both lists
    // empty.
    m_listReady = true;
    // The combos already stand on entry 0 after being filled, so selecting it again would signal
    // nothing. Passing through -1 forces a change, and each combo's handler then runs with the
    // lists open for filling.
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4}) {
        c->setCurrentIndex(-1);
        c->setCurrentIndex(0);
    }
    RosterGuarded(kNewFreeAgentsCaption, [this] {
        Recordset settings = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblSettings"));
        // Without a settings row the turn counts as 0, which leaves offers enabled.
        const int turn = settings.HasCurrent() ? settings[QStringLiteral("ElaborateUFATurn")].toInt() : 0;
        setWindowTitle(HuntCaption(turn));
        // Offers can be submitted up to and including turn 5; at turn 6 the button is disabled.
        Command4->setEnabled(turn <= 5);
    });
    LoadOfferInterface();
}

// Entry 1 of the filter is the goalies. They share the three last columns with the skaters under
// other headings, so the headings change before the list is sorted again.
void frmNewFreeAgents::filterChosen()
{
    const bool goalies = Combo1->currentIndex() == 1;
    Label12->setText(goalies ? QStringLiteral("V") : QStringLiteral("B"));
    Label11->setText(goalies ? QStringLiteral("D") : QStringLiteral("A"));
    Label10->setText(goalies ? QStringLiteral("MBA") : QStringLiteral("PTS"));
    // Goalies start sorted by header 3, here V, and the others by header 5, here PTS.
    sortFreeAgents(goalies ? 3 : 5);
}

// Builds the query for the chosen filter, period and column, then has UpdateList1 run it. Header
// clicks and the combo handlers both arrive here.
void frmNewFreeAgents::sortFreeAgents(int header)
{
    // Index -1 occurs while Form_Load clears or resets the combo, and stands for no filter that
    // could be queried.
    if (Combo1->currentIndex() < 0)
        return;
    Run.QueryText =
        HuntFreeAgentQuery(Combo1->currentIndex(), Combo2->currentIndex() == 1, static_cast<HuntHeader>(header));
    UpdateList1();
}

// Counterpart of sortFreeAgents for the signings; it needs a selection in both the position and
// the club combos.
void frmNewFreeAgents::sortSignings(int header)
{
    if (Combo3->currentIndex() < 0 || Combo4->currentIndex() < 0)
        return;
    // An empty name means all clubs. It is kept in a member because UpdateList2 must bind the same
    // club that the query was built for.
    m_signingClub = Combo4->currentIndex() == 0 ? QString() : Combo4->currentText();
    Run.QueryText = HuntSigningQuery(m_signingClub, Combo3->currentIndex(), static_cast<SigningHeader>(header));
    UpdateList2();
}

// Runs whatever Run.QueryText holds. Both lists share that text, so a caller from outside must
// make sure it is the free-agent query at that moment.
void frmNewFreeAgents::UpdateList1()
{
    if (!m_listReady)
        return;
    List1->clear();
    // The line format depends on the same two choices as the query, so both are read from the
    // combos again.
    const bool goalies = Combo1->currentIndex() == 1;
    const bool career = Combo2->currentIndex() == 1;
    // Lines are gathered here and added after the walk, so that no selection handler of List1 runs
    // while the shared recordset is being read.
    QStringList lines;
    RosterGuarded(kNewFreeAgentsCaption, [&] {
        OpenLeagueQuery(Run.QueryText);
        Recordset& rs = Run.MainRecordset;
        // An empty result leaves before MoveFirst, and the list stays empty.
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            lines << HuntFreeAgentLine(rs, goalies, career);
    });
    List1->addItems(lines);
    if (List1->count() > 0) {
        // Dropping the selection first guarantees a row change on the next line, so List1_Click
        // runs for the first player of the new list.
        List1->setCurrentRow(-1);
        List1->setCurrentRow(0);
    }
}

// Works like UpdateList1 for the signings, with the club passed as a parameter. List2 has no
// selection handler, so its rows can be added during the walk.
void frmNewFreeAgents::UpdateList2()
{
    if (!m_listReady)
        return;
    List2->clear();
    RosterGuarded(kNewFreeAgentsCaption, [this] {
        Params params;
        // The parameter is added only when a club is chosen; the number of values must match the
        // placeholders of the query built by HuntSigningQuery from the same member.
        if (!m_signingClub.isEmpty())
            params.push_back(m_signingClub);
        OpenLeagueQuery(Run.QueryText, params);
        Recordset& rs = Run.MainRecordset;
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            List2->addItem(HuntSigningLine(rs));
    });
    if (List2->count() > 0)
        List2->setCurrentRow(0);
}

// Makes the selected player the current one in Run.PlayerName and fills the details from his row.
void frmNewFreeAgents::List1_Click()
{
    // Clearing the list can also signal a row change, and then there is no current item to read.
    const QListWidgetItem* item = List1->currentItem();
    if (!m_listReady || !item)
        return;
    Run.PlayerName = NameBefore(item->text(), QLatin1Char('\t'));
    RosterGuarded(kNewFreeAgentsCaption, [this] {
        auto db = LeagueConnection();
        // The list does not tell which table a player comes from, so skaters are searched first
        // and goalies only when no skater has that name.
        Recordset row = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {Run.PlayerName});
        if (!row.HasCurrent())
            row = db->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {Run.PlayerName});
        // A name absent from both tables leaves the previous details on screen, although
        // Run.PlayerName has already changed.
        if (!row.HasCurrent())
            return;
        Image1->setFile(AppPath(PortraitFallback(Run.PlayerName)));
        Label1->setText(Run.PlayerName);
        Label2->setText(row[QStringLiteral("Position")].toString());
        Label3->setText(row[QStringLiteral("Age")].toString() + QStringLiteral(" ans"));
        // Works from Run.PlayerName, so that name must be set before this call.
        EditFARequires();
        Label7->setText(CourtingClubs(Run.PlayerName));
    });
}

// Looks the player up by Run.PlayerName on its own instead of taking List1_Click's row, because it
// can also be invoked by name without any argument.
void frmNewFreeAgents::EditFARequires()
{
    RosterGuarded(kNewFreeAgentsCaption, [this] {
        auto db = LeagueConnection();
        Recordset row = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {Run.PlayerName});
        bool goalie = false;
        if (!row.HasCurrent()) {
            row = db->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {Run.PlayerName});
            // Records which table gave the row, since the objectives are worked out differently
            // for a goalie than for a skater of the same rating.
            goalie = true;
        }
        if (!row.HasCurrent())
            return;
        Label6->setText(FreeAgentObjectives(row[QStringLiteral("Position")].toString(),
                                            row[QStringLiteral("Overall")].toDouble(), goalie));
    });
}

// Serves both lists. The caller passes the state of that list's own position filter, because the
// row's text alone gives only the name.
void frmNewFreeAgents::showCard(TabListBox* list, bool goalies)
{
    const QListWidgetItem* item = list->currentItem();
    if (list->count() == 0 || !item)
        return;
    Run.PlayerName = NameBefore(item->text(), QLatin1Char('\t'));
    RosterGuarded(kNewFreeAgentsCaption, [goalies] {
        ShowPlayerCard(Run.PlayerName, CallerTags::FA, goalies ? CardKind::Goalie : CardKind::Skater);
    });
}

void frmNewFreeAgents::Command1_Click() { showCard(List1, Combo1->currentIndex() == 1); }

// The signings follow Combo3, not Combo1: one list can show goalies while the other shows skaters.
void frmNewFreeAgents::Command2_Click() { showCard(List2, Combo3->currentIndex() == 1); }

// Finds the player by the user's club and priority k, from 1 to 3, rather than by label text. No
// card kind is passed, as the offer row is not used to tell a goalie from a skater.
void frmNewFreeAgents::slotCard(int k)
{
    RosterGuarded(kNewFreeAgentsCaption, [k] {
        Recordset rs = LeagueConnection()->Query(
            QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = ? AND Priority = ?"), {Run.UserTeam, k});
        if (!rs.HasCurrent())
            return;
        Run.PlayerName = rs[QStringLiteral("Nom")].toString();
        ShowPlayerCard(Run.PlayerName, CallerTags::FA);
    });
}

// Redraws the three slots from the table. It is also called by name from frmOffrirContrat after a
// new offer is written.
void frmNewFreeAgents::LoadOfferInterface()
{
    // Three empty slots stand ready in case the reading below fails, so the loops still have an
    // entry for each row of the panel.
    std::vector<OfferSlot> places(3);
    RosterGuarded(kNewFreeAgentsCaption, [&] { places = OfferSlots(Run.UserTeam); });
    QLabel* names[] = {Label9, Label15, Label19};
    QLabel* offers[] = {Label14, Label18, Label20};
    PictureBox* portraits[] = {Image2, Image3, Image4};
    for (int i = 0; i < 3; ++i) {
        names[i]->setText(places[static_cast<size_t>(i)].name);
        offers[i]->setText(places[static_cast<size_t>(i)].offer);
        portraits[i]->setFile(AppPath(places[static_cast<size_t>(i)].portrait));
    }
    // An empty nom marks a free slot, whose card and withdrawal buttons are then disabled. With
    // offers in slots 1 and 2 only, the first pair of arrows works and the second does not.
    const bool held[] = {!places[0].nom.isEmpty(), !places[1].nom.isEmpty(), !places[2].nom.isEmpty()};
    Command5->setEnabled(held[0]);
    Command6->setEnabled(held[0]);
    Command7->setEnabled(held[1]);
    Command8->setEnabled(held[1]);
    Command9->setEnabled(held[2]);
    Command10->setEnabled(held[2]);
    // An arrow works only when both slots it swaps hold an offer.
    Command11->setEnabled(held[0] && held[1]);
    Command12->setEnabled(held[0] && held[1]);
    Command13->setEnabled(held[1] && held[2]);
    Command14->setEnabled(held[1] && held[2]);
}

// Checks that the selected player can be approached, prepares the negotiation in Run and opens the
// offer window. Nothing is written to the offers table in this method; a return inside the guarded
// block ends the attempt.
void frmNewFreeAgents::Command4_Click()
{
    Randomize();
    const QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item)
        return;
    const bool goalies = Combo1->currentIndex() == 1;
    RosterGuarded(kNewFreeAgentsCaption, [&] {
        auto db = LeagueConnection();
        Recordset settings = db->Query(QStringLiteral("SELECT * FROM tblSettings"));
        // One player may ask for at most a fifth of MaxPlafond: a value of 50,000,000 gives
        // 10,000,000. The salary arrow of the offer window receives this ceiling, which is 0
        // without a settings row.
        Run.SalaryCeiling = 0.2f * (settings.HasCurrent() ? settings[QStringLiteral("MaxPlafond")].toFloat() : 0.0f);
        // Taken from the list again because viewing another card, for example from an offer slot,
        // changes Run.PlayerName without moving this selection.
        Run.PlayerName = NameBefore(item->text(), QLatin1Char('\t'));
        Recordset listed =
            db->Query(QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Nom = ? AND Equipe = ?"),
                      {Run.PlayerName, Run.UserTeam});
        // Tested before the full list, so a player already in slot 3 gets this message and not the
        // question about replacing an offer.
        if (listed.HasCurrent()) {
            MsgBox(QStringLiteral("Cet agent libre figure déjà sur votre liste de priorité"), MsgButtons::OK,
                   QStringLiteral("Erreur Offre"));
            return;
        }
        // Descending order puts the lowest-ranked offer first, so a single row tells whether slot
        // 3 is taken and by whom.
        Recordset last = db->Query(
            QStringLiteral("SELECT * FROM tblFreeAgentsOffers WHERE Equipe = ? ORDER BY Priority DESC"), {Run.UserTeam});
        // With a last priority of 2 the question is skipped. At 3 the user must agree to lose the
        // named player, and any answer other than Yes stops here.
        if (last.HasCurrent() && last[QStringLiteral("Priority")].toInt() == 3
            && MsgBox(QStringLiteral("En approchant ") + Run.PlayerName + QStringLiteral(", ")
                          + last[QStringLiteral("Nom")].toString()
                          + QStringLiteral(" sera retiré de votre liste de priorité de négociation. Souhaitez-vous "
                                           "continuer ?"),
                      MsgButtons::YesNo, QStringLiteral("Confirmation Négociation"))
                   != MsgAnswer::Yes)
            return;
        // The table follows the position filter, since the selected row was listed under that same
        // filter.
        const QString sql = goalies ? QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?")
                                    : QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?");
        OpenLeagueQuery(sql, {Run.PlayerName});
        if (!Run.MainRecordset.HasCurrent())
            return;
        // The length offered at the start comes from age and experience; the offer window shows it
        // in its years box.
        Run.ContractYears = ContractYearsByAge(Run.MainRecordset[QStringLiteral("Age")].toInt(),
                                               Run.MainRecordset[QStringLiteral("Experience")].toInt());
        ComputeSalaryDemand(Run.MainRecordset[QStringLiteral("Nom")].toString());
        // Opens the player's row again, so that the shared recordset stands on him whatever the
        // salary calculation left in it.
        OpenLeagueQuery(sql, {Run.PlayerName});
        // These Run values must be set before the window is created: frmOffrirContrat reads the
        // shared state in its constructor, and its buttons choose their action by ContractMode.
        Run.CallerTag = CallerTags::NewFA;
        Run.ContractMode = QStringLiteral("NewFreeAgents");
        if (QWidget* window = CreateScreen(QStringLiteral("frmOffrirContrat")))
            ShowAtTopLeft(window);
    });
}

void frmNewFreeAgents::Form_QueryUnload() { StopMusic(); }

void frmNewFreeAgents::closeEvent(QCloseEvent* event)
{
    // Ends the music begun in Form_Load on each close that reaches this event.
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

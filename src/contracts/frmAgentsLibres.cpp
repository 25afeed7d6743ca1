/*
 * Lists free agents with their statistics and opens a player's card or a contract offer for the
 * selected one. The two choice lists and the clickable headers all end in sortBy, which stores a
 * query in Run.QueryText, and UpdateList runs it to fill the list. Both buttons go through
 * readSelected, which puts the player's full row on Run.MainRecordset in place of the listing. The
 * windows they open get their context through the shared Run fields, so those are set before
 * CreateScreen is called.
 */
#include "contracts/frmAgentsLibres.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "team/FarmMoves.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kAgentsLibresCaption = QStringLiteral("Agents libres");
// Seven stops serve eight columns, since the name starts at the left edge. The six negative ones
// go with the six statistics, whose headers InitForm aligns to the right.
const std::vector<int> kAgentsLibresStops{65, -104, -128, -148, -170, -195, -215};
}  // namespace

frmAgentsLibres::frmAgentsLibres(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAgentsLibres"));
    setWindowTitle(kAgentsLibresCaption);
    setFixedSize(720, 420);
    // The choice lists' captions and the band under the headers are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmAgentsLibres { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\AgentsLibres.jpg")))));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(8, 8, 160, 60);
    Picture1->setPixmap(LoadPicture(AppPath(QStringLiteral("\\Images\\Autres\\AgentsLibresOffres.jpg"))));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(180, 8, 160, 24);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(350, 8, 160, 24);
    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(8, 100, 704, 250);

    // The headers get no geometry here; PlaceHeadLabels sets it in InitForm, once the list has its
    // tab stops.
    auto head = [this](const char* name, const QString& text) {
        auto* l = new HeadLabel(QLatin1String(name), this);
        l->setText(text);
        // White on the dark band the background lays under the headers.
        l->setStyleSheet(QStringLiteral("color: rgb(255,255,255); font-weight: bold;"));
        return l;
    };
    Label8 = head("Label8", QStringLiteral("Nom"));
    Label7 = head("Label7", QStringLiteral("Pos"));
    Label1 = head("Label1", QStringLiteral("Ma"));
    Label2 = head("Label2", QStringLiteral("B"));
    Label3 = head("Label3", QStringLiteral("A"));
    Label4 = head("Label4", QStringLiteral("PTS"));
    Label5 = head("Label5", QStringLiteral("PIM"));
    Label6 = head("Label6", QStringLiteral("+-"));

    Command1 = new QPushButton(QStringLiteral("FAIRE UNE OFFRE"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(8, 360, 340, 33);
    Command2 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(372, 360, 340, 33);

    // The statistics are tied to their place rather than to a caption, because kindChosen rewrites
    // the captions: Label2 sorts on Second for skaters and goalies alike.
    const std::pair<HeadLabel*, MarketHeader> heads[] = {
        {Label8, MarketHeader::Nom},    {Label7, MarketHeader::Pos},   {Label1, MarketHeader::Match},
        {Label2, MarketHeader::Second}, {Label3, MarketHeader::Third}, {Label4, MarketHeader::Fourth},
        {Label5, MarketHeader::Fifth},  {Label6, MarketHeader::Sixth}};
    for (const auto& [label, header] : heads)
        connect(label, &HeadLabel::clicked, this, [this, header] { sortBy(header); });
    // These connections exist before Form_Load fills the choice lists, so filling them already
    // fires the slots. The m_listReady flag keeps that from querying the database.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmAgentsLibres::kindChosen);
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { sortBy(MarketHeader::Fourth); });
    connect(Command1, &QPushButton::clicked, this, &frmAgentsLibres::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAgentsLibres::Command2_Click);
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\MarcheOffre.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\MarcheCarte.jpg")));
    Form_Load();
}

void frmAgentsLibres::Form_Load()
{
    Randomize();
    InitForm();
}

void frmAgentsLibres::InitForm()
{
    // While this is false, UpdateList returns at once. Adding the items of Combo1 calls kindChosen
    // while Combo2 is still empty, and its index of -1 would then read as the career period.
    m_listReady = false;
    SetListTabStops(List1, kAgentsLibresStops);
    // The headers follow the list's own stops, so each stands over its column.
    PlaceHeadLabels(List1, {Label8, Label7, Label1, Label2, Label3, Label4, Label5, Label6}, kAgentsLibresStops, 20);
    for (HeadLabel* statistic : {Label1, Label2, Label3, Label4, Label5, Label6})
        statistic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1->clear();
    Combo2->clear();
    Combo1->addItems({QStringLiteral("Joueurs"), QStringLiteral("Gardiens")});
    Combo1->setCurrentIndex(0);
    Combo2->addItems({QStringLiteral("Présent"), QStringLiteral("Dernière"), QStringLiteral("Carrière")});
    // The cast needs the values of MarketPeriod to follow the order of the items just added;
    // period() relies on the same order when it turns the index back.
    Combo2->setCurrentIndex(static_cast<int>(MarketOpeningPeriod(Run.CurrentRound)));
    PlayScreenMusic(QStringLiteral("\\Musique\\AgentsLibres.mp3"));
    m_listReady = true;
    // An explicit call is needed: the signals fired above were held back by the flag, and none
    // comes when the opening period is already the current item.
    sortBy(MarketHeader::Fourth);
}

// An empty Combo1 has index -1 and counts as skaters.
MarketKind frmAgentsLibres::kind() const
{
    return Combo1->currentIndex() == 1 ? MarketKind::Goalies : MarketKind::Skaters;
}

MarketPeriod frmAgentsLibres::period() const
{
    const int i = Combo2->currentIndex();
    return i == 0 ? MarketPeriod::Present : (i == 1 ? MarketPeriod::Last : MarketPeriod::Career);
}

// MarketCaptions has to return at least six captions, one for each statistic label. Changing the
// kind also resets the order, to the second statistic for goalies and the fourth for skaters, so a
// header chosen earlier is forgotten.
void frmAgentsLibres::kindChosen()
{
    const QStringList captions = MarketCaptions(kind());
    HeadLabel* labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(captions[i]);
    sortBy(kind() == MarketKind::Goalies ? MarketHeader::Second : MarketHeader::Fourth);
}

// The query is built from both choice lists as they stand now, so a header click keeps the kind
// and period in force.
void frmAgentsLibres::sortBy(MarketHeader header)
{
    Run.QueryText = MarketQuery(kind(), period(), header);
    UpdateList();
}

// Runs whatever Run.QueryText holds, without rebuilding it from the choice lists. The list is
// emptied before the query, so old lines do not outlive a query that fails or finds nobody.
void frmAgentsLibres::UpdateList()
{
    if (!m_listReady)
        return;
    List1->clear();
    RosterGuarded(kAgentsLibresCaption, [this] {
        OpenLeagueQuery(Run.QueryText);
        Recordset& rs = Run.MainRecordset;
        // This return leaves only the lambda; the selection below is still reached and finds a
        // count of 0.
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            List1->addItem(MarketLine(rs, kind(), period()));
    });
    // Selecting the first line lets both buttons work without a click in the list.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

// The list keeps no key besides its text, so the name is cut from the line at the first TAB and
// looked up in the table of the chosen kind. MarketLine must therefore keep the name, spelled as
// in the table, in its first column.
bool frmAgentsLibres::readSelected()
{
    const QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item)
        return false;
    Run.PlayerName = NameBefore(item->text(), QLatin1Char('\t'));
    OpenLeagueQuery(kind() == MarketKind::Goalies ? QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?")
                                                  : QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"),
                    {Run.PlayerName});
    return Run.MainRecordset.HasCurrent();
}

void frmAgentsLibres::Command2_Click()
{
    if (List1->count() == 0)
        return;
    RosterGuarded(kAgentsLibresCaption, [this] {
        if (!readSelected())
            return;
        Run.CallerTag = CallerTags::FA;
        const QString screen =
            kind() == MarketKind::Goalies ? QStringLiteral("frmCarteGardien") : QStringLiteral("frmCarteJoueur");
        // A null result, when no such screen could be made, opens nothing.
        if (QWidget* card = CreateScreen(screen))
            ShowAtTopLeft(card);
    });
}

// Goes through the refusals first, from the turn's single offer to the player's own answer, and
// returns at the first that applies. After them it prepares mode, years and salary demand in Run
// and opens the offer window.
void frmAgentsLibres::Command1_Click()
{
    RosterGuarded(kAgentsLibresCaption, [this] {
        auto db = LeagueConnection();
        Recordset infos = db->Query(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
        // This flag belongs to the turn and not to a player, so it is tested before the selection
        // is read.
        if (infos.HasCurrent() && infos[QStringLiteral("OpenFreeAgents")].toBool()) {
            MsgBox(QStringLiteral("Vous avez déjà soumis votre offre à un agent libre ce tour-ci"), MsgButtons::OK,
                   QStringLiteral("Erreur offre agent libre"));
            return;
        }
        if (List1->count() == 0)
            return;
        Recordset settings = db->Query(QStringLiteral("SELECT * FROM tblSettings"));
        // The ceiling for one contract is a fifth of MaxPlafond: 50,000,000 gives 10,000,000.
        // Without a settings row it is 0.
        Run.SalaryCeiling = 0.2f * (settings.HasCurrent() ? settings[QStringLiteral("MaxPlafond")].toFloat() : 0.0f);
        if (!readSelected())
            return;
        // A true FAWant means refusal: the player has already turned the club down.
        if (Run.MainRecordset[QStringLiteral("FAWant")].toBool()) {
            MsgBox(QStringLiteral("Je vous l'ai déjà dit ! Je ne veux rien savoir d'évoluer avec votre équipe !!!"),
                   MsgButtons::OK, QStringLiteral("Est-ce clair ???"));
            return;
        }
        if (Run.MainRecordset[QStringLiteral("AlreadyOffered")].toBool()) {
            MsgBox(QStringLiteral("Vous avez déjà soumis une offre pour ce joueur pendant ce tour."), MsgButtons::OK,
                   QStringLiteral("Offre soumise"));
            return;
        }
        Run.ContractMode = QStringLiteral("FreeAgents");
        readSelected();
        // Age and Experience come from the main slot, which must still hold the selected player
        // here.
        Run.ContractYears = ContractYearsByAge(Run.MainRecordset[QStringLiteral("Age")].toInt(),
                                               Run.MainRecordset[QStringLiteral("Experience")].toInt());
        ComputeSalaryDemand(Run.MainRecordset[QStringLiteral("Nom")].toString());
        // Reads the player once more, so that the offer window finds his row on the main slot
        // whatever ComputeSalaryDemand left there.
        readSelected();
        Run.CallerTag = CallerTags::FA;
        if (QWidget* window = CreateScreen(QStringLiteral("frmOffrirContrat")))
            ShowAtTopLeft(window);
    });
}

void frmAgentsLibres::Form_QueryUnload() { StopMusic(); }

void frmAgentsLibres::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

/*
 * Lists the contracts that end with the season, filtered by club, position and status. InitForm
 * fills the three combos with m_ready down, then raises it and lists once. From then on a combo
 * change or a click on a heading leads to listBy, which rebuilds m_query from the combos and the
 * wanted order and has UpdateList run it. The card button takes the player's name from the
 * selected line.
 */
#include "contracts/frmTermContract.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/TabListBox.h"
#include "team/FarmMoves.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

namespace {
const QString kTermContractCaption = QStringLiteral("Contrats arrivant à terme");
// One set of stops serves both the tabbed lines and the headings above them, so columns and titles
// move together.
const std::vector<int> kTermContractStops{67, 92, 126, 179};

// Twips to pixels at fifteen to one: a combo's 2295 by 315 becomes 153 by 21.
QRect frmTermContractTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmTermContract::frmTermContract(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTermContract"));
    setWindowTitle(kTermContractCaption);
    setFixedSize(7335 / 15, 7200 / 15);
    // The captions and the column titles are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmTermContract { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\ContratsTerme.jpg")))));

    auto combo = [this](const char* name, int x) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(frmTermContractTwips(x, 600, 2295, 315));
        return c;
    };
    Combo1 = combo("Combo1", 120);
    Combo2 = combo("Combo2", 2520);
    Combo3 = combo("Combo3", 4920);

    List1 = new TabListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(frmTermContractTwips(120, 3840, 7095, 2220));
    QFont listFont = List1->font();
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);

    Label4 = new HeadLabel(QStringLiteral("Label4"), this);
    Label5 = new HeadLabel(QStringLiteral("Label5"), this);
    Label6 = new HeadLabel(QStringLiteral("Label6"), this);
    Label7 = new HeadLabel(QStringLiteral("Label7"), this);
    Label8 = new HeadLabel(QStringLiteral("Label8"), this);

    Command1 = new QPushButton(QStringLiteral("VOIR LA CARTE"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(frmTermContractTwips(120, 6360, 7095, 495));

    // Filling a combo also changes its index, so these connections fire during InitForm too;
    // m_ready makes listBy ignore that.
    for (QComboBox* c : {Combo1, Combo2, Combo3})
        connect(c, &QComboBox::currentIndexChanged, this, &frmTermContract::ComboClicks);
    // This heading restores the default order by club; the other four pass their own order.
    connect(Label7, &HeadLabel::clicked, this, &frmTermContract::ComboClicks);
    connect(Label4, &HeadLabel::clicked, this, [this] { listBy(ExpiringOrder::Nom); });
    connect(Label5, &HeadLabel::clicked, this, [this] { listBy(ExpiringOrder::Position); });
    connect(Label6, &HeadLabel::clicked, this, [this] { listBy(ExpiringOrder::Age); });
    connect(Label8, &HeadLabel::clicked, this, [this] { listBy(ExpiringOrder::Salaire); });
    connect(Command1, &QPushButton::clicked, this, &frmTermContract::Command1_Click);

    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\TermeCarte.jpg")));
    Form_Load();
}

void frmTermContract::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\Finances.mp3"));
    InitForm();
}

void frmTermContract::InitForm()
{
    SetListTabStops(List1, kTermContractStops);
    // Five headings for four stops: the first column starts at the list's left edge and needs no
    // stop.
    PlaceHeadLabels(List1, {Label4, Label5, Label6, Label7, Label8}, kTermContractStops, 330 / 15);
    // Down while the combos are cleared and refilled. Without it each change would query with
    // half-filled filters.
    m_ready = false;
    Combo1->clear();
    Combo2->clear();
    Combo3->clear();
    Combo1->addItem(AllTeamsItem());
    // If the club query fails, the combo still holds the entry for the whole league, so the screen
    // stays usable.
    RosterGuarded(kTermContractCaption, [this] {
        Recordset teams = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam ORDER BY Equipe"));
        for (; !teams.IsEOF(); teams.MoveNext())
            Combo1->addItem(teams[QStringLiteral("Equipe")].toString());
    });
    Combo2->addItems(ExpiringPositionItems());
    Combo3->addItems(ExpiringStatusItems());
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    m_ready = true;
    // The index changes above were ignored, so the first listing is asked for here.
    ComboClicks();
}

void frmTermContract::listBy(ExpiringOrder order)
{
    if (!m_ready)
        return;
    // The combo rows are cast straight to the enums. ExpiringPositionItems and ExpiringStatusItems
    // must therefore list their entries in the order of the enum values.
    m_query = BuildExpiringQuery(Combo1->currentText(), static_cast<ExpiringPosition>(Combo2->currentIndex()),
                                 static_cast<ExpiringStatus>(Combo3->currentIndex()), order);
    // The SQL text also goes to the shared run state; the list itself is filled from m_query,
    // which holds the whole query.
    Run.QueryText = m_query.sql;
    UpdateList();
}

void frmTermContract::ComboClicks() { listBy(ExpiringOrder::Team); }

void frmTermContract::UpdateList()
{
    List1->clear();
    RosterGuarded(kTermContractCaption, [this] { List1->addItems(ExpiringContractLines(m_query)); });
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmTermContract::Command1_Click()
{
    QListWidgetItem* item = List1->currentItem();
    // An empty list has no current item, and the button then does nothing.
    if (!item)
        return;
    // The name is the first column, the text in front of the first tab.
    const QString nom = NameBefore(item->text(), QLatin1Char('\t'));
    RosterGuarded(kTermContractCaption, [&] { ShowPlayerCard(nom, CallerTags::Term); });
}

void frmTermContract::Form_QueryUnload() { StopMusic(); }

void frmTermContract::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

/*
 * Lets the user's club put its scouts on prospects: List1 shows the scouts, List2 the prospects,
 * and three buttons send a scout, call him back or open a report. A click on a column title goes
 * through listBy, which opens an ordered query and has UpdateList2 redraw List2 from
 * Run.MainRecordset, part of the shared Run state. The buttons know a scout by his row in List1
 * and a prospect by the name in the selected line of List2. Form_Load must read m_rankBase before
 * the first listBy, since each prospect line is made with it.
 */
#include "contracts/frmPrepDraft.h"
#include "platform/PictureFile.h"

#include "contracts/Scouting.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TabListBox.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString kPrepDraftCaption = QStringLiteral("Expédier des éclaireurs");
const QString kPrepDraftError = QStringLiteral("Erreur Analyse");
// Five stops make six columns, the first starting at the list's left edge. The six head labels are
// placed from this same table, so titles and columns move together.
const std::vector<int> kPrepDraftStops{70, 100, 121, 180, 240};

QRect prepDraftTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
}  // namespace

frmPrepDraft::frmPrepDraft(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrepDraft"));
    setWindowTitle(kPrepDraftCaption);
    setFixedSize(11775 / 15, 6585 / 15);
    // The draft class's column titles are in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmPrepDraft { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Eclaireurs.jpg")))));
    QFont listFont = font();
    listFont.setPointSizeF(9.75);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(prepDraftTwips(240, 240, 8295, 780));
    List1->setFont(listFont);

    auto button = [this](const char* name, const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(prepDraftTwips(240, y, 8295, 495));
        return b;
    };
    Command1 = button("Command1", QStringLiteral("ENVOYER ANALYSER CE JOUEUR"), 1320);
    Command2 = button("Command2", QStringLiteral("ANNULER L'ANALYSE DE CE JOUEUR"), 1920);
    Command3 = button("Command3", QStringLiteral("RAPPORT DE L'ANALYSE"), 2520);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(prepDraftTwips(8880, 240, 2655, 2535));
    // A style sheet without a selector also applies to child widgets, here the animation created
    // next.
    Picture1->setStyleSheet(QStringLiteral("background: white"));
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(0, 0, Picture1->width(), Picture1->height());

    List2 = new TabListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(prepDraftTwips(240, 3720, 8295, 2700));
    QFont classFont = List2->font();
    classFont.setPointSizeF(9.75);
    List2->setFont(classFont);

    // Click areas over the titles of the background, each over its column's head.
    HeadLabel** heads[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    // The array holds the addresses of the members, so the loop fills Label1 to Label6 themselves.
    // It has to run before PlaceHeadLabels and the connections, which read those pointers.
    for (int i = 0; i < 6; ++i)
        *heads[i] = new HeadLabel(QStringLiteral("Label%1").arg(i + 1), this);
    PlaceHeadLabels(List2, {Label1, Label2, Label3, Label4, Label5, Label6}, kPrepDraftStops, 22);

    connect(Label1, &HeadLabel::clicked, this, [this] { listBy(QStringLiteral("NoAuto")); });
    connect(Label2, &HeadLabel::clicked, this, [this] { listBy(QStringLiteral("Position")); });
    connect(Label3, &HeadLabel::clicked, this, [this] { listBy(QStringLiteral("Grandeur Desc")); });
    connect(Label4, &HeadLabel::clicked, this, [this] { listBy(QStringLiteral("Poids Desc")); });
    connect(Label5, &HeadLabel::clicked, this, [this] { listBy(QStringLiteral("Nationalite")); });
    // The stand-alone engine's column, not the club's report shown under that title.
    connect(Label6, &HeadLabel::clicked, this, [this] { listBy(QStringLiteral("Scout")); });
    connect(Command1, &QPushButton::clicked, this, &frmPrepDraft::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPrepDraft::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmPrepDraft::Command3_Click);
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\EclaireurEnvoyer.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\EclaireurAnnuler.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\EclaireurRapport.jpg")));
    // Comes last because it writes to both lists and to the animation, which must exist by then.
    Form_Load();
}

void frmPrepDraft::Form_Load()
{
    SetListTabStops(List2, kPrepDraftStops);
    PlayScreenMusic(QStringLiteral("\\Musique\\PreparRep.mp3"));
    WebBrowser1->setFile(AppPath(QStringLiteral("\\Images\\Animations\\Earth.gif")));
    UpdateList1();
    RosterGuarded(kPrepDraftCaption, [this] { m_rankBase = DraftRankBase(); });
    listBy(QStringLiteral("NoAuto"));
}

void frmPrepDraft::UpdateList1()
{
    List1->clear();
    // The buttons use a row number of this list as the scout's place in a tblScouts query ordered
    // by NoAuto, so the lines have to come in that same order.
    RosterGuarded(kPrepDraftCaption, [this] { List1->addItems(ScoutLines(Run.UserTeam)); });
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmPrepDraft::UpdateList2()
{
    List2->clear();
    RosterGuarded(kPrepDraftCaption, [this] {
        // A reference, not a copy: the walk below moves the shared recordset itself and leaves it
        // past its last row.
        Recordset& rs = Run.MainRecordset;
        // Keeps MoveFirst from running on an empty result. The return leaves only the lambda; the
        // row selection after it then finds an empty list and does nothing.
        if (rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); rs.HasCurrent(); rs.MoveNext())
            List2->addItem(ProspectLine(rs, m_rankBase, Run.UserTeam));
    });
    if (List2->count() > 0)
        List2->setCurrentRow(0);
}

void frmPrepDraft::listBy(const QString& order)
{
    // The order is one of the screen's own words, never a text from the data.
    Run.QueryText = QStringLiteral("SELECT * FROM tblProspects ORDER BY ") + order;
    // Must come before UpdateList2, which takes its rows from Run.MainRecordset and not from the
    // query text.
    OpenLeagueQuery(Run.QueryText);
    UpdateList2();
}

// Rebuilds both lists after a scout has been sent or recalled. A sort the user had chosen gives
// way to NoAuto, and each list that has lines goes back to its first row.
void frmPrepDraft::backToRankOrder()
{
    UpdateList1();
    listBy(QStringLiteral("NoAuto"));
}

// The checks run in order: a report already held, a scout already on the player, a busy scout, an
// unknown country, then the price in games. Each refusal returns before AssignScout is reached.
void frmPrepDraft::Command1_Click()
{
    const QListWidgetItem* item = List2->currentItem();
    if (!item)
        return;
    const QString nom = ProspectLineName(item->text());
    // currentRow is -1 when no line is selected; the max turns that into 0, the first scout.
    const int scout = std::max(0, List1->currentRow());
    RosterGuarded(kPrepDraftCaption, [&] {
        Run.PlayerName = nom;
        auto db = LeagueConnection();
        // The name is bound to the placeholder, so an apostrophe in it stays part of the value and
        // does not end the SQL text.
        Recordset prospect = db->Query(QStringLiteral("SELECT * FROM tblProspects WHERE Nom = ?"), {nom});
        if (!prospect.HasCurrent())
            return;
        if (HoldsScoutReport(prospect, Run.UserTeam)) {
            MsgBox(QStringLiteral("Vous avez déjà obtenu un rapport d'analyse sur ce joueur."), MsgButtons::OK,
                   kPrepDraftError);
            return;
        }
        Recordset scouts =
            db->Query(QStringLiteral("SELECT * FROM tblScouts WHERE Equipe = ? ORDER BY NoAuto"), {Run.UserTeam});
        QString current;
        // One pass does two jobs: it refuses if any of the club's scouts already has this player,
        // and it notes whom the selected scout is following. With row 1 selected, i is 1 on the
        // second record and current takes its Joueur.
        for (int i = 0; scouts.HasCurrent(); scouts.MoveNext(), ++i) {
            if (scouts[QStringLiteral("Joueur")].toString() == nom) {
                MsgBox(QStringLiteral("Ce joueur est déjà en cours d'analyse..."), MsgButtons::OK, kPrepDraftError);
                return;
            }
            if (i == scout)
                current = scouts[QStringLiteral("Joueur")].toString();
        }
        // "NA" in Joueur means a scout without a player. For such a scout the && below skips the
        // question; otherwise the user must agree to drop the current player.
        const bool busy = current != QLatin1String("NA");
        if (busy
            && MsgBox(QStringLiteral("Voulez-vous cesser l'analyse de ") + current + QStringLiteral(" pour aller analyser ")
                          + nom + QStringLiteral(" ?"),
                      MsgButtons::YesNo, QStringLiteral("Confirmation"))
                   != MsgAnswer::Yes)
            return;
        const QString pays = prospect[QStringLiteral("Nationalite")].toString();
        const std::optional<int> games = ScoutingGamesByNationality(pays, busy);
        // A country without a length would send the scout with an empty one.
        if (!games) {
            MsgBox(QStringLiteral("Impossible d'envoyer un éclaireur : le pays de ce joueur (« %1 ») est inconnu.")
                       .arg(pays),
                   MsgButtons::OK, kPrepDraftError);
            return;
        }
        if (MsgBox(QStringLiteral("Pour obtenir une analyse juste et éclairée de ce joueur, votre éclaireur devra "
                                  "investir ")
                       + QString::number(*games) + QStringLiteral(" matchs. Voulez-vous procéder ?"),
                   MsgButtons::YesNo, QStringLiteral("Confirmation"))
            != MsgAnswer::Yes)
            return;
        // games holds a value here, since the empty case returned above, and it is the number the
        // user has just accepted. The scout is passed as his row counted from 0, not as a NoAuto
        // value.
        AssignScout(Run.UserTeam, scout, nom, pays, *games);
        backToRankOrder();
    });
}

void frmPrepDraft::Command2_Click()
{
    const int scout = std::max(0, List1->currentRow());
    RosterGuarded(kPrepDraftCaption, [&] {
        Recordset scouts = LeagueConnection()->Query(
            QStringLiteral("SELECT * FROM tblScouts WHERE Equipe = ? ORDER BY NoAuto"), {Run.UserTeam});
        // Steps to the selected scout: row 2 takes two moves and stops on the third record, row 0
        // takes none. If the records run out first, the check below ends the method.
        for (int i = 0; i < scout && scouts.HasCurrent(); ++i)
            scouts.MoveNext();
        if (!scouts.HasCurrent())
            return;
        if (scouts[QStringLiteral("Joueur")].toString() == QLatin1String("NA")) {
            MsgBox(QStringLiteral("Cet éclaireur n'analyse aucun joueur en ce moment."), MsgButtons::OK,
                   QStringLiteral("Erreur Annuler"));
            return;
        }
        if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir annuler l'analyse de ce joueur ?"), MsgButtons::YesNo,
                   QStringLiteral("Confirmation"))
            != MsgAnswer::Yes)
            return;
        RecallScout(Run.UserTeam, scout);
        backToRankOrder();
    });
}

void frmPrepDraft::Command3_Click()
{
    const QListWidgetItem* item = List2->currentItem();
    if (!item)
        return;
    const QString nom = ProspectLineName(item->text());
    // No test for a report is made here; the name goes straight to ShowScoutReport, with false
    // where frmPickProfile passes true.
    RosterGuarded(kPrepDraftCaption, [&] { ShowScoutReport(nom, false); });
}

void frmPrepDraft::Form_QueryUnload() { StopMusic(); }

void frmPrepDraft::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

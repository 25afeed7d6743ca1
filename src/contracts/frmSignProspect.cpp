/*
 * Lets the user sign, release or inspect the prospects of his club. Form_Load normalises the
 * prospect times and fills the list, and each button first goes through takeName, which copies the
 * selected name into Run.PlayerName for the rest of the program. An offer prepares ceiling,
 * contract length, salary demand and caller mode in Run before it opens the contract window. A
 * release asks for confirmation and then refills the list.
 */
#include "contracts/frmSignProspect.h"
#include "platform/PictureFile.h"

#include "desk/CardProtocol.h"
#include "contracts/ProspectRights.h"
#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/SalaryDemand.h"
#include "platform/Dialogs.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "stats/Leaders.h"
#include "desk/RosterSupport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString kSignProspectCaption = QStringLiteral("Signer des prospects");

// Twips to pixels at fifteen to one: the list's 5775 by 1740 becomes 385 by 116.
QRect signProspectTwips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// The main slot on the player's row, skaters first.
void signProspectFind(const QString& nom)
{
    // The second query replaces the slot only when no skater matched. If neither table has the
    // name, the slot ends up empty, which Command1_Click tests with HasCurrent.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
}
}  // namespace

frmSignProspect::frmSignProspect(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSignProspect"));
    setWindowTitle(kSignProspectCaption);
    setFixedSize(11130 / 15, 3990 / 15);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(120 / 15, 120 / 15);
    Picture1->setPixmap(LoadPicture(AppPath(QStringLiteral("\\Images\\Autres\\Prospects.jpg"))));
    Picture1->adjustSize();
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(signProspectTwips(5160, 120, 5775, 1740));
    QFont f = List1->font();
    f.setPointSizeF(9.75);
    List1->setFont(f);
    auto button = [this](const char* name, const QString& text, int y) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(signProspectTwips(5160, y, 5775, 495));
        return b;
    };
    Command1 = button("Command1", QStringLiteral("OFFRIR UN CONTRAT"), 2160);
    Command2 = button("Command2", QStringLiteral("LIBERER"), 2760);
    Command3 = button("Command3", QStringLiteral("VOIR LA CARTE"), 3360);
    connect(Command1, &QPushButton::clicked, this, &frmSignProspect::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSignProspect::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSignProspect::Command3_Click);
    // Picture buttons: the lettering is in the face; the text stays for the keyboard.
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ProspectOffrir.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ProspectLiberer.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\ProspectCarte.jpg")));
    Form_Load();
}

void frmSignProspect::Form_Load()
{
    PlayScreenMusic(QStringLiteral("\\Musique\\SignProspects.mp3"));
    // Done before the list is read, so that UpdateList1 shows the prospects after the adjustment.
    // It has its own guard, so the list is filled even if this step fails.
    RosterGuarded(kSignProspectCaption, [] { NormalizeProspectTime(); });
    UpdateList1();
}

void frmSignProspect::UpdateList1()
{
    List1->clear();
    RosterGuarded(kSignProspectCaption, [this] { List1->addItems(ProspectListLines(Run.UserTeam, Run.CurrentRound)); });
    // Selecting the first row gives the buttons a prospect to act on straight away.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

bool frmSignProspect::takeName()
{
    const QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item)
        return false;
    // The list holds display lines, so the name has to be cut out of the text.
    Run.PlayerName = ProspectNameOf(item->text());
    return true;
}

void frmSignProspect::Command1_Click()
{
    if (List1->count() == 0)
        return;
    // The date limit holds for offers alone: round 40 still passes, round 41 is refused. Releasing
    // and viewing the card have no such test.
    if (Run.CurrentRound > 40) {
        MsgBox(QStringLiteral("Vous ne pouvez pas signer un prospect passé la date du 1er décembre"), MsgButtons::OK,
               QStringLiteral("Erreur Prospect"));
        return;
    }
    // Left in the shared run state for the negotiation that follows; the demand and the offer
    // window come after it.
    Run.SalaryCeiling = 925000;
    if (!takeName())
        return;
    RosterGuarded(kSignProspectCaption, [] {
        signProspectFind(Run.PlayerName);
        if (!Run.MainRecordset.HasCurrent())
            return;
        // Set before the salary demand is computed, so that the computation finds the two-year
        // term in the run state.
        Run.ContractYears = 2;
        ComputeSalaryDemand(Run.MainRecordset[QStringLiteral("Nom")].toString());
        // The main slot is shared, so it is put back on the player after the computation and
        // before the offer window opens.
        signProspectFind(Run.PlayerName);
        Run.CallerTag = CallerTags::FA;
        Run.ContractMode = QStringLiteral("Prospects");
        if (QWidget* window = CreateScreen(QStringLiteral("frmOffrirContrat")))
            ShowAtTopLeft(window);
    });
}

void frmSignProspect::Command2_Click()
{
    if (!takeName())
        return;
    // takeName has already stored the name, so question and release concern the same prospect even
    // if the selection changes meanwhile.
    if (MsgBox(QStringLiteral("Êtes-vous sur de vouloir libérer ") + Run.PlayerName + QStringLiteral(" ?"),
               MsgButtons::YesNo, QStringLiteral("Confirmation Libérer"))
        != MsgAnswer::Yes)
        return;
    RosterGuarded(kSignProspectCaption, [] { ReleaseProspect(Run.PlayerName); });
    // Refilled from the database, which also moves the selection back to the first row.
    UpdateList1();
}

void frmSignProspect::Command3_Click()
{
    if (!takeName())
        return;
    RosterGuarded(kSignProspectCaption, [] { ShowPlayerCard(Run.PlayerName, CallerTags::Prospect); });
}

void frmSignProspect::Form_QueryUnload() { StopMusic(); }

void frmSignProspect::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

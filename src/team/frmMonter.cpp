/*
 * Swaps a farm player with a club player of the same kind. Form_Load copies the farm player's name
 * and kind out of the shared Run state and lists the club players who could go down. Command1
 * hands the chosen pair to CallUpPlayer, and only a Done result closes the dialog and refreshes a
 * loaded frmMineurs. Command3 opens the card of the selected club player without changing anything
 * here.
 */
#include "team/frmMonter.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "desk/RosterSupport.h"
#include "team/frmMineurs.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// Serves both as the window title and as the caption passed to RosterGuarded.
const QString kMonterCaption = QStringLiteral("Monter un joueur");
}

frmMonter::frmMonter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMonter"));
    setWindowTitle(kMonterCaption);
    setFixedSize(420, 360);
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 10, 64, 64);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(84, 10, 326, 64);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(10, 84, 400, 220);
    auto button = [this](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 316, 120, 32);
        return b;
    };
    Command1 = button("Command1", QStringLiteral("Monter"), 10);
    Command3 = button("Command3", QStringLiteral("Carte"), 150);
    Command2 = button("Command2", QStringLiteral("Fermer"), 290);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonMonter.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\BoutonMonterCarte.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonMonterFermer.jpg")));
    Image1->setFile(AppPath(QStringLiteral("\\Images\\Autres\\Monter.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmMonter::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMonter::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmMonter::Command3_Click);
    // Comes last because it fills List1 and Label1, which must exist by then.
    Form_Load();
}

void frmMonter::Form_Load()
{
    // Kept for this opening: a card opened from here borrows PlayerName and CallerTag.
    m_farmName = Run.PlayerName;
    // Every tag other than Joueurs is taken as a goalie, so the caller must set CallerTag before
    // the dialog is built.
    m_kind = Run.CallerTag == CallerTags::Joueurs ? PlayerKind::Skater : PlayerKind::Goalie;
    RosterGuarded(kMonterCaption, [this] {
        List1->addItems(ClubPlayerLines(Run.UserTeam, m_kind));
        // With no lines there is no current row; selectedClubPlayer then returns an empty name and
        // both Monter and Carte do nothing.
        if (List1->count() > 0)
            List1->setCurrentRow(0);
    });
    Label1->setText(QStringLiteral("Quel joueur voulez-vous envoyer dans les mineures pour faire de la place à ")
                    + m_farmName + QStringLiteral(" à ") + Run.UserTeam + QStringLiteral(" ?"));
}

QString frmMonter::selectedClubPlayer() const
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return QString();
    // The line is Nom + " (" + position + ")": a name may itself hold blanks.
    const QString line = item->text();
    // The last " (" is the cut, so an earlier one inside a name survives. For "Le Bon (C)" the
    // mark is 6 and left(6) gives "Le Bon"; a line without a mark is returned whole.
    const int mark = line.lastIndexOf(QStringLiteral(" ("));
    return mark < 0 ? line : line.left(mark);
}

void frmMonter::Command1_Click()
{
    const QString clubName = selectedClubPlayer();
    if (clubName.isEmpty())
        return;
    // The separate flag tells a call that broke off from a real NotAvailable answer. Without it,
    // the starting value of result would bring up the "plus possible" message after a failure of
    // another sort.
    CallUpResult result = CallUpResult::NotAvailable;
    bool failed = true;
    RosterGuarded(kMonterCaption, [&] {
        result = CallUpPlayer(Run.UserTeam, m_kind, m_farmName, clubName);
        failed = false;
    });
    if (failed)
        return;
    if (result == CallUpResult::NotAvailable) {
        MsgBox(QStringLiteral("Ce mouvement n'est plus possible : ") + m_farmName + QStringLiteral(" ou ") + clubName
                   + QStringLiteral(" n'est plus à la place prévue. Veuillez rouvrir la fenêtre."),
               MsgButtons::OK, QStringLiteral("Erreur Monter un joueur"));
        return;
    }
    // Any other result leaves the dialog open with the selection as it was.
    if (result != CallUpResult::Done)
        return;
    // qobject_cast passes a null pointer through, so the refresh is simply skipped when no farm
    // screen is found.
    close();
    if (auto* farm = qobject_cast<frmMineurs*>(FindLoadedScreen(QStringLiteral("frmMineurs"))))
        farm->Form_Activate();
}

void frmMonter::Command2_Click() { close(); }

void frmMonter::Command3_Click()
{
    const QString nom = selectedClubPlayer();
    if (nom.isEmpty())
        return;
    // The card keeps this dialog's word and player and gives them back, with the focus, as it closes.
    RosterGuarded(kMonterCaption, [&] { ShowPlayerCard(nom, CallerTags::Monter); });
}

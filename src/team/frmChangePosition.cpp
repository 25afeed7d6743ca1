/*
 * Asks the user to confirm converting a skater to another position. Loading takes the skater's
 * present position and QualiteVie from the main recordset, and each entry chosen in the list
 * refreshes the text, the button and the risk word. Confirming applies the change, reloads the
 * opener where it has something to reload, and closes. The dialog also closes when it loses
 * activation, unless m_finished says that one of its own buttons is ending it. If it was opened
 * from the line editor, that screen stays disabled until the dialog closes.
 */
#include "team/frmChangePosition.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "team/PositionChange.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {
// Does nothing for other openers. The tag is read both on load and on close, so Run.CallerTag must
// keep its value while the dialog is open, or the line editor would stay disabled.
void EnableLineEditor(bool enabled)
{
    if (Run.CallerTag != CallerTags::Trios)
        return;
    if (QWidget* trios = FindLoadedScreen(QStringLiteral("frmTrios")))
        trios->setEnabled(enabled);
}
}  // namespace

frmChangePosition::frmChangePosition(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChangePosition"));
    setWindowTitle(QStringLiteral("Changer de position"));
    setFixedSize(400, 200);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 376, 90);
    Label1->setWordWrap(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(12, 108, 376, 26);
    Command1 = new QPushButton(QStringLiteral("Convertir"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(12, 148, 180, 38);
    Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(208, 148, 180, 38);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonConvertir.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\BoutonConvertirOff.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonAnnuler.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmChangePosition::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmChangePosition::Command2_Click);
    // Set up before Form_Load, with the handler checking m_finished at the moment of deactivation.
    m_deactivationWatch = WatchDeactivation(this, [this] { Form_Deactivate(); });
    Form_Load();
}

void frmChangePosition::Form_Load()
{
    EnableLineEditor(false);
    RunGuarded(QStringLiteral("Erreur Changement Position"), [this] {
        // The card leaves the skater's row current; a dialog opened another way reads it again.
        Recordset& rs = Run.MainRecordset;
        // The current row is reused only if it has the QualiteVie field and carries the expected
        // name; the main slot may hold a row from another query.
        if (!rs.HasCurrent() || !rs.HasField(QStringLiteral("QualiteVie"))
            || rs["Nom"].toString() != Run.PositionChangePlayer) {
            OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {Run.PositionChangePlayer});
            if (Run.MainRecordset.RecordCount() > 0)
                Run.MainRecordset.MoveFirst();
        }
        if (Run.MainRecordset.HasCurrent()) {
            // Copied into members because later queries can replace the main recordset while the
            // dialog is open.
            m_position = Run.MainRecordset["Position"].toString();
            m_qualiteVie = Run.MainRecordset["QualiteVie"].toInt();
        }
    });
    m_loading = true;
    for (const PositionEntry& e : PositionEntries())
        Combo1->addItem(e.label);
    // Adding the first entry selects it while m_loading hides the change. Going back to -1 makes
    // the later move to 0 a real change, so Combo1_Click runs and fills the text and button.
    Combo1->setCurrentIndex(-1);
    m_loading = false;
    Combo1->setCurrentIndex(0);
}

void frmChangePosition::Combo1_Click()
{
    if (m_loading || Combo1->currentIndex() < 0)
        return;
    const PositionChoice choice =
        DescribePositionChoice(Run.PositionChangePlayer, m_position, m_qualiteVie, Combo1->currentIndex());
    Label1->setText(choice.text);
    Command1->setEnabled(choice.allowed);
    // After an entry that is not allowed, the earlier risk word remains, but the button is
    // disabled and Command1_Click returns before using it.
    if (choice.allowed)
        m_risk = choice.risk;
}

void frmChangePosition::Command1_Click()
{
    if (Combo1->currentIndex() < 0 || !Command1->isEnabled())
        return;
    const QString code = PositionEntries().at(static_cast<size_t>(Combo1->currentIndex())).code;
    // The answer to the question must not be taken for a deactivation.
    m_finished = true;
    RunGuarded(QStringLiteral("Erreur Changement Position"), [&] {
        const MsgAnswer answer = MsgBox(
            QStringLiteral("Êtes-vous sûr de vouloir procéder à cette conversion ? Cela peut entraîner des baisses "
                           "d'attributs irréversibles même si vous réassigner la position d'origine au joueur."),
            MsgButtons::YesNo, QStringLiteral("Confirmation Changement Position"));
        if (answer == MsgAnswer::Yes) {
            // The risk word passed here is the one set with the entry now selected, since the
            // button is enabled only for an allowed entry.
            if (const std::optional<QString> refusal = ApplyPositionChange(Run.PositionChangePlayer, code, m_risk)) {
                MsgBox(*refusal, MsgButtons::OK, QStringLiteral("Erreur Changement Position"));
                // Leaves only the guarded function: after a refusal, as after a "No", the reload
                // and the close below still take place.
                return;
            }
            MsgBox(QStringLiteral("Vous connaîtrez les conséquences sur les attributs du joueur au prochain tour..."),
                   MsgButtons::OK, QStringLiteral("Conséquences à venir"));
        }
    });
    const QString screen = PositionChangeReloadScreen(Run.CallerTag);
    if (!screen.isEmpty())
        ReloadLoadedScreen(screen);
    close();
}

void frmChangePosition::Command2_Click()
{
    // Set before close() so that a deactivation caused by closing does not ask for a second close.
    m_finished = true;
    close();
}

void frmChangePosition::Form_Deactivate()
{
    if (!m_finished)
        close();
}

void frmChangePosition::Form_Unload() { EnableLineEditor(true); }

// Every way out of the dialog ends in close(), so the line editor is enabled again here, whether
// the change was made or not.
void frmChangePosition::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

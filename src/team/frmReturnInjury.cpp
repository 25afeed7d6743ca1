/*
 * Settles where a player goes when he is fit again. Command1 puts him in the place of the dressed
 * player chosen in Combo1, and Command2 sends him down. Both finish through decided(), which ends
 * the opener's wait and closes the window, while the two card buttons leave the decision open. The
 * returning player stays in Run.PlayerName for as long as the dialog is up, so anything that
 * borrows that field must put it back.
 */
#include "team/frmReturnInjury.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "team/InjuryReturn.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

frmReturnInjury::frmReturnInjury(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReturnInjury"));
    setWindowTitle(QStringLiteral("Retour de la liste des blessés"));
    setFixedSize(480, 220);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 456, 80);
    Label1->setWordWrap(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(12, 100, 456, 26);
    // Captions, buttons and the picture names in faces share one order; a change in one array has
    // to be made in the others.
    const char* captions[] = {"Remplacer ce joueur", "Aux mineures", "Carte du joueur", "Carte du joueur choisi"};
    QPushButton** buttons[] = {&Command1, &Command2, &Command3, &Command4};
    // Buttons are 108 wide at steps of 116: x is 12, 128, 244 and 360, and the last one ends at
    // 468 in a window 480 wide.
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        (*buttons[i])->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        (*buttons[i])->setGeometry(12 + i * 116, 168, 108, 38);
    }
    const char* faces[] = {"BoutonRetourRemplacer", "BoutonRetourMineures", "BoutonRetourCarte", "BoutonRetourCarteChoisi"};
    for (int i = 0; i < 4; ++i)
        SetButtonPicture(*buttons[i], AppPath(QStringLiteral("\\Images\\Autres\\%1.jpg").arg(QLatin1String(faces[i]))));
    connect(Command1, &QPushButton::clicked, this, &frmReturnInjury::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmReturnInjury::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmReturnInjury::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmReturnInjury::Command4_Click);

    Form_Load();
}

void frmReturnInjury::Form_Load()
{
    // Any tag other than Joueurs means a goalie. The flag then selects the choice list, the waiver
    // check, the move itself and the kind of card.
    m_skater = Run.CallerTag == CallerTags::Joueurs;
    // The old music and any sound effect are stopped before the new path is set and played.
    StopMusic();
    StopSoundEffect();
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\ReturnInjury.mp3");
    PlayMusic();
    RunGuarded(QStringLiteral("Erreur Blessure"), [this] {
        Label1->setText(ReturnQuestion(Run.PlayerName, PositionOrGoalie(Run.PlayerName)));
        Combo1->addItems(ReturnChoiceLines(Run.UserTeam, m_skater));
        if (Combo1->count() > 0)
            Combo1->setCurrentIndex(0);
    });
}

void frmReturnInjury::Command1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    const QString dressed = DialogLinePlayer(Combo1->currentText());
    // Copied before the waivers question can open, so the move uses the player the click was made
    // for even if Run changes meanwhile.
    const QString returning = Run.PlayerName;
    bool done = false;
    RunGuarded(QStringLiteral("Erreur Blessure"), [&] {
        bool waivers = false;
        if (ReturnNeedsWaivers(dressed, m_skater)) {
            // Answering No leaves the lambda with done still false: nobody moves, the wait goes on
            // and another player can be chosen. waivers is true only when the question was needed
            // and answered Yes.
            if (MsgBox(WaiversQuestion(dressed), MsgButtons::YesNo, QStringLiteral("Confirmation ballottage"))
                != MsgAnswer::Yes)
                return;
            waivers = true;
        }
        ReturnInPlaceOf(returning, dressed, Run.UserTeam, m_skater, waivers);
        done = true;
    });
    if (done)
        decided();
}

void frmReturnInjury::Command2_Click()
{
    // The guard's own result is enough here, as there is no question to decline. Command1 needs
    // its done flag because a No also ends its lambda normally.
    if (RunGuarded(QStringLiteral("Erreur Blessure"), [this] { SendReturningDown(Run.PlayerName, Run.UserTeam, m_skater); }))
        decided();
}

void frmReturnInjury::decided()
{
    // Must be set before close(), which runs closeEvent at once; otherwise the wait would be ended
    // a second time there.
    m_decided = true;
    EndWait();
    close();
}

void frmReturnInjury::Command3_Click()
{
    RunGuarded(QStringLiteral("Erreur Carte"), [this] {
        ShowPlayerCard(Run.PlayerName, CallerTags::ReturnInjury, m_skater ? CardKind::Skater : CardKind::Goalie);
    });
}

void frmReturnInjury::Command4_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    const QString chosen = DialogLinePlayer(Combo1->currentText());
    // The card keeps the returning player in SavedPlayerName and gives him back as it closes.
    RunGuarded(QStringLiteral("Erreur Carte"), [&, this] {
        // The second tag marks the chosen player's card, as opposed to the returning player's, and
        // m_skater applies to both because the list holds players of the same kind.
        ShowPlayerCard(chosen, CallerTags::ReturnInjury2, m_skater ? CardKind::Skater : CardKind::Goalie);
    });
}

// Stops the music only. The wait is handled in closeEvent, which knows whether a decision has
// already ended it.
void frmReturnInjury::Form_QueryUnload() { StopMusic(); }

void frmReturnInjury::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    // Closed without a decision (the desk unloading its windows): the player stays where he is,
    // and whoever waits on the dialog must not wait for ever.
    if (!m_decided)
        EndWait();
    QWidget::closeEvent(event);
}

/*
 * Asks which farm player takes over the line slots of an injured skater. The injured player, his
 * slots and the injury text come from the shared Run state, which the opener must fill before
 * building the dialog. Confirming passes the chosen player and the four slots to ReplaceInjuredBy,
 * then closes. Every accepted close, confirmed or not, stops the music and ends the opener's wait.
 */
#include "team/frmReplaceInjury.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "team/InjuryReturn.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

frmReplaceInjury::frmReplaceInjury(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReplaceInjury"));
    setWindowTitle(QStringLiteral("Remplacer un blessé"));
    setFixedSize(440, 220);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 416, 80);
    Label1->setWordWrap(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(12, 100, 416, 26);
    Command1 = new QPushButton(QStringLiteral("Confirmer"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(12, 168, 130, 38);
    Command3 = new QPushButton(QStringLiteral("Carte du blessé"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(155, 168, 130, 38);
    Command4 = new QPushButton(QStringLiteral("Carte du remplaçant"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(298, 168, 130, 38);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonRemplacantConfirmer.jpg")));
    SetButtonPicture(Command3, AppPath(QStringLiteral("\\Images\\Autres\\BoutonCarteBlesse.jpg")));
    SetButtonPicture(Command4, AppPath(QStringLiteral("\\Images\\Autres\\BoutonCarteRemplacant.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmReplaceInjury::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmReplaceInjury::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmReplaceInjury::Command4_Click);
    // The label and combo box must exist before this call, which fills them.
    Form_Load();
}

void frmReplaceInjury::Form_Load()
{
    StopMusic();
    // PlayMusic takes no argument, so the path has to be in Run before the call.
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Match\\Hurting.mp3");
    PlayMusic();
    RunGuarded(QStringLiteral("Erreur Blessure"), [this] {
        // The question is built first, within the same guard as the list. If building it fails,
        // Combo1 stays empty, and both Confirmer and Carte du remplaçant return early.
        Label1->setText(ReplacementQuestion(Run.InjuredPlayerName, PositionOrGoalie(Run.InjuredPlayerName),
                                            Run.InjuryGames, Run.InjuryText));
        Combo1->addItems(FarmReplacementLines(Run.UserTeam));
        if (Combo1->count() > 0)
            Combo1->setCurrentIndex(0);
    });
}

void frmReplaceInjury::Command1_Click()
{
    // Without a farm player there is nobody to send in; the dialog stays for the user to close.
    if (Combo1->currentIndex() < 0)
        return;
    // The combo box holds display lines, so the player's name has to be taken out of the line
    // before it is used as a key.
    const QString farmPlayer = DialogLinePlayer(Combo1->currentText());
    // Becomes true only after the replacement has run to its end. A failure leaves the dialog open
    // and the opener still waiting, so another choice can be made.
    bool done = false;
    RunGuarded(QStringLiteral("Erreur Blessure"), [&] {
        // Overwrites the shared player name with the replacement's; the injured player stays
        // available in InjuredPlayerName.
        Run.PlayerName = farmPlayer;
        ReplaceInjuredBy(farmPlayer, Run.UserTeam,
                         {Run.InjuredLineNormal, Run.InjuredLinePP, Run.InjuredLineSH, Run.InjuredLineF});
        done = true;
    });
    if (done)
        close();
}

void frmReplaceInjury::Command3_Click()
{
    // The card kind is fixed because this dialog deals with skaters only. The lambda needs no
    // capture, since Run is global.
    RunGuarded(QStringLiteral("Erreur Carte"),
               [] { ShowPlayerCard(Run.InjuredPlayerName, CallerTags::ReturnInjury, CardKind::Skater); });
}

// Uses a different caller tag from the injured player's card, so the two openings can be told
// apart.
void frmReplaceInjury::Command4_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    const QString farmPlayer = DialogLinePlayer(Combo1->currentText());
    RunGuarded(QStringLiteral("Erreur Carte"),
               [&] { ShowPlayerCard(farmPlayer, CallerTags::ReturnInjury2, CardKind::Skater); });
}

void frmReplaceInjury::Form_QueryUnload()
{
    // EndWait belongs here and not in Command1_Click: closing by the window frame then frees the
    // opener just as confirming does.
    StopMusic();
    EndWait();
}

void frmReplaceInjury::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    QWidget::closeEvent(event);
}

/*
 * Announces a player's death with a picture, a text and music. The constructor builds the widgets
 * and then calls Form_Load, which draws the death and fills them, so creating the screen is what
 * triggers the draw. The button ends the wait, stops the music and closes the window.
 */
#include "career/frmDeathPlayer.h"

#include "platform/PictureButton.h"
#include "career/LifeEvents.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "desk/ShellServices.h"
#include "desk/ModalScreen.h"

#include <QLabel>
#include <QPushButton>

frmDeathPlayer::frmDeathPlayer(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmDeathPlayer");
    setWindowTitle(QStringLiteral("Nouvelle tragique"));
    setFixedSize(600, 300);
    // The announcement is written in white beside the scene.
    setAttribute(Qt::WA_StyledBackground);
    // The selector names this class, so the dark fill is not applied to the label, picture box and
    // button inside it.
    setStyleSheet(QStringLiteral("frmDeathPlayer { background-color: rgb(30,30,40); }"));
    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 280, 284);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(300, 40, 290, 160);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(palette);
    Command1 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(320, 230, 250, 33);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuer.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmDeathPlayer::Command1_Click);
    Form_Load();
}

void frmDeathPlayer::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Mortality.mp3");
    PlayMusic();
    // Declared outside the guarded call so that the result outlives the lambda. If the draw fails,
    // the lines below work with the default values of PlayerDeath.
    PlayerDeath death;
    RunTurnGuarded(QStringLiteral("Erreur Nouvelle tragique"), [&] { death = DrawPlayerDeath(); });
    // The scenario number completes the file name: scenario 3 loads Death3.jpg.
    Image1->setFile(AppPath(QStringLiteral("\\Images\\Autres\\Death%1.jpg").arg(death.scenario)));
    Label1->setText(death.announcement);
}

void frmDeathPlayer::Command1_Click()
{
    EndWait();
    StopMusic();
    close();
}

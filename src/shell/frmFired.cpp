/*
 * Tells the manager he is fired, with a picture and music, until he presses OK. The close box is
 * hidden at construction and again at each show, which leaves the button to end the wait and close
 * the window; closeEvent then stops the music.
 */
#include "shell/frmFired.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "shell/CareerEndScreen.h"
#include "shell/ShellServices.h"

#include <QCloseEvent>
#include <QPushButton>

frmFired::frmFired(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmFired"));
    setWindowTitle(QStringLiteral("Vous êtes congédié..."));
    setFixedSize(480, 360);
    // Created before Command1, so the button is stacked above the picture that fills the whole
    // window.
    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 480, 360);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(380, 316, 88, 32);
    connect(Command1, &QPushButton::clicked, this, &frmFired::Command1_Click);
    HideCloseBox(this);
    Form_Load();
}

void frmFired::Form_Load()
{
    Image1->setFile(AppPath(QStringLiteral("\\Images\\Autres\\Fired.jpg")));
    StartScreenMusic(QStringLiteral("\\Musique\\Fired.mp3"));
}

// EndWait is called here and not in closeEvent, so closing the window another way does not end the
// wait.
void frmFired::Command1_Click()
{
    // Ends the wait of whoever opened the screen, if anyone did.
    EndWait();
    close();
}

void frmFired::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    HideCloseBox(this);
}

void frmFired::closeEvent(QCloseEvent* event)
{
    StopMusic();
    QWidget::closeEvent(event);
}

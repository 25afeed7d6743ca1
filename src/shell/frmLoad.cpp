#include "shell/frmLoad.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

frmLoad::frmLoad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Partie chargée..."));
    setFixedSize(420, 330);

    // The title and the animation's frame are drawn in the background picture.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmLoad { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; } frmLoad QLabel { color: rgb(24,36,64); }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondChargement.jpg")))));
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(11);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(20, 50, 380, 22);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(20, 74, 380, 22);
    for (QLabel* l : {Label2, Label3}) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(110, 104, 200, 180);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAlignment(Qt::AlignCenter);
    WebBrowser1->setGeometry(0, 0, 200, 180);
    WebBrowser1->setVisible(false);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(160, 294, 100, 30);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonChargementOK.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmLoad::Command1_Click);
    Form_Load();
}

void frmLoad::Form_Load()
{
    Run.MusicPath = AppPath(QStringLiteral("Musique\\Load.mp3"));
    PlayMusic();
    WebBrowser1->setVisible(true);
    WebBrowser1->setFile(AppPath(QStringLiteral("Images\\Animations\\Load.gif")));
}

void frmLoad::Command1_Click() { close(); }

void frmLoad::Form_QueryUnload()
{
    EndWait();
    StopMusic();
}

void frmLoad::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_QueryUnload();
    }
    event->accept();
}

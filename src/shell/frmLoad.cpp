#include "shell/frmLoad.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "shell/ShellServices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmLoad::frmLoad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Partie chargée..."));
    setFixedSize(420, 330);

    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    auto* pictureLayout = new QVBoxLayout(Picture1);
    WebBrowser1 = new AnimatedPicture(Picture1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAlignment(Qt::AlignCenter);
    WebBrowser1->setMinimumSize(200, 180);
    WebBrowser1->setVisible(false);
    pictureLayout->addWidget(WebBrowser1);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(Picture1, 1);
    layout->addWidget(Command1);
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

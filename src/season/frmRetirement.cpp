/*
 * Carries out the retirements as the window loads, then shows the sorted result. The constructor
 * builds the widgets and ends in Form_Load, which starts the music and calls RetireListedPlayers,
 * so creating the window is what changes the league. The continue button and a plain close both
 * pass through closeEvent, which stops the music and ends the wait.
 */
#include "season/frmRetirement.h"
#include "platform/PictureFile.h"

#include "platform/PictureButton.h"
#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "season/Retirements.h"
#include "season/SeasonCommon.h"
#include "desk/ShellServices.h"
#include "desk/StaffCommon.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

frmRetirement::frmRetirement(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRetirement"));
    setWindowTitle(QStringLiteral("Retraites"));
    setFixedSize(560, 400);
    // A QWidget subclass paints its style sheet background only with this attribute set; the sheet
    // picture would not show without it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmRetirement { background-image: url(\"%1\"); background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\Retraites.jpg")))));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(16, 16, 528, 320);
    QFont listFont = List1->font();
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);
    Command1 = new QPushButton(QStringLiteral("CONTINUER >>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(215, 350, 130, 32);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\Boutons\\CarriereContinuerPetit.jpg")));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmRetirement::Command1_Click);

    // Comes last because Form_Load fills List1, which must exist by then.
    Form_Load();
}

void frmRetirement::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Retraite.mp3");
    PlayMusic();
    List1->clear();
    // The list is filled only after the retirements and the sort succeed, so a failure on the way
    // leaves it empty.
    RunGuarded(QStringLiteral("Erreur Retraites"), [this] {
        QStringList lines = RetireListedPlayers();
        SortAlphabetically(lines);
        List1->addItems(lines);
    });
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmRetirement::Command1_Click()
{
    EndWait();
    close();
}

void frmRetirement::Form_QueryUnload() { StopMusic(); }

void frmRetirement::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    // However it closes, whoever waits on it goes on.
    EndWait();
    QWidget::closeEvent(event);
}

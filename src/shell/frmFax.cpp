/*
 * Shows the waiver lines in a list, with music and an animation, and opens the card of the
 * selected player. Form_Load stores each player's name and goalie mark on his list item, and
 * Command2_Click reads them back, so the displayed text is never parsed. Closing stops the music
 * and ends the wait of a caller.
 */
#include "shell/frmFax.h"

#include "desk/CardProtocol.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureButton.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "career/TurnPopUps.h"
#include "shell/TurnScreens.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmFax::frmFax(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmFax");
    setWindowTitle("Fax");
    WebBrowser1 = new AnimatedPicture(this);
    WebBrowser1->setObjectName("WebBrowser1");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    Command2 = new QPushButton("Voir la fiche", this);
    Command2->setObjectName("Command2");
    Command1 = new QPushButton("Fermer", this);
    Command1->setObjectName("Command1");
    Command2->setFixedSize(140, 32);
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonFaxFiche.jpg")));
    Command1->setFixedSize(140, 32);
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonFaxFermer.jpg")));
    auto* box = new QVBoxLayout(this);
    box->addWidget(WebBrowser1);
    box->addWidget(List1);
    box->addWidget(Command2, 0, Qt::AlignHCenter);
    box->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &frmFax::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmFax::Command2_Click);
    Form_Load();
}

void frmFax::Form_Load()
{
    Run.MusicPath = Run.AppFolder + "\\Musique\\Fax.mp3";
    PlayMusic();
    WebBrowser1->setFile(AppPath("\\Images\\Animations\\Fax.gif"));
    // The music and animation are set up before the guarded part, which covers only the reading
    // and filling of the list.
    RunTurnGuarded("Erreur Fax", [&] {
        // The lines come sorted; each keeps its player's whole name, which may hold blanks.
        for (const FaxLine& line : WaiverFaxLines()) {
            auto* item = new QListWidgetItem(line.text, List1);
            // These two roles must match those read in Command2_Click: the name under UserRole,
            // the goalie mark under UserRole + 1.
            item->setData(Qt::UserRole, line.nom);
            item->setData(Qt::UserRole + 1, line.goalie);
        }
    });
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmFax::Command2_Click()
{
    // With an empty list there is no current item, and the button does nothing.
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    const bool goalie = item->data(Qt::UserRole + 1).toBool();
    ShowPlayerCard(item->data(Qt::UserRole).toString(), CallerTags::Fax, goalie ? CardKind::Goalie : CardKind::Skater);
}

void frmFax::Command1_Click()
{
    // On this path EndWait runs twice, here and again in closeEvent, which also serves a window
    // closed without the button.
    EndWait();
    close();
}

void frmFax::closeEvent(QCloseEvent* event)
{
    StopMusic();
    EndWait();
    event->accept();
}

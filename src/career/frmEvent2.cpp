/*
 * Shows an event's picture and text with a sorted list of names, and hands the chosen name to
 * RecordEventChoice when the button is pressed.
 */
#include "career/frmEvent2.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "desk/ShellServices.h"
#include "career/TurnPopUps.h"
#include "career/frmEvent1.h"
#include "desk/ModalScreen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmEvent2::frmEvent2(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmEvent2");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    // Sorting stays on, so the names added in Setup appear in order, and row 0 is the first by
    // that order rather than the first passed in.
    List1->setSortingEnabled(true);
    const EventScreenParts parts = BuildEventScreen(this, List1);
    Image1 = parts.Image1;
    Label1 = parts.Label1;
    Command1 = parts.Command1;
    connect(Command1, &QPushButton::clicked, this, &frmEvent2::Command1_Click);
}

void frmEvent2::Setup(const QString& picture, const QString& text, const QStringList& names)
{
    Image1->setFile(picture);
    Label1->setText(text);
    List1->clear();
    List1->addItems(names);
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmEvent2::Command1_Click()
{
    // With nobody to choose (an empty list) the window closes and nothing is recorded.
    QListWidgetItem* item = List1->currentItem();
    if (item) {
        const QString name = item->text();
        // A failed record leaves the window open and the wait running, so the button can be
        // pressed again.
        if (!RunTurnGuarded("Erreur Événement", [&] { RecordEventChoice(Run.UserTeam, Run.CurrentEventNo, name); }))
            return;
    }
    EndWait();
    StopMusic();
    close();
}

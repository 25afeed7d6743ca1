/*
 * Fits the shared injury-list screen out for suspensions, handing the base class its title and
 * music and labelling its two buttons. The constructor fills the screen through Form_Load;
 * afterwards one button opens the selected player's card and the other sends an appeal, whose
 * answer comes back as a message.
 */
#include "team/frmSuspensions.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "team/Injuries.h"

#include <QPushButton>

frmSuspensions::frmSuspensions(QWidget* parent)
    : InjuryListScreen(QStringLiteral("frmSuspensions"), QStringLiteral("Suspensions"),
                       QStringLiteral("\\Musique\\Suspension.mp3"), true, parent)
{
    Command1->setText(QStringLiteral("Carte du joueur"));
    Command2->setText(QStringLiteral("Aller en appel"));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonCarteJoueur.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonAppel.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\BoutonAppelOff.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmSuspensions::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSuspensions::Command2_Click);
    Form_Load();
}

void frmSuspensions::Form_Load() { InitForm(); }

void frmSuspensions::Command1_Click() { OpenCard(); }

void frmSuspensions::Command2_Click()
{
    const QString name = SelectedPlayer();
    // The slot is public, so the enabled state is tested here too: a direct call would get past a
    // disabled button.
    if (name.isEmpty() || !Command2->isEnabled())
        return;
    RunGuarded(QStringLiteral("Erreur Appel"), [&] {
        const DeskMessage m = RequestSuspensionAppeal(name);
        if (!m.empty())
            MsgBox(m.text, MsgButtons::OK, m.title);
    });
}

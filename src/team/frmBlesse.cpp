/*
 * Sets up the injured list on top of InjuryListScreen, adding a button that asks to rush a
 * recovery and one that opens the player's card. The base class supplies the buttons and the
 * selected name; this class gives them captions, pictures and handlers, then calls Form_Load.
 */
#include "team/frmBlesse.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "team/Injuries.h"

#include <QPushButton>

frmBlesse::frmBlesse(QWidget* parent)
    : InjuryListScreen(QStringLiteral("frmBlesse"), QStringLiteral("Gérer la liste des blessés"),
                       QStringLiteral("\\Musique\\Blessés.mp3"), false, parent)
{
    Command1->setText(QStringLiteral("Accélérer la guérison"));
    Command2->setText(QStringLiteral("Carte du joueur"));
    SetButtonPicture(Command1, AppPath(QStringLiteral("\\Images\\Autres\\BoutonAccelerer.jpg")),
                     AppPath(QStringLiteral("\\Images\\Autres\\BoutonAccelererOff.jpg")));
    SetButtonPicture(Command2, AppPath(QStringLiteral("\\Images\\Autres\\BoutonCarteJoueur.jpg")));
    connect(Command1, &QPushButton::clicked, this, &frmBlesse::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmBlesse::Command2_Click);
    Form_Load();
}

void frmBlesse::Form_Load() { InitForm(); }

void frmBlesse::Command1_Click()
{
    const QString name = SelectedPlayer();
    // The handler is public and can be called without a click, so it checks the button's state
    // itself.
    if (name.isEmpty() || !Command1->isEnabled())
        return;
    RunGuarded(QStringLiteral("Erreur Accélérer"), [&] {
        const DeskMessage m = RequestInjuryRush(name);
        // An empty message means there is nothing to tell the user, so no box appears.
        if (!m.empty())
            MsgBox(m.text, MsgButtons::OK, m.title);
    });
}

void frmBlesse::Command2_Click() { OpenCard(); }

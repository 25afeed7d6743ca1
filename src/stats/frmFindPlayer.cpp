/*
 * Sets up the shared search screen for skaters, with its own title and picture.
 */
#include "stats/frmFindPlayer.h"

frmFindPlayer::frmFindPlayer(QWidget* parent)
    : FindScreen(SearchTable::Skaters, QStringLiteral("frmFindPlayer"), QStringLiteral("Rechercher un joueur..."),
                 QStringLiteral("\\Images\\Autres\\RechercheJoueur.jpg"), parent)
{
}

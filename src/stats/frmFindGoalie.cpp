/*
 * Sets up the shared search screen for goalies, with its own title and picture.
 */
#include "stats/frmFindGoalie.h"

frmFindGoalie::frmFindGoalie(QWidget* parent)
    : FindScreen(SearchTable::Goalies, QStringLiteral("frmFindGoalie"), QStringLiteral("Rechercher un gardien..."),
                 QStringLiteral("\\Images\\Autres\\RechercheGardien.jpg"), parent)
{
}

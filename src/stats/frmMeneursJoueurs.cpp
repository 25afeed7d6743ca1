/*
 * Sets up the shared leaders screen for skaters, with their widths, headings and tab stops.
 */
#include "stats/frmMeneursJoueurs.h"
#include "stats/StatsLayout.h"

frmMeneursJoueurs::frmMeneursJoueurs(QWidget* parent)
    : LeaderScreen(QStringLiteral("frmMeneursJoueurs"), QStringLiteral("Meneurs Joueurs"), false, SkaterLeadersWidth,
                   SkaterLeaderHeadingLefts, SkaterLeaderStops, parent)
{
    Form_Load();
}

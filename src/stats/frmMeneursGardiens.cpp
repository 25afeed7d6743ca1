/*
 * Sets up the shared leaders screen for goalies, with their widths, headings and tab stops.
 */
#include "stats/frmMeneursGardiens.h"
#include "stats/StatsLayout.h"

frmMeneursGardiens::frmMeneursGardiens(QWidget* parent)
    : LeaderScreen(QStringLiteral("frmMeneursGardiens"), QStringLiteral("Meneurs Gardiens"), true, GoalieLeadersWidth,
                   GoalieLeaderHeadingLefts, GoalieLeaderStops, parent)
{
    Form_Load();
}

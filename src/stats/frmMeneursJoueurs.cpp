#include "stats/frmMeneursJoueurs.h"

frmMeneursJoueurs::frmMeneursJoueurs(QWidget* parent)
    : LeaderScreen(QStringLiteral("frmMeneursJoueurs"), QStringLiteral("Meneurs Joueurs"), false, 923,
                   {16, 136, 248, 304, 360, 408, 456, 512, 560, 616, 664, 720, 776, 824},
                   {104, 168, -215, -252, -283, -319, -353, -388, -422, -458, -492, -527, -562}, parent)
{
    Form_Load();
}

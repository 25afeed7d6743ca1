#include "stats/frmMeneursGardiens.h"

frmMeneursGardiens::frmMeneursGardiens(QWidget* parent)
    : LeaderScreen(QStringLiteral("frmMeneursGardiens"), QStringLiteral("Meneurs Gardiens"), true, 916,
                   {16, 160, 256, 296, 360, 408, 464, 512, 560, 616, 664, 720, 768, 824},
                   {104, 172, -215, -256, -286, -319, -353, -388, -422, -455, -496, -524, -568}, parent)
{
    Form_Load();
}

#include "stats/frmClassement2.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"

frmClassement2::frmClassement2(QWidget* parent)
    : StandingsGridScreen(QStringLiteral("frmClassement2"),
                          Geometry{DivisionGridGeometry, QStringLiteral("Label73"),
                                   QStringLiteral("\\Images\\Autres\\ClassementDivision.jpg")},
                          parent)
{
    Form_Load();
}

void frmClassement2::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Divers2.mp3");
    PlayMusic();
    const auto division = DivisionFromWord(Run.SelectedDivision);
    // Only the menus open this screen and each names a division; any other word finds no club
    // and leaves the grid empty.
    SetTitle(division ? division->title : QStringLiteral("Division"));
    ShowOrder(StandingsSort::Default);
}

StatsQuery frmClassement2::Query(StandingsSort sort) const
{
    const auto division = DivisionFromWord(Run.SelectedDivision);
    return DivisionStandingsQuery(division ? division->key : QString(), sort);
}

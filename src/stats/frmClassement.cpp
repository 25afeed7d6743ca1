#include "stats/frmClassement.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"

frmClassement::frmClassement(QWidget* parent)
    : StandingsGridScreen(QStringLiteral("frmClassement"),
                          Geometry{8865, 0, 360, 585, 1125, 10920, QStringLiteral("Label209"), ConferenceRows, 8}, parent)
{
    Form_Load();
}

void frmClassement::Form_Load()
{
    Run.MusicPath = Run.AppFolder + QStringLiteral("\\Musique\\Divers2.mp3");
    PlayMusic();
    SetTitle(ConferenceTitle(Run.SelectedConference));
    ShowOrder(StandingsSort::Default);
}

StatsQuery frmClassement::Query(StandingsSort sort) const
{
    return ConferenceStandingsQuery(ConferenceKey(Run.SelectedConference), sort);
}

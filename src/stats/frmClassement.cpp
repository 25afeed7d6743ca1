/*
 * Shows the standings of the conference in Run.SelectedConference, which must be set before
 * construction because the constructor loads the screen.
 */
#include "stats/frmClassement.h"

#include "data/DeskUtilities.h"
#include "data/RunState.h"

frmClassement::frmClassement(QWidget* parent)
    : StandingsGridScreen(QStringLiteral("frmClassement"),
                          Geometry{ConferenceGridGeometry, QStringLiteral("Label209"),
                                   QStringLiteral("\\Images\\Autres\\ClassementAssociation.jpg")}, parent)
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

// The conference is read again at each call, so a later change of selection affects the next query
// but not the title.
StatsQuery frmClassement::Query(StandingsSort sort) const
{
    return ConferenceStandingsQuery(ConferenceKey(Run.SelectedConference), sort);
}

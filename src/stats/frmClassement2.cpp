/*
 * Shows the standings of one division, taken from Run.SelectedDivision or, failing that, from the
 * user's club. The constructor loads the screen, so these must be set beforehand.
 */
#include "stats/frmClassement2.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/LeagueChangeLost.h"
#include "data/RunState.h"
#include "platform/DbError.h"
#include "stats/Standings.h"

namespace {

// The division a word names; a screen opened without one shows the user's own division rather
// than an empty grid.
std::optional<DivisionName> frmClassement2Division()
{
    if (auto division = DivisionFromWord(Run.SelectedDivision))
        return division;
    try {
        return DivisionFromKey(LeagueConnection()
                                   ->Scalar(QStringLiteral("Select Division From tblTeam Where Equipe = ?"),
                                            {Run.UserTeam})
                                   .toString());
    } catch (const DbError&) {
        // A failed lookup normally just means no division, but when LeagueChangeLost reports true
        // the error goes on to the caller instead of being hidden.
        if (LeagueChangeLost())
            throw;
        return std::nullopt;
    }
}

}  // namespace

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
    const auto division = frmClassement2Division();
    // Without a division the screen still opens, under a general title.
    SetTitle(division ? division->title : QStringLiteral("Division"));
    ShowOrder(StandingsSort::Default);
}

StatsQuery frmClassement2::Query(StandingsSort sort) const
{
    // The division is worked out again at each call, so the query follows the current selection
    // while the title keeps the one found at loading.
    const auto division = frmClassement2Division();
    return DivisionStandingsQuery(division ? division->key : QString(), sort);
}

#include "demo/DemoManagerScreens.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "engine/InjuryRecovery.h"
#include "team/InjuryReturn.h"
#include "team/LineModel.h"
#include "upkeep/WaiverDecision.h"

#include <optional>
#include <tuple>
#include <vector>

namespace {

// A dressed skater the return screen offers to send down in the returning player's place.
struct DemoOffered {
    QString nom;
    int overall = 0;
    int place = 0;

    // The weakest, the deepest of equals first.
    bool sentDownBefore(const DemoOffered& o) const
    {
        return std::tuple(overall, -place, nom) < std::tuple(o.overall, -o.place, o.nom);
    }
};

}  // namespace

void DecideDemoInjuryReturn()
{
    const QString returning = Run.PlayerName;
    const QString club = Run.UserTeam;
    auto db = LeagueConnection();
    Recordset self = db->Query(QStringLiteral("SELECT Position, Overall, LineNormal FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"),
                               {returning, club});
    if (self.IsEOF())
        return;
    const QString position = self["Position"].toString();
    const int overall = self["Overall"].toInt();
    const int place = self["LineNormal"].toInt();

    // Nobody took his place while he was out (he was hurt in the last games): he plays there again.
    if (place >= 1 && IsDressedLine(place)
        && db->Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 AND Nom <> ? "
                                     "AND LineNormal = ?"),
                      {club, returning, place})
                   .toInt()
               == 0)
        return;

    // The list the screen shows holds the hurt, who keep their places, and men with no place yet:
    // the manager looks at the healthy skaters who play, of his position when he has any there.
    struct Dressed {
        QString nom;
        int overall, place;
        bool samePosition;
    };
    std::vector<Dressed> dressed;
    bool anyOfHisPosition = false;
    for (const QString& line : ReturnChoiceLines(club, true)) {
        const QString nom = DialogLinePlayer(line);
        if (nom == returning)
            continue;
        Recordset r = db->Query(QStringLiteral("SELECT Position, Overall, LineNormal, Injury FROM tblJoueurs WHERE Nom = ? AND Equipe = ?"),
                                {nom, club});
        if (r.IsEOF() || r["Injury"].toBool() || r["LineNormal"].toInt() < 1)
            continue;
        dressed.push_back({nom, r["Overall"].toInt(), r["LineNormal"].toInt(), r["Position"].toString() == position});
        anyOfHisPosition = anyOfHisPosition || dressed.back().samePosition;
    }
    std::optional<DemoOffered> sentDown;
    for (const Dressed& d : dressed) {
        if (d.overall >= overall || (anyOfHisPosition && !d.samePosition))
            continue;
        // Asked to put a veteran on waivers, the manager answers no: a club may claim him, and he
        // would be given away for a man the farm keeps at hand.
        if (ReturnNeedsWaivers(d.nom, true))
            continue;
        const DemoOffered offered{d.nom, d.overall, d.place};
        if (!sentDown || offered.sentDownBefore(*sentDown))
            sentDown = offered;
    }

    if (sentDown) {
        // "Remplacer ce joueur".
        ReturnInPlaceOf(returning, sentDown->nom, club, true, false);
    } else {
        // "Aux mineures": nobody weaker of his position plays who could go down without waivers.
        SendReturningDown(returning, club, true);
    }
}

DemoManagerScreens::DemoManagerScreens()
    : m_returnInjury(SetReturnInjuryHook(DecideDemoInjuryReturn)), m_waiverFax(SetWaiverFaxHook([] {}))
{
}

DemoManagerScreens::~DemoManagerScreens()
{
    SetReturnInjuryHook(std::move(m_returnInjury));
    SetWaiverFaxHook(std::move(m_waiverFax));
}

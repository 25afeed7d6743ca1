// The columnist's last three columns of the season (117 to 119).
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include "data/RunState.h"

namespace {

using S = QString;

// Reads the row that is current on the main slot, so it is valid only inside a story that
// ColumnRankedRows calls. The text stops after the CarMatch figure, and each story puts "Âgé de "
// before it and " parties" after it.
QString seasonEndCareerLine()
{
    return ColumnField("Age") + " ans, il a enregistré " + ColumnField("CarButs") + " buts et ajouté " + ColumnField("CarPasses")
        + " assistances en carrière, en " + ColumnField("CarMatch");
}

// Tells of the three highest Age values among players whose Equipe is not 'FA'. No minimum age is
// set, so the first three rows get a story however young they are. Players of equal age come in
// whatever order the database returns them.
void seasonEndRetirements()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' Order By Age Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " reviendra-t-il l'an prochain ?",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " a peut-être disputé sa dernière saison dans la DUV. Âgé de " + seasonEndCareerLine()
                                  + " parties. Si c'est sa décision, nous la respecterons..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a peut-être joué son dernier match",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " semble indécis quand à son avenir dans la DUV. Âgé de " + seasonEndCareerLine()
                                  + " parties. Nous lui souhaitons bonne après-carrière, s'il ne revient pas..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " ne se fait plus très jeune",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " commence à ressentir les effets du temps sur son vieux corps d'athlète. Âgé de " + seasonEndCareerLine()
                                  + " parties. Nous connaîtrons sa décision au cours des prochains jours..."};
        },
    });
}

// The limit on CurMatch is strict: a goalie with 20 matches is left out, one with 21 can be
// ranked. It keeps a few bad games from topping the list, since the order rests on the CurMBA
// average alone, highest first.
void seasonEndBadGoalies()
{
    // The prefix "Cur" makes ColumnGoalieLine print CurMBA, the same column the query sorts on, so
    // the figures in the text agree with the ranking.
    ColumnRankedRows(S("Select * From tblGardiens Where CurMatch >20 Order By CurMBA Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " a connu une année de misère.",
                              "Voici un gardien qui a laissé filer beaucoup de rondelles. Il semble avoir eu la tête ailleurs et n'a certainement pas aidé son équipe avec ses performances inégales. "
                                  + ColumnField("Nom") + " compte " + ColumnGoalieLine(S("Cur")) + "."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a eu des problèmes de vision.",
                              "Voici un autre gardien qui en a arraché beaucoup cette saison. Il semblait toujours être hors position pour faire face à l'adversaire. "
                                  + ColumnField("Nom") + " compte " + ColumnGoalieLine(S("Cur")) + "."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " semble avoir des problèmes de concentration.",
                              "On se demande ce qui s'est passé avec ce gardien cette saison. Ses performances n'ont tout simplement pas été à la hauteur des attentes de son employeur. "
                                  + ColumnField("Nom") + " compte " + ColumnGoalieLine(S("Cur")) + "."};
        },
    });
}

}  // namespace

// Picks the story set from Run.CurrentRound, which must be set before the call. Any round other
// than these three writes nothing and leaves the article slots as they were.
void WriteColumnSeasonEnd()
{
    switch (Run.CurrentRound) {
    case 117: ColumnOldestTeams(true); break;
    case 118: seasonEndRetirements(); break;
    case 119: seasonEndBadGoalies(); break;
    default: break;
    }
}

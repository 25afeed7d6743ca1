// The all-star vote, the players left out of the all-star game and the award races.
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

namespace {

using S = QString;

// Ends on the bare number of games, so the caller adds " parties" and the rest of the sentence. It
// reads skater columns and is used just in the branches for skaters; the goalie branches call
// ColumnGoalieLine instead. The mid-season rankings keep their own private copy of this wording,
// so a change of phrase has to be made in both.
QString awardsSkaterLine()
{
    return ColumnField("CurButs") + " buts et ajouté " + ColumnField("CurPasses")
        + " assistances jusqu'à maintenant cette année, en " + ColumnField("CurMatch");
}

// Weeks 56 (East) and 57 (West): the conference's vote by CurStar, goalies merged.
void awardsConferenceVote(bool east)
{
    // An empty filter must stop here. Pasted into the queries below it would leave "Where"
    // directly followed by "Order By", which is not valid SQL.
    const ColumnFilter filter = ColumnConferenceFilter(east ? S("East") : S("West"));
    if (filter.sql.isEmpty())
        return;
    // The same condition is placed in both queries, so its parameters are given twice, once for
    // each statement. The sort column is also passed by name and has to agree with the two Order
    // By clauses, since the skaters and goalies are compared on it.
    ColumnTopThree(S("Select * From tblJoueurs Where ") + filter.sql + " Order By CurStar Desc", filter.params,
                   S("Select * From tblGardiens Where ") + filter.sql + " Order By CurStar Desc", filter.params, "CurStar");
    // These stories use nothing but ColumnEntryName and the captured conference flag, and so suit
    // skaters and goalies alike. The rookie and most useful player stories pass true and also read
    // row fields with ColumnField. Check that argument before adding a field to these texts.
    ColumnEntryStories(false, {
        [east] {
            return ColumnText{ColumnEntryName(1) + (east ? S(" domine le scrutin dans l'Est.") : S(" domine le scrutin dans l'Ouest.")),
                              S("Tout à ce dont quoi il touche semble lui réussir. Et les fans ne semblent pas indifférent à ses performances, car c'est lui domine le scrutin des votes dans l'")
                                  + (east ? S("Association Est") : S("Association Ouest"))
                                  + ". Il connaît une année extraordinaire et sa nomination sur l'équipe d'étoiles est bien mérité. Un très grand joueur..."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " est 2e au scrutin.",
                              "Un autre joueur qui connait une année du tonnerre est " + ColumnEntryName(2)
                                  + ". Cette saison, il multiplie les performances spectaculaires, si bien que les fans ont voté en masse pour sa nomination sur l'équipe partante. Tout nous laisse croire que ce poste lui est assuré. Voyons voir ce qui se passera au cours des prochains jours."};
        },
        [east] {
            return ColumnText{ColumnEntryName(3) + " suit pas très loin derrière...",
                              S("Et finalement, voici le joueur qui se classe 3e ") + (east ? S("dans l'Est") : S("dans l'Ouest"))
                                  + ". Sa popularité ne se dément pas et il est sur le point de devenir la nouvelle image de marque de la DUV. Ses performances remarquables lui valent une place de choix dans le coeur de nombreux partisans. Il y a fort à parier que sa popularité ira en augmentant avec les années."};
        },
    });
}

// Week 58, story k: the row-th healthy player of a position in a conference.
void awardsLeftOut(int k, const QString& conference, const QString& position, int row,
                   const std::function<ColumnText()>& story)
{
    // Writes one story or none. If the conference filter is empty or the requested row cannot be
    // opened, it returns before touching story k, and the caller's other two stories still go
    // ahead.
    const ColumnFilter filter = ColumnConferenceFilter(conference);
    if (filter.sql.isEmpty())
        return;
    Params params = filter.params;
    // The position goes in last because its placeholder follows the conference condition in the
    // SQL, and values are matched to placeholders by order. The list is a copy, as the filter
    // itself is const.
    params.push_back(position);
    // The brackets around the filter keep an Or inside it from combining wrongly with the And
    // tests that follow. Injured players are removed before the rows are counted, so an injured
    // player near the top moves those below him up one place.
    if (!ColumnOpenAt(S("Select * From tblJoueurs Where (") + filter.sql + ") And Injury = 0 And Position = ? Order By CurStar Desc",
                      params, row))
        return;
    // The story is called only now because it reads the player's fields with ColumnField, which
    // needs the row opened above. The picture is looked up by the name from that same row.
    SetColumnStory(k, story(), ColumnPlayerPicture(ColumnField("Nom")));
}

// A complete sentence, with its own leading space and full stop, so it can be appended straight
// after a finished sentence. awardsSkaterLine, by contrast, is a fragment.
QString awardsSeasonLine()
{
    return " Cette saison, il a accumulé " + ColumnField("CurButs") + " buts et ajouté " + ColumnField("CurPasses") + " assistances en "
        + ColumnField("CurMatch") + " parties.";
}

// Fills stories 1 to 3 from separate queries, so that each can have its own conference and
// position. No selection flag is tested: being left out is judged purely by the row number in the
// CurStar order, 7 for the defenceman and 5 for the centre and the left winger. If the size of the
// all-star teams changes, these numbers need another look.
void awardsAllStarsLeftOut()
{
    awardsLeftOut(1, S("West"), S("C"), 5, [] {
        return ColumnText{ColumnField("Nom") + " aurait dû recevoir une invitation",
                          ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                              + " connait une super bonne saison et je crois qu'il aurait dû être invité au match des étoiles. Cela n'aidera certainement pas sa confiance."
                              + awardsSeasonLine()};
    });
    awardsLeftOut(2, S("West"), S("D"), 7, [] {
        return ColumnText{ColumnField("Nom") + " est un autre grand oublié",
                          ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                              + " est un autre joueur qui aurait dû recevoir une invitation. Ce défenseur est régulier comme une horloge et une petite reconnaissance aurait été de circonstance."
                              + awardsSeasonLine()};
    });
    awardsLeftOut(3, S("East"), S("LW"), 5, [] {
        return ColumnText{ColumnField("Nom") + ", un ailier non reconnu",
                          ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                              + " dispute une forte année à l'aile gauche cette saison. Il aurait définitivement mérité une place sur l'équipe d'étoiles. Malheureusement, les décideurs n'ont pas eu cette idée."
                              + awardsSeasonLine()};
    });
}

// Rookies are the rows with Experience = 0, and the test stands in both queries so that skaters
// and goalies compete under the same rule. Any of the three places may go to a goalie, which is
// why every story below prepares two texts.
void awardsRookies()
{
    ColumnTopThree(S("Select * From tblJoueurs Where Experience = 0 Order By CurStar Desc"), {},
                   S("Select * From tblGardiens Where Experience = 0 Order By CurStar Desc"), {}, "CurStar");
    ColumnEntryStories(true, {
        [] {
            // The branch must agree with the table the entry came from, because the goalie text
            // takes its figures from ColumnGoalieLine and the skater text from CurButs and
            // CurPasses. The entry number has to be the same here and in the headline, or one
            // player's name would stand over another's text.
            const QString body = ColumnEntryIsGoalie(1)
                ? "Ce gardien de but s'est imposé dès son arrivée. Il a su prendre sur ses épaules une tonne de pression, malgré son jeune âge. Cette saison, il a enregistré "
                    + ColumnGoalieLine(S("Cur")) + ". Il est une des raison majeure pourquoi " + ColumnField("Equipe")
                    + " présente une équipe compétitive et il devrait obtenir plusieurs votes."
                : "Ce jeune homme connait une année magique. Il est en voie de devenir une vedette dans la DUV, mais il devra bénéficier de quelques années encore. Jouant pour "
                    + ColumnField("Equipe") + ", il a enregistré " + awardsSkaterLine()
                    + " parties. Gageons que les éclaireurs de cette équipe recevront un petit bonus sur leur paie.";
            return ColumnText{ColumnEntryName(1) + " est un candidat logique.", body};
        },
        [] {
            // The skater text also names entry 1 as the rival, so an entry's name can be used
            // outside its own story. The goalie text mentions no rival.
            const QString body = ColumnEntryIsGoalie(2)
                ? "Ce gardien de but est impressionnant. Il démontre beaucoup de maturité à sa première saison chez les pros. Cette saison, il a enregistré "
                    + ColumnGoalieLine(S("Cur")) + ". Gageons que " + ColumnField("Equipe") + " ne serait pas ou elle est présentement sans lui."
                : "Cette recrue a aussi présenté des statistiques interessantes qui en font un candidat de choix. Il démontre de très belles choses à sa première année chez les pros. Jouant pour "
                    + ColumnField("Equipe") + ", il a enregistré " + awardsSkaterLine() + " parties. Il devrait faire une chaude lutte à "
                    + ColumnEntryName(1) + " dans la course au titre de recrue de l'année.";
            return ColumnText{ColumnEntryName(2) + " est certainement dans la course.", body};
        },
        [] {
            const QString body = ColumnEntryIsGoalie(3)
                ? "Ce cerbère a connu toute une saison à son année recrue. Il a su s'ajuster au tempo du jeu et joue avec l'assurance d'un vétéran. Cette saison, il a enregistré "
                    + ColumnGoalieLine(S("Cur")) + ". Il est destiné à une longue carrière dans la DUV."
                : "Ce jeune joueur a su s'imposer dès ses premiers coups de patins sur la patinoire. Il devrait récolter sa part de votes, mais pas le mien.. Évoluant pour "
                    + ColumnField("Equipe") + ", il a enregistré " + awardsSkaterLine()
                    + " parties. Gageons qu'il ne fera que s'améliorer avec les années.";
            return ColumnText{ColumnEntryName(3) + " pourrait brouiller les cartes.", body};
        },
    });
}

// Runs the same merge as the rookie race but without a Where clause, so first-year players can
// appear here too. The three stories again follow the order of the entries, since the first
// declares the winner and the second refers back to him.
void awardsMostUseful()
{
    ColumnTopThree(S("Select * From tblJoueurs Order By CurStar Desc"), {}, S("Select * From tblGardiens Order By CurStar Desc"), {},
                   "CurStar");
    ColumnEntryStories(true, {
        [] {
            const QString body = ColumnEntryIsGoalie(1)
                ? "Voilà que mon choix s'arrête sur un gardien. Ai-je vraiment le choix ? Regardez ses statistiques de plus près : "
                    + ColumnGoalieLine(S("Cur"))
                    + ". Ai-je vraiment besoin d'en rajouter ? Ce gardien est simplement le meilleur de tous cette saison."
                : "Quelle année magique ce joueur d'avant connait-il ! Il est la raison principale pourquoi son équipe compte autant de victoires à sa fiche. Jouant pour "
                    + ColumnField("Equipe") + ", il a enregistré " + awardsSkaterLine()
                    + " parties. Une vraie et pure star comme il ne s'en fait plus.";
            return ColumnText{ColumnEntryName(1) + " est mon joueur de l'année.", body};
        },
        [] {
            const QString body = ColumnEntryIsGoalie(2)
                ? "Ce gardien de but est impressionnant. Il peut tout simplement charrier son club sur ses épaules. Cette saison, il a enregistré "
                    + ColumnGoalieLine(S("Cur")) + ". Gageons que " + ColumnField("Equipe") + " ne serait pas ou elle est présentement sans lui."
                : "Un autre joueur qui pourrait recevoir mon vote est bien lui. Il a été dominant pendant toute l'année et ses performances sont une source d'inspiration pour ses coéquipiers. Jouant pour "
                    + ColumnField("Equipe") + ", il a enregistré " + awardsSkaterLine() + " parties. Il devrait faire une chaude lutte à "
                    + ColumnEntryName(1) + " dans la course au titre de joueur le plus utile.";
            return ColumnText{ColumnEntryName(2) + " est certainement dans la course.", body};
        },
        [] {
            const QString body = ColumnEntryIsGoalie(3)
                ? "Ce cerbère a connu toute une saison dans la DUV. Il a affiché une constance déconcertante et son niveau de jeu a été incroyable. Cette saison, il a enregistré "
                    + ColumnGoalieLine(S("Cur")) + ". Gageons qu'il sera élu sur l'une des deux équipes d'étoiles."
                : "Voici un autre joueur qui devrait recueillir sa part de votes. Il devrait récolter sa part de votes, mais pas le mien. Évoluant pour "
                    + ColumnField("Equipe") + ", il a enregistré " + awardsSkaterLine() + " parties. Quelle saison a-t-il quand même connu !";
            return ColumnText{ColumnEntryName(3) + " pourrait brouiller les cartes.", body};
        },
    });
}

}  // namespace

// Expects one of the five weeks that WriteColumnMidSeason sends here. The flag in the first two
// cases picks the conference, true for East and false for West. Any other number falls to the
// default and leaves the stories as they are.
void WriteColumnMidSeasonAwards(int week)
{
    switch (week) {
    case 56: awardsConferenceVote(true); break;
    case 57: awardsConferenceVote(false); break;
    case 58: awardsAllStarsLeftOut(); break;
    case 71: awardsRookies(); break;
    case 76: awardsMostUseful(); break;
    default: break;
    }
}

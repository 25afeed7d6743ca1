// The column of the camp weeks (1 to 8).
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include "data/LeagueQuery.h"

namespace {

using S = QString;

// Weeks 1 and 2: the rookies to watch of one conference, goalies merged by Potentiel.
void columnPreseasonRookies(const QString& conference)
{
    // The conference name is turned into a piece of SQL text plus its bound values. Both queries
    // below share that one filter, so skaters and goalies are always picked by the same condition.
    const ColumnFilter filter = ColumnConferenceFilter(conference);
    // The filter text goes straight after "Where " with nothing else to stand on, so an empty one
    // would leave "Where Order By", which is not valid SQL. Leaving here means neither query runs
    // and no story is requested, while WriteColumnPreseason still answers true for the week.
    if (filter.sql.isEmpty())
        return;
    // Experience sorts upward and comes first, so it outweighs talent: a player with Experience 0
    // and Potentiel 70 comes before one with Experience 1 and Potentiel 90. Potentiel decides only
    // among equal Experience, and Nom settles what is still tied so that the list stays stable
    // from one run to the next.
    const S order = S(" Order By Experience, Potentiel Desc, Nom");
    // The parameters are handed over twice because each query holds its own copy of the filter
    // text and needs its own bound values. The last argument names the column on which skaters and
    // goalies are compared, so it has to exist in both tables.
    ColumnTopThree(S("Select * From tblJoueurs Where ") + filter.sql + order, filter.params,
                   S("Select * From tblGardiens Where ") + filter.sql + order, filter.params, "Potentiel");
    // The stories follow the places filled by ColumnTopThree just above, which must therefore run
    // first. The lambdas capture nothing: the number given to ColumnEntryName ties each text to
    // its place, so moving a lambda in the list means changing that number too.
    ColumnEntryStories(true, {
        [] {
            // Members of a braced list are evaluated from left to right, so the title, with its
            // ColumnEntryName call, is built before the body reads Equipe. ColumnField takes no
            // place number and depends on the row that is current at that moment, so keep this
            // order when rewording.
            return ColumnText{ColumnEntryName(1) + " a des chances de faire le club dès cette année.",
                              S("Voilà un joueur qui a beaucoup de pression sur les épaules. On le voit déjà comme le prochain joueur dominant de la DUV.")
                                  + ColumnField("Equipe")
                                  + " devra bien entourer ce jeune prodige si on ne veut pas bafouer ses possibilités de développement."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " se rapproche de la DUV à grands pas.",
                              S("Il ne serait pas surprenant de voir ce joueur évoluer dans la DUV dès cette année. Cela dépendra sûrement de la qualité du camp d'entraînement qu'il aura. Une chose est sûre, on peut s'attendre à le voir évoluer dans la grande ligue professionnelle dans les années à venir...")};
        },
        [] {
            return ColumnText{ColumnEntryName(3) + " a de grandes espérances.",
                              S("Si ce n'était que de lui, il jouerait dans la DUV dés cette année. Malheureusement, cette décision ne lui revient pas, mais elle revient plutôt aux dirigeants de ")
                                  + ColumnField("Equipe")
                                  + ". Voyons voir ce qu'il sera en mesure d'offrir au cours du camp d'entrainement."};
        },
    });
}

// Week 3: the coaches with the highest Total. A single query feeds the ranking, so there is no
// merge of two tables as there is for players and goalies.
void columnPreseasonBestCoaches()
{
    // Fonction and Ligue keep only the rows marked as coaches of the DUV. Total is the single sort
    // key, so coaches with equal totals come in whatever order the database returns them. The
    // query has no placeholders, hence the empty parameter list.
    ColumnRankedRows(S("Select * From tblCoach Where Fonction ='Coach' And Ligue ='DUV' Order By Total Desc"), {},
                     ColumnPictureOf::Coach, {
        [] {
            // With ranked rows the title takes the name from ColumnField("Nom") rather than from a
            // numbered place, so these texts hold no rank of their own and depend on their
            // position in the list.
            return ColumnText{ColumnField("Nom") + ", un génie de l'entraînement",
                              "Si il y a un entraîneur capable de mener une équipe aux grands honneurs, c'est bien " + ColumnField("Nom")
                                  + ". Depuis qu'il a débuté sa carrière, il a accumulé " + ColumnField("CarWins") + " victoires en "
                                  + ColumnField("CarGames") + " matchs. C'est vraiment le type par excellence à avoir derrière un banc !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " sait soutirer le meilleur de ses joueurs",
                              "Voilà un autre type qui possède plus d'un tour dans son sac pour extirper tout ce qu'il y a de bien dans un joueur. "
                                  + ColumnField("Nom") + " a accumulé " + ColumnField("CarWins") + " victoires en " + ColumnField("CarGames")
                                  + " matchs depuis qu'il est arrivé dans la DUV. À chaque année, il transforme son équipe en candidat aux plus grands honneurs."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est un entraîneur très complet",
                              "Rien n'est impossible pour ce type. Il transforme les responsabilités de ses joueurs selon les besoins de l'équipe. "
                                  + ColumnField("Nom") + " a accumulé " + ColumnField("CarWins") + " victoires en " + ColumnField("CarGames")
                                  + " matchs depuis qu'il est arrivé dans la DUV. Il fait de ses joueurs de meilleurs individus par sa simple présence derrière un banc."};
        },
    });
}

// Week 4: false when fewer than three players qualify (the page keeps what it held).
bool columnPreseasonLastContractYear()
{
    // The goalie query and its parameters are left empty, so this week draws on tblJoueurs alone.
    // The age test is strict: 29 is left out and 30 qualifies. The Equipe test drops the 'FA'
    // rows, since every text below names the player's team.
    const int places = ColumnTopThree(
        S("Select * From tblJoueurs Where AnneeCont = 1 And Age >29 And Equipe <>'FA' Order By Overall Desc"), {}, {}, {},
        "Overall");
    // The count is checked before any story is requested, so with two qualifying players nothing
    // is written for the first two either. It is all three places or none.
    if (places < 3)
        return false;
    ColumnEntryStories(true, {
        [] {
            return ColumnText{ColumnEntryName(1) + ", un futur agent libre très interessant.",
                              "Voilà un joueur qui sera très convoité à la fin de la présente saison. Âgé de " + ColumnField("Age")
                                  + " ans, il deviendra agent libre à la fin de la prochaine saison. Gageons qu'il recevra une offre de "
                                  + ColumnField("Equipe") + " au cours de la saison..."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " recevra des offres très interessantes.",
                              "Il connaîtra une grosse saison pour augmenter sa valeur, à ne pas douter. Âgé de " + ColumnField("Age")
                                  + " ans, il deviendra agent libre à la fin de la prochaine saison. Il risque de faire sauter la banque, à moins que "
                                  + ColumnField("Equipe")
                                  + " parvienne à le convaincre de poursuivre sa carrière dans cette équipe, avec un contrat à long terme..."};
        },
        [] {
            return ColumnText{ColumnEntryName(3) + " touchera le gros lot l'an prochain.",
                              "On parle ici d'un joueur qui dispute probablement sa dernière année avec son équipe actuelle. Âgé de "
                                  + ColumnField("Age") + " ans, il deviendra agent libre à la fin de la prochaine saison." + ColumnField("Equipe")
                                  + " aimerait bien s'engager à long terme avec ce joueur, mais reste à savoir quelles sont les véritables intentions du futur agent libre..."};
        },
    });
    // Reached only when all three places were filled. WriteColumnPreseason passes this result on
    // unchanged.
    return true;
}

// Week 5: the same coaches as in week 3, seen from the other end and by another measure, Faith
// instead of Total.
void columnPreseasonCoachesInDanger()
{
    // There is no Desc here, so the lowest Faith comes first: a coach at 20 is placed ahead of one
    // at 60. Adding Desc would give these gloomy texts to the coaches with the most Faith.
    ColumnRankedRows(S("Select * From tblCoach Where Fonction ='Coach' And Ligue ='DUV' Order By Faith"), {},
                     ColumnPictureOf::Coach, {
        [] {
            return ColumnText{ColumnField("Nom") + " finira-t-il l'année ?",
                              "La saison n'est pas encore commencé qu'il y a des interrogations au sujet de " + ColumnField("Nom")
                                  + ". Sera-t-il en mesure de sauver son emploi et terminer l'année avec " + ColumnField("Equipe")
                                  + " ? Quelques victoires en début de saison devrait ralentir les rumeurs et lui assurer une meilleure qualité de vie..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " ne dort pas sur ses deux oreilles...",
                              "On ne peut pas dire que la saison s'amorce dans des circonstances idéales pour " + ColumnField("Nom")
                                  + ". Nous n'avons pas encore disputé un premier match que certains affirment que son poste avec "
                                  + ColumnField("Equipe")
                                  + " est en danger. Je trouve qu'il est un peu tôt pour faire ce genre d'affirmations et je lui souhaite quelques victoires en partant..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", une saison de vérité !",
                              "S'il y a un entraîneur qui doit faire ses preuves cette année ou jamais, c'est bien " + ColumnField("Nom")
                                  + ". Son poste avec " + ColumnField("Equipe")
                                  + " serait en danger selon certains journalistes locaux. Je suis certain qu'il évitera le couperet en alignant quelques bonnes performances. Sinon, un poste devrait l'attendre ailleurs..."};
        },
    });
}

// The camp statistics of the entry read again: a skater's points or a goalie's line.
QString columnPreseasonCampLine(int k)
{
    // The place number serves only to choose the wording; the figures come from the row being
    // read. It must be the same number the calling story gave to ColumnEntryName, or a skater's
    // row could be described with a goalie's line. "Month" is also the prefix of the skater
    // columns used below.
    if (ColumnEntryIsGoalie(k))
        return ColumnGoalieLine(S("Month"));
    // Points are read from their own column and not added up here. With 5, 7, 12 and 8 in the four
    // columns the result is "5 buts et 7 assistances pour 12 points en 8 parties". It has no final
    // period because the callers add it.
    return ColumnField("MonthButs") + " buts et " + ColumnField("MonthPasses") + " assistances pour " + ColumnField("MonthPoints")
        + " points en " + ColumnField("MonthMatch") + " parties";
}

// Week 6: skaters and goalies compete for the same three places. Any place may go to a goalie,
// which is why the three texts get their figures through columnPreseasonCampLine instead of naming
// goals and assists themselves.
void columnPreseasonCampStars()
{
    // Both lists are sorted on MonthStar, highest first, and MonthStar is also the merge column.
    // Changing one of the three without the others would rank the two tables by different
    // measures.
    ColumnTopThree(S("Select * From tblJoueurs Where Equipe <>'FA' Order By MonthStar Desc"), {},
                   S("Select * From tblGardiens Where Equipe <>'FA' Order By MonthStar Desc"), {}, "MonthStar");
    ColumnEntryStories(true, {
        [] {
            return ColumnText{ColumnEntryName(1) + " se défonce au camp d'entraînement !",
                              ColumnField("Nom")
                                  + " ne ménage pas les efforts à ce camp d'entraînement. Il domine tous les joueurs de la DUV par son jeu. Depuis le début du camp, il a enregistré "
                                  + columnPreseasonCampLine(1) + ". Gageons que son équipe, " + ColumnField("Equipe")
                                  + " souhaite voir ce joueur performer de cette façon au cours de la saison régulière !"};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " connaît un excellent rendez-vous automnal.",
                              ColumnField("Nom")
                                  + " joue tous les matchs pré-saison comme s'il s'agissait du 7e match de la finale de la Coupe. Depuis le début du camp, il a enregistré "
                                  + columnPreseasonCampLine(2) + ". Le personnel de l'équipe, " + ColumnField("Equipe")
                                  + ", est très fier de constater que leur joueur a mis tous les efforts nécessaires cet été pour se présenter dans une forme splendide !"};
        },
        [] {
            return ColumnText{"Tout un camp pour " + ColumnEntryName(3) + " !",
                              ColumnField("Nom")
                                  + " démontre beaucoup d'entrain depuis le début des camps d'entraînement. Son enthousiasme est contagieux. Depuis le début du camp, il a enregistré "
                                  + columnPreseasonCampLine(3) + ". Le DG de l'équipe de " + ColumnField("Equipe")
                                  + " a affirmé qu'il y aura toujours de la place pour un athlète aussi déterminé et qu'il se révélait être une excellente source d'inspiration pour ses coéquipiers."};
        },
    });
}

// Week 7: teams ranked by Points, with no condition on the rows, so every team in tblTeam is a
// candidate. The picture kind changes to Team to match the table, and the name printed comes from
// Equipe, as these stories have no Nom to show.
void columnPreseasonBestCampTeams()
{
    ColumnRankedRows(S("Select * From tblTeam Order By Points Desc"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + ", meilleure équipe au camp",
                              "Les performances au camp d'entraînement sont rarement une bonne indication de la force réelle d'un club, mais n'empêche que "
                                  + ColumnField("Equipe")
                                  + " a obtenu d'excellents résultats lors du camp. Voyons voir si ces excellents résultats se transporteront pendant la saison régulière..."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " joue comme s'ils étaient prêt",
                              S("À voir aller ce club, on se dit qu'il pourrait s'emparer du premier rang de leur division. La saison régulière est cependant une toute autre paire de manche. Cependant, ce que nous avons vu au camp est une excellente indication du potentiel réel de cette équipe. Passons maintenant aux choses sérieuses !")};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " a démontré de belles choses",
                              S("Voilà une équipe qui semble déjà avoir une certaine chimie. C'est une indication très interessante à quelques jours du début de la saison. Reste à savoir quels prospects resteront avec le grand club et quels gestes calculés posera le directeur-général. Une équipe à suivre...")};
        },
    });
}

// Last year's figures as a piece of sentence shared by the three defenceman texts. It begins with
// a bare number because each caller ends its own text with "il a inscrit ", and it leaves the
// final period to them.
QString columnPreseasonLastSeason()
{
    // With 12, 30, 80 and 15 in the columns this reads "12 buts et ajouté 30 passes en 80 matchs,
    // tout en maintenant un différentiel de + et - de 15". The word "ajouté" leans on the "a" of
    // the caller's "il a inscrit", so change both together.
    return ColumnField("LastButs") + " buts et ajouté " + ColumnField("LastPasses") + " passes en " + ColumnField("LastMatch")
        + " matchs, tout en maintenant un différentiel de + et - de " + ColumnField("LastPlusMinus");
}

// Week 8: the three candidates for best defenceman. They are chosen on the present Overall, while
// the figures quoted in the texts are those of last season, so a highly rated player may appear
// with modest numbers.
void columnPreseasonBestDefenceman()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Position ='D' Order By Overall Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + ", un candidat logique",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + ", se veut mon choix en ce début de saison. Il réunit toutes les qualités d'un défenseur dominant. L'an dernier, il a inscrit "
                                  + columnPreseasonLastSeason() + ". Nous verrons à la fin de saison si j'ai vu juste..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", un défenseur étoile",
                              "Un autre défenseur qui a des chances est " + ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + ". Il dirige la brigade défensive de son équipe avec beaucoup d'applomb. L'an dernier, il a inscrit "
                                  + columnPreseasonLastSeason() + ". Toute équipe gagnerait à avoir un tel joueur dans son alignement."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est tout un quart arrière !",
                              "Quand on pense défenseur étoile, on pense tout de suite à " + ColumnField("Nom") + ", évoluant pour "
                                  + ColumnField("Equipe")
                                  + ". Il apporte une constance à son équipe qui est difficile de mesurer en chiffres. L'an dernier, il a inscrit "
                                  + columnPreseasonLastSeason() + ". Gageons qu'il se retrouvera à tout le moins au prochain match des étoiles."};
        },
    });
}

}  // namespace

// Picks the writer for the given camp week. The result is false only when week 4 lacks three
// qualifying players; every other path answers true, including a week outside 1 to 8, for which
// nothing is written.
bool WriteColumnPreseason(int week)
{
    switch (week) {
    // Weeks 1 and 2 run the same writer and differ only in the conference name, which
    // ColumnConferenceFilter has to recognise for a filter to come back.
    case 1: columnPreseasonRookies(QStringLiteral("East")); break;
    case 2: columnPreseasonRookies(QStringLiteral("West")); break;
    case 3: columnPreseasonBestCoaches(); break;
    // The one week that returns directly instead of breaking, since its writer can decline. Using
    // break here would turn its false into the true at the end.
    case 4: return columnPreseasonLastContractYear();
    case 5: columnPreseasonCoachesInDanger(); break;
    case 6: columnPreseasonCampStars(); break;
    case 7: columnPreseasonBestCampTeams(); break;
    case 8: columnPreseasonBestDefenceman(); break;
    default: break;
    }
    return true;
}

// The frame's own weeks of the autumn (31 to 41).
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

namespace {

using S = QString;

// Ranks the teams by PPPCT, lowest first. The first text calls its team last in the league, which
// fits only the top row of this ascending order, so the order of the texts has to follow the order
// of the rows.
void autumnWorstPowerPlays()
{
    // The texts are lambdas because ColumnField takes a column name and no row: the value has to
    // be looked up once a row has been picked, not while this list is being built. The empty
    // braces after the query bind nothing, as the SQL has no placeholder.
    ColumnRankedRows(S("Select * From tblTeam Order By PPPCT"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " inefficace avec un homme en plus",
                              S("Tout le monde s'entend pour dire que les meilleures équipes doivent compter sur un jeu de puissance bien rodée pour connaître du succès. À ce chapitre, cette équipe occupe le dernier rang de la DUV. Elle devra apporter des ajustements rapidement pour espérer se maintenir parmis les meilleures équipes")};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " ont de la difficulté sur le PP",
                              S("Leur jeu de puissance fait vraiment pitié. Ils se sortent souvent du match à cause d'unités spéciales déficientes. Il est vraiment temps qu'ils apportent des ajustements à cette facette du jeu s'ils espérent faire un petit bout de chemin dans la grande danse printannière...")};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " ne capitalise pas sur leur chance",
                              S("Malheureusement, rien ne semble fonctionner pour eux sur les unités spéciales. Reste à savoir s'ils sauront apporter les ajustements nécessaires pour capitaliser plus souvent sur le jeu de puissance. Parce que pour l'instant, ça fait pitié à voir...")};
        },
    });
}

// Ranks teams by away wins, then by fewer away defeats: 12 wins and 3 defeats come before 12 and
// 5, but 13 and 10 come before both. The three texts quote the same two columns, so a change of
// sorting would leave the printed figures out of step with the praise.
void autumnBestRoadRecords()
{
    ColumnRankedRows(S("Select * From tblTeam Order By VAway Desc, DAway"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " dominant sur la route !",
                              "On ne s'attend jamais à ce qu'une équipe performe aussi bien qu'à la maison à l'extérieur. C'est pourtant le cas de "
                                  + ColumnField("Equipe") + " qui se pavane avec une fiche de " + ColumnField("VAway") + " victoires et "
                                  + ColumnField("DAway")
                                  + " défaites à l'étranger. Avec de telles performances, ils vont être redoutables pendant les séries de fin de saison..."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " redoutable hors de la maison !",
                              "C'est fascinant de constater comment l'hostilité des foules adverses ne les affecte pas. " + ColumnField("Equipe")
                                  + " ont une fiche de " + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                  + " défaites sur la route. L'esprit d'équipe y est sûrement pour quelque chose, car tout le monde connait les embûches et les tentations qui se présentent loin de la maison..."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " efficace à l'étranger",
                              "Voici une autre équipe qui se débrouille très bien merci hors de la maison. " + ColumnField("Equipe")
                                  + " ont une fiche de " + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                  + " défaites sur la route. Ils font fis des distractions de la foule et de l'avantage de la patinoire pour offrir leur meilleur hockey loin des leurs, et c'est tout à leur honneur !"};
        },
    });
}

// Looks for good goalies who are not first in their team: those at BenchPos 1 and those whose
// Equipe is 'FA' are left out, and the rest are ranked by Overall, best first.
void autumnBackupGoalies()
{
    // A NULL in Equipe or BenchPos also leaves a goalie out, since an SQL comparison with NULL is
    // never true. The picture asked for is the player's, while the texts take the team from the
    // same row's Equipe.
    ColumnRankedRows(S("Select * From tblGardiens Where Equipe <>'FA' And BenchPos <>1 Order By Overall Desc"), {},
                     ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " pourrait être numéro un n'importe ou !",
                              "C'est surprenant de constater que " + ColumnField("Equipe")
                                  + " ne confie pas plus de responsabilités à ce gardien. Il possède, à mon avis, l'étoffe nécessaire pour être un gardien numéro dans cette ligue. Mais puisque je ne suis pas un directeur-général, que vaut mon opinion ?"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a l'étoffe d'un gardien de premier plan !",
                              "Ce gardien aussi pourrait occuper un poste important avec " + ColumnField("Equipe")
                                  + " ou ailleurs ! Il semble avoir atteint la maturité qui pourrait lui permettre d'amener une équipe ambitieuse vers les plus hauts sommets. Voyons voir l'évolution de la situation."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " prêt pour un poste de régulier ?",
                              "Peut-être ne peut-il pas être le premier gardien de " + ColumnField("Equipe")
                                  + " mais il pourrait très certainement dépanner une équipe qui se cherche désespérément un gardien numéro un. Il a tout à prouver cette saison, mais je crois que nous pourrions être étonnés des résultats."};
        },
    });
}

// Praises teams at the top of the points table and names their scorers. Unlike the ranked rows
// above, each story needs two queries, one for the team and one for the players of that team.
void autumnTopTeams()
{
    // One ranking serves all three stories, so the same string is passed once for each. The first
    // text puts its team at the top of the league, which ties it to the first row.
    const QString teams = S("Select * From tblTeam Order By Points Desc");
    // The placeholder stands for the story's team, so the players come from that team alone,
    // highest CurButs first. The column name and the unit after the query must agree with that
    // sorting, or the figures beside the names would not explain why these players were chosen.
    ColumnTeamAndThree({teams, teams, teams}, true, S("Select * From tblJoueurs Where Equipe = ? Order By CurButs Desc"),
                       "CurButs", S(" buts"), {
        [](const QString& t, const QString& list) {
            // The team and the finished list of players arrive as arguments, so these texts make
            // no use of ColumnField.
            return ColumnText{t + " domine la DUV !",
                              "Doit-on vraiment s'étonner de constater que " + t + " trône au sommet de la DUV ? Avec des joueurs comme " + list
                                  + ", ils piétinnent tous leurs adversaires et représentent définitivement la force dominante de la Ligue en ce début de saison."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " a une équipe qui fait peur !",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on comprend pourquoi elle figure parmi les plus dominantes de la Ligue. Avec des réguliers comme "
                                  + list + ", ils sont en très bonne position, alors qu'on approche la mi-saison..."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " connait un fort début de saison.",
                              "On voit bien que les morceaux sont tombés en place chez " + t
                                  + ". Les victoires s'accumulent à un rythme effarant et l'entraineur est confiant pour les matchs à venir. Ils comptent sur des joueurs tels que "
                                  + list + " pour remplir le filet adverse. Gageons que ce n'est pas fini..."};
        },
    });
}

}  // namespace

// Stands outside the unnamed namespace so that other files can call it too. seasonOver changes
// only the end of the first text; the ranking and the other two texts are the same either way.
void ColumnOldestTeams(bool seasonOver)
{
    // The leading space belongs to the sentence because it is joined straight after a full stop.
    // Once the season is over the string is empty and the text ends at "DUV." with no stray space.
    const QString tired = seasonOver ? S() : S(" Ils risquent de manquer d'énergie d'ici la fin de la saison...");
    const QString teams = S("Select * From tblTeam Order By AgeRank Desc");
    // Teams are ranked by their stored AgeRank but players by their own Age, oldest first. Players
    // with a LineNormal of 23 or more, or none at all, are never named.
    ColumnTeamAndThree({teams, teams, teams}, true,
                       S("Select * From tblJoueurs Where Equipe = ? And LineNormal <23 Order By Age Desc"), "Age", S(" ans"), {
        [tired](const QString& t, const QString& list) {
            // tired is captured by value, so the text keeps its own copy and does not depend on
            // when it is called.
            return ColumnText{t + " vend des cartes de l'âge d'or",
                              "On s'entend pour dire qu'il est important de compter sur des joueurs d'expérience mais " + t
                                  + " ne pousse-t-il pas le concept un peu trop loin ? Avec des joueurs comme " + list
                                  + ", ils forment la formation la plus âgée de la DUV." + tired};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " ont de vieilles jambes",
                              "On ne peut pas dire que " + t
                                  + " mise sur la jeunesse. Même qu'on pourrait dire que les vétérans prennent toute la place. Comptant sur les réguliers comme "
                                  + list
                                  + ", on se doute que les discussions dans le vestiaire doivent être orientés sur l'après carrière. Rien pour motiver les plus jeunes."};
        },
        [](const QString& t, const QString& list) {
            // This text says in words that its team is the third oldest, so it must stay third in
            // the list, matching the third row by AgeRank.
            return ColumnText{t + " mise sur l'expérience",
                              "Est-ce qu'ils vont manquer d'énergie d'ici la fin de la saison ? Reste que " + t
                                  + " est présentement la 3e équipe la plus âgée dans la DUV. Ils comptent sur des joueurs tels que " + list
                                  + " pour apporter une certaine expérience sur la glace. Mais une question demeure : Est-ce qu'ils sont trop âgés pour demeurer une force dominante quelques années ?"};
        },
    });
}

// The mirror of ColumnOldestTeams: both sort keys run upwards instead of downwards, with the same
// LineNormal limit. A change to the choice of players there most likely belongs here as well.
void ColumnYoungestTeams(bool seasonOver)
{
    // Completes the question in the third text after "espérer", so both versions have to begin
    // with an infinitive: reaching far in the playoffs while the season runs, dominating in later
    // seasons once it is over.
    const QString hope = seasonOver ? S("dominer dans les saisons à venir") : S("se rendre loin dans les séries d'après-saison");
    const QString teams = S("Select * From tblTeam Order By AgeRank");
    ColumnTeamAndThree({teams, teams, teams}, true,
                       S("Select * From tblJoueurs Where Equipe = ? And LineNormal <23 Order By Age"), "Age", S(" ans"), {
        [](const QString& t, const QString& list) {
            return ColumnText{"La garderie de " + t,
                              "C'est beau la jeunesse mais " + t + " ne pousse-t-il pas le concept un peu trop loin ? Avec des joueurs comme "
                                  + list
                                  + ", ils forment la formation la plus jeune de la DUV. Il faut aussi des vétérans accomplis pour mener une équipe très loin et je crois qu'il en manque dans cette équipe..."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " mise sur la jeunesse",
                              "On ne peut pas dire que " + t
                                  + " risque de manquer de souffle. Avec tous ces jeunes joueurs qui ont trouvé une place dans l'alignement, l'énergie est au rendez-vous. Avec des réguliers comme "
                                  + list
                                  + ", on en déduit que cette équipe a décidé de miser sur la jeunesse avant tout et c'est une stratégie qui pourrait leur rapporter à long terme..."};
        },
        [hope](const QString& t, const QString& list) {
            return ColumnText{t + " composée de jeunes jambes.",
                              "Ont-ils suffisament d'expérience pour espérer " + hope + " ? À première vue, " + t
                                  + " mise surtout sur le développement et l'apprentissage des jeunes joueurs. Ils comptent sur des joueurs tels que "
                                  + list
                                  + " qui poursuivent leur développement chez les pros. À long terme, cette situation pourrait rapporter, mais qu'en est-il pour le présent ?"};
        },
    });
}

// Tells of the three highest salaries among skaters and goalies together. seasonOver changes only
// the last sentence of the first text, from what the player will earn this season to what he
// earned last season.
void ColumnBestPaid(bool seasonOver)
{
    // Skaters and goalies are in separate tables, so each has its own query, both sorted by
    // Salaire and both without the 'FA' rows. Both must offer the column named in the last
    // argument, since the entries are compared by it.
    ColumnTopThree(S("Select * From tblJoueurs Where Equipe <>'FA' Order By Salaire Desc"), {},
                   S("Select * From tblGardiens Where Equipe <>'FA' Order By Salaire Desc"), {}, "Salaire");
    // Must come after ColumnTopThree: the texts fetch their names and salaries by entry number,
    // and nothing is passed between the two calls here.
    ColumnEntryStories(false, {
        [seasonOver] {
            // Entries count from 1, so this text, which announces the best paid of all, must ask
            // for entry 1. Name and score have to use the same number, or one player would be
            // shown with another's salary.
            return ColumnText{ColumnEntryName(1) + ", le mieux payé de la DUV !",
                              ColumnEntryName(1)
                                  + " est un excellent homme d'affaires. Il a su se négocier un contrat par balle qui devrait le mettre à l'abri du besoin pour le restant de sa vie. Cependant, on se doute que ce salaire soulève beaucoup de critique dans la population qui ne gagnera probablement ce montant dans toute leur vie..."
                                  + (seasonOver ? "Il a empoché " + ColumnSalary(ColumnEntryScore(1)) + " $ la saison dernière..."
                                                : "Cette saison, il empochera " + ColumnSalary(ColumnEntryScore(1)) + " $")};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " et son lucratif contrat",
                              "On ne peut pas vraiment reprocher à " + ColumnEntryName(2)
                                  + " d'avoir su négocier une telle entente. N'empêche qu'à " + ColumnSalary(ColumnEntryScore(2))
                                  + " $, on se doute que les attentes sont très élevées à son égard. Saura-t-il répondre à tout l'investissement qu'on lui a attribué ?"};
        },
        [] {
            return ColumnText{ColumnEntryName(3) + ", un des joueurs les mieux payés...",
                              "Vaut-il vraiment tout cet argent ? " + ColumnEntryName(3) + " croit que oui. À "
                                  + ColumnSalary(ColumnEntryScore(3))
                                  + " $ par saison, on se demande si aucun joueur de hockey mérite autant d'argent. Pour sa part, le joueur en question dit qu'il ne fait que suivre le marché et refuser autant d'argent aurait été ridicule. On le comprend un peu..."};
        },
    });
}

// Writes the story that belongs to the given week, at most one per call. Weeks 32, 34, 37 and 39,
// and those outside 31 to 41, fall to the default and write nothing here.
void WriteColumnAutumn(int week)
{
    switch (week) {
    // The stories that take a seasonOver flag get false in this switch, since their texts are to
    // speak of a season still being played.
    case 31: ColumnOldestTeams(false); break;
    case 33: autumnWorstPowerPlays(); break;
    case 35: ColumnBestPaid(false); break;
    case 36: autumnBestRoadRecords(); break;
    case 38: ColumnYoungestTeams(false); break;
    case 40: autumnBackupGoalies(); break;
    case 41: autumnTopTeams(); break;
    default: break;
    }
}

// The last weeks of the regular season and the playoff weeks (89 to 116).
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include "data/RunState.h"

namespace {

using S = QString;

// Sorts upwards so that the lowest CurPlusMinus comes first, which the first text relies on when
// it calls the player the worst in the league. Adding Desc would turn the blame on the leaders.
void lateSeasonWorstPlusMinus()
{
    ColumnRankedRows(S("Select * From tblJoueurs Order By CurPlusMinus"), {}, ColumnPictureOf::Player, {
        [] {
            // No sign is written before the ratio, since a negative number brings its own: -31
            // prints as "un ratio de -31". The texts in earlySeasonPlusMinusLeaders add a plus
            // sign because a positive number has none.
            return ColumnText{ColumnField("Nom") + " a le pire ratio de la ligue",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " devrait certainement réviser la façon qu'il aborde un match car avec un ratio de " + ColumnField("CurPlusMinus")
                                  + ", il est le pire à ce chapitre dans la DUV. Ces statistiques devraient définitivement lui nuire au cours des prochaines négociations de contrat."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " pas très loin derrière...",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " connait une saison en défensive misérable. Ses nombreuses erreurs ont coûté plusieurs buts. Avec un ratio de "
                                  + ColumnField("CurPlusMinus")
                                  + ", il ne peut pas se vanter d'avoir connu bonne saison, peu importe ses statistiques offensives..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " très mauvais en défensive",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " a connu une année exécrable défensivement. Se pavanant avec un ratio de " + ColumnField("CurPlusMinus")
                                  + ", il est en très mauvaise position pour faire la morale à qui que ce soit. Il devra apprendre à mieux jouer défensivement..."};
        },
    });
}

// Presents three teams picked by their place in the conference, not by a ranking over the whole
// league. The lambdas receive the team and its list of scorers as ready strings, so none of them
// calls ColumnField.
void lateSeasonUnderdogs()
{
    // The three queries differ, one for each story in the order of the lambdas: seventh in the
    // West, then sixth and fifth in the East. The false after them goes with this form, where
    // earlySeasonBestPowerPlays repeats a single ranking and passes true. A place that no team
    // holds yields no row for its story.
    ColumnTeamAndThree({S("Select * From tblTeam Where Conference ='West' And RankConf = 7"),
                        S("Select * From tblTeam Where Conference ='East' And RankConf = 6"),
                        S("Select * From tblTeam Where Conference ='East' And RankConf = 5")},
                       false, S("Select * From tblJoueurs Where Equipe = ? And LineNormal <23 Order By CurButs Desc"), "CurButs",
                       S(" buts"), {
        [](const QString& t, const QString& l) {
            // The list of players lands in the middle of a sentence, between "des joueurs comme"
            // and a comma, so it has to read as a plain enumeration. The players behind it have a
            // LineNormal below 23: 22 is kept, 23 is not, and a NULL is dropped as well.
            return ColumnText{t + " risque de causer des surprises !",
                              "Si il y a une équipe qui peut surprendre dans les séries, c'est bien " + t
                                  + ". Elle ont tous les éléments en place pour gagner des matchs serrés. Avec des joueurs comme " + l
                                  + ", je vous gage qu'ils risquent de causer une grosse surprise."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " ont une équipe surprenante.",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, se demande comment il se fait qu'ils sont si sous-estimés. Avec des réguliers comme " + l
                                  + " menant dans la catégorie des buts marqués, on se dit qu'il peuvent remporter leur match contre à peu près n'importe quel adversaire."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " pourrait brouiller les cartes.",
                              "Ne comptez pas " + t
                                  + " pour battu. Ils comptent sur une formation très équilibré et pourraient causer des surprises. Ils comptent sur des joueurs tels que "
                                  + l + " pour remplir le filet adverse. Gageons qu'ils feront rager les parieurs..."};
        },
    });
}

// Leadership decides who appears, yet the texts quote goals, assists and games instead. The quoted
// totals therefore need not fall from the first story to the third, and a leader with 6 goals can
// precede one with 30.
void lateSeasonLeadership()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' Order By Leadership Desc"), {}, ColumnPictureOf::Player, {
        [] {
            // The name, the team and the totals are read from the same row at the moment the text
            // is built. The team is read twice because the body opens with it and comes back to it
            // before the figures.
            return ColumnText{ColumnField("Nom") + " est un leader né.",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est définitivement le joueur à avoir dans un vestiaire lorsque les choses ne tournent pas rond. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + ColumnField("CurButs") + " buts et ajouté "
                                  + ColumnField("CurPasses") + " assistances cette année, en " + ColumnField("CurMatch")
                                  + " parties. Sa présence est bien plus importante que les statistiques et sa présence dans l'alignement limite les dégats."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " dirige son équipe de main de maître",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est définitivement le capitaine du navire de son équipe. Évoluant pour " + ColumnField("Equipe")
                                  + ", il a enregistré " + ColumnField("CurButs") + " buts et ajouté " + ColumnField("CurPasses")
                                  + " assistances cette année, en " + ColumnField("CurMatch")
                                  + " parties. Il ne gène pas pour se lever dans le vestiaire et donner son opinion. C'est exactement à cela que l'on s'attend d'un vrai leader !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " fait sentir sa présence",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est un joueur qui dit toujours la vérité et ses coéquipiers apprécient grandement. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + ColumnField("CurButs") + " buts et ajouté "
                                  + ColumnField("CurPasses") + " assistances cette saison, en " + ColumnField("CurMatch")
                                  + " parties. Il est définitevement un atout important pour son équipe par sa personnalité et son dévouement."};
        },
    });
}

// Ranks on CurStar the players whose AnneeCont is 1, then writes one text for each of the three
// entries. The ranking call must precede the story call, because the names in the titles are
// fetched by entry number.
void lateSeasonLastContractYear()
{
    // The brackets matter because And binds tighter than Or in SQL: without them anyone over 26
    // would qualify whatever the value of AnneeCont. With them, Experience 6 at age 24 passes, and
    // so does Experience 3 at age 30, while Experience 5 at age 26 fails both tests.
    ColumnTopThree(S("Select * From tblJoueurs Where AnneeCont =1 And (Experience > 5 Or Age > 26) Order By CurStar Desc"), {}, {}, {},
                   "CurStar");
    // Only the titles use the entry number; the team and the season's figures in the bodies come
    // from ColumnField. As in earlySeasonMostValuable, the flag is true and the current row has to
    // belong to the entry named in the title.
    ColumnEntryStories(true, {
        [] {
            return ColumnText{ColumnEntryName(1) + " devrait recevoir plusieurs offres interessantes.",
                              "Quand on regarde de plus près l'année incroyable que ce joueur a connu, on se dit qu'il risque de toucher le gros lot au cours de l'entre-saison. Jouant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + ColumnField("CurButs") + " buts et ajouté "
                                  + ColumnField("CurPasses") + " assistances cette année, en " + ColumnField("CurMatch")
                                  + " parties. Gageons que certains DG irresponsables lui feront miroiter ciel et terre."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " fera sauter la banque.",
                              "Voici un autre joueur qui pourrait recevoir une augmentation de salaire interessante. Jouant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + ColumnField("CurButs") + " buts et ajouté "
                                  + ColumnField("CurPasses") + " assistances cette année, en " + ColumnField("CurMatch")
                                  + " parties. Il a su faire preuve de tact pour connaître une de ses meilleures saisons en carrière !"};
        },
        [] {
            return ColumnText{ColumnEntryName(3) + " recevra des offres alléchantes.",
                              "Voici un autre joueur qui a choisi le bon moment pour connaître une grosse saison. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + ColumnField("CurButs") + " buts et ajouté "
                                  + ColumnField("CurPasses") + " assistances cette saison, en " + ColumnField("CurMatch")
                                  + " parties. D'après vous, combien ce joueur risque t'il de toucher. Sûrement plus que vous et moi !"};
        },
    });
}

// The lowest Faith comes first, so the coach most at risk opens the column. Faith itself is not
// shown to the reader; the texts argue from wins and games, and a coach with a better record can
// still come first.
void lateSeasonCoachesInDanger()
{
    // Two conditions narrow tblCoach: the row must have the function Coach and belong to the DUV
    // league. Dropping either would let people with another role, or from another league, into a
    // story about this league's benches. The picture kind changes to Coach along with the table.
    ColumnRankedRows(S("Select * From tblCoach Where Fonction ='Coach' And Ligue ='DUV' Order By Faith"), {}, ColumnPictureOf::Coach, {
        [] {
            // The body says "il" and never gives the name, so it depends on the title being shown
            // with it. The two texts after this one repeat the name in their body.
            return ColumnText{ColumnField("Nom") + " sera-t-il de retour la saison prochaine ?",
                              "C'est une bonne question et on se demande qui pourrait bien y répondre. La saison dernière, il a accumulé "
                                  + ColumnField("CurWins") + " victoires en " + ColumnField("CurGames")
                                  + " matchs. Obtiendra-t-il une autre chance de prouver ce qu'il vaut vraiment ? Ne gagez pas là-dessus !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " sait que son poste est en danger",
                              "Voici un autre entraîneur qui risque de se retrouver sans emploi à la fin de la présente saison. " + ColumnField("Nom")
                                  + " a accumulé " + ColumnField("CurWins") + " victoires en " + ColumnField("CurGames")
                                  + " matchs cette saison. On se demande bien si les dirigeants de l'équipe ne serait pas tenté d'amener un peu de sang neuf dans l'organisation."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " risque de ne pas être de retour",
                              "C'est difficile de s'imaginer que " + ColumnField("Nom")
                                  + " sera de retour derrière le banc la saison prochaine. Il a accumulé " + ColumnField("CurWins")
                                  + " victoires en " + ColumnField("CurGames")
                                  + " matchs cette saison. Je ne gagerais pas ma chemise sur le fait qu'il soit derrière le banc lorsque les camps d'entraînement s'ouvriront l'an prochain..."};
        },
    });
}

// Ranks passing talent but quotes career assists, two separate columns. A first passer with 310
// assists ahead of a second with 540 is a normal result, and the first text even asks whether the
// talent shows in the figures.
void lateSeasonPassers()
{
    ColumnRankedRows(S("Select * From tblJoueurs Order By QualPass Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " peut alimenter n'importe qui !",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " a des mains pour alimenter à peu près n'importe qui dans cette ligue. Mais est-ce que cela se réflète dans ses statistiques : Depuis le début de sa carrière, il a enregistré "
                                  + ColumnField("CarPasses")
                                  + " assistances. Une chose est sûre, il pourrait faire débloquer n'importe quel gros canons aux prises avec une léthargie."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a des qualités de passeur incroyables !",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est un passeur hors pair. Il peut trouver le joueur libre sur la patinoire dans le temps de le dire. Qu'en est-il de ses statistiques en carrière ? : Il compte "
                                  + ColumnField("CarPasses") + " assistances. Voilà un joueur que des coéquipiers pourraient trouver très interessant."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a un don de la nature",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " possède un talent de passeur inné. Il est passé maître dans l'art de faire de bonnes passes. Mais est-ce que cela se réflète dans ses statistiques : Depuis le début de sa carrière, il a enregistré "
                                  + ColumnField("CarPasses") + " assistances. Voilà un joueur qui pourrait peut-être pivoter un premier trio."};
        },
    });
}

// Common start of the six goalie texts in lateSeasonReflexes and lateSeasonConcentration. It reads
// the current row, so it has to be called from inside their lambdas, where ColumnField refers to
// the goalie being described.
QString lateSeasonGoalieOpening()
{
    // Ends on the team's name with no space or punctuation, so whatever is appended must begin
    // with a space, as in " a les réflexes d'un chat". Leaving that space out would glue the verb
    // to the team.
    return ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe");
}

// Highest Reflexes first. These texts quote no figure, not even the rating, so apart from the name
// and the team they are fixed prose; the row supplies just Nom and Equipe.
void lateSeasonReflexes()
{
    ColumnRankedRows(S("Select * From tblGardiens Order By Reflexes Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " bouge à la vitesse de l'éclair !",
                              lateSeasonGoalieOpening()
                                  + " a les réflexes d'un chat. Même lorsqu'un joueur est convaincu de l'avoir battu, il peut surgir de n'importe ou pour effectuer l'arrêt. C'est assez impressionnant et spectaculaire de le voir performer sur la glace."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " n'est jamais battu !",
                              lateSeasonGoalieOpening()
                                  + " est rapide comme l'éclair. Il peut surgir de nulle part pour effectuer un arrêt incroyable de la mitaine ou sortir le bloqueur pour faire dévier la rondelle. Ses performances sont interessantes et son style en fait un gardien très populaire auprès des partisans."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a un don de la nature",
                              lateSeasonGoalieOpening()
                                  + " possède un talent que peu de gardiens possèdent. On dirait qu'il a une demi seconde d'avance sur le temps et qu'il peut voir la rondelle au ralenti. Du moins, cela serait une explication rationnelle à ses réflexes inhumains..."};
        },
    });
}

// Same construction as lateSeasonReflexes, with Concent as the sort column. A goalie strong in
// both ratings can appear in both weeks, since neither function looks at what the other has
// written.
void lateSeasonConcentration()
{
    ColumnRankedRows(S("Select * From tblGardiens Order By Concent Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " est imperturbable !",
                              lateSeasonGoalieOpening()
                                  + " est calme comme personne entre les poteaux. Il est l'exemple parfait d'un gardien qui ne se laisse pas déconcentrer par un mauvais but. Il est capable de demeurer concentré en toutes circonstances, ce qui représente un atout de taille pour un gardien."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a une concentration incroyable !",
                              lateSeasonGoalieOpening()
                                  + " est de glace, sur la patinoire comme dans la vie de tous les jours. Son calme désarmant est une arme secrète qui lui sert très bien au cours d'un match. Il ne se laisse jamais déranger par une mauvaise performance et revient toujours plus fort le match d'après..."};
        },
        [] {
            // The three texts claim no exact rank, so they could change places without becoming
            // untrue, unlike those on the worst plus and minus, where the first one names the
            // worst of the league.
            return ColumnText{ColumnField("Nom") + " revient fort après un mauvais but",
                              lateSeasonGoalieOpening()
                                  + " a une particularité incroyable : Il accorde sovent un mauvais but, mais par la suite, il devient imbattable. C'est assez incroyable de constater à quelle point sa force mentale est de roc. Cela en fait un gardien particulièrement imbattable, surtout en séries..."};
        },
    });
}

}  // namespace

// Chooses the column for the current round and hands over to another writer when the round has no
// case of its own. Unlike WriteColumnEarlySeason, it has no branch that does nothing, so the
// caller must call it only when a late season column is due.
void WriteColumnLateSeason()
{
    // The round is copied once from the shared Run object, so the switch, the range test and the
    // argument to WriteColumnPlayoffWeek work from the same value even if a writer were to change
    // Run.
    const int week = Run.CurrentRound;
    switch (week) {
    case 89: lateSeasonWorstPlusMinus(); break;
    case 90: lateSeasonUnderdogs(); break;
    case 92: lateSeasonLeadership(); break;
    case 93: lateSeasonLastContractYear(); break;
    case 94: lateSeasonCoachesInDanger(); break;
    case 95: lateSeasonPassers(); break;
    case 96: lateSeasonReflexes(); break;
    case 97: lateSeasonConcentration(); break;
    default:
        // Within the range, the rounds that get this far are 91 and 98 to 116, as the others have
        // a case above. So 91 and 105 go to WriteColumnPlayoffWeek, while 117 goes to
        // WriteColumnSeasonEnd, and so would 88. Both limits are inclusive, and a case added above
        // takes its round away from the playoff writer.
        if (week >= 89 && week <= 116)
            WriteColumnPlayoffWeek(week);
        else
            WriteColumnSeasonEnd();
        break;
    }
}

// The second half of the regular season (55 to 88, but the team analyses): player rankings,
// the all-star and award races and the teams' stories.
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

namespace {

using S = QString;

// Fixes the "Cur" prefix for ColumnGoalieLine so that the goalie rankings below share one wording.
// Callers write "compte " before the result and add their own punctuation after it. No goalie is
// passed in: like ColumnField, it depends on the row being current, so call it from inside a story
// and not while the list of stories is being built.
QString midSeasonGoalieLine()
{
    return ColumnGoalieLine(S("Cur"));
}

// Builds the middle of a sentence, not a whole one. With 20, 30 and 55 in the row it gives "20
// buts et ajouté 30 assistances jusqu'à maintenant cette année, en 55", so the caller puts "Il a
// enregistré " in front and " parties" behind. Adding the unit here would print it twice.
QString midSeasonSkaterLine()
{
    return ColumnField("CurButs") + " buts et ajouté " + ColumnField("CurPasses")
        + " assistances jusqu'à maintenant cette année, en " + ColumnField("CurMatch");
}

// Shows the pattern the other rankings follow: a query whose Order By decides the ranking, an
// empty parameter list because the SQL holds no placeholders, the kind of picture, and three
// stories. The stories are lambdas because ColumnField takes a column name and no row. Their text
// therefore has to be built when a row is current, and would be meaningless if computed while the
// arguments are prepared.
void midSeasonBestSavePct()
{
    // The games test is strict: a goalie with 20 games is left out and one with 21 is ranked. It
    // keeps a very high percentage earned in a handful of games from taking the top place.
    ColumnRankedRows(S("Select * From tblGardiens Where CurMatch >20 Order By CurPCT Desc"), {}, ColumnPictureOf::Player, {
        [] {
            // The stories are worded for their place in the list. This one says the goalie leads
            // all others, so it must stay first, while the next speaks of "un autre gardien" and
            // needs a story before it. The short string is the headline and the long one the body.
            return ColumnText{ColumnField("Nom") + " dominant entre les poteaux.",
                              "Voici un gardien qui ne laisse pas filer beaucoup de rondelles. D'ailleurs, il domine tous les gardiens cette saison au chapitre du pourcentage d'arrêt. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + "."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " voit bien la rondelle.",
                              "Voici un autre gardien avec un excellent pourcentage d'arrêt. Il semble toujours en bonne position pour effectuer l'arrêt. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + "."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " semble très concentré.",
                              "Demandez à n'importe quel gardien dans la Ligue : Ce gardien est très difficile à déjouer. Il se maintient d'ailleurs parmis les meneurs au chapitre du pourcentage d'arrêt. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + "."};
        },
    });
}

// Uses the same strict 20-game limit as the save percentage ranking, but sorts on CurMBA with the
// highest value first, because here a high figure counts against the goalie. Changing Desc to
// ascending order would attach these harsh texts to the goalies with the lowest CurMBA.
void midSeasonWeakestGoalies()
{
    ColumnRankedRows(S("Select * From tblGardiens Where CurMatch >20 Order By CurMBA Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " en arrache beaucoup cette année.",
                              "Voici un gardien qui laisse filer beaucoup de rondelles. Il semble avoir la tête ailleurs et n'aide certainement pas son équipe avec ses performances inégales. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + "."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " ne voit pas bien la rondelle.",
                              "Voici un autre gardien qui en arrache beaucoup cette saison. Il semble toujours hors position pour faire face à l'adversaire. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + "."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " semble avoir des problèmes de concentration.",
                              "On se demande ce qui se passe avec ce gardien cette saison. Ses performances ne sont tout simplement pas à la hauteur des attentes de son employeur. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + "."};
        },
    });
}

// Ranks on the number of wins and not on a ratio: 35 wins in 65 games comes before 34 wins in 55.
// CurGames is printed so the reader can judge the total, but it plays no part in the order.
void midSeasonCoaches()
{
    // Both tests on the row matter: Fonction keeps other roles held in tblCoach out, and Ligue
    // limits the ranking to the league the texts are about. As the rows are coaches, the picture
    // kind has to be Coach here, unlike in the player rankings.
    ColumnRankedRows(S("Select * From tblCoach Where Fonction ='Coach' And Ligue ='DUV' Order By CurWins Desc"), {},
                     ColumnPictureOf::Coach, {
        [] {
            return ColumnText{ColumnField("Nom") + " est mon choix",
                              "S'il y a un entraîneur qui a eu un impact direct sur son équipe, c'est bien l'entraîneur de " + ColumnField("Equipe")
                                  + ". Depuis le début de la saison, il a accumulé " + ColumnField("CurWins") + " victoires en "
                                  + ColumnField("CurGames") + " matchs. C'est vraiment le type par excellence à avoir derrière un banc !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " mérite d'être considéré",
                              "Voilà un autre type pourrait bien reaprtir avec le trophée. L'entraîneur de " + ColumnField("Equipe")
                                  + " a accumulé " + ColumnField("CurWins") + " victoires en " + ColumnField("CurGames")
                                  + " matchs cette saison. À chaque année, il transforme son équipe en candidat aux plus grands honneurs."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est un entraîneur très complet",
                              "Rien n'est impossible pour ce type. Il transforme les responsabilités de ses joueurs selon les besoins de l'équipe. L'entraîneur de "
                                  + ColumnField("Equipe") + " a accumulé " + ColumnField("CurWins") + " victoires en " + ColumnField("CurGames")
                                  + " matchs depuis le début de la saison. Il fait de ses joueurs de meilleurs individus par sa simple présence derrière un banc."};
        },
    });
}

// Goals alone set the order. A defenceman with 12 in CurBAN and 5 in CurBANA is placed ahead of
// one with 11 and 30, although both figures are printed. The first story calls its subject the
// best scorer among defencemen, which holds just as long as CurBAN stays the sort column.
void midSeasonPowerPlayDefencemen()
{
    // Equipe <>'FA' drops the rows that carry that marker instead of a team. The texts print
    // Equipe as the club the player skates for, so such a row would put the marker in the middle
    // of a sentence.
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' And Position ='D' Order By CurBAN Desc"), {},
                     ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + ", un assassin à la pointe.",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est le meilleur buteur chez les défenseurs en avantage numérique. Il dirige l'attaque massive de main de maître. Avec "
                                  + ColumnField("CurBAN") + " buts en avantage numérique et " + ColumnField("CurBANA")
                                  + " assistances, on peut affirmer qu'il est une menace constante lorsque son équipe a l'avantage d'un homme."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " prolifique en avantage numérique",
                              ColumnField("Nom") + ", jouant pour " + ColumnField("Equipe")
                                  + " est une menace constante en avantage numérique. Il aime tirer vers le filet et souvent, de bonnes choses arrivent en ces circonstances. Avec "
                                  + ColumnField("CurBAN") + " buts en avantage numérique et " + ColumnField("CurBANA")
                                  + " assistances, il représente un danger imminent aussitôt qu'une infraction est signalée à l'équipe adverse."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " à l'aise à la pointe",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est l'arme secrète de son club pendant les avantages numériques. Il tire au filet en espérant que les avants en bénéficient. Avec "
                                  + ColumnField("CurBAN") + " buts en avantage numérique et " + ColumnField("CurBANA")
                                  + " assistances, il est définitivement un morceau important des unités spéciales de son club."};
        },
    });
}

// Joins the sign text from ColumnPlusSign to the stored number. Both calls must name the same
// column, otherwise the sign could describe one figure and the digits another. The forward and
// defenceman stories share this helper, so a change of format here shows up in both rankings.
QString midSeasonPlusMinus()
{
    return ColumnPlusSign("CurPlusMinus") + ColumnField("CurPlusMinus");
}

// Looks for forwards whose value shows in CurPlusMinus and not in scoring. The ceiling on points
// removes the big scorers, who would otherwise compete on the same column, and Position <>'D'
// leaves every skater who is not a defenceman, whatever his forward position.
void midSeasonDefensiveForwards()
{
    // The ceiling is strict: 35 points still qualifies and 36 does not. It is a season total
    // compared with a fixed number, so it belongs to the week in which this ranking is written.
    // Moving the ranking to a much earlier or later week would change who gets through.
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' And CurPoints < 36 And Position <>'D' Order By CurPlusMinus Desc"),
                     {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " efficace dans les deux sens de la patinoire.",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est mon choix cette année pour le titre de meilleur avant-défensif. Cette saison, il a maintenu une différentiel de plus et moins de "
                                  + midSeasonPlusMinus() + " en plus d'ajouter " + ColumnField("CurPoints")
                                  + " points. Il apporte une aide certaine à ses défenseurs."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", un excellent avant-défensif",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est très efficace dans les deux sens de la patinoire. Cette saison, il a maintenu une différentiel de plus et moins de "
                                  + midSeasonPlusMinus() + " en plus d'ajouter " + ColumnField("CurPoints")
                                  + " points. La contribution qu'il apporte à son équipe ne se calcule pas en statistiques, mais plutôt en intensité."};
        },
        [] {
            // This text calls the player "un autre joueur" who could get votes, so it relies on a
            // favourite having been named before it.
            return ColumnText{ColumnField("Nom") + " agit comme 3e défenseur",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est un autre joueur qui pourrait recevoir sa part de votes. Cette saison, il a maintenu une différentiel de plus et moins de "
                                  + midSeasonPlusMinus() + " en plus d'ajouter " + ColumnField("CurPoints")
                                  + " points. Il aime bien se faire une fierté d'empêcher l'équipe adverse de marquer et son attitude est très apprécié par l'entraîneur."};
        },
    });
}

// The order comes from CurStar, which the texts never print. The reader sees plus-minus and points
// instead, so the second defenceman may well show better printed numbers than the first. That is a
// result of the chosen sort column, not of the row order being lost.
void midSeasonBestDefencemen()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' And Position = 'D' Order By CurStar Desc"), {},
                     ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " est le quart-arrière par excellence.",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est mon choix cette année pour le titre de meilleur défenseur. Cette saison, il a maintenu une différentiel de plus et moins de "
                                  + midSeasonPlusMinus() + " en plus d'ajouter " + ColumnField("CurPoints")
                                  + " points. Il est un défenseur dominant et tous les directeurs généraux aimeraient le compter parmi leur effectif."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est intimidant à la ligne bleue",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " pourrait tout aussi bien recevoir le titre de meilleur défenseur cette année. Cette saison, il a maintenu une différentiel de plus et moins de "
                                  + midSeasonPlusMinus() + " en plus d'ajouter " + ColumnField("CurPoints")
                                  + " points. La contribution qu'il apporte à son équipe ne se calcule pas en statistiques, mais plutôt en intensité."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est un défenseur étoile",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est un autre défenseur qui pourrait recevoir sa part de votes. Cette saison, il a maintenu une différentiel de plus et moins de "
                                  + midSeasonPlusMinus() + " en plus d'ajouter " + ColumnField("CurPoints")
                                  + " points. Sa contribution a été très importante pour son équipe cette année et nul doute qu'il sera élu sur l'une des deux équipes d'étoiles."};
        },
    });
}

// Ranks goalies on CurStar, the column the award races also use, and sets no minimum number of
// games, unlike the rankings on CurPCT and CurMBA. The opening text announces the writer's choice
// for goalie of the year and the last one says this goalie is not that choice, so swapping the
// stories would make the column contradict itself.
void midSeasonBestGoalies()
{
    ColumnRankedRows(S("Select * From tblGardiens Order By CurStar Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " est le gardien par excellence.",
                              "Y a-t-il quelque chose que ce gardien ne peut pas faire ? Il est définitivement mon choix au titre de gardien de l'année de la DUV cette année. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine()
                                  + ". Il est même un de mes choix au titre de joueur le plus utile à son équipe"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a connu une superbe saison.",
                              "Voici un autre gardien qui devrait recevoir sa part de votes. Il a connu une saison exceptionnelle et son niveau de jeu a été irréprochable. "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine() + ". Il est l'un des meilleurs cerbères de la DUV."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " présente des statistiques interessantes.",
                              "Bien sûr, il a des statistiques impressionnantes, mais est-ce que ce sera suffisant pour le voir remporter le titre de meilleur gardien ? "
                                  + ColumnField("Nom") + " compte " + midSeasonGoalieLine()
                                  + ". Malgré tout, il est un gardien dominant qui mérite d'être considéré, mais ce n'est pas mon choix..."};
        },
    });
}

// The fall in points against last season (negative when the player improved).
QString midSeasonFall()
{
    // Last season comes first in the subtraction, so 80 points then and 50 now gives "30", ready
    // for "points de moins". The query of the caller subtracts the other way round to sort, giving
    // -30 for the same player. toLongLong yields 0 for a value it cannot convert, so such a field
    // counts as no points.
    return QString::number(ColumnValue("LastPoints").toLongLong() - ColumnValue("CurPoints").toLongLong());
}

// Compares two seasons held in the same row. Sorting on CurPoints - LastPoints in ascending order
// puts the steepest fall first: a change of -30 comes before one of -10. midSeasonFall then turns
// the sign around for the text. If either expression is reversed, the other has to be looked at
// too.
void midSeasonDisappointments()
{
    // Both limits are strict, so 71 games last season and 41 this season are the least that
    // qualify. They keep out players whose low total comes simply from having hardly played this
    // year, and those with too short a last season to set an expectation.
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' And LastMatch >70 And CurMatch >40 Order By (CurPoints - LastPoints)"),
                     {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " a accumulé " + midSeasonFall() + " points de moins cette saison !",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " ne connait pas une saison à la hauteur des attentes. Il a enregistré " + midSeasonSkaterLine()
                                  + " parties. Il devra se justifier à la fin de la saison..."};
        },
        [] {
            return ColumnText{midSeasonFall() + " points de moins pour " + ColumnField("Nom") + " !",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " se demande bien ce qui a pu fonctionner de travers cette année. Il a enregistré " + midSeasonSkaterLine()
                                  + " parties. Il a beaucoup de difficulté à s'expliquer des performances si douteuses."};
        },
        [] {
            return ColumnText{"Une baisse de " + midSeasonFall() + " points pour " + ColumnField("Nom") + " !",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " n'a pas su répondre aux attentes et il est en période de questionnement. Il a enregistré "
                                  + midSeasonSkaterLine()
                                  + " parties. Il promet de tout mettre en oeuvre pour connaître une meilleure saison l'an prochain. Ça reste à voir..."};
        },
    });
}

// A surprise here is a good total from a modestly rated player. The Where clause demands more than
// 60 games and more than 60 points, then the ascending sort on Overall brings the lowest rating to
// the top. A player rated 62 with 61 points is thus placed ahead of one rated 80 with 95.
void midSeasonSurprises()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where CurMatch >60 And CurPoints >60 Order By Overall"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " connait une année de rêve.",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " connaît une saison au delà de toute attente. Évoluant pour " + ColumnField("Equipe")
                                  + ", il a enregistré " + midSeasonSkaterLine() + " parties. Vraiment une belle surprise pour son équipe..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " performe au delà des attentes",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " ne s'attendait pas lui-même à connaître une saison aussi prolifique. Évoluant pour " + ColumnField("Equipe")
                                  + ", il a enregistré " + midSeasonSkaterLine()
                                  + " parties. Il se dit heureux de ses performances et compte bien prouver l'an prochain et ce n'était pas seulement le fruit du hasard..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " excelle cette année",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " a su élever son jeu d'un cran et prouver au monde entier sa vraie valeur. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + midSeasonSkaterLine()
                                  + " parties. Il se dit le premier surpris de ses performances."};
        },
    });
}

}  // namespace

// The most penalised players, written again in the playoff weeks.
void ColumnMostPenalised()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Equipe <>'FA' Order By CurPIM Desc"), {}, ColumnPictureOf::Player, {
        [] {
            // Claims the league lead in penalty minutes, which is true of the first row of the
            // CurPIM order. The later texts make the weaker claims of being another penalised
            // player and one of the most penalised.
            return ColumnText{ColumnField("Nom") + ", une vraie bête sur patins.",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " est un joueur marqué. Toutes les brutes des autres équipes tentent de le tester et cela se réflète dans ses statistiques. Avec "
                                  + ColumnField("CurPIM") + " minutes de pénalité cette saison, il domine la DUV dans cette catégorie."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", un bagarreur intimidant",
                              ColumnField("Nom") + ", appartenant à " + ColumnField("Equipe")
                                  + " est un autre joueur qui accumule les minutes de pénalité à un rythme effarent. Il impose le respect sur la patinoire. Avec "
                                  + ColumnField("CurPIM") + " minutes de pénalité cette saison, on peut dire qu'il apprécie le confort du cachot."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " n'aime pas les arbitres",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " n'aime pas beaucoup les hommes zébrés. C'est particulièrement parce qu'ils aiment bien l'envoyer réfléchir au banc des punitions pour souvent qu'à son tour. Avec "
                                  + ColumnField("CurPIM")
                                  + " minutes de pénalité cette saison, il est l'un des joueurs les plus punis dans la DUV cette saison !"};
        },
    });
}


// Chooses the column for the current round. Weeks with a single ranking are handled here, while
// the award and team weeks are passed on with their number so that the called function can pick
// the subject. Week 71, for example, goes to WriteColumnMidSeasonAwards, whose own switch selects
// the rookies.
void WriteColumnMidSeason()
{
    const int week = Run.CurrentRound;
    switch (week) {
    case 55: midSeasonBestSavePct(); break;
    case 60: ColumnMostPenalised(); break;
    case 63: midSeasonWeakestGoalies(); break;
    case 65: midSeasonCoaches(); break;
    case 66: midSeasonPowerPlayDefencemen(); break;
    case 73: midSeasonDefensiveForwards(); break;
    case 78: midSeasonBestDefencemen(); break;
    case 80: midSeasonBestGoalies(); break;
    case 82: midSeasonDisappointments(); break;
    case 88: midSeasonSurprises(); break;
    // This group has to match the cases in WriteColumnMidSeasonAwards. A week added here without a
    // case there would reach that function's empty default, and no story would be written for it.
    case 56:
    case 57:
    case 58:
    case 71:
    case 76: WriteColumnMidSeasonAwards(week); break;
    case 59:
    case 62:
    case 69:
    case 75:
    case 83:
    case 85:
    case 87: WriteColumnMidSeasonTeams(week); break;
    // Takes every week that has no label above, 61 for example, and not just the weeks after 88.
    // Removing a case therefore does not silence its week; it sends that week to
    // WriteColumnLateSeason.
    default: WriteColumnLateSeason(); break;
    }
}

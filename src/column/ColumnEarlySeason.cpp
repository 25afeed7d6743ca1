// The frame's own weeks of the season's opening (16 to 29).
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

#include <cmath>

namespace {

using S = QString;

// Builds part of a sentence from the goalie row that ColumnField reads at the time of the call. It
// takes no row argument, so it belongs inside a story lambda working on tblGardiens. The callers
// write "il a enregistré " before it and add the full stop after it.
QString earlySeasonGoalieLastSeason()
{
    // With 31 in LastV and 58 in LastMatch the text begins "31 victoires en 58 parties". The two
    // counts go in as read, while the average passes through ColumnFormat2.
    return ColumnField("LastV") + " victoires en " + ColumnField("LastMatch")
        + " parties, tout en maintenant une moyenne de buts alloués de " + ColumnFormat2("LastMBA");
}

// The three lambdas capture nothing and get their goalie through ColumnField. Their order matters:
// the first text predicts the winner and the second speaks of another goalie, so swapping them
// would attach the prediction to a lower-ranked one.
void earlySeasonBestGoalie()
{
    // Overall sets the order but is not printed. The figures quoted are last season's, so the
    // second goalie may well show more wins than the first. SQL leaves the order open between
    // goalies with equal Overall.
    ColumnRankedRows(S("Select * From tblGardiens Order By Overall Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " devrait remporter la palme",
                              ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe")
                                  + " devrait dominer la DUV comme il en est capable. L'an passé, il a enregistré "
                                  + earlySeasonGoalieLastSeason() + ". Il est LE gardien que je choisirais pour un match ultime..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", un mur de brique !",
                              "Un autre gardien que j'aimerais compter dans mon équipe est " + ColumnField("Nom") + ", évoluant pour "
                                  + ColumnField("Equipe")
                                  + ". Il possède des qualités pour gagner un match important à lui-seul. L'an passé, il a enregistré "
                                  + earlySeasonGoalieLastSeason()
                                  + ". Je ne serais pas surpris de le voir s'envoler avec les grands honneurs dès cette année."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " est une valeur sûre",
                              "Voilà un gardien que toute équipe aimerait compter dans son alignement. " + ColumnField("Nom")
                                  + ", évoluant pour " + ColumnField("Equipe")
                                  + ", démontre soir après soir pourquoi il est considéré comme l'un des meilleurs de la DUV. L'an passé, il a enregistré "
                                  + earlySeasonGoalieLastSeason()
                                  + ". Il devrait se maintenir dans les meneurs pour les statistiques de gardiens tout au long de la saison..."};
        },
    });
}

// Works in two steps that hand nothing to each other here: ColumnTopThree ranks the players, then
// ColumnEntryStories writes about them through ColumnEntryName(1) to ColumnEntryName(3). The
// ranking has to come first, or the names would not belong to this query.
void earlySeasonFreeAgents()
{
    // A free agent is a row whose Equipe holds the marker FA, not an empty team. The slot that
    // earlySeasonOldestPlayers fills with a tblGardiens query is {} here, so this ranking is drawn
    // from tblJoueurs alone.
    ColumnTopThree(S("Select * From tblJoueurs Where Equipe ='FA' Order By Overall Desc"), {}, {}, {}, "Overall");
    ColumnEntryStories(true, {
        [] {
            return ColumnText{ColumnEntryName(1) + " pourrait aider plusieurs équipes.",
                              S("Voilà un joueur qui pourrait aider plusieurs équipes à l'heure ou l'on se parle. Il possède les qualités nécessaires pour se fondre à n'importe quelle formation et leur apporter un certain support. Gageons qu'un équipe prendra ce risque...")};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " recevra des offres très interessantes.",
                              S("Voici un autre joueur qui pourrait facilement amener une dimension interessante à n'importe quelle équipe. Il possède ce qu'il faut pour avoir un impact immédiat avec sa nouvelle équipe. On raconte qu'il a déjà reçu des offres interessantes mais qu'il attend la véritable opportunité.")};
        },
        [] {
            // The entry number is written by hand and has to match the lambda's place in the list.
            // Moving this block means changing both 3s, otherwise the title and the body would
            // name a player of another rank.
            return ColumnText{ColumnEntryName(3) + " pourrait signer bientôt.",
                              "Ne soyez pas surpris si " + ColumnEntryName(3)
                                  + " signe un contrat bientôt avec une équipe professionnelle. Ses talents pourraient être requis au cours d'une saison ou les blessures occupent une grande place. Une excellente police d'assurance !"};
        },
    });
}

// Middle of a sentence about last season, meant to follow "il a enregistré ". Values of 42, 51 and
// 80 give "42 buts et ajouté 51 assistances l'an passé, en 80 parties". The current row must be a
// skater's, since goals and assists are what it quotes.
QString earlySeasonSkaterLastSeason()
{
    return ColumnField("LastButs") + " buts et ajouté " + ColumnField("LastPasses") + " assistances l'an passé, en "
        + ColumnField("LastMatch") + " parties";
}

// Skaters only: the ranking never yields a goalie, so the skater wording is the only one.
void earlySeasonMostValuable()
{
    // The <> test also drops rows whose Equipe is NULL, because SQL treats that comparison as
    // unknown rather than true.
    ColumnTopThree(S("Select * From tblJoueurs Where Equipe <>'FA' Order By Overall Desc"), {}, {}, {}, "Overall");
    // These texts read a player in two ways, ColumnEntryName in the title and ColumnField in the
    // body. They agree only while the current row is that of the numbered entry. The story on the
    // oldest players passes false instead and does without ColumnField.
    ColumnEntryStories(true, {
        [] {
            return ColumnText{ColumnEntryName(1) + " est mon choix pour cette année !",
                              ColumnField("Nom") + " devrait connaître une autre saison du tonnerre. Jouant pour " + ColumnField("Equipe")
                                  + ", il a enregistré " + earlySeasonSkaterLastSeason()
                                  + ". Il est la force dominante de la DUV et devrait enlever le prestigieux trophée cette saison."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " peut espérer aux grands honneurs",
                              ColumnField("Nom")
                                  + " devrait lui faire une chaude lutte. Il est l'un des joueurs les plus électrisant de la DUV. Jouant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + earlySeasonSkaterLastSeason()
                                  + ". Il devrait mener son équipe très loin encore une fois. Tout un joueur à compter dans son alignement !"};
        },
        [] {
            return ColumnText{"Une année du tonnerre pour " + ColumnEntryName(3) + " !",
                              ColumnField("Nom")
                                  + " est un autre candidat de choix. Il domine totalement sa position et obtenir cette honneur nous semble très réaliste. Jouant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + earlySeasonSkaterLastSeason()
                                  + ". Toute équipe rêverait d'aligner un joueur si talentueux au sein de sa formation !"};
        },
    });
}

// Without Desc the sort goes upwards, so a team with 8 points comes before one with 11. The second
// and third titles name a person instead of the team, taken from the MainUser columns of the same
// tblTeam row, which spares another query.
void earlySeasonWorstTeams()
{
    ColumnRankedRows(S("Select * From tblTeam Order By Points"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " ou l'art d'être médiocre",
                              "On s'explique mal comment " + ColumnField("Equipe") + " peut être aussi mauvais. Ils n'ont que "
                                  + ColumnField("V") + " victoires en " + ColumnField("Match")
                                  + " parties et ils semblent déjà s'exclure d'une course aux séries éliminatoires. Gageons que des têtes vont tomber si la situation ne se redresse pas rapidement !"};
        },
        [] {
            return ColumnText{ColumnField("MainUserFirstName") + " " + ColumnField("MainUserLastName")
                                  + " dans une situation embarassante",
                              "C'est vraiment gênant de voir évoluer " + ColumnField("Equipe")
                                  + " depuis le début de la saison. Ils n'ont que " + ColumnField("V") + " victoires en "
                                  + ColumnField("Match")
                                  + " parties. Une saison de hockey, c'est long, mais un mauvais départ peut rapidement couler une équipe si elle ne met pas les énergies pour redresser la barque !"};
        },
        [] {
            return ColumnText{ColumnField("MainUserFirstName") + " " + ColumnField("MainUserLastName")
                                  + " part sur le mauvais pied",
                              "Est-ce que " + ColumnField("Equipe") + " sont au courant que la saison est amorcée ? Ils n'ont que "
                                  + ColumnField("V") + " victoires en " + ColumnField("Match")
                                  + " parties. Ils ne peuvent se permettre de s'éloigner trop hâtivement des meneurs de leur conférence, sinon, l'hiver risque d'être bien long dans ce coin de pays et des responsables devront assumer la responsabilité de cette débacle."};
        },
    });
}

void earlySeasonBestPowerPlays()
{
    // One ranking serves all three stories, so the same text is passed three times, together with
    // true. lateSeasonUnderdogs passes three different queries together with false; the flag and
    // the kind of queries go together.
    const QString teams = S("Select * From tblTeam Order By PPPCT Desc");
    // The ? leaves the team open, so one query text serves whichever team a story is about. CurBAN
    // is both the sort column and the figure to show, and the two must stay the same for the list
    // to make sense. The unit starts with a space so that it can follow a number, as in "9 buts".
    ColumnTeamAndThree({teams, teams, teams}, true, S("Select * From tblJoueurs Where Equipe = ? Order By CurBAN Desc"),
                       "CurBAN", S(" buts"), {
        [](const QString& t, const QString& list) {
            return ColumnText{t + " épeurant avec l'avantage d'un homme",
                              "Les équipes se sont passées le mot : Il ne faut pas prendre de pénalités inutiles contre " + t
                                  + " Ils sont menés en avantage numérique par " + list
                                  + " lors qu'ils ont l'avantage d'un homme. Disons que ça ne nuit pas pour accumuler des victoires."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " dominant sur le jeu de puissance",
                              "Maintenant, les équipes adverses ont une nouvelle stratégie ; n'écoper d'aucune pénalité inutile contre " + t
                                  + ". Les meneurs de l'équipe à ce chapitre sont " + list
                                  + ". On dirait que l'attaque à 5 a trouvé la chimie parfaite pour punir l'adversaire quand il commet des erreurs."};
        },
        [](const QString& t, const QString& list) {
            return ColumnText{t + " ont le numéro de leur adversaire",
                              "Une autre équipe menaçante sur le jeu de puissance est " + t
                                  + ". Ils trouvent le moyen de capitaliser avec régularité. Les meneurs de l'équipe à ce chapitre sont " + list
                                  + ". Voilà un souci de moins pour l'entraîneur, de voir les unités spéciales répondre d'aussi belle façon."};
        },
    });
}

// The lowest SHPCT must come first, because the first text states outright that the team holds
// last place. earlySeasonBestPenaltyKilling sorts the same column with Desc, so a change of column
// concerns both.
void earlySeasonWorstPenaltyKilling()
{
    ColumnRankedRows(S("Select * From tblTeam Order By SHPCT"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " médiocre à court d'un homme",
                              S("Nous ne donnons pas cher de la peau de cette équipe si elle ne parvient pas à combler cette lacune. Elle occupe le dernier rang concernant l'efficacité en désavantage numérique. Il est certain que l'équipe n'ira pas loin si elle ne trouve pas des solutions à ce problème...")};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " incapable d'écouler les pénalités",
                              "On peut dire que la situation est quelque peu dramatique. Il est difficile d'obtenir de bons résultats, quand les unités spéciales n'offrent pas les résultats escomptés. Ce n'est qu'une question de temps avant que "
                                  + ColumnField("Equipe") + " descende au classement. Ça prend des solution, et vite !"};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " n'ont aucune cohésion avec un homme en moins",
                              "Les équipes adverses s'esclaffent quand ils bénéficient d'un avantage numérique contre " + ColumnField("Equipe")
                                  + " car ils savent qu'ils auront une excellent chance de compter. C'est vraiment une lacune à laquelle les entraîneurs devront remédier..."};
        },
    });
}

// Gives the score of entry k as a whole number. That score is an age only because the ranking
// before it was made on the Age column; after a ranking on Overall the same call would print a
// rating.
QString earlySeasonAge(int k)
{
    // nearbyint follows the current rounding mode, by default to the nearest integer with halves
    // going to the even one: 41.4 gives 41, 36.5 gives 36 and 37.5 gives 38. The cast selects the
    // integer overload of QString::number, so no decimals reach the text.
    return QString::number(static_cast<long long>(std::nearbyint(ColumnEntryScore(k))));
}

void earlySeasonOldestPlayers()
{
    // Skaters and goalies are both measured by Age, which puts a goalie of 41 and a skater of 39
    // on the same scale. Any replacement for the score column would have to exist in both tables.
    // FA rows are left out of both.
    ColumnTopThree(S("Select * From tblJoueurs Where Equipe <>'FA' Order By Age Desc"), {},
                   S("Select * From tblGardiens Where Equipe <>'FA' Order By Age Desc"), {}, "Age");
    // An entry may come from either table, so the texts keep to ColumnEntryName and
    // earlySeasonAge. A text using ColumnField here would be limited to columns that the two
    // tables share.
    ColumnEntryStories(false, {
        [] {
            return ColumnText{ColumnEntryName(1) + ", le grand-père de la DUV !",
                              ColumnEntryName(1)
                                  + " aime beaucoup le hockey, il en mangerait au petit déjeuner. On se demande bien ce qu'il fera dans son après-carrière, car il semble refuser de tirer sa révérence. N'empêche qu'il aura connu une très longue carrière dans la DUV et gageons qu'à "
                                  + earlySeasonAge(1) + " ans, la fin ne saurait tarder..."};
        },
        [] {
            return ColumnText{ColumnEntryName(2) + " sent le poids des années",
                              "On a beau aimer son sport, il vient un moment ou on se questionne sur la pertinence de continuer sa carrière. À l'âge de "
                                  + earlySeasonAge(2) + " ans, c'est définitivement les interrogations que se posent " + ColumnEntryName(2)
                                  + ". Il devrait logiquement passer à autre chose dans un avenir rapproché."};
        },
        [] {
            // The body says "3e joueur le plus âgé", so this lambda has to stay third. The
            // quotation and the literal after it have no + between them: the compiler joins them,
            // and the space that opens the second one separates the sentences.
            return ColumnText{ColumnEntryName(3) + " prend de l'âge",
                              "Lorsqu'on lui a mentionné qu'il était le 3e joueur le plus âgé de la DUV, " + ColumnEntryName(3)
                                  + " a eu cette réflexion amusante : « Au moins, dans le vestiaire, personne ne me dispute plus la place près du radiateur. »"
                                  + " Ce joueur de " + earlySeasonAge(3)
                                  + " ans s'accorde même des chances de disputer une saison de plus. Un véritable phénomène de la nature !"};
        },
    });
}

void earlySeasonBestPenaltyKilling()
{
    ColumnRankedRows(S("Select * From tblTeam Order By SHPCT Desc"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " maîtrise totalement ses adversaires",
                              "On ne parle jamais assez de l'importance de compter sur des unités spéciales performantes. Voyez ce qui arrive avec "
                                  + ColumnField("Equipe")
                                  + ". Ils dominent la DUV pour leur pourcentage d'efficacité en infériorité numérique. L'entraîneur est très satisfait de cet état de fait et cela lui épargne plusieurs nuits blanches."};
        },
        [] {
            // The place is fixed in the body as "2e" and the team appears in the title alone.
            // Anywhere but second in the list, this text would state a wrong rank.
            return ColumnText{ColumnField("Equipe") + " impertubable en désavantage numérique",
                              S("L'équipe qui vient en 2e dans cette catégorie n'est pas à négliger non plus. Elle parvient à minimiser l'impact des mauvaises pénalités, ce qui apporte un second souffle à l'équipe. Espérons qu'ils parviendront à maintenir le rythme...")};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " efficace avec un homme en moins",
                              "Finalement, " + ColumnField("Equipe")
                                  + " démontre aussi de belles choses en infériorité numérique. Capable du meilleur comme du pire, ils démontrent au moins une belle régularité à court d'un homme. Les joueurs de soutien font un job formidable."};
        },
    });
}

// The ranking column is also the figure quoted, so the numbers can only fall or stay level from
// one story to the next. lateSeasonWorstPlusMinus reads the same column from the other end.
void earlySeasonPlusMinusLeaders()
{
    ColumnRankedRows(S("Select * From tblJoueurs Order By CurPlusMinus Desc"), {}, ColumnPictureOf::Player, {
        [] {
            // The plus sign belongs to the literal, not to the value: 34 in CurPlusMinus prints as
            // +34. The wording therefore counts on the leaders having a positive figure, here and
            // in the two texts below.
            return ColumnText{ColumnField("Nom") + " a un excellent ratio",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " connait une excellente saison concernant les plus et moins, car il domine la DUV avec un ratio de +"
                                  + ColumnField("CurPlusMinus")
                                  + ". L'impact qu'a ce joueur sur son équipe va au delà des statistiques. On sent sa présence à chacune de ses apparitions sur la patinoire."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " pas très loin derrière...",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " suit le meneur de près. Il connait lui aussi une saison interessante et il ne commet pas beaucoup d'erreur en défensive. Son ratio de +"
                                  + ColumnField("CurPlusMinus") + " est excellent et en fait un joueur d'importance dans son équipe."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " limite les erreurs",
                              "Jouant pour " + ColumnField("Equipe") + ", " + ColumnField("Nom")
                                  + " joue très bien dans les deux sens de la patinore. Sa présence te son leadership en font un atout d'importance pour son équipe. Se pavanant avec un ratio de +"
                                  + ColumnField("CurPlusMinus") + ", il n'aura pas de difficulté à négocier un nouveau contrat."};
        },
    });
}

}  // namespace

// Picks at most one story for the week that the caller passes in, unlike WriteColumnLateSeason,
// which reads the round itself. Nothing is returned, so the caller is not told whether a story was
// written.
void WriteColumnEarlySeason(int week)
{
    // The break after each call keeps a week to one story; without it week 16 would run on into
    // the free agents of week 18.
    switch (week) {
    case 16: earlySeasonBestGoalie(); break;
    case 18: earlySeasonFreeAgents(); break;
    case 19: earlySeasonMostValuable(); break;
    case 21: earlySeasonWorstTeams(); break;
    case 22: earlySeasonBestPowerPlays(); break;
    case 24: earlySeasonWorstPenaltyKilling(); break;
    case 26: earlySeasonOldestPlayers(); break;
    case 28: earlySeasonBestPenaltyKilling(); break;
    case 29: earlySeasonPlusMinusLeaders(); break;
    // Weeks 17, 20, 23, 25 and 27 lie inside the span but have no case, so they end here with
    // nothing written, as does any week outside the span. A new story needs its own case above.
    default: break;
    }
}

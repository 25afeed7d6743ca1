// The season-long topics of the playoff weeks: contracts, traits, the draft class and records.
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

namespace {

using S = QString;

// Gives the tail of a sentence, starting at the goal figure, so the caller must first write
// something like "il a enregistré ". With 20, 25 and 70 in the row it yields "20 buts et ajouté 25
// assistances jusqu'à maintenant cette année, en 70 parties." The full stop is included, so the
// caller goes on with a space and a new sentence.
QString playoffTopicsSeasonLine()
{
    return ColumnField("CurButs") + " buts et ajouté " + ColumnField("CurPasses") + " assistances jusqu'à maintenant cette année, en "
        + ColumnField("CurMatch") + " parties.";
}

// Same fields and same closing full stop as playoffTopicsSeasonLine, without "jusqu'à maintenant".
// playoffTopicsBargains uses this one and playoffTopicsOverpaid the other.
QString playoffTopicsYearLine()
{
    return ColumnField("CurButs") + " buts et ajouté " + ColumnField("CurPasses") + " assistances cette année, en " + ColumnField("CurMatch")
        + " parties.";
}

// Starts an article with the player and his club. It ends right after the club's name, with no
// space or comma, so what follows has to begin with its own space. It needs an open row that has
// both Nom and Equipe, which is why playoffTopicsDraft writes its openings itself.
QString playoffTopicsOpening()
{
    return ColumnField("Nom") + ", évoluant pour " + ColumnField("Equipe");
}

// Week 99. Salary alone sets the order; games and points only decide who may appear. The highest
// paid player who passes the filter is told first, even if others scored less.
void playoffTopicsOverpaid()
{
    // Both bounds are strict. A forward with 61 games and 59 points qualifies; one with 60 games
    // or with 60 points does not. Defencemen are left out, so their usually lower point totals are
    // not held against them.
    ColumnRankedRows(S("Select * From tblJoueurs Where CurMatch >60 And CurPoints <60 And Position <>'D' And Equipe <>'FA' Order By Salaire Desc"),
                     {}, ColumnPictureOf::Player, {
        [] {
            // The club is named twice, once by the opening and once before the figures. Dropping
            // either means rewording the sentence around it.
            return ColumnText{ColumnField("Nom") + " n'en donne pas assez.",
                              playoffTopicsOpening()
                                  + " a connu une année difficile qui ne justifie en rien l'argent investi en lui. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffTopicsSeasonLine()
                                  + " Il est loin de représenter une aubaine..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " n'a pas répondu aux attentes",
                              playoffTopicsOpening()
                                  + " a connu une année misérable lorsqu'on considère le salaire qu'il touche. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffTopicsSeasonLine()
                                  + " Il dit qu'il compte bien se reprendre l'an prochain. C'est à souhaiter !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", une saison à oublier",
                              playoffTopicsOpening() + " n'a pas su répondre aux grandes attentes placées en lui. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffTopicsSeasonLine()
                                  + " Au salaire qu'il touche, on s'attend à beaucoup plus !"};
        },
    });
}

// Week 100. The ranking looks at TirPoig alone; the career goals in the texts are there for
// illustration and do not affect who is chosen.
void playoffTopicsWristShots()
{
    ColumnRankedRows(S("Select * From tblJoueurs Where Position <> 'D' Order By TirPoig Desc"), {}, ColumnPictureOf::Player, {
        [] {
            // This headline and body claim the best wrist shot of the league, so the story has to
            // stay with the first row of the descending order.
            return ColumnText{ColumnField("Nom") + " vise le haut du filet",
                              playoffTopicsOpening()
                                  + " a définitivement le meilleur tir du poignet de toute la DUV. Mais est-ce que cela se réflète dans ses statistiques : Depuis le début de sa carrière, il a enregistré "
                                  + ColumnField("CarButs")
                                  + " buts, dont plusieurs avec ce lancer. Il est une menace constante sur la patinoire, surtout lorsqu'il se retrouve seul dans l'enclave."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a un lancer du poignet foudroyant !",
                              playoffTopicsOpening()
                                  + " a un lancer du poignet qui a plus de vélocité que la plupart des lancers frappés des joueurs de la Ligue, c'est tout dire. Qu'en est-il de ses statistiques en carrière ? : Il compte "
                                  + ColumnField("CarButs") + " buts. Voilà un joueur qui possède une arme qui intimide bien des gardiens..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " tire avec une précision hallucinante",
                              playoffTopicsOpening()
                                  + " a un lancer très précis qui laisse la plupart des gardiens bouche bée. Mais est-ce que cela se réflète dans ses statistiques : Depuis le début de sa carrière, il a enregistré "
                                  + ColumnField("CarButs")
                                  + " buts, dont plusieurs de cette façon. Voilà un joueur capable d'atteindre la lucarne à chaque lancer ou presque..."};
        },
    });
}

// Week 102, the mirror of the overpaid players: the salary order is reversed and the points bound
// turned round. Since one asks for fewer than 60 points and the other for more, no row can meet
// both filters, and a player with exactly 60 is in neither.
void playoffTopicsBargains()
{
    // Ascending salary puts the cheapest first. Unlike the week 99 query this one has no condition
    // on Position, so a defenceman with more than 60 points can be named.
    ColumnRankedRows(S("Select * From tblJoueurs Where CurMatch >60 And CurPoints >60 And Equipe <>'FA' Order By Salaire"), {},
                     ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + ", l'aubaine de l'année.",
                              playoffTopicsOpening()
                                  + " en a donné beaucoup à son équipe, lorsqu'on considère le montant qu'il touche. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffTopicsYearLine()
                                  + " Il est définitivement l'aubaine de l'année."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " a dépassé les attentes",
                              playoffTopicsOpening()
                                  + " a connu une année du tonnerre lorsqu'on considère le salaire qu'il touche. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffTopicsYearLine()
                                  + " Il dit qu'il est content qu'on soit satisfait de son jeu et qu'il compte bien monnayer ses performances. Matérialiste va !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", une saison au delà des attentes",
                              playoffTopicsOpening() + " a su répondre aux attentes placées en lui et même les dépasser. Évoluant pour "
                                  + ColumnField("Equipe") + ", il a enregistré " + playoffTopicsYearLine()
                                  + " Au salaire qu'il touche, on ne s'attendait pas à tant !"};
        },
    });
}

// Week 103. The rank told for each prospect is written into the texts and follows his place in
// NoAuto order; no rating is compared.
void playoffTopicsDraft()
{
    // NoAuto has to stay the sort key for the texts to hold: the first row is announced as the
    // first pick, the second as the second pick and the third as one of the top five.
    ColumnRankedRows(S("Select * From tblProspects Order By NoAuto"), {}, ColumnPictureOf::Player, {
        [] {
            // Only the name, height and weight are read. Grandeur and Poids go in as they are
            // stored, with no unit added here.
            return ColumnText{ColumnField("Nom") + " devrait partir en premier.",
                              ColumnField("Nom")
                                  + " risque fort probablement de partir en premier au cours du prochain repêchage. Il semble posséder des qualités très interessantes. Il mesure "
                                  + ColumnField("Grandeur") + " et pèse " + ColumnField("Poids")
                                  + ". Espérons qu'il connaîtra une grande carrière dans la DUV !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + ", un prospect interessant",
                              ColumnField("Nom")
                                  + " pourrait bien partir au 2e rang au cours de ce même repêchage. Il semble posséder des qualités très interessantes. Il mesure "
                                  + ColumnField("Grandeur") + " et pèse " + ColumnField("Poids")
                                  + ". En souhaitant qu'il ne soit pas atteint de la guigue du 2e choix, qui veut que leur carrière dans la DUV ne soit pas très longue..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " partira dans les 5 premiers",
                              ColumnField("Nom")
                                  + " est un prospect que plusieurs équipes ont approché. Il possède des attributs que plusieurs DG's semblent rechercher. Il mesure "
                                  + ColumnField("Grandeur") + " et pèse " + ColumnField("Poids")
                                  + ". Qui sait, il sera peut-être le joueur le plus dominant à long terme de toute la cuvée ?"};
        },
    });
}

// Week 108. The one topic here whose texts quote no figures, so changing Chance alters which
// goalies are named but nothing else in the articles.
void playoffTopicsLuckyGoalies()
{
    // Reads tblGardiens, not tblJoueurs. The player picture and playoffTopicsOpening still fit, as
    // the opening needs just Nom and Equipe.
    ColumnRankedRows(S("Select * From tblGardiens Order By Chance Desc"), {}, ColumnPictureOf::Player, {
        [] {
            return ColumnText{ColumnField("Nom") + " a la chance de son côté",
                              playoffTopicsOpening()
                                  + " est, à mon avis, le gardien le plus chanceux de la DUV. Cela n'en fait pas un mauvais gardien pour autant. La rondelle semble toujours frapper le bout de son bâton et un poteau. Mais le vieil adage dit qu'on bon gardien fait sa propre chance..."};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " fait appel aux bons esprits",
                              playoffTopicsOpening()
                                  + " mentionne qu'il a souvent une routine d'avant-match qui lui permet de mettre les bons esprits de son côté. On dirait bien que cela marche car il est, à mon avis, l'un des gardiens les plus chanceux de la DUV !"};
        },
        [] {
            return ColumnText{ColumnField("Nom") + " parle à ses poteaux",
                              playoffTopicsOpening()
                                  + " a une routine d'avant-match qui rappelle celle d'un grand gardien d'autrefois"
                                  + " : Il aime bien causer à ses poteaux avant les matchs. Cela rapporte car on ne compte plus les tirs qui se sont dirigés directement sur les tiges cette saison !"};
        },
    });
}

}  // namespace

// Handles the weeks that WriteColumnPlayoffWeek does not list itself; that function calls it from
// its default case. A week added to both switches would therefore never reach this one.
void WriteColumnPlayoffTopic(int week)
{
    switch (week) {
    case 99: playoffTopicsOverpaid(); break;
    case 100: playoffTopicsWristShots(); break;
    case 102: playoffTopicsBargains(); break;
    case 103: playoffTopicsDraft(); break;
    case 107: ColumnMostPenalised(); break;
    case 108: playoffTopicsLuckyGoalies(); break;
    case 109: ColumnYoungestTeams(true); break;
    case 113: ColumnBestPaid(true); break;
    case 114: ColumnUnhappyPlayers(); break;
    // True selects the closing texts of the road ranking, which no longer speak of playoff places
    // to be won.
    case 116: ColumnWorstRoadRecords(true); break;
    // The end of the chain for the playoff weeks: a number known to neither switch writes no
    // story.
    default: break;
    }
}

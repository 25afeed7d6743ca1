// The clubs' stories of the second half of the season.
#include "column/ColumnStories.h"
#include "column/ColumnWriters.h"

namespace {

using S = QString;
using TeamsStories = std::array<ColumnTeamStory, 3>;

// Lists the players of one club, highest CurButs first. Both helpers below hand this query on, so
// its single placeholder must stay the club's name and its order must stay descending: the
// articles present the names they receive as the club's leading scorers. The string is a
// function-local static, built on the first call and kept until the program ends, so the returned
// reference stays valid for callers.
const QString& teamsScorersQuery()
{
    // The sort column has to agree with the "CurButs" field name that the two helpers pass beside
    // this query; changing one alone would rank the players by one figure while naming another.
    // The LineNormal bound is strict: a row with 22 is kept, a row with 23 is not.
    static const QString sql = S("Select * From tblJoueurs Where Equipe = ? And LineNormal <23 Order By CurButs Desc");
    return sql;
}

// One ranking serves three stories. teamSql has to return the clubs in order, starting with the
// one the first story is about, and the stories have to follow that same order. The scorers, the
// figure and its label are fixed here, so callers differ in the club ranking and the texts alone.
void teamsMovedDown(const QString& teamSql, const TeamsStories& stories)
{
    // The array wants one query per story, so the same text goes in three times. The flag is true
    // here and false in teamsByStanding, where the three queries already pick different clubs.
    ColumnTeamAndThree({teamSql, teamSql, teamSql}, true, teamsScorersQuery(), "CurButs", S(" buts"), stories);
}

// For clubs chosen by a fixed place in the standings instead of a running order. The query at
// index 0 belongs to the story at index 0, and so on, so a query and its story must be moved
// together.
void teamsByStanding(const std::array<QString, 3>& teamSqls, const TeamsStories& stories)
{
    // The flag is false because each query asks for one rank of one conference; there is no
    // ranking to walk down.
    ColumnTeamAndThree(teamSqls, false, teamsScorersQuery(), "CurButs", S(" buts"), stories);
}

// Week 59. The opposite of teamsBestAttack: the two differ in sort direction and in words, so a
// change to how clubs are chosen probably belongs in both.
void teamsWeakestAttack()
{
    // SQL sorts ascending when no direction is given, so the lowest BP comes first: clubs with
    // 120, 131 and 140 would be told in that order.
    teamsMovedDown(S("Select * From tblTeam Order By BP"), {
        [](const QString& t, const QString& l) {
            // A story returns its headline first and its body second. The club's name goes in at t
            // and the scorers' names at l. The pieces are joined with nothing between them, so
            // each fragment carries the spaces it needs around the name.
            return ColumnText{t + " ont la pire attaque de la DUV !",
                              "Doit-on vraiment s'étonner de constater que " + t + " aille de la difficulté à marquer des buts ? Avec des joueurs comme " + l
                                  + " comme meneurs dans cette catégorie, on comprend mieux pourquoi ils semblent incapables d'acheter un but..."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " ne font pas peur à personne !",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on comprend pourquoi elle figure parmi les pires attaques de la Ligue. Avec des réguliers comme " + l
                                  + " menant dans la catégorie des buts marqués, on comprend un peu mieux pourquoi ils semblent incapable de concurencer à forces égales..."};
        },
        [](const QString& t, const QString& l) {
            // The three stories do not name a place in the ranking, so they can be reworded or
            // swapped among themselves without contradicting the order of the clubs.
            return ColumnText{t + " en arrache en attaque.",
                              "On se demande si le DG de " + t
                                  + " a bien assemblé les morceaux. L'entraineur recherche désespérément des solutions pour faire débloquer l'attaque. Ils comptent sur des joueurs tels que "
                                  + l + " pour remplir le filet adverse, mais cela ne semble pas suffisant pour assurer une attaque soutenue..."};
        },
    });
}

// Week 75. The scorers still come from the shared query, so the same list of top scorers that
// explains a weak attack here explains a strong one.
void teamsBestAttack()
{
    // Desc is what turns the ranking round. Without it the clubs with the lowest BP would be
    // praised for their attack.
    teamsMovedDown(S("Select * From tblTeam Order By BP Desc"), {
        [](const QString& t, const QString& l) {
            return ColumnText{t + " ont la meilleur attaque de la DUV !",
                              "Doit-on vraiment s'étonner de constater que " + t + " aille la meilleure attaque de la DUV ? Avec des joueurs comme " + l
                                  + " comme meneurs dans cette catégorie, ils suscitent la crainte dans le coeur de leur adversaire par le simple fait de leur présence."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " ont une attaque dominante !",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on comprend pourquoi elle figure parmi les meilleures attaques de la Ligue. Avec des réguliers comme " + l
                                  + " menant dans la catégorie des buts marqués, on comprend un peu mieux pourquoi ils dominent leur adversaire dans la catégorie des buts marqués."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " remplit le filet adverse.",
                              "On se demande si le DG de " + t
                                  + " rit dans sa barbe lorqu'il admire l'équipe qu'il a mis sur pied. L'entraineur laisse ses joueurs s'exprimer et cela rapporte. Ils comptent sur des joueurs tels que "
                                  + l + " pour remplir le filet adverse et cela rapporte des résultats très satisfaisants."};
        },
    });
}

// Week 84's counterpart in tone is teamsDisappointments; this one runs in week 83 and praises
// clubs by conference rank. Standings are read when the column is written, so the clubs named are
// those holding these ranks at that moment.
void teamsSurprises()
{
    // The order here is the order of the stories below, not of the ranks: West 4 first, then East
    // 6, then East 2.
    teamsByStanding({S("Select * From tblTeam Where Conference ='West' And RankConf = 4"),
                     S("Select * From tblTeam Where Conference ='East' And RankConf = 6"),
                     S("Select * From tblTeam Where Conference ='East' And RankConf = 2")}, {
        [](const QString& t, const QString& l) {
            // The body says in words that the club is fourth in the West, so this text is tied to
            // the first query. Changing RankConf = 4 or the conference there means changing the
            // sentence as well.
            return ColumnText{t + " est la plus grande surprise.",
                              "C'est quand même étonnant de voir " + t
                                  + " aussi haut dans le classement avec tous les problèmes auxquels ils ont dû faire face cette année. Avec des joueurs comme "
                                  + l
                                  + " comme meneurs dans cette catégorie, on comprend un peu mieux pourquoi ils occupent présentement le 4e rang dans la Conférence Ouest présentement."};
        },
        [](const QString& t, const QString& l) {
            // No rank is quoted in this text; it says the club could stand higher, which suits a
            // middle rank such as 6 but would read oddly for a leader.
            return ColumnText{t + " ont su affronter l'adversité.",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on se dit qu'elle pourrait figurer plus haut, mais avec tous les évènements qui ont ponctué la saison, on en vient à constater qu'ils ont bien performé. Avec des réguliers comme "
                                  + l + " menant dans la catégorie des buts marqués, , on comprend un peu mieux."};
        },
        [](const QString& t, const QString& l) {
            // The text places the club at the top of its division, so the third query has to keep
            // asking for a high rank.
            return ColumnText{t + " ont connu une année magique.",
                              "Avec tous les problèmes qu'ont connu " + t
                                  + ", on ne s'attendait pas à les voir au sommet de leur division à ce point-ci de la saison. Ils comptent sur des joueurs tels que "
                                  + l + " pour remplir le filet adverse et cela a généré des résultats très satisfaisants."};
        },
    });
}

// Week 85. The ranking covers both conferences together, so the three favourites may all come from
// the same one.
void teamsCupContenders()
{
    // Points is the only sort key. Two clubs level on 98 points therefore come in whatever order
    // the database returns them, and that decides which gets the stronger text.
    teamsMovedDown(S("Select * From tblTeam Order By Points Desc"), {
        [](const QString& t, const QString& l) {
            // The wording weakens from story to story, from great favourite to possible spoiler,
            // so the order of the list has to keep following the ranking.
            return ColumnText{t + " est la grande favorite.",
                              "Il n'y a pas de doute que " + t
                                  + " se doit d'être considéré comme une équipe favorite à l'obtention de la Coupe. Avec des joueurs comme " + l
                                  + " comme meneurs dans cette catégorie, on se doute qu'il risque de se rendre loin dans les séries d'après-saison."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " pourrait repartir avec le précieux trophée.",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on comprend ils sont considérés parmis les favoris pour remporter la Coupe cette année. Avec des réguliers comme "
                                  + l
                                  + " menant dans la catégorie des buts marqués, , on se dit qu'ils seront très dur à vaincre pendant les séries d'après-saison."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " pourrait brouiller les cartes.",
                              "Avec la saison extraordinaire qu'a connu " + t
                                  + ", on ne peut absolument pas les compter pour vaincus au cours des prochaines séries éliminatoires. Ils comptent sur des joueurs tels que "
                                  + l + " pour remplir le filet adverse et ils devraient se rendre loin en séries."};
        },
    });
}

// Week 87. Built like teamsSurprises, with ranks from the bottom of each conference.
void teamsDisappointments()
{
    // These ranks must stay outside the playoff places, because the stories announce elimination.
    // The first-round pairings in the playoff column reach down to rank 8, and 12, 13 and 14 lie
    // well below that.
    teamsByStanding({S("Select * From tblTeam Where Conference ='West' And RankConf = 12"),
                     S("Select * From tblTeam Where Conference ='East' And RankConf = 13"),
                     S("Select * From tblTeam Where Conference ='East' And RankConf = 14")}, {
        [](const QString& t, const QString& l) {
            // The headline states as a fact that the club will miss the playoffs. It is not
            // checked against the standings here; it rests wholly on the rank asked for in the
            // query.
            return ColumnText{t + " va manquer les séries !",
                              "C'est quand même étonnant de voir " + t
                                  + " aussi bas dans le classement. Comment une équipe avec autant de talent peut-elle s'écrouler de cette façon ? Avec des joueurs comme "
                                  + l + ", on se serait attendu à plus de la part de ce club surévalué..."};
        },
        [](const QString& t, const QString& l) {
            return ColumnText{t + " ont joué en deça des attentes.",
                              "Quand on regarde la formation de " + t
                                  + " de plus près, on ne comprend absolument pas comment ils font pour se retrouver si bas au classement. Avec des réguliers comme "
                                  + l + " menant dans la catégorie des buts marqués, on comprend un peu mieux."};
        },
        [](const QString& t, const QString& l) {
            // This body repeats the claim of a missed playoff, so the same limit on the rank holds
            // for the third query.
            return ColumnText{t + " ont connu une année misérable.",
                              "On s'attendait définitivement à plus de la part de " + t
                                  + ". C'est malheureux de constater qu'ils vont manquer les séries cette saison. Ils comptent sur des joueurs tels que "
                                  + l
                                  + " pour remplir le filet adverse, mais cela ne s'est pas avéré suffisant pour les conduire vers les séries d'après-saison..."};
        },
    });
}

}  // namespace

// Picks the topic of one week. Each listed week runs one writer, which supplies the queries and
// texts; the shared column functions do the reading and the storing. Nothing is returned, so a
// caller cannot tell from here whether a story was written.
void WriteColumnMidSeasonTeams(int week)
{
    switch (week) {
    case 59: teamsWeakestAttack(); break;
    // False selects the texts for a season still under way. The playoff topics call the same
    // function with true in week 116.
    case 62: ColumnWorstRoadRecords(false); break;
    case 69:
        // Most home defeats first, and among equals the fewest home wins: a club with 10 wins and
        // 25 defeats comes before one with 12 wins and 25 defeats. The empty braces are the
        // parameter list, as this query has no placeholder.
        ColumnRankedRows(S("Select * From tblTeam Order By DHome Desc, VHome"), {}, ColumnPictureOf::Team, {
            [] {
                // These stories take no arguments. They read the club's figures through
                // ColumnField when they are called, not when the list is built, so the row they
                // tell of has to be the open one at that time.
                return ColumnText{ColumnField("Equipe") + " en arrache à domicile !",
                                  "Allez comprendre quelque chose. L'avantage de la glace est supposé être un gros facteur et pourtant, il y en a qui trouvent le moyen d'afficher des fiches horribles. C'est le cas de "
                                      + ColumnField("Equipe") + " qui ont une fiche de " + ColumnField("VHome") + " victoires et "
                                      + ColumnField("DHome")
                                      + " défaites à domicile. Comment peut-on espérer se maintenir dans le peloton des équipes pouvant se qualifier pour les séries dans des circonstances semblables ?"};
            },
            [] {
                return ColumnText{ColumnField("Equipe") + " vulnérable à la maison !",
                                  "C'est fascinant de constater que des équipes sont incapables de bénéficier de l'avantage de jouer devant ses propres fans. "
                                      + ColumnField("Equipe") + " ont une fiche de " + ColumnField("VHome") + " victoires et "
                                      + ColumnField("DHome")
                                      + " défaites à la maison. L'esprit d'équipe semble déficient dans cette équipe. Il serait grand temps que les joueurs aient un meeting sérieux avec les dirigeants, question de leur remettre les idées en place."};
            },
            [] {
                return ColumnText{ColumnField("Equipe") + " inefficace à domicile",
                                  "Voici une autre équipe qui en arrache vraiment à la maison. " + ColumnField("Equipe") + " ont une fiche de "
                                      + ColumnField("VHome") + " victoires et " + ColumnField("DHome")
                                      + " défaites à domicile. Ils semblent vraiment distrait par toute l'attention médiatique qu'attire un match devant leurs partisans. Ils devraient plutôt canalyser cette énergie pour démontrer plus de courage sur la glace. Franchement !"};
            },
        });
        break;
    case 75: teamsBestAttack(); break;
    case 83: teamsSurprises(); break;
    case 85: teamsCupContenders(); break;
    case 87: teamsDisappointments(); break;
    // A week without a topic here passes through and leaves the column as it was.
    default: break;
    }
}

// Outside the unnamed namespace because the playoff topics use it too. Both branches rank the
// clubs in the same way and differ only in their texts, so a change to the query has to be made
// twice to keep the two weeks comparable.
void ColumnWorstRoadRecords(bool seasonOver)
{
    if (!seasonOver) {
        // Away defeats decide first and fewer away wins break a tie, the road version of the week
        // 69 ranking.
        ColumnRankedRows(S("Select * From tblTeam Order By DAway Desc, VAway"), {}, ColumnPictureOf::Team, {
            [] {
                // The texts of this branch look ahead to a playoff race that is still open, which
                // is why they cannot serve once the season is over.
                return ColumnText{ColumnField("Equipe") + " en arrache sur la route !",
                                  "On s'entend que jouer sur la route est plus difficile que jouer à la maison, mais est-ce une raison de compiler une fiche aussi horrible ? C'est pourtant le cas de "
                                      + ColumnField("Equipe") + " qui ont une fiche de " + ColumnField("VAway") + " victoires et "
                                      + ColumnField("DAway")
                                      + " défaites à l'étranger. Avec de telles performances, ils risquent de regarder les séries éliminatoires devant leur téléviseur..."};
            },
            [] {
                return ColumnText{ColumnField("Equipe") + " vulnérable hors de la maison !",
                                  "C'est fascinant de constater comment l'hostilité des foules adverses les affecte littéralement. " + ColumnField("Equipe")
                                      + " ont une fiche de " + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                      + " défaites sur la route. L'esprit d'équipe semble affecté et cela expliquerait vraisemblablement cette performance pitoyable. Il est temps de se ressaisir, avant qu'il ne soit trop tard..."};
            },
            [] {
                return ColumnText{ColumnField("Equipe") + " inefficace à l'étranger",
                                  "Voici une autre équipe qui en arrache beaucoup hors de la maison. " + ColumnField("Equipe") + " ont une fiche de "
                                      + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                      + " défaites sur la route. Ils semblent vraiment distrait par l'hostilité ambiante et leur jeu baisse d'un cran une fois sur la route. Ça ne sent pas bbon pour les séries..."};
            },
        });
        // Needed so the second ranking below does not run as well and tell the same clubs again
        // with the closing texts.
        return;
    }
    // Reached only when seasonOver is true. The texts speak of the season in retrospect and put
    // their hopes in next year.
    ColumnRankedRows(S("Select * From tblTeam Order By DAway Desc, VAway"), {}, ColumnPictureOf::Team, {
        [] {
            return ColumnText{ColumnField("Equipe") + " en arrache sur la route !",
                              "On s'entend que jouer sur la route est plus difficile que jouer à la maison, mais est-ce une raison de compiler une fiche aussi horrible ? C'est pourtant le cas de "
                                  + ColumnField("Equipe") + " qui ont une fiche de " + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                  + " à l'étranger. Avec de telles performances, ils n'ont pas aidé leur chance d'obtenir une bonne place au classement..."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " vulnérable hors de la maison !",
                              "C'est fascinant de constater comment l'hostilité des foules adverses les affecte littéralement. " + ColumnField("Equipe")
                                  + " ont obtenu une fiche de " + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                  + " sur la route. Ils devront trouver un moyen l'an prochain pour ne plus être affectés de cette façon..."};
        },
        [] {
            return ColumnText{ColumnField("Equipe") + " inefficace à l'étranger",
                              "Voici une autre équipe qui en a arraché beaucoup hors de la maison. " + ColumnField("Equipe")
                                  + " ont obtenu une fiche de " + ColumnField("VAway") + " victoires et " + ColumnField("DAway")
                                  + " sur la route. Ils semblent vraiment distrait par l'hostilité ambiante et leur jeu baisse d'un cran une fois sur la route. En espérant que cela change l'an prochain..."};
        },
    });
}

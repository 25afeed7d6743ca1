/*
 * Writes news stories about players into page 3 of tblHeadlinesAction: round numbers about to be
 * reached, first games, and leaders to fill what is left. Each producer queries the league into
 * Run.MainRecordset, puts a headline, an article and a priority on Run, then calls
 * QueueAchievementArticle, which stores them through Run.SecondRecordset. Run is therefore shared
 * state, and its three story fields must be set before each such call. The top-up counts the rows
 * already on page 3, so it only fills the gap when it runs after the other producers.
 */
#include "newspaper/AchievementCandidates.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "platform/Random.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace {

// Season bodies S1..S11.
const char* const kSeasonBodies[11] = {
    "Quelle saison incroyable ce joueur connait-il ! Il s'approche d'un plateau important, ce qui confirme qu'il devra "
    "être considéré pour les grands honneurs de fin de saison. Un joueur à surveiller de près !",
    "Ce joueur s'apprête à atteindre un plateau interessant cette saison. Saura-t-il maintenir la cadence ? Il affirme "
    "qu'il repère maintenant facilement les faiblesses des gardiens et qu'il marque avec aisance.",
    "Atteindre ce genre de plateau donne confiance à un joueur. Souhaitons-lui d'y parvenir rapidement. Il remercie la "
    "chance et ses compagnons de trio qui l'alimentent bien, et il veut marquer des buts importants d'ici la fin de la "
    "saison.",
    "Y-a-t-il un joueur dans la DUV qui alimente mieux ses coéquipiers que ce joueur ? Son nombre d'assistances est "
    "fantastique. Il avoue qu'il aime davantage préparer un but que d'en marquer un. Un vrai joueur d'équipe !",
    "Ce joueur s'apprête à franchir ce plateau au cours des prochains matchs. Il joue du bon hockey, trouve bien ses "
    "coéquipiers et compte bien ajouter des passes à sa fiche d'ici la fin de la saison.",
    "Wow ! C'est vraiment rare de voir un joueur franchir un tel plateau de nos jour ! Il frappe à la porte et devra être "
    "considéré pour les plus grands honneurs. Il peut tout faire sur la patinoire et sa valeur pour son club est "
    "inestimable.",
    "Ce joueur s'apprête à franchir un plateau important cette saison. Il est à l'aise et se retrouve régulièrement sur la "
    "feuille de pointage. Il dit vouloir améliorer son jeu défensif... Laissez-nous rire un peu !",
    "Voilà un plateau que vise ce joueur prochainement. Il se dit à l'aise avec ses coéquipiers, ce dont nous doutons un "
    "peu. La direction lui demande un jeu régulier et une attitude exemplaire.",
    "S'il y a un gardien qui mérite sûrement d'être considéré comme meilleur gardien de la DUV cette saison, c'est bien "
    "lui. On ne peut tout simplement pas l'ignorer. Il compte bien mener son équipe en séries et jusqu'aux grands "
    "honneurs.",
    "Ce gardien vient d'atteindre un plateau psychologiquement très important. Saura-t-il garder le rythme ? Il se dit "
    "près de sa meilleure forme, et son équipe en aura besoin pour aller loin.",
    "On a beau dire que les blanchissages, ce n'est pas très important, quand un gardien en réussi un, on peut dire qu'il "
    "donne une bonne chance à son équipe de gagner (je sais, brillante analyse ici). Il est maintenant à la chasse d'un "
    "autre jeu blanc pour atteindre ce nouveau plateau.",
};

// Career bodies C1..C19.
const char* const kCareerBodies[19] = {
    "C'est ce que je considère être de la longévité ! Un match de plus parmi tant d'autres, mais tout de même un plateau "
    "dans sa carrière. Félicitations à l'avance, et souhaitons-lui de marquer pour l'occasion !",
    "Voilà un plateau que la plupart des joueurs souhaitent atteindre ! C'est l'un des chiffres magiques les plus "
    "prestigieux. Souhaitons-lui encore beaucoup de matchs à un haut niveau.",
    "Nous tenons à souligner qu'il atteindra ce plateau. Il a connu une carrière régulière dans la DUV et demeure un "
    "maillon important de son équipe. Souhaitons-lui encore plusieurs matchs.",
    "On pourrait dire que ce n'est pas un grand exploit en soir, mais nous croyons que cela vaut la peine d'être souligné. "
    "Disputer 100 matchs, c'est faire désormais partie de l'histoire de la DUV.",
    "Ce joueur a sa place assurée au temple de la renommée et il ne semble pas sur le point de s'arrêter. Son 600e but en "
    "carrière pourrait venir à n'importe quel match maintenant, et les médias le suivent pas à pas.",
    "Voilà un plateau très convoité par les joueurs. 500 buts, c'est une porte qui s'ouvre sur le temple de la renommée. "
    "Nous vous promettons un article dès qu'il l'aura atteint.",
    "Ce fait démontre que ce joueur a obtenu un succès interessant dans la DUV. Il tentera d'atteindre ce plateau au cours "
    "des prochains matchs. On dit que le bâton devient plus lourd à l'approche d'un tel but...",
    "On parle d'un vrai phénomène de la nature ! La plupart des joueurs n'atteignent jamais ce plateau, même en points, et "
    "lui le vise en assistances. Un fabricant de jeu fantastique !",
    "C'est un plateau mineur mais on comprend ce joueur de vouloir en finir avec son objectif pour passer à autre chose. "
    "Il alimente bien ses coéquipiers, et les journaux en parleront jusqu'à ce qu'il y parvienne.",
    "Quelle carrière incroyable ce joueur a-t-il connu ! Sa place au temple de la renommée est déjà réservée. Nous serons "
    "là pour couvrir l'événement.",
    "S'il y a un plateau magique, c'est bien celui-là. Il s'apprête à se joindre à un groupe très sélect. Il compte présentement "
    "999 points en carrière.",
    "Cela peut sembler un exploit marginal, mais pour ce joueur, gageons que c'est important. Cela démontre une constance "
    "et une longévité dans la DUV qui se font rares de nos jours.",
    "Voilà un chiffre qui peut sembler petit, mais pour un joueur, cela a une certaine signification. C'est le fruit d'un "
    "travail acharné, même si l'événement risque de passer inaperçu.",
    "Voilà un exploit hors du commun pour un gardien. Disputer autant de matchs tient presque du miracle à cette position. "
    "Il se sent bien et veut ajouter des victoires avant de penser à la retraite.",
    "Je crois que ce fait d'arme mérite d'être souligné. Les carrières sont de plus en plus courtes et le poste de gardien "
    "partant n'est jamais assuré : ce plateau est donc significatif.",
    "Voilà une gardien qui voudrait bien assurer sa place au panthéon. Ce chiffre magique devrait lui valoir plusieurs "
    "votes. Un grand athlète, et une bonne personne de surcroît.",
    "Si vous voulez un signe de constance, regardez bien cette statistique ! Il aura laissé sa marque dans la DUV, et il "
    "affirme que le meilleur reste à venir.",
    "En cette époque ou les blanchissages sont moins fréquents, c'est vraiment un exploit incroyable que de réussir à "
    "atteindre ce plateau. Certains soirs, il est tout simplement impénétrable. Un jeu blanc démontre bien qu'un gardien "
    "peut gagner un match à lui seul.",
    "C'est quand même un bon signe quand un gardien parvient à obtenir autant de blanchissage. Sa présence donne confiance "
    "à ses coéquipiers, et un jeu blanc intimide l'adversaire.",
};

// One test on one column, with the story for the players who pass it. The text is kept apart from
// the row: body is a number into the array of articles that is handed to queueMilestones with the
// rows.
struct MilestoneRow {
    // Chooses the table, tblGardiens when true and tblJoueurs when false, so field must be a
    // column of that table. Some names, such as CarMatch, are used with both.
    bool goalie;
    const char* field;
    // The exact figure a player must stand at, one short of the round number announced: 59 for a
    // 60th goal.
    int value;
    // Starts with a space, since it is joined straight to the name. QueueSeasonMilestones leaves
    // it empty at first on some points rows and fills it before they are queued.
    QString headline;  // after Nom
    int body;          // 1-based
    int priority;
};

// Runs one query for each row and queues a story for each player found. Rows are independent, so a
// skater at 49 goals and 99 points in the season gets two stories. The bodies array must be the
// one the rows were numbered for, as a body number means a different article in the other array.
void queueMilestones(const std::vector<MilestoneRow>& rows, const char* const* bodies, bool career)
{
    for (const MilestoneRow& m : rows) {
        // The column name is put into the SQL text because a placeholder can only stand for a
        // value. It comes from the fixed tables below, and the figure itself is bound.
        const QString field = QString::fromLatin1(m.field);
        QString sql;
        // career matters for goalies only: their career rows ask for BenchPos=1, their season rows
        // take BenchPos up to 18. Skaters go by LineNormal in both sets, and the team 'FA' is left
        // out everywhere.
        if (m.goalie)
            sql = career ? QStringLiteral("Select * From tblGardiens Where %1 = ? and BenchPos=1 And Equipe <>'FA'").arg(field)
                         : QStringLiteral("Select * From tblGardiens Where %1 = ? and BenchPos <=18 And Equipe <>'FA'").arg(field);
        else
            sql = QStringLiteral("Select * From tblJoueurs Where %1 = ? and LineNormal <=18 And Equipe <>'FA'").arg(field);
        // The test is for equality, so with a row at 59 a player at 58 or at 60 gets nothing.
        // Nothing here records that a story was told: a player still at 59 on a later call matches
        // again.
        OpenLeagueQuery(sql, {m.value});
        Recordset rs = Run.MainRecordset;
        // No match is the usual harmless case for a row; the remaining rows must still be tried,
        // hence continue and not return.
        if (rs.RecordCount() == 0)
            continue;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const QString nom = rs[QStringLiteral("Nom")].toString();
            // These three fields of Run carry the story to QueueAchievementArticle. All of them
            // are set for each player, because one left out would keep the value of the story
            // before.
            Run.NewsHeadline = nom + m.headline;
            // Body numbers start at 1 and the array at 0, so body 7 reads bodies[6]. No bound is
            // checked here: a season row must stay within 1 to 11 and a career row within 1 to 19.
            Run.NewsArticle = QString::fromUtf8(bodies[m.body - 1]);
            Run.QueuePriority = QString::number(m.priority);
            QueueAchievementArticle(nom);
        }
    }
}

}  // namespace

// Stores the story now on Run, with the picture found for nom. A row whose headline is the text
// "None" counts as free and is reused; a new row is added only when there is none. The caller's
// own result in Run.MainRecordset is not used here, which is what lets callers queue from inside a
// loop over it.
void QueueAchievementArticle(const QString& nom)
{
    // Ordering by rowid makes the choice definite: the free row with the lowest rowid is filled
    // first.
    OpenLeagueQuery2(QStringLiteral("Select* from tblHeadlinesAction Where Headline = ? Order By rowid"), {QStringLiteral("None")});
    // A reference, so that the edit and the update act on Run's own recordset.
    Recordset& q = Run.SecondRecordset;
    if (q.RecordCount() > 0) {
        q.MoveFirst();
        q.Edit();
    } else {
        q.AddNew();
    }
    // TopUpAchievementCandidates counts rows by this page number, so the two must agree.
    q.Set(QStringLiteral("Page"), 3);
    // Replacing "None" is also what takes the row: the next call's query no longer finds it and
    // moves on to another.
    q.Set(QStringLiteral("Headline"), Run.NewsHeadline);
    q.Set(QStringLiteral("Article"), Run.NewsArticle);
    // The priority travels on Run as text and is stored as a number; text that is not a number
    // would be stored as 0.
    q.Set(QStringLiteral("Priority"), Run.QueuePriority.toInt());
    // The two parts are joined with no separator added between them.
    q.Set(QStringLiteral("Picture"), Run.AppFolder + NewsPlayerPicture(nom));
    q.Update();
}

// Builds the season's table of figures and articles, completes the headlines left empty, then
// hands it all to queueMilestones. Articles 1 to 3 go with goals, 4 and 5 with assists, 6 to 8
// with points, 9 and 10 with a goalie's wins and 11 with his shutouts.
void QueueSeasonMilestones()
{
    std::vector<MilestoneRow> rows;
    // The arguments follow the order of MilestoneRow's fields: goalie, column, figure, headline,
    // article, priority. The last two are both plain ints, so swapping them would compile and pick
    // the wrong article.
    auto add = [&](bool g, const char* f, int v, const char* h, int b, int p) {
        rows.push_back({g, f, v, QString::fromUtf8(h), b, p});
    };
    add(false, "CurButs", 59, " s'approche d'un 60e but cette saison !", 1, 10);
    add(false, "CurButs", 49, " s'approche d'un 50e but cette saison !", 1, 10);
    add(false, "CurButs", 39, " s'approche d'un 40e but cette saison !", 2, 6);
    add(false, "CurButs", 29, " s'approche d'un 30e but cette saison !", 2, 4);
    add(false, "CurButs", 19, " vise un 20e but cette saison !", 3, 4);
    add(false, "CurButs", 9, " vise un 10e but cette saison !", 3, 3);
    add(false, "CurPasses", 79, " vise une 80e passe cette saison !", 4, 9);
    add(false, "CurPasses", 69, " vise une 70e passe cette saison !", 4, 9);
    add(false, "CurPasses", 59, " vise une 60e passe cette saison !", 4, 7);
    add(false, "CurPasses", 49, " vise une 50e passe cette saison !", 5, 5);
    add(false, "CurPasses", 39, " vise une 40e passe cette saison !", 5, 3);
    add(false, "CurPasses", 29, " vise une 30e passe cette saison !", 5, 3);
    add(false, "CurPasses", 19, " vise une 20e passe cette saison !", 5, 3);
    add(false, "CurPasses", 9, " vise une 10e passe cette saison !", 5, 2);
    add(false, "CurPoints", 149, " proche d'obtenir un 150e point cette saison !", 6, 12);
    add(false, "CurPoints", 139, " proche d'obtenir un 140e point cette saison !", 6, 12);
    add(false, "CurPoints", 129, " proche d'obtenir un 130e point cette saison !", 6, 10);
    // The empty headline marks these rows for the pass below, which writes the number in. Only 119
    // has priority 8; the others have 7.
    for (int v : {119, 109, 99, 89, 79, 69, 59})
        add(false, "CurPoints", v, "", 7, v == 119 ? 8 : 7);
    add(false, "CurPoints", 49, " proche d'obtenir un 50e point cette saison !", 7, 4);
    // Article 8 does more than choose the text: it also gives these rows the second headline
    // wording in the pass below.
    for (int v : {39, 29, 19, 9})
        add(false, "CurPoints", v, "", 8, 3);
    add(true, "CurV", 49, " vise une 50e victoire !", 9, 12);
    add(true, "CurV", 39, " vise une 40e victoire !", 9, 10);
    add(true, "CurV", 29, " vise une 30e victoire !", 9, 5);
    add(true, "CurV", 19, " vise une 20e victoire !", 10, 3);
    add(true, "CurV", 9, " vise une 10e victoire !", 10, 3);
    add(true, "CurBL", 14, " à la chasse d'un 15e blanchissage !", 11, 12);
    add(true, "CurBL", 9, " à la chasse d'un 10e blanchissage !", 11, 6);
    add(true, "CurBL", 4, " à la chasse d'un 5e blanchissage !", 11, 3);
    // The points headlines follow their number.
    for (MilestoneRow& m : rows) {
        // An empty headline is the only mark of an unfinished row. The row at 49 points also uses
        // article 7, but keeps the headline it was given.
        if (!m.headline.isEmpty())
            continue;
        // The article number picks the wording, and the announced number is the figure plus one:
        // 119 with article 7 gives "un 120e point", 39 with article 8 gives "les 40 points". An
        // empty headline on a row with another article would also get the second wording.
        if (m.body == 7)
            m.headline = QStringLiteral(" proche d'obtenir un %1e point cette saison !").arg(m.value + 1);
        else
            m.headline = QStringLiteral(" atteindra les %1 points prochainement !").arg(m.value + 1);
    }
    // Comes after the pass above, since a row queued with an empty headline would show the
    // player's name alone.
    queueMilestones(rows, kSeasonBodies, false);
}

// The career counterpart of QueueSeasonMilestones. Rows come in series that share a headline
// pattern, and the number in the headline is worked out from the figure, so the two cannot drift
// apart where the pattern has a <N>.
void QueueCareerMilestones()
{
    std::vector<MilestoneRow> rows;
    // Each item is figure, priority, article, while MilestoneRow ends with article, then priority;
    // the push below puts them in that order. <N> becomes the figure plus one: {599, 8, 5} on
    // goals gives "son 600e but", priority 8 and article 5.
    auto series = [&](bool g, const char* field, const char* headline, std::initializer_list<std::array<int, 3>> items) {
        for (const auto& [value, priority, body] : items)
            rows.push_back({g, field, value, QString::fromUtf8(headline).replace(QStringLiteral("<N>"), QString::number(value + 1)),
                            body, priority});
    };
    series(false, "CarMatch", " disputera son <N>e match !", {{1199, 6, 1}, {1099, 6, 1}});
    series(false, "CarMatch", " disputera un <N>e match !",
           {{999, 8, 2}, {899, 5, 3}, {799, 4, 3}, {699, 4, 3}, {599, 3, 3}, {499, 4, 3}, {399, 3, 3}, {299, 3, 3}, {199, 3, 3}});
    // This pattern has no <N>, so its "100e" is fixed text, and article 4 speaks of 100 games too.
    // Both hold only for the figure 99.
    series(false, "CarMatch", " disputera un 100e match dans la DUV!", {{99, 2, 4}});
    // Articles 5 and 6 name the 600th goal and the 500 goals in their own text, so they must stay
    // with 599 and 499. Article 7 names no number and serves the other four.
    series(false, "CarButs", " à la recherche de son <N>e but !",
           {{599, 8, 5}, {499, 8, 6}, {399, 6, 7}, {299, 5, 7}, {199, 4, 7}, {99, 2, 7}});
    series(false, "CarPasses", " en quête de sa <N>e passe !",
           {{999, 10, 8}, {899, 10, 8}, {799, 10, 8}, {699, 10, 8}, {599, 10, 8}, {499, 10, 8}, {399, 10, 8}});
    series(false, "CarPasses", " veut obtenir sa <N>e passe !", {{299, 10, 9}, {199, 10, 9}, {99, 10, 9}});
    // Article 11 says that the player now has 999 points, so it fits the row for 999 and no other.
    series(false, "CarPoints", " en voie d'obtenir un <N>e point !", {{1199, 10, 10}, {1099, 10, 10}, {999, 11, 11}});
    series(false, "CarPoints", " vise un <N>e point !",
           {{899, 8, 12}, {799, 7, 12}, {699, 7, 12}, {599, 6, 12}, {499, 5, 12}, {399, 4, 12}, {299, 3, 12}, {199, 3, 13},
            {99, 2, 13}});
    // From here on the rows concern goalies, and the same column name CarMatch is now looked up in
    // tblGardiens. Article 14 covers the figures from 499 up, article 15 those below.
    series(true, "CarMatch", " disputera bientôt un <N>e match !",
           {{899, 11, 14}, {799, 11, 14}, {699, 9, 14}, {599, 8, 14}, {499, 7, 14}, {399, 4, 15}, {299, 4, 15}, {199, 4, 15},
            {99, 4, 15}});
    series(true, "CarV", " à l'aube d'une <N>e victoire !", {{499, 10, 16}, {399, 8, 16}, {299, 7, 17}, {199, 5, 17}, {99, 3, 17}});
    series(true, "CarBL", " vise un <N>e blanchissage !",
           {{99, 6, 18}, {89, 6, 18}, {79, 6, 18}, {69, 6, 18}, {59, 4, 18}, {49, 4, 18}, {39, 3, 18}, {29, 2, 19}, {19, 2, 19},
            {9, 2, 19}});
    // Passing true selects the narrower goalie query, BenchPos=1, and must go together with the
    // career articles.
    queueMilestones(rows, kCareerBodies, true);
}

// Announces skaters who have no career game yet and whose LineNormal is below 19. Goalies are not
// looked up. A draw for each player decides which of three stories he gets, or that he gets none.
void QueueFirstGameStories()
{
    // Headline and article are picked with the same index, so the two arrays must keep the same
    // length and order.
    static const char* const headlines[3] = {" disputera un 1er match dans la DUV !", " subira son baptême de feu dans la DUV !",
                                             " fera ses débuts dans la DUV !"};
    static const char* const bodies[3] = {
        "Selon toute vraisemblance, ce joueur aura la chance d'amorcer sa carrière dans la DUV dès demain soir. C'est un "
        "moment important dans la vie d'un jeune joueur. Souhaitons-lui de marquer rapidement, et bonne chance au "
        "nouveau-venu !",
        "Voilà un moment que ce joueur se rappelera toute sa vie. Il foulera pour la première fois la glace de la DUV. "
        "Votre humble serviteur, qui n'a jamais vécu ce rêve, lui souhaite une belle carrière.",
        "Il attendait ce moment depuis longtemps, et bien voilà que le rêve devient maintenant réalité. Il affrontera les "
        "meilleurs joueurs de la planète et trouvera sans doute la marche haute. Bonne chance !",
    };
    // Best Overall first, so the strongest newcomers are queued first and take the free rows with
    // the lowest rowid.
    OpenLeagueQuery(
        QStringLiteral("Select * From tblJoueurs Where CarMatch = 0 And LineNormal <19 And Equipe <>'FA' Order By Overall Desc"));
    Recordset rs = Run.MainRecordset;
    if (rs.RecordCount() == 0)
        return;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const int k = NewsDraw(3.0f);
        // Both arrays end at index 2. A higher draw is not brought back into range: the player is
        // passed over.
        if (k > 2)
            continue;
        const QString nom = rs[QStringLiteral("Nom")].toString();
        Run.NewsHeadline = nom + QString::fromUtf8(headlines[k]);
        Run.NewsArticle = QString::fromUtf8(bodies[k]);
        Run.QueuePriority = QStringLiteral("2");
        QueueAchievementArticle(nom);
    }
}

// Stretches a total so far to a season of 82 games: 20 goals in 41 games give 82 * 20 / 41 = 40,
// and 10 goals in 30 games give 27.33, so 27.
std::optional<int> SeasonProjection(double value, int games)
{
    // Without a game there is no pace, and the division below would be by zero. Callers must treat
    // the empty result as "no story", not as a projection of 0.
    if (games <= 0)
        return std::nullopt;
    return int(RoundHalfEven(82.0 * value / double(games)));
}

namespace {

// A story about whoever leads in one statistic. sql must sort by field in descending order, as
// only its first row is read. ending follows the figure in the headline. body is null for the
// projection stories, whose article composeTopUp chooses itself.
struct TopUpStory {
    const char *sql, *field, *ending, *body;
};

// Positions count, because composeTopUp works by story number, starting at 1: 1 to 8 are skaters'
// career totals, 9 to 13 goalies' career totals, 14 to 16 skaters' season projections and 17 to 20
// goalies'. Moving or adding an entry means changing its tests, and the limit of 20 in
// TopUpAchievementCandidates. Story 4 has its headline written out there, so its ending is not
// read.
const TopUpStory kTopUpStories[20] = {
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarButs Desc", "CarButs", " buts en carrière !",
     "On s'imagine que la retraite doit être proche pour ce joueur, mais sa place au panthéon risque d'être assuré avec des "
     "statistiques semblables. Devant le filet, il demeure un magicien, et même si l'âge l'a ralenti, il trouve encore le "
     "fond du filet à l'occasion."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarPasses Desc", "CarPasses", " assistances en carrière !",
     "Passer toute une carrière à alimenter ses coéquipiers avec une telle régularité, voilà qui mérite d'être souligné. "
     "On ne lui rend pas toujours justice, mais il mérite sa place parmi les grands."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarPoints Desc", "CarPoints", " points en carrière !",
     "Lorsqu'on le voit évoluer sur la patinoire, nous savons que nous sommes en présence d'une légende vivante. Il a porté "
     "son sport sur ses épaules, et son nom ira tout droit au temple de la renommée."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarPlusMinus Desc", "CarPlusMinus", " en carrière !",
     "Voilà une statistique révélatrice d'un vrai guerrier. Empêcher les buts devrait compter autant que d'en marquer."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarPIM Desc", "CarPIM", " minutes de pénalité en carrière !",
     "On dirait bien que ce joueur a réussi à faire sa place autrement qu'en étalant ses talents offensifs. À force de "
     "jeter les gants, il domine les joueurs actifs à ce chapitre, et il en est fier."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarBAN Desc", "CarBAN", " buts en avantage numérique en carrière !",
     "On mentionne très souvent que les unités spéciales sont très importante et ce joueur l'a compris tout au long de sa "
     "carrière. À son meilleur en avantage numérique, il a fait payer cher les punitions inutiles."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarBDN Desc", "CarBDN", " buts en désavantage numérique en carrière !",
     "Inscrire un but en désavantage numérique relève de l'exploit. C'est pourtant sa spécialité, souvent en échappée "
     "alors que son équipe est à court d'un homme."},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CarBG Desc", "CarBG", " buts gagnants en carrière !",
     "L'expression anglaise désigne comme clutch player ou money player un joueur comme lui. C'est l'homme des grandes "
     "occasions, premier parmi les joueurs actifs pour les buts gagnants en carrière."},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CarV Desc", "CarV", " victoires en carrière !",
     "Quelle carrière ce cerbère a-t-il connu ! Il accumule les victoires à un rythme fou, et mon vote pour le temple de "
     "la renommée lui est déjà acquis."},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CarBC Desc", "CarBC", " buts accordés en carrière !",
     "Ce n'est pas vraiment une marque enviable pour un gardien. Cela veut dire qu'il a disputé beaucoup de matchs, mais "
     "ce n'est pas un record à raconter à ses petits-enfants."},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CarD Desc", "CarD", " défaites en carrière !",
     "Ce ne sera sûrement pas un sujet de fierté pour ce gardien mais n'empêche qu'il domine tous les gardiens actifs au "
     "niveau des défaites subies en carrière dans la DUV. Aux journalistes, il a répondu sèchement qu'il fallait bien "
     "jouer pour perdre."},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CarTirs Desc", "CarTirs", " tirs affrontés en carrière !",
     "Le cliché affirmant qu'un gardien doit sentir le caoutchouc s'applique bien dans son cas. Il faut du courage pour "
     "affronter un tel barrage soir après soir."},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CarBL Desc", "CarBL", " blanchissages en carrière !",
     "Ce gardien a toujours accumulé des blanchissages régulièrement au cours des saisons et voilà qu'aujourd'hui, on le "
     "retrouve au sommet des gardiens encore actifs dans cette catégorie. Un signe de constance. Bravo pour ce titre de "
     "blanchisseur par excellence !"},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CurButs Desc", "CurButs", " buts !", nullptr},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CurPasses Desc", "CurPasses", " assistances !", nullptr},
    {"Select * From tblJoueurs Where Equipe <>'FA' Order By CurPoints Desc", "CurPoints", " points !", nullptr},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CurV Desc", "CurV", " victoires !", nullptr},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CurBL Desc", "CurBL", " blanchissages !", nullptr},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CurMatch Desc", "CurMatch", " matchs disputés !", nullptr},
    {"Select * From tblGardiens Where Equipe <>'FA' Order By CurTirs Desc", "CurTirs", " tirs affrontés !", nullptr},
};

// what comes right after "combien ", so it has to bring its own "de" or "d'", as in "de buts" or
// "d'assistances".
QString skaterProjectionBody(const QString& what)
{
    return QStringLiteral("Je sais, je sais, tout cela n'est qu'extrapolation, mais à l'aide de calcul complexe, nous en "
                          "sommes venus à deviner combien ")
           + what
           + QStringLiteral(" obtiendra ce joueur s'il maintient cette cadence. C'est impressionnant, mais personne n'est à "
                            "l'abri d'une blessure ou d'une léthargie. Aucune conclusion officielle pour l'instant !");
}

// Shared by stories 17 to 20; it names no statistic, so that it fits wins, shutouts, games and
// shots alike.
const QString kGoalieProjectionBody = QStringLiteral(
    "C'est difficile de prédire avec exactitude les tendances mais c'est les conclusions auxquelles sont parvenues nos "
    "brillants analystes. Ces chiffres ne reposent que sur une extrapolation : s'ils s'avèrent faux, nos experts seront "
    "congédiés !");

// Composes story s (1..20) into the news item; false when it has nothing to say.
bool composeTopUp(int s)
{
    // s runs from 1 and the array from 0. The caller keeps s between 1 and 20.
    const TopUpStory& story = kTopUpStories[s - 1];
    OpenLeagueQuery(QString::fromLatin1(story.sql));
    if (Run.MainRecordset.RecordCount() == 0)
        return false;
    // The query sorts in descending order, so the first row is the leader. When several players
    // are level at the top, only the one returned first gets the story.
    Run.MainRecordset.MoveFirst();
    const Recordset r = Run.MainRecordset;
    const QString nom = r[QStringLiteral("Nom")].toString();
    const Value value = r[QString::fromLatin1(story.field)];
    // Stories up to 13 state a career total as it stands; the later ones project a season total
    // and may still give up when no game has been played.
    if (s <= 13) {
        if (s == 4)
            Run.NewsHeadline = nom + QStringLiteral(" domine tous les joueurs actifs avec un différentiel de Plus et Moins de +")
                               + NewsText(value) + QStringLiteral(" en carrière !");
        else
            Run.NewsHeadline = nom
                               + (s <= 8 ? QStringLiteral(" domine tous les joueurs actifs avec ")
                                         : QStringLiteral(" domine tous les gardiens actifs avec "))
                               + NewsText(value) + QString::fromUtf8(story.ending);
        // Every story up to 13 has its article in the table; the null ones begin at 14 and never
        // get here.
        Run.NewsArticle = QString::fromUtf8(story.body);
        Run.QueuePriority = QStringLiteral("1");
    } else {
        const QString equipe = r[QStringLiteral("Equipe")].toString();
        // This count stays only for the team "FA" and for names that begin with "Pros"; for
        // another team it is replaced by the Match figure of its row in tblTeam.
        int games = Run.CurrentRound - 8;
        if (equipe != QStringLiteral("FA") && !equipe.startsWith(QStringLiteral("Pros"))) {
            OpenLeagueQuery2(QStringLiteral("Select * From tblTeam Where Equipe = ?"), {equipe});
            // Reset before the lookup, so that a team with no row in tblTeam ends with 0 games and
            // no story, and not with the count taken from the round.
            games = 0;
            if (Run.SecondRecordset.RecordCount() > 0) {
                // The count is read out at once, because QueueAchievementArticle opens its own
                // query on this same recordset later on.
                Run.SecondRecordset.MoveFirst();
                games = Run.SecondRecordset[QStringLiteral("Match")].toInt();
            }
        }
        // No game played yet: no projection to make.
        const std::optional<int> projection = SeasonProjection(value.toDouble(), games);
        // games counts the team's matches, not the player's: a goalie with 30 appearances in his
        // team's 41 matches is projected to 60. Giving up here comes before any story field of Run
        // is written, so a refused story leaves them as they were.
        if (!projection)
            return false;
        Run.NewsHeadline = nom + QStringLiteral(" se dirige vers une saison de ") + QString::number(*projection)
                           + QString::fromUtf8(story.ending);
        // 14, 15 and 16 differ only in the noun put into the skaters' article; every later number
        // takes the goalies' one.
        Run.NewsArticle = s == 14   ? skaterProjectionBody(QStringLiteral("de buts"))
                          : s == 15 ? skaterProjectionBody(QStringLiteral("d'assistances"))
                          : s == 16 ? skaterProjectionBody(QStringLiteral("de points"))
                                    : kGoalieProjectionBody;
        Run.QueuePriority = QStringLiteral("2");
    }
    QueueAchievementArticle(nom);
    return true;
}

}  // namespace

// Brings page 3 up to three stories with leaders and projections drawn at random. Fewer are added
// when too few of the 20 stories can be told, for instance in a league with no players or before
// the first game.
void TopUpAchievementCandidates()
{
    // Counts every row on page 3, whichever producer wrote it.
    OpenLeagueQuery(QStringLiteral("Select* from tblHeadlinesAction Where Page =3"));
    const int n = Run.MainRecordset.RecordCount();
    if (n > 2)
        return;
    std::set<int> tried;
    // Counts the stories really stored, which may be fewer than those tried. With one row already
    // on page 3, the loop aims for 3 - 1 = 2.
    int queued = 0;
    // Every story is tried at most once: a league that cannot fill a story does not loop forever.
    while (queued < 3 - n && tried.size() < 20) {
        // The cap keeps the draw inside the table, whose last story is number 20.
        const int s = qMin(NewsDraw(20.0f, 1.0f), 20);
        // A repeated draw is thrown away without adding to tried, so the loop may turn more than
        // 20 times, while each story is composed at most once.
        if (tried.count(s))
            continue;
        // Marked before it is composed, so a story that has nothing to say is not tried again
        // either.
        tried.insert(s);
        if (composeTopUp(s))
            ++queued;
    }
}

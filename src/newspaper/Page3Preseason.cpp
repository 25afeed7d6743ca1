/*
 * Fills page 3 of the newspaper for the camp weeks and for the weeks after 90. WritePreseasonPage3
 * blanks the page, then takes one of two paths according to Run.CurrentRound. Leader stories and
 * player profiles are composed into Run.ArticleSlots and reach the page together through
 * WritePageSlots(3). Prospect analyses skip the slots and edit their rows of tblHeadlines
 * directly. Both paths read through OpenLeagueQuery, whose result sits in the shared
 * Run.MainRecordset until the next query replaces it.
 */
#include "newspaper/Page3Preseason.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "newspaper/PlayerProfile.h"
#include "platform/Random.h"

#include <functional>

namespace {


// "<N2> de <E2>(<V2> buts)" pieces of the leader stories.
QString page3Others(const QString (&n)[3], const QString (&e)[3], const QString (&v)[3], const QString& unit)
{
    // Index 0, the leader, is left out because the calling sentence has already named him. The
    // unit brings its own leading space: a value of 480 with " buts" reads "(480 buts)".
    return n[1] + QStringLiteral(" de ") + e[1] + QStringLiteral("(") + v[1] + unit + QStringLiteral(") et ") + n[2]
           + QStringLiteral(" de ") + e[2] + QStringLiteral("(") + v[2] + unit + QStringLiteral(")");
}

// Takes the first three rows of the query as leader, second and third, and lets make turn their
// names, clubs and values into a headline and an article. Nothing is sorted here, so the Order By
// in sql alone decides who leads, and field must be a column of that same result. The slot number
// counts from 1 and must be 1 to 3.
void page3LeaderStory(int slot, const QString& sql, const char* field,
                      const std::function<ArticleSlot(const QString (&)[3], const QString (&)[3], const QString (&)[3])>& make)
{
    OpenLeagueQuery(sql);
    Recordset rs = Run.MainRecordset;
    // Fewer than three rows: the story has no podium to tell and its row stays blank.
    if (rs.RecordCount() < 3)
        return;
    rs.MoveFirst();
    // The three arrays run in parallel: one index is the same player in each, and the rows are
    // read in rank order, so index 0 is the leader.
    QString n[3], e[3], v[3];
    for (int i = 0; i < 3; ++i, rs.MoveNext()) {
        n[i] = rs[QStringLiteral("Nom")].toString();
        e[i] = rs[QStringLiteral("Equipe")].toString();
        v[i] = NewsText(rs[QString::fromLatin1(field)]);
    }
    // Only the headline and the article of the returned slot survive. Its empty picture and its
    // priority are replaced just below, so changing the 4 inside one of the lambdas has no effect
    // on the page.
    ArticleSlot story = make(n, e, v);
    story.Picture = NewsPlayerPicture(n[0]);
    story.Priority = 4;
    // Slot 1 lands at index 0. The slots are independent: a story that returns early does not move
    // the others up.
    Run.ArticleSlots[size_t(slot - 1)] = story;
}

// Puts goals, points and goalie wins in slots 1, 2 and 3, each from its own query on the career
// columns. The stories do not look at each other, so one player can lead both goals and points and
// appear twice.
void page3Week1()
{
    // Equal goals are settled by fewer games: 500 goals in 900 games rank ahead of 500 in 1000.
    page3LeaderStory(1, QStringLiteral("Select * From tblJoueurs Order By CarButs Desc, CarMatch"), "CarButs",
                     [](const QString (&n)[3], const QString (&e)[3], const QString (&v)[3]) {
                         return ArticleSlot{
                             n[0] + QStringLiteral(" domine tous les joueurs actifs avec ") + v[0]
                                 + QStringLiteral(" buts en carrière !"),
                             QStringLiteral("Voici un joueur qui aura assurément sa place au panthéon de la renommée. ")
                                 + n[0] + QStringLiteral(", évoluant avec ") + e[0]
                                 + QStringLiteral(", a réussi pas moins de ") + v[0]
                                 + QStringLiteral(" buts depuis le début de sa carrière. Il devance à ce chapitre ")
                                 + page3Others(n, e, v, QStringLiteral(" buts"))
                                 + QStringLiteral(". Tout un trio que nous avons ici !"),
                             {}, 4};
                     });
    // Equal points are settled by more goals, not by fewer games as in the story above: 1200
    // points with 600 goals rank ahead of 1200 with 500.
    page3LeaderStory(2, QStringLiteral("Select * From tblJoueurs Order By CarPoints Desc, CarButs Desc"), "CarPoints",
                     [](const QString (&n)[3], const QString (&e)[3], const QString (&v)[3]) {
                         return ArticleSlot{
                             n[0] + QStringLiteral(" est le meneurs parmis les joueurs actifs avec ") + v[0]
                                 + QStringLiteral(" points en carrière !"),
                             QStringLiteral("Je crois que tout a été dit au sujet de ") + n[0]
                                 + QStringLiteral(", évoluant avec ") + e[0]
                                 + QStringLiteral(". Depuis le début de sa carrière, il a enregistré ") + v[0]
                                 + QStringLiteral(" points. Il devance ") + page3Others(n, e, v, QStringLiteral(" points"))
                                 + QStringLiteral(". Leurs carrières achèvent, mais ils ont laissé un bel héritage "
                                                  "derrière eux !"),
                             {}, 4};
                     });
    // Goalies have their own table, with wins in CarV. That is the only sort key, so the query
    // does not fix the order of goalies with equal wins.
    page3LeaderStory(3, QStringLiteral("Select * From tblGardiens Order By CarV Desc"), "CarV",
                     [](const QString (&n)[3], const QString (&e)[3], const QString (&v)[3]) {
                         return ArticleSlot{
                             n[0] + QStringLiteral(" au sommet avec ") + v[0] + QStringLiteral(" victoires en carrière !"),
                             QStringLiteral("Ce gardien est une légende vivante dans les buts. ") + n[0]
                                 + QStringLiteral(", évoluant avec ") + e[0] + QStringLiteral(" a récolté ") + v[0]
                                 + QStringLiteral(" victoires depuis le début de sa carrière. Il devance à ce chapitre ")
                                 + page3Others(n, e, v, QStringLiteral(" victoires"))
                                 + QStringLiteral(". Ils ne comptent plus les lacérations et autres blessures qu'ils ont "
                                                  "subies à cause de la rondelle..."),
                             {}, 4};
                     });
}

// Has the same shape as page3Week1, but sorts on the Month columns and takes all three stories
// from tblJoueurs. The queries run again in each week from 4 to 7, so the leaders follow the table
// as it changes.
void page3Camp()
{
    // With equal goals, the lower MonthMatch comes first: 6 goals in 4 rank ahead of 6 in 5.
    page3LeaderStory(1, QStringLiteral("Select * From tblJoueurs Order By MonthButs Desc, MonthMatch"), "MonthButs",
                     [](const QString (&n)[3], const QString (&e)[3], const QString (&v)[3]) {
                         return ArticleSlot{
                             n[0] + QStringLiteral(" domine le camp avec ") + v[0] + QStringLiteral(" buts."),
                             QStringLiteral("Nous en sommes seulement au camp d'entraînement, mais déjà, ") + n[0]
                                 + QStringLiteral(", évoluant avec ") + e[0] + QStringLiteral(", domine le camp avec ")
                                 + v[0] + QStringLiteral(" buts. Il devance ") + page3Others(n, e, v, QStringLiteral(" buts"))
                                 + QStringLiteral(". Cela augure bien pour la saison à venir..."),
                             {}, 4};
                     });
    // The same tie rule applies to assists. The unit given to page3Others labels only the two
    // runners-up; the leader's own label is written out in the sentence.
    page3LeaderStory(2, QStringLiteral("Select * From tblJoueurs Order By MonthPasses Desc, MonthMatch"), "MonthPasses",
                     [](const QString (&n)[3], const QString (&e)[3], const QString (&v)[3]) {
                         return ArticleSlot{
                             n[0] + QStringLiteral(" au 1er rang au camp avec ") + v[0] + QStringLiteral(" assistances."),
                             QStringLiteral("Déjà, un joueur s'impose dans les statistiques individuelles. ") + n[0]
                                 + QStringLiteral(", évoluant avec ") + e[0] + QStringLiteral(", domine le camp avec ")
                                 + v[0] + QStringLiteral(" assistances. Il devance ")
                                 + page3Others(n, e, v, QStringLiteral(" passes"))
                                 + QStringLiteral(". Le meneur semble en pleine possession de ses moyens !"),
                             {}, 4};
                     });
    // Two tie-breaks follow the points: 8 points with 5 goals beat 8 points with 3, and if the
    // goals are level too, the lower MonthMatch decides.
    page3LeaderStory(3, QStringLiteral("Select * From tblJoueurs Order By MonthPoints Desc, MonthButs Desc, MonthMatch"),
                     "MonthPoints", [](const QString (&n)[3], const QString (&e)[3], const QString (&v)[3]) {
                         return ArticleSlot{
                             n[0] + QStringLiteral(" domine les compteurs avec ") + v[0] + QStringLiteral(" points."),
                             QStringLiteral("Il y a un meneur dans cette mini-saison. ") + n[0]
                                 + QStringLiteral(", évoluant avec ") + e[0] + QStringLiteral(", domine le camp avec ")
                                 + v[0] + QStringLiteral(" points. Il devance ") + page3Others(n, e, v, QStringLiteral(" points"))
                                 + QStringLiteral(". Voilà ce qui laisse présager de bonnes choses pour la saison à venir..."),
                             {}, 4};
                     });
}

// The place of a grade in this list is its row in both sentence tables, from 0 for A+ to 11 for
// D-. Grades and table rows must therefore be added, removed or reordered together. Row 12 of each
// table is kept for a grade that is not in the list.
const QStringList& page3Talents()
{
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const QStringList talents{QStringLiteral("A+"), QStringLiteral("A"),  QStringLiteral("A-"),
                                     QStringLiteral("B+"), QStringLiteral("B"),  QStringLiteral("B-"),
                                     QStringLiteral("C+"), QStringLiteral("C"),  QStringLiteral("C-"),
                                     QStringLiteral("D+"), QStringLiteral("D"),  QStringLiteral("D-")};
    return talents;
}

}  // namespace

// Picks one sentence by grade and position alone; the rank is left to ProspectRankRemark. Each
// sentence opens with a space and lacks a subject, because the caller puts it directly after the
// prospect's name.
QString ProspectTalentSentence(const QString& position, const QString& talent)
{
    // Rows: A+ .. D-, then any other grade; columns: defenceman, goalie, forward.
    static const char* const sentences[13][3] = {
        {" est un jeune défenseur au talent extrême qui tiendra sa place dans la ligue pendant de nombreuses années.",
         " connaîtra assurément une longue carrière dans la ligue. C'est un athlète exceptionnel qui sera réclamé très tôt.",
         " est un petit bijou qui deviendra l'un des joueurs dominants des prochaines années."},
        {" figure sans aucun doute parmi les 5 meilleurs défenseurs du prochain repêchage.",
         " est peut-être le meilleur gardien de cette cuvée. Il impressionne pour son âge.",
         " est un attaquant très talentueux qui pourrait en surprendre plusieurs. Une proie alléchante."},
        {" attire déjà l'attention de la plupart des éclaireurs. Il devrait être repêché plus tôt que prévu.",
         " est l'un des meilleurs gardiens de ce repêchage. Personne ne doute qu'il deviendra un jour un gardien établi.",
         " est l'un des meilleurs attaquants du prochain repêchage. Plusieurs équipes s'y intéressent."},
        {" est un espoir intéressant que l'on verra à la ligne bleue d'une équipe d'ici quelques années.",
         " est un très bon jeune gardien. Il connaîtra une belle carrière s'il est bien encadré.",
         " est un attaquant talentueux qui pourrait surprendre. Il manque toutefois un peu de maturité."},
        {" est un jeune défenseur intéressant qui pourrait percer avec une éthique de travail sans faille.",
         " compte parmi les meilleurs gardiens juniors, mais peut-il devenir une force dominante ?",
         " a connu une bonne carrière junior. Pourra-t-il répéter ses exploits dans les grandes ligues ?"},
        {" est le genre de pari que certains clubs aiment faire. Les prochaines années seront déterminantes.",
         " est un bon jeune gardien, mais les éclaireurs ne s'entendent pas sur ses chances de devenir un régulier.",
         " est inconstant, mais capable d'éclairs offensifs. Il est encore trop tôt pour le juger."},
        {" semble avoir plafonné. Va-t-il un jour vraiment s'améliorer ?",
         " a connu une bonne carrière junior, mais la marche est haute. Les avis sont partagés.",
         " est un joueur comme il y en a plusieurs chez les juniors. Il marque souvent, mais manque de maturité : un choix "
         "risqué."},
        {" a un avenir plutôt flou. C'est un risque.",
         " possède de belles qualités, mais personne ne s'entend pour en faire un numéro un.",
         " a un certain talent, mais saura-t-il se démarquer dans la ligue ? Un choix risqué."},
        {" est loin des meilleurs défenseurs de cette cuvée. Mieux vaut analyser d'autres candidats.",
         " est un gardien inconstant qui connaît des éclairs de génie. Beaucoup de travail l'attend avant les grandes "
         "ligues.",
         " est polyvalent, mais son talent est limité. La marche pourrait être trop haute."},
        {" est un défenseur marginal qui n'a pas prouvé qu'il pouvait jouer à un haut niveau.",
         " n'a pas ce qu'il faut pour devenir un gardien établi.",
         " est un attaquant marginal au talent limité. Son éthique de travail pourrait ne pas suffire."},
        {" a offert de piètres performances lors des évaluations. Il est douteux qu'il pèse dans la balance au repêchage.",
         " n'est admissible que parce que les gardiens se font rares. Quel DG osera tenter le coup ?",
         " possède quelques habiletés intéressantes, mais manque de constance."},
        {" est un défenseur parmi tant d'autres qui ne mérite pas d'attention particulière.",
         " est un gardien moyen qu'il est surprenant de retrouver sur la liste de cette année.",
         " passera fort probablement toute sa carrière dans les mineures."},
        {" ne se démarque pas. Une équipe osera-t-elle seulement le repêcher ?",
         " est un gardien marginal sans talent particulier qui ne percera jamais une formation professionnelle.",
         " est un attaquant comme il y en a plusieurs dans ce repêchage. Un pari avec peu de chances de succès."},
    };
    // The match is exact, case included: "B+" gives 3 and reads the fourth row, while "b+" or an
    // empty grade gives -1 and falls to row 12.
    const qsizetype t = page3Talents().indexOf(talent);
    const int row = t < 0 ? 12 : int(t);
    // Whatever is neither D nor G, an empty position included, counts as a forward, so the column
    // stays within 0 to 2.
    const int column = position == QStringLiteral("D") ? 0 : position == QStringLiteral("G") ? 1 : 2;
    // The table holds plain char strings with accents, so they are decoded as UTF-8; reading them
    // as Latin-1 would garble the accented letters.
    return QString::fromUtf8(sentences[row][column]);
}

// Sets the grade against the place in the ranking: the row says how good the prospect is, the
// column how early he is ranked, and the remark tells whether the two agree. Position is not used.
// The text follows the talent sentence in the same paragraph, so it also brings its own leading
// space.
QString ProspectRankRemark(const QString& talent, int rank)
{
    static const char* const remarks[13][4] = {
        {" Il devrait sortir sans surprise en 1ère ronde.",
         " Le voir classé si bas est une surprise. Il pourrait s'agir d'une belle prise.",
         " Il est une carte cachée. Si bas dans le repêchage, c'est l'aubaine du siècle !",
         " Incroyable que cette superstar en devenir soit classé si bas dans le classement !"},
        {" Il appartient en effet à la 1ère ronde, si tout se déroule bien...",
         " Sélectionner ce très bon joueur en 2e ronde serait un excellent coup !",
         " Il pourrait s'avérer la surprise du repêchage si en effet, il sort plus tard que la 2e ronde !",
         " Réclamer ce très bon joueur aussi loin pourrait s'avérer un coup de génie !"},
        {" Il devrait en effet sortir en 1ère ronde, plus tard que tôt !",
         " Classé pour la 2e ronde, cela pourrait s'agir d'un choix très interessant !",
         " Classé si loin, il pourrait s'agir d'un excellent atout lors du prochain repêchage !",
         " Il va sans dire que son classement ne correspond pas à la réalité..."},
        {" Nous le considerons un peu faible pour le premier tour mais enfin, nous verrons...",
         " Un bon joueur de 2e ronde que toutes les équipes ont à l'oeil...",
         " Classé un peu trop bas, il pourrait aider plusieurs équipes...",
         " Son classement ne correspond pas à la réalité. Il mériterait de sortir plus haut !"},
        {" Son évaluation est un brin surfaite. La 1ère ronde semble un peu trop élevée...",
         " Joueur typique de 2e ronde, gageons qu'il saura nous surprendre...",
         " Il s'agirait en effet d'une très bon choix de 3e ronde...",
         " Si comme indiqué, il est toujours disponible après la 3e ronde, sautez dessus !"},
        {" Je ne comprends cependant pas pourquoi il est classé parmis les espoirs de 1ère ronde !",
         " Je considère que ce joueur risque d'être réclamé en fin de 2e ronde...",
         " Son classement est un peu bas. En 3e ronde, assurez-vous de le réclamer !",
         " Les éclaireurs semblent avoir errer. Il devrait se faire réclamer beaucoup plus haut !"},
        {" Il n'est définitivement pas un bon choix de 1ère ronde !",
         " Les éclaireurs l'ont surévaluer. Il devrait plutôt sortir en 3e ronde !",
         " Un bon joueur de 3e ronde qui pourrait causer des surprises...",
         " Il est classé loin et avec raison, quoiqu'il est loin d'être mauvais..."},
        {" Détrompez-vous. Il n'a pas l'étoffe d'un joueur de 1ère ronde.", " Même en 2e ronde, il représente un cas risqué...",
         " On dit qu'il va sortir en 3e ronde et je trouve cette conclusion un peu élevé...",
         " Il risque en effet de sortir tard dans le prochain repêchage..."},
        {" Je ne sais pas ce que les éclaireurs pour le classer comme choix de 1ère ronde !",
         " On est loin d'un choix de 2e ronde conventionnel. il devrait se retrouver beaucoup plus bas.",
         " Un choix de 3e ronde un peu faible, tant qu'à moi...", " Il pourrait s'avérer un choix tardif interessant..."},
        {" Il n'est absolument pas de calibre à être un choix de 1ère ronde !",
         " Je trouve ce joueur un peu faible pour être considéré comme un prospect de 2e ronde...",
         " Même en 3e ronde, il représente un risque élevé...", " Un choix marginal, même dans les rondes plus avancées..."},
        {" Les éclaireurs n'ont pas fait leur travail. En 1ère ronde ? Jamais !",
         " Il n'est pas de calibre à être réclamé si haut !",
         " Même en 3e ronde, c'est un peu tôt pour un joueur si commun...",
         " Un choix éloigné dans le repêchage qui pourrait être interessant..."},
        {" 1ère ronde ? Qui a évalué ce joueur ?!?", " Beaucoup trop faible pour être un choix de 2e ronde, comme prévu...",
         " Son classement ne correspond pas à la réalité. Un choix trop risqué...",
         " Un choix marginal dans une ronde marginal..."},
        {" Ce joueur a clairement été surévalué...", " Je ne sais pas ce que les éclaireurs ont vu pour le classer aussi haut !",
         " Classé un peu haut dans le repêchage, considérant ses habiletés un peu limitées...",
         " Il sera réclamer tard dans le repêchage, il va sans dire..."},
    };
    // This lookup must stay the same as in ProspectTalentSentence, fallback row included, or the
    // two halves of an analysis would speak of different grades.
    const qsizetype t = page3Talents().indexOf(talent);
    const int row = t < 0 ? 12 : int(t);
    // Rank 30 reads column 0, 31 and 60 read column 1, 61 and 100 read column 2, and 101 onwards
    // reads column 3. Many remarks name the draft round, so moving a bound also means rereading
    // the texts of its column. Grade A+ at rank 45 gives row 0, column 1: surprise at seeing him
    // so low.
    const int column = rank < 31 ? 0 : rank <= 60 ? 1 : rank <= 100 ? 2 : 3;
    return QString::fromUtf8(remarks[row][column]);
}

// Draws a prospect, composes the text into Run.PlayerName, Run.NewsHeadline and Run.NewsArticle,
// then stores it in the given headline row. Each call makes its own draw, so two rows of a page
// can carry the same prospect. An early return leaves the row as the caller blanked it.
void WriteProspectAnalysis(int row)
{
    // The news step seeds the draws once; reseeding here would make the three analyses identical.
    OpenLeagueQuery(QStringLiteral("Select * From tblProspects Order By NoAuto"));
    // The prospect's fields are all read through this variable before the second OpenLeagueQuery
    // below puts the headlines into Run.MainRecordset.
    Recordset prospects = Run.MainRecordset;
    const int n = prospects.RecordCount();
    // A draft class of fewer than two prospects has no one to analyse.
    if (n < 2)
        return;
    prospects.MoveFirst();
    // Ranks count from the lowest NoAuto, which need not be 1. If the first prospect is numbered
    // 501, base is 500 and the one numbered 545 is ranked 45.
    const int base = prospects[QStringLiteral("NoAuto")].toInt() - 1;
    const float u = Rnd();
    // k is an offset from the first row. With n = 100 and u = 0.5, 50 less 2 gives offset 48, the
    // 49th prospect. With n = 5 and u = 0.5, 2.5 rounds to the even 2 and k starts at 0. For a
    // draw below 1 the result is at most n - 2, inside the list.
    int k = int(RoundHalfEven(double(u * float(n)))) - 2;
    // Zero and negative results are lifted to 1, so the first prospect is never drawn. With n = 2
    // the second one is always taken, which is why the guard above asks for two rows.
    if (k < 1)
        k = 1;
    prospects.Move(k);
    if (!prospects.HasCurrent())
        return;
    const QString nom = prospects[QStringLiteral("Nom")].toString();
    const QString position = prospects[QStringLiteral("Position")].toString();
    const QString talent = prospects[QStringLiteral("Talent")].toString();
    const int rank = prospects[QStringLiteral("NoAuto")].toInt() - base;
    Run.PlayerName = nom;
    // The ordinal ending is fixed as "e". It fits because the first prospect, who would need "er",
    // is not among those drawn.
    Run.NewsHeadline = QStringLiteral("Analyse Prospect ") + nom + QStringLiteral(" (") + position + QStringLiteral("), classé ")
                       + QString::number(rank) + QStringLiteral("e espoir.");
    Run.NewsArticle = nom + ProspectTalentSentence(position, talent) + ProspectRankRemark(talent, rank);
    OpenLeagueQuery(QStringLiteral("Select* from tblHeadlines Where Page = 3 Order By NoArticle"));
    // A reference this time, so the edit goes through Run.MainRecordset itself. The rows come in
    // NoArticle order, which makes row 1 the lowest NoArticle of the page.
    Recordset& rs = Run.MainRecordset;
    // When the page has fewer rows than asked for, nothing is stored, though the Run fields set
    // above already hold the new text.
    if (rs.RecordCount() < row)
        return;
    rs.MoveFirst();
    rs.Move(row - 1);
    rs.Edit();
    rs.Set(QStringLiteral("Headline"), Run.NewsHeadline);
    rs.Set(QStringLiteral("Article"), Run.NewsArticle);
    // Analyses carry priority 6, where the leader stories and profiles carry 4. The picture below
    // also gets AppFolder put in front here, while the slot stories hold the NewsPlayerPicture
    // value alone.
    rs.Set(QStringLiteral("Priority"), 6);
    rs.Set(QStringLiteral("Picture"), Run.AppFolder + NewsPlayerPicture(nom));
    rs.Update();
}

// Weeks 8 to 90 match none of the branches and end with the blanks written at the start.
void WritePreseasonPage3()
{
    // The blanks are written out at once, so last week's stories cannot remain in a week that
    // writes nothing or under an analysis that returns early.
    BlankArticleSlots();
    WritePageSlots(3);
    const int week = Run.CurrentRound;
    // Past week 90 the odd weeks come here and the even ones go to the profiles below: 91
    // analyses, 92 profiles, 93 analyses.
    if (week == 2 || week == 3 || (week > 90 && week % 2 == 1)) {
        for (int row = 1; row <= 3; ++row)
            WriteProspectAnalysis(row);
        // The function must end here: the slots are still blank, and the final WritePageSlots(3)
        // would write them over the three analyses.
        return;
    }
    if (week == 1)
        page3Week1();
    else if (week >= 4 && week <= 7)
        page3Camp();
    else if (week > 90)
        for (int slot = 1; slot <= 3; ++slot)
            EditPlayerProfileSlot(slot);
    // This second write carries the filled slots to the page; a slot whose story was not told goes
    // out blank again.
    if (week <= 7 || week > 90)
        WritePageSlots(3);
}

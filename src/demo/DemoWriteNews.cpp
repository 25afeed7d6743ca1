/*
 * Gives a made league its French reading matter: the starting newspaper, the club events and the
 * interview questions. Three builders turn fixed text into rows in memory, without touching the
 * file, and Maker::writeNews inserts what they return into tblHeadlines, tblEvents and
 * tblQuestionsDebut. Only the newspaper depends on the league, through the picked club's key, the
 * league's name and the club's season line; the events and questions are the same for every
 * league. The newspaper rows have to be in the file before WriteDemoPaperPages runs, since that
 * call writes over some of them.
 */
#include "demo/DemoKit.h"
#include "demo/DemoPaper.h"

#include <QDate>

namespace demo {

namespace {

// The rows of the paper the league starts with, every page's three; the maker's own pages are
// written over theirs.
std::vector<Row> writeNewsHeadlineRows(const QString& club, const QString& leagueName, const TeamLine& t)
{
    // Losses in overtime (df) and in a shootout (dp) are added into one figure, while d holds the
    // other losses alone: with d = 15, df = 4 and dp = 3 the text counts 15 défaites and 7 revers.
    // The sentence is built even for a club without a game, but the second article uses it only
    // when t.match is not zero.
    const QString record = S("%1, %2 et %3 en prolongation ou en fusillade")
                               .arg(Count(t.v, "victoire", "victoires"), Count(t.d, "défaite", "défaites"),
                                    Count(t.df + t.dp, "revers", "revers"));
    // The club's key is used unchanged as the name of the picture, so a club's key and its logo
    // file must be spelled alike. The row keeps the path as text, and nothing here looks for the
    // file.
    const QString logo = QStringLiteral("\\Images\\Logos\\") + club + QStringLiteral(".gif");
    // Goes with the three columnist pieces of page 4, which speak for no club; the three articles
    // of page 1 carry the picked club's logo instead.
    const QString league = QStringLiteral("\\Images\\Logos\\DUV.gif");
    // Pages 1 and 4 are the desk's own every turn; these stand until it writes them.
    const std::vector<std::array<QString, 3>> own{
        {S("La ligue %1 lance sa saison").arg(leagueName),
         S("Les trente directeurs-généraux de la ligue %1 sont à pied d'œuvre. Les camps d'entraînement ont révélé "
           "quelques surprises et les partisans attendent beaucoup de leurs favoris.").arg(leagueName), logo},
        {S("%1 : le bilan à ce jour").arg(club),
         t.match ? S("Après %1, %2 compte %3.").arg(Count(t.match, "match", "matchs"), club, record)
                 : S("%1 n'a pas encore disputé de match de saison régulière.").arg(club), logo},
        {S("Le vestiaire est optimiste"),
         S("Les joueurs se disent prêts à relever le défi. « On a une bonne chimie dans le groupe », a confié le capitaine."),
         logo},
        {S("La chronique"), S("Notre chroniqueur se penche sur les défis qui attendent les directeurs-généraux cette semaine."),
         league},
        {S("Le mot du chroniqueur"), S("Les gardiens de but auront le dernier mot cette saison, croyez-moi."), league},
        {S("Opinion"), S("La patience est une vertu, surtout quand la masse salariale frôle le plafond."), league}};
    std::vector<Row> rows;
    // Five pages of three articles make fifteen rows, in page order and then article order, and a
    // row is made even where there is no text for it.
    for (int page = 1; page <= 5; ++page)
        for (int no = 1; no <= 3; ++no) {
            // Index into own, or -1 for a page without text here. Page 1 takes entries 0 to 2 and
            // page 4 takes 3 to 5: page 4, article 2 gives k = 4, the columnist's word on the
            // goalies. The order of the six entries therefore decides where each is printed, and a
            // seventh would not be reached without a change to this line.
            const int k = page == 1 ? no - 1 : page == 4 ? 2 + no : -1;
            // An article without text holds a single space in its headline, article and picture,
            // not an empty string.
            const QString blank = QStringLiteral(" ");
            // The test on k must come before each look into own, because -1 turned into a size_t
            // is a huge index far past the end. Priority falls as the article number rises, 3, 2,
            // 1 for articles 1, 2, 3, and is 0 for a blank one.
            rows.push_back({{"Page", page}, {"NoArticle", no}, {"Headline", k < 0 ? blank : own[size_t(k)][0]},
                            {"Article", k < 0 ? blank : own[size_t(k)][1]}, {"Picture", k < 0 ? blank : own[size_t(k)][2]},
                            {"Priority", k < 0 ? 0 : 4 - no}});
        }
    return rows;
}

// The events the desk draws for a club, each with its sound, a file of the program's Musique folder.
std::vector<Row> writeNewsEventRows()
{
    // The sign of mood chooses the Effect label, and its value is stored as it stands in
    // MoodAffect.
    struct Ev { const char* type; const char* event; const char* position; int mood; };
    // The marks #Player# and #Team# go to the file as written; no name is put in here. A text may
    // carry one mark or both, so a new event must spell them exactly as the others do. Position is
    // All, D, G or Farm, and the moods run from -2 to 2.
    const Ev events[] = {
        {"Humeur", "#Player# se plaint de son temps de glace à #Team#. Choisissez le joueur à qui vous parlerez.", "All", 1},
        {"Humeur", "Un vétéran de #Team# organise un souper d'équipe. Qui sera l'invité d'honneur ?", "All", 1},
        {"Vie", "#Player# devient papa pour la première fois! Toute l'organisation de #Team# le félicite.", "All", 1},
        {"Vie", "#Player# a été aperçu dans un bar après le couvre-feu. La direction de #Team# est mécontente.", "All", -1},
        {"Vie", "#Player# fait une visite remarquée à l'hôpital pour enfants.", "All", 1},
        {"Média", "Un journaliste critique sévèrement la défensive de #Team#. Quel défenseur répondra aux questions ?", "D", -1},
        {"Média", "#Player# accorde une longue entrevue à la radio locale et vante le système de #Team#.", "All", 1},
        {"Gardien", "Votre gardien #Player# réclame plus de départs. Lequel de vos gardiens rencontrerez-vous ?", "G", 1},
        {"Mineures", "Le club-école de #Team# connaît une bonne séquence. Quel jeune mérite une mention ?", "Farm", 2},
        {"Vie", "#Player# se blesse légèrement en jouant au soccer avec ses coéquipiers.", "All", -1},
        {"Vie", "#Player# lance sa fondation pour les jeunes hockeyeurs de la région.", "All", 2},
        {"Humeur", "#Player# demande à être échangé s'il ne joue pas davantage avec #Team#.", "All", -2}};
    std::vector<Row> rows;
    // The type also serves as the headline, and the event's text is stored twice, as Event and as
    // Content, so a correction in the table above reaches both. A mood of -2 gives Négatif with
    // MoodAffect -2; a mood of 0 would count as Positif.
    for (const Ev& e : events)
        rows.push_back({{"Type", S(e.type)}, {"Event", S(e.event)}, {"Content", S(e.event)}, {"Headline", S(e.type)},
                        {"Effect", e.mood >= 0 ? QStringLiteral("Positif") : S("Négatif")}, {"Position", S(e.position)},
                        {"Sound", "Event.mp3"}, {"MoodAffect", e.mood}});
    return rows;
}

// The questions of the manager's first interview, each answer raising one trait and lowering another.
std::vector<Row> writeNewsQuestionRows()
{
    // The three arrays run side by side: answer i has its text in o[i], the trait it raises in
    // up[i] and the one it lowers in down[i]. Each question needs all four of each, since any left
    // out would be null pointers handed to S below.
    struct Q { const char* q; const char* o[4]; const char* up[4]; const char* down[4]; };
    // The traits are Respect, Negociation, Influence and Popularite, written without accents,
    // unlike the texts shown to the manager. No answer raises and lowers the same trait, and a
    // trait may serve for several answers of one question.
    const Q questions[] = {
        {"Un joueur vedette exige une renégociation en pleine saison. Que faites-vous ?",
         {"Je refuse net", "J'écoute son agent", "Je le mets au marché", "J'en parle aux médias"},
         {"Respect", "Negociation", "Influence", "Popularite"}, {"Popularite", "Respect", "Negociation", "Respect"}},
        {"Les partisans réclament une baisse du prix des billets.",
         {"Je baisse les prix", "Je garde les prix", "J'offre des forfaits", "J'ignore la demande"},
         {"Popularite", "Respect", "Negociation", "Influence"}, {"Negociation", "Popularite", "Influence", "Popularite"}},
        {"Votre entraîneur critique publiquement vos choix.",
         {"Je le congédie", "Je le rencontre en privé", "Je réponds aux médias", "Je l'appuie"},
         {"Influence", "Respect", "Popularite", "Respect"}, {"Respect", "Influence", "Respect", "Influence"}},
        {"Un journaliste vous demande votre objectif pour la saison.",
         {"La Coupe, rien de moins", "Les séries", "Développer les jeunes", "Aucun commentaire"},
         {"Popularite", "Respect", "Influence", "Negociation"}, {"Respect", "Popularite", "Popularite", "Popularite"}},
        {"Un agent vous propose un échange douteux.",
         {"J'accepte", "Je négocie", "Je refuse poliment", "Je raccroche"},
         {"Influence", "Negociation", "Respect", "Popularite"}, {"Respect", "Influence", "Negociation", "Negociation"}},
        {"Le président veut réduire la masse salariale.",
         {"J'obéis", "Je propose un compromis", "Je refuse", "Je démissionne presque"},
         {"Respect", "Negociation", "Popularite", "Influence"}, {"Popularite", "Respect", "Influence", "Respect"}},
        {"Un jeune espoir veut jouer dans la grande ligue tout de suite.",
         {"Je le rappelle", "Il reste dans les mineures", "Je lui promets un essai", "Je l'échange"},
         {"Popularite", "Respect", "Negociation", "Influence"}, {"Respect", "Popularite", "Influence", "Popularite"}},
        {"Votre capitaine est blessé pour un mois.",
         {"Je nomme un nouveau capitaine", "J'attends son retour", "Je cherche un vétéran", "Je rappelle un jeune"},
         {"Influence", "Respect", "Negociation", "Popularite"}, {"Respect", "Influence", "Popularite", "Negociation"}},
        {"Une vedette adverse devient agent libre.",
         {"Je lui fais une offre géante", "J'attends les prix", "Je l'ignore", "Je le courtise en personne"},
         {"Popularite", "Negociation", "Respect", "Influence"}, {"Negociation", "Popularite", "Popularite", "Respect"}},
        {"Le vestiaire est divisé après une série de défaites.",
         {"Je parle aux joueurs", "Je laisse l'entraîneur gérer", "J'échange un meneur", "Je ferme le vestiaire aux médias"},
         {"Respect", "Influence", "Negociation", "Popularite"}, {"Influence", "Popularite", "Respect", "Negociation"}},
        {"Un commanditaire veut afficher son logo sur les chandails.",
         {"J'accepte", "Je négocie le prix", "Je refuse", "Je consulte les partisans"},
         {"Influence", "Negociation", "Respect", "Popularite"}, {"Popularite", "Respect", "Influence", "Negociation"}},
        {"La ville menace de retirer sa subvention à l'aréna.",
         {"Je rencontre le maire", "Je mobilise les partisans", "Je menace de déménager", "Je paie la différence"},
         {"Influence", "Popularite", "Negociation", "Respect"}, {"Negociation", "Influence", "Popularite", "Negociation"}},
        {"Un joueur a enfreint le couvre-feu.",
         {"Je le suspends", "Je lui parle", "Je passe l'éponge", "Je l'envoie dans les mineures"},
         {"Respect", "Influence", "Popularite", "Negociation"}, {"Popularite", "Negociation", "Respect", "Popularite"}},
        {"On vous offre de commenter les matchs à la télévision.",
         {"J'accepte", "Je refuse", "Seulement en séries", "J'envoie mon adjoint"},
         {"Popularite", "Respect", "Influence", "Negociation"}, {"Respect", "Popularite", "Negociation", "Influence"}},
        {"Le repêchage approche : quelle est votre philosophie ?",
         {"Le meilleur joueur disponible", "Selon nos besoins", "Échanger nos choix", "Miser sur les Européens"},
         {"Respect", "Negociation", "Influence", "Popularite"}, {"Influence", "Respect", "Popularite", "Negociation"}},
        {"Un ancien joueur réclame un poste dans l'organisation.",
         {"Je l'embauche", "Je lui offre un rôle d'ambassadeur", "Je refuse", "Je l'envoie au club-école"},
         {"Popularite", "Influence", "Respect", "Negociation"}, {"Negociation", "Respect", "Popularite", "Influence"}}};
    std::vector<Row> rows;
    for (const Q& q : questions) {
        // Every question starts with Fait false; the loop then adds twelve columns, three for each
        // answer.
        Row r{{"Question", S(q.q)}, {"Fait", false}};
        // The arrays count from 0 and the columns from 1. For the first question, i = 2 fills
        // Option3 with "Je le mets au marché", Opt3Attrib1 with Influence and Opt3Attrib2 with
        // Negociation.
        for (int i = 0; i < 4; ++i) {
            r.push_back({QStringLiteral("Option%1").arg(i + 1), S(q.o[i])});
            r.push_back({QStringLiteral("Opt%1Attrib1").arg(i + 1), S(q.up[i])});
            // Attrib1 is the trait raised and Attrib2 the one lowered; swapping the two would turn
            // the answer's effect around. Only the trait's name is stored, not an amount.
            r.push_back({QStringLiteral("Opt%1Attrib2").arg(i + 1), S(q.down[i])});
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace

// Called by writeEnd once the season's games are played, so the club's figures are final for the
// week the league is made for. None of the three tables is emptied here before its rows go in.
void Maker::writeNews(LeagueDb& db)
{
    // The season's line (pCur) is used, not the week's or the month's, which are set back to
    // nothing along the way.
    for (const Row& r : writeNewsHeadlineRows(m_o.team, m_o.leagueName, m_lines[m_o.team][pCur]))
        insert(db, QStringLiteral("tblHeadlines"), r);
    // Must stay after the loop above: run first, it would not find the starting rows it writes
    // over.
    WriteDemoPaperPages(db, m_o.folder, m_o.week, true);
    for (const Row& r : writeNewsEventRows())
        insert(db, QStringLiteral("tblEvents"), r);
    for (const Row& r : writeNewsQuestionRows())
        insert(db, QStringLiteral("tblQuestionsDebut"), r);
}

}  // namespace demo

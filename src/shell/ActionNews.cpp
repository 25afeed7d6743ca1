/*
 * Fills the free rows of the two news pages in tblHeadlines, where a blank headline marks a row as
 * free. PublishActionNews first places the queued items by priority, then gives what is left on
 * page one to stories about the manager's standing, and what is left on page two to a fixed
 * stand-by text. That order matters, because a filler written first would take the row of a real
 * item. FillCampHeadline is a separate entry point that writes at most one page one row per call.
 * Both work on the user's team and the round held in Run.
 */
#include "shell/ActionNews.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Formats.h"
#include "platform/Random.h"
#include "desk/NewsPictures.h"
#include "platform/SafeFileName.h"

#include <array>

namespace {

// Fragments that FillerStory joins around the team's and the manager's names. The joining adds
// almost no spacing of its own, so the blanks and commas at the edges of each fragment are part of
// the sentence.
struct Words3 {
    QString a, b, c;
};
// The players' stories name both the team and the manager inside the article, which takes one more
// fragment than Words3 offers.
struct Words4 {
    QString a, b, c, d;
};

// By band, highest first: headline, middle, end.
const std::array<Words3, 10>& presidentWords()
{
    // Indexed by ConfidenceBand, so there must be exactly ten entries, from the most to the least
    // favourable. Here the first fragment is a whole headline, and the team's name goes before the
    // second. The table is built on the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const std::array<Words3, 10> table{{
    {QStringLiteral("Le président ravi !"),
     QStringLiteral(" et il a affirmé sans embage que "),
     QStringLiteral(" faisait un excellent travail à la barre de sa formation. Il a réitéré son choix envers l'homme de hockey qu'il a engagé...")},
    {QStringLiteral("Le président satisfait du travail de son DG"),
     QStringLiteral(" a effectué une visite impromptue sur la galerie de presse lors du dernier entraînement. Lorsque questionné sur son degré de satisfaction concernant "),
     QStringLiteral(", le président a affirmé qu'il était très satisfait du travail du directeur-général...")},
    {QStringLiteral("Le président satisfait dans l'ensemble"),
     QStringLiteral(" a admis lors d'une entrevue exclusive à une station de télévision locale qu'il était satisfait du travail de "),
     QStringLiteral(". Il a rajouté que rien n'est parfait dans le meilleur des mondes, mais qu'il allait laisser la chance à son protégé pour poursuivre l'amélioration de son équipe...")},
    {QStringLiteral("Le président plutôt satisfait..."),
     QStringLiteral(" a nié les rumeurs selon lesquelles il serait en mauvais terme avec "),
     QStringLiteral(". Il s'est dit satisfait dans l'ensemble et que si son DG respectait son busget, il n'aurait pas à s'inquiéter pour son emploi...")},
    {QStringLiteral("Le président se questionne..."),
     QStringLiteral(" a avoué candidement se poser des questions sur l'orientation de son équipe et plus particulièrement sur le travail accompli par "),
     QStringLiteral(". Il a conclu en disant qu'il allait laisser le bénéfice du doute à son homme de hockey...")},
    {QStringLiteral("Le président insatisfait..."),
     QStringLiteral(" n'a pas passé par 4 chemins : Il a affirmé que "),
     QStringLiteral(" devra faire preuve de + de clairvoyance dans le futur. Il avoue que son DG a réussi quelques bons coups, mais qu'il devra faire preuve de plus de constance...")},
    {QStringLiteral("Le président broie du noir..."),
     QStringLiteral(" n'est pas très optimiste par les temps qui court. Il se demande bien si "),
     QStringLiteral(" a une stratégie quelconque pour mener sa formation aux grands honneurs tout en respectant le budget. Ça ne sent pas très bon...")},
    {QStringLiteral("Le président remet le poste du DG en question !"),
     QStringLiteral(" a lâché une véritable bombe dans les quotidiens de ce matin en affirmant que le poste de "),
     QStringLiteral(" pourrait être en danger ! Il dit donner encore un mois ou deux à son homme de hockey avant de réévaluer la situation !")},
    {QStringLiteral("De nouveaux DG en entrevue !"),
     QStringLiteral(" serait présentement en processus d'entrevues pour trouver un successeur à "),
     QStringLiteral(". C'est du moins ce qu'a appris Norvel Sports d'une source qui serait, selon notre collaborateur, béton. Voilà un dossier à suivre !")},
    {QStringLiteral("Notre DG à ses derniers milles"),
     QStringLiteral(" a confirmé ce qui s'avérait jusqu'à maintenant un secret de polichinelle : "),
     QStringLiteral(" sera remplacé et très prochainement. Nous n'avons cependant pas été en mesure d'obtenir les commentaires du principal interessé...")},
    }};
    return table;
}

// By band: headline ending, opening, end.
const std::array<Words3, 10>& publicWords()
{
    // The first fragment follows the manager's name in the headline. The first three entries are
    // worded to take the team and then the manager after the opening, while the other seven take
    // the manager alone. FillerStory tests the band for this, so moving an entry across that
    // boundary breaks its sentence.
    static const std::array<Words3, 10> table{{
    {QStringLiteral(" a la cote !"),
     QStringLiteral("Un sondage paru ce matin dans Norvel Sports laisse sous-entendre que le DG de "),
     QStringLiteral(", est très populaire dans la population. Voilà ce qui facilite le travail d'un DG !")},
    {QStringLiteral(" appuyé par la population !"),
     QStringLiteral("Un sondage non-officiel sur les ondes de ") + kPollHost + QStringLiteral(" laisse entendre que le DG de "),
     QStringLiteral(", a l'appui d'une grand majorité de la population. Les intervenants ont mentionné que le DG faisait, dans l'ensemble, un excellent travail !")},
    {QStringLiteral(" a encore l'appui"),
     QStringLiteral("Selon un récent sondage, le DG de "),
     QStringLiteral(", a encore l'appui d'une majorité dans la population. Certains remettent quelques faits et gestes en question, mais dans l'ensemble, ils se montrent plutôt satifaits...")},
    {QStringLiteral(" perd des appuis..."),
     QStringLiteral("Et ce ne sont pas les moindres."),
     QStringLiteral(" commence à voir sa cote de popularité descendre dans la population, ce qui n'est pas sans l'inquiéter...Gageons qu'avec de bonnes performances en séries, les amateurs sauront se raviser...")},
    {QStringLiteral(" controversé..."),
     QStringLiteral("Lorsqu'un sondage se termine 50-50, c'est qu'il y a source de conflit. Et lorsque ça concerne notre DG "),
     QStringLiteral(", c'est un signe que la population commence à en avoir marre. Nous savons les fans éternels insatisfaits, mais ils sont parfois capables de faire éjecter des hommes de hockey compétents !")},
    {QStringLiteral(" n'a plus la cote..."),
     QStringLiteral("Un sondage mené par Norvel Sports démontre que 60% de la population est insatisfaite du travail de "),
     QStringLiteral(". Ce dernier dit ne pas s'inquiéter de ces résultats et de continuer à lui faire confiance, car il a un plan en tête. Disons que plusieurs ont hâte qu'il le mette en branle !")},
    {QStringLiteral(" critiqué !"),
     QStringLiteral("Il ne fallait pas avoir l'ouïe sensible pour écouter 59% hier. "),
     QStringLiteral(" a été véritablement passé au tordeur par les participants de l'émission. ") + kPhoneInHost + QStringLiteral(" pour un, a affirmé que la population réclamait un changement au poste de DG de l'équipe !")},
    {QStringLiteral(" sur la corde raide !"),
     QStringLiteral("Il suffit de se présenter au dépanneur, écouter les lignes ouvertes pour constater que les amateurs en ont ras le bol ! "),
     QStringLiteral(" fait l'unanimité, mais en des termes négatifs. La majorité de la population réclame haut et fort un changement au 3e étage. Est-ce que le président leur prêtera attention ?")},
    {QStringLiteral(" impopulaire"),
     QStringLiteral("La population laisse connaître son mécontentement et elle crie haut et fort que "),
     QStringLiteral(" n'est plus l'homme de la situation ! Des gestes peu populaires, des performances en bas des attentes, plusieurs raisons sont évoquées dans cette manifestation de la populace !")},
    {QStringLiteral(" lynché sur la place publique !"),
     QStringLiteral("Je n'aimerais pas être dans les souliers de "),
     QStringLiteral(" ces temps-ci. Même que j'aurais peur à ma sécurité. La population est vraiment déterminé à le sortir de la ville à n'importe quel prix. Voilà un homme peu populaire...")},
    }};
    return table;
}

// By band: headline ending, opening, link, end.
const std::array<Words4, 10>& playersWords()
{
    // The team's name goes between the second and third fragments and the manager's between the
    // third and fourth, in all ten entries. The third may be as short as a full stop and a blank.
    static const std::array<Words4, 10> table{{
    {QStringLiteral(" apprécié par ses joueurs !"),
     QStringLiteral("Il suffit de se promener dans le vestiaire de "),
     QStringLiteral(" pour s'en convaincre : "),
     QStringLiteral(" est très populaire auprès de ses joueurs. Il va sans dire qu'une telle relation avec ses clients facilitent grandement les tâches administratives !")},
    {QStringLiteral(" a le respect du vestiaire !"),
     QStringLiteral("Un joueur de "),
     QStringLiteral(", désirant malgré tout rester dans l'anonymat, a affirmé que "),
     QStringLiteral(" était très respecté par l'ensemble des joueurs. La majorité lui faisait confiance et était convaincu qu'il allait trouver le moyen d'améliorer encore l'équipe à court terme...")},
    {QStringLiteral(" a l'admiration de ses joueurs !"),
     QStringLiteral("Un joueur de "),
     QStringLiteral(", désirant malgré tout rester dans l'anonymat, a affirmé que "),
     QStringLiteral(" était très respecté par l'ensemble des joueurs. La majorité lui faisait confiance et était convaincu qu'il allait trouver le moyen d'améliorer encore l'équipe à court terme...")},
    {QStringLiteral(" ne fait pas l'unanimité !"),
     QStringLiteral("Il devient évident, lorsqu'on passe beaucoup de temps dans le vestiaire de "),
     QStringLiteral(", que le directeur général "),
     QStringLiteral(" ne fait pas l'unanimité auprès de ses joueurs. Les débats concernant le patron sont parfois enflammés, ce qui donne de la bonne matière à la presse écrite...")},
    {QStringLiteral(" contesté par ses joueurs !"),
     QStringLiteral("Les temps sont durs pour le DG de "),
     QStringLiteral(". "),
     QStringLiteral(" est la cible de plusieurs critiques provenant de joueurs désirant conserver l'anonymat. Gageons que le directeur-général aimerait bien mettre des noms et des visages sur les citations...")},
    {QStringLiteral(" n'a plus le contrôle sur la chambre !"),
     QStringLiteral("C'est du moins la conclusion à laquelle on parvient quand on parcoure la galerie de presse de "),
     QStringLiteral(". "),
     QStringLiteral(" aurait perdu le respect de ses joueurs et la situation ne cesserait de se dégrader. Espérons pour l'homme qu'il saura reprendre les guides avant qu'il ne soit trop tard...")},
    {QStringLiteral(" dans une situation embarassante !"),
     QStringLiteral("Trois joueurs de "),
     QStringLiteral(" ont tenu à rencontrer la presse pour faire part de leur mécontentement envers "),
     QStringLiteral(". Tout en ne désirant pas être identifié, ils ont mentionné que les joueurs se questionnaient sur les compétences du DG et affirment qu'un changement au 3e étage ne saurait nuire...")},
    {QStringLiteral(" ignoré !"),
     QStringLiteral("Tous les joueurs de "),
     QStringLiteral(" ont tenu une soirée en invitant tous les membres de l'organisation, sauf leur DG "),
     QStringLiteral(". Cela en dit beaucoup sur la situation précaire du DG qui n'a plus du tout la cote auprès de ses effectifs...")},
    {QStringLiteral(" à ses derniers milles !"),
     QStringLiteral("Si l'on est attentifs dans le vestiaire de "),
     QStringLiteral(", on peut constater qu'il s'agit de l'opinion des joueurs. "),
     QStringLiteral(" est devenu la risée des athlètes et on se demande combien de temps encore le président tolèrera cette situation. À suivre...")},
    {QStringLiteral(" appartient au passé ?"),
     QStringLiteral("Une rumeur circule entre les murs de "),
     QStringLiteral(" : "),
     QStringLiteral(" serait sur le point d'être congédié et remplacé par un ancien directeur général qui aurait la cote auprès des joueurs. Ce n'est qu'une rumeur, mais il n'y a jamais de fumée sans feu...")},
    }};
    return table;
}

// The mark of a free headline row, compared as an exact value in the queries below. It also serves
// as the picture value of a camp story that has none.
const QString kBlank = QStringLiteral(" ");

// The rows of a page where queued news may go: Headline exactly one blank.
Recordset blankForNews(int page)
{
    // Ordered by NoArticle, so the first row returned is the lowest free slot of the page. Callers
    // query again for each item, because a row just given a headline no longer matches.
    return LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = ? AND Headline = ? ORDER BY NoArticle"), {page, kBlank});
}

// The rows a filler may take: one blank or no value (an empty text counts as none).
Recordset blankForFiller(int page)
{
    return LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblHeadlines WHERE Page = ? AND (Headline = ? OR "
                                                    "Headline IS NULL OR Headline = '') ORDER BY NoArticle"),
                                     {page, kBlank});
}

// Overwrites the row the recordset currently stands on, so the caller must have checked that it is
// not at the end. Edit opens the change and Update stores it, and the four fields are set together
// so that nothing of the slot's former content remains in them.
void writeRow(Recordset& row, const QString& headline, const QString& article, const QString& picture, int priority)
{
    row.Edit();
    row.Set(QStringLiteral("Headline"), headline);
    row.Set(QStringLiteral("Article"), article);
    row.Set(QStringLiteral("Picture"), picture);
    row.Set(QStringLiteral("Priority"), priority);
    row.Update();
}

QString userLogoPath() { return NewsImagePath(QStringLiteral("Logos"), Run.UserTeam + QStringLiteral(".gif")); }

QString managerName() { return Run.MainUserFirstName + QLatin1Char(' ') + Run.MainUserLastName; }

// Goes through the queue once and gives each accepted item the first free row of its page. Items
// that do not qualify or find no row are passed over and stay in tblHeadlinesAction, which is only
// read here.
void placeQueuedNews()
{
    // In rounds 8 and 58 the user's team gets no queued news. Its items are skipped before being
    // counted, so the count stays at 0 and none of them can slip through to page two.
    const bool noClubNewsWeek = Run.CurrentRound == 8 || Run.CurrentRound == 58;
    const QString userLogo = Run.UserTeam + QStringLiteral(".gif");
    int placed = 0;
    // Highest priority first, because free rows may run out before the queue does; equal
    // priorities go by rowid. The filter also drops rows whose Article is NULL, since an SQL
    // comparison with NULL is not true.
    Recordset queue = LeagueConnection()->Query(
        QStringLiteral("SELECT * FROM tblHeadlinesAction WHERE Article <> ? ORDER BY Priority DESC, rowid"),
        {QStringLiteral("None")});
    for (; !queue.IsEOF(); queue.MoveNext()) {
        // An item is recognised as the user's by its logo file, not by a team column, so both
        // sides must have the same form: the team's name followed by .gif.
        const QString logo = LogoFileFor(PictureBaseName(queue[QStringLiteral("Picture")].toString()));
        std::optional<Recordset> target;
        // The first three items of the user's team go to page one, whatever their Page value says.
        // Later ones are treated like any other team's: with five such items in an ordinary round,
        // the fourth and fifth are placed only if their Page is 2.
        if (placed < 3 && logo == userLogo) {
            if (noClubNewsWeek)
                continue;
            // Counted before the search for a free row, so an item that finds page one full still
            // uses up one of the three places.
            ++placed;
            // Club news never goes over an article already written: with no blank row left it
            // is skipped.
            Recordset rows = blankForNews(1);
            if (rows.IsEOF())
                continue;
            target = std::move(rows);
        } else {
            // Only items meant for page two pass here. Round 58 shuts this branch as well, so no
            // queued item at all is placed in that round, whereas round 8 still lets other teams'
            // news onto page two.
            if (queue[QStringLiteral("Page")].toInt() != 2 || Run.CurrentRound == 58)
                continue;
            Recordset rows = blankForNews(2);
            if (rows.IsEOF())
                continue;
            target = std::move(rows);
        }
        writeRow(*target, queue[QStringLiteral("Headline")].toString(), queue[QStringLiteral("Article")].toString(),
                 NewsImagePath(QStringLiteral("Logos"), logo), queue[QStringLiteral("Priority")].toInt());
    }
}

// Gives each remaining free row of page one its own story, with a new roll for the subject each
// time, so neighbouring rows can speak of the president, the public or the players.
void fillPageOne()
{
    auto db = LeagueConnection();
    // Counted once before writing. Each pass then fetches the first row still free, so three free
    // rows give three passes and three different rows.
    const int blanks = blankForFiller(1).RecordCount();
    for (int i = 0; i < blanks; ++i) {
        Recordset team = db->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        // The faith values come from this row, so no story can be chosen without it. The exception
        // leaves PublishActionNews before page two is filled.
        if (team.IsEOF())
            throw DbError(QStringLiteral("L'équipe %1 est absente de tblTeam.").arg(ShownName(Run.UserTeam)));
        // Start-up seeded the generator from the clock; seeding again here would only repeat
        // the same draw for each slot of the same instant.
        const FillerKind kind = FillerKindForRoll(PercentRoll());
        // The roll's subject decides which of the team's three faith columns sets the tone of the
        // story.
        const QString faithField = kind == FillerKind::President ? QStringLiteral("FaithPrez")
            : kind == FillerKind::Public                          ? QStringLiteral("FaithPopu")
                                                                  : QStringLiteral("FaithPlayer");
        const ArticleSlot story = FillerStory(kind, team[faithField].toInt(), Run.UserTeam, managerName());
        Recordset row = blankForFiller(1);
        // Stops early if the free rows are used up before the count is reached.
        if (row.IsEOF())
            break;
        // Fillers carry priority 1, below the 2 given to a camp story.
        writeRow(row, story.Headline, story.Article, userLogoPath(), 1);
    }
}

// Every free row of page two receives the same stand-by headline and article, so one recordset is
// walked through instead of querying again for each row.
void fillPageTwo()
{
    Recordset rows = blankForFiller(2);
    for (; !rows.IsEOF(); rows.MoveNext())
        writeRow(rows, kMissingHeadline, kMissingArticle, userLogoPath(), 1);
}

}  // namespace

// Splits the rolls into three nearly equal parts: 33 still gives the president, 34 to 66 the
// public, and 67 or more the players.
FillerKind FillerKindForRoll(int roll)
{
    if (roll < 34)
        return FillerKind::President;
    if (roll < 67)
        return FillerKind::Public;
    return FillerKind::Players;
}

// Turns a faith value into a table index from 0, the best, to 9, the worst. The bounds are strict:
// 91 gives band 0, 90 gives band 1 because it exceeds only 80, and 47 gives band 5 because it is
// the first to exceed 40. Values of 10 or less, negative ones included, give 9, and values over
// 100 give 0, so the index always fits the tables.
int ConfidenceBand(int faith)
{
    for (int band = 0; band < 9; ++band)
        if (faith > 90 - 10 * band)
            return band;
    return 9;
}

// Builds the text from its arguments alone, without the database or Run, so the same input gives
// the same story. The picture and the priority are left to the caller.
ArticleSlot FillerStory(FillerKind kind, int faith, const QString& userTeam, const QString& manager)
{
    const int band = ConfidenceBand(faith);
    ArticleSlot story;
    switch (kind) {
    case FillerKind::President: {
        const Words3& w = presidentWords()[band];
        // Only the top band opens with a meeting with the president; the other nine start with the
        // president as the subject of the sentence, which their second fragment continues.
        const QString opening =
            band == 0 ? QStringLiteral("Nous avons rencontré le président de ") : QStringLiteral("Le président de ");
        story.Headline = w.a;
        story.Article = opening + userTeam + w.b + manager + w.c;
        break;
    }
    case FillerKind::Public: {
        const Words3& w = publicWords()[band];
        story.Headline = manager + w.a;
        // Bands 0 to 2, a faith above 70, name the team and then the manager, with the comma
        // between them added here. From band 3 on, the opening runs straight into the manager's
        // name.
        story.Article = band < 3 ? w.b + userTeam + QStringLiteral(", ") + manager + w.c : w.b + manager + w.c;
        break;
    }
    case FillerKind::Players: {
        const Words4& w = playersWords()[band];
        story.Headline = manager + w.a;
        // For band 0 this reads as a walk through the team's dressing room, followed by the
        // manager's name and his popularity with the players.
        story.Article = w.b + userTeam + w.c + manager + w.d;
        break;
    }
    }
    return story;
}

// The transaction is opened first so that it spans all three steps. Queued news must come before
// the fillers, which would otherwise leave it no free row.
void PublishActionNews()
{
    LeagueTransaction transaction;
    placeQueuedNews();
    fillPageOne();
    fillPageTwo();
}

// Writes a camp story into the first free row of page one. For number 1 the story is composed
// here; for other numbers the caller must already have put the headline and article in Run.
void FillCampHeadline(qint16 number)
{
    LeagueTransaction transaction;
    auto db = LeagueConnection();
    // From round 8 on there is no camp story: the call fills one free row with the stand-by text
    // and ignores number.
    if (Run.CurrentRound > 7) {
        Recordset row = blankForFiller(1);
        if (!row.IsEOF())
            writeRow(row, kMissingHeadline, kMissingArticle, userLogoPath(), 1);
        return;
    }
    // Stays a single blank unless number is 1, as only the story composed here knows which
    // player's picture to show.
    QString picture = kBlank;
    if (number == 1) {
        // Rookies are the team's players with an Experience of 0. The count is needed before the
        // choice below, so that the rookie story is chosen only when there is someone to write
        // about.
        const bool hasRookie =
            db->Scalar(QStringLiteral("SELECT count(*) FROM tblJoueurs WHERE Experience = 0 AND Equipe = ?"),
                       {Run.UserTeam})
                .toInt()
            > 0;
        QString nom;
        // A roll of 50 or less picks the goalie, and so does any roll when the team has no rookie.
        // The roll stands first in the condition, so a number is drawn from the generator in
        // either case.
        if (PercentRoll() < 51 || !hasRookie) {
            Recordset goalie = db->Query(
                QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY MonthStar DESC, rowid"), {Run.UserTeam});
            // Without a goalie nothing is written: the row stays free, and the headline and
            // article in Run keep their former values.
            if (goalie.IsEOF())
                return;
            nom = goalie[QStringLiteral("Nom")].toString();
            // The story goes through Run rather than local variables, so it remains readable there
            // after the call, even if page one has no free row.
            Run.NewsHeadline = nom + QStringLiteral(", meilleur gardien de ") + Run.UserTeam
                + QStringLiteral(" jusqu'ici au camp !");
            Run.NewsArticle = QStringLiteral("S'il y a un gardien qui se démarque jusqu'ici au camp d'entraînement de ")
                + Run.UserTeam + QStringLiteral(", c'est bien ") + nom
                + QStringLiteral(". Jusqu'à maintenant, il a récolté ") + goalie[QStringLiteral("MonthV")].toString()
                + QStringLiteral(" victoires en ") + goalie[QStringLiteral("MonthMatch")].toString()
                + QStringLiteral(" parties, présentant une moyenne de buts accordés de ")
                + FormatNumber(goalie[QStringLiteral("MonthMBA")].toDouble(), QStringLiteral("0.00"))
                + QStringLiteral(" et un pourcentage d'arrêt de ")
                + SavePercentText(goalie[QStringLiteral("MonthPCT")].toDouble()) + QStringLiteral(".");
        } else {
            // The first row is the rookie with the highest MonthStar, with ties settled by rowid.
            // There is no test for an empty result because hasRookie was counted with the same
            // condition.
            Recordset rookie = db->Query(
                QStringLiteral("SELECT * FROM tblJoueurs WHERE Experience = 0 AND Equipe = ? ORDER BY MonthStar DESC, rowid"),
                {Run.UserTeam});
            nom = rookie[QStringLiteral("Nom")].toString();
            Run.NewsHeadline = nom + QStringLiteral(", meilleure recrue de ") + Run.UserTeam
                + QStringLiteral(" jusqu'ici au camp !");
            Run.NewsArticle = QStringLiteral("Jusqu'à maintenant, une recrue se démarque des autres joueurs de 1ère année chez ")
                + Run.UserTeam + QStringLiteral(" et il s'agit de ") + nom
                + QStringLiteral(". Jusqu'à maintenant, il a enregistré ") + rookie[QStringLiteral("MonthButs")].toString()
                + QStringLiteral(" buts et ajouté ") + rookie[QStringLiteral("MonthPasses")].toString()
                + QStringLiteral(" assistances pour ") + rookie[QStringLiteral("CurPoints")].toString()
                + QStringLiteral(" points. Parviendra-t-il à percer l'alignement dès cette année ? C'est une histoire à suivre...");
        }
        // The picture file is named after the player, so nom must be set by whichever branch ran.
        picture = NewsImagePath(QStringLiteral("Joueurs"), nom + QStringLiteral(".jpg"));
    }
    // If page one has no free row the story is dropped rather than written over an existing
    // article.
    Recordset row = blankForFiller(1);
    if (!row.IsEOF())
        writeRow(row, Run.NewsHeadline, Run.NewsArticle, picture, 2);
}

/*
 * Runs the press conference: decides which numbered questions suit the club's situation, builds
 * their wording and applies what each answer costs or earns. NextPressQuestion finds a question,
 * PreparePressQuestion words it, and ApplyPressAnswer looks up the effects by the same question
 * and answer numbers. Questions and effects share the same ordered player lists, so a name shown
 * as an answer and the player it touches come from the same row as long as the list has not
 * changed in between. Two further functions clamp the confidence values and lift rival clubs'
 * moods.
 */
#include "career/PressConference.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/EngineOrder.h"
#include "platform/Random.h"

#include <vector>

namespace {

// The players a question or an answer reads, each list read afresh when it is needed.
enum class PressList {
    // What "row 1" of a list means is set by the ORDER BY of its query in pressList. The effect
    // table counts on those orders, so changing one changes which player an answer touches.
    Goalies,
    Defence,
    OwnTrade,
    Market,
    TopPaidForwards,
    PendingFreeAgents,
    Farm,
    Prospects,
    Upset,
    Scorers,
    HealthyByOverall,
    HealthyBySalary,
};

// A rowid is unique within one table and no further, so the table's name travels with it.
struct PressPlayer {
    QString nom;
    QString table;
    qint64 rowid = 0;
};

// The query must return columns named Nom and rid. The table isn't read from the rows but taken
// from the caller, so it has to match the one in the query.
std::vector<PressPlayer> pressReadPlayers(const QString& sql, const QString& table, const Params& params)
{
    std::vector<PressPlayer> out;
    Recordset rows = LeagueConnection()->Query(sql, params);
    for (; !rows.IsEOF(); rows.MoveNext())
        out.push_back({rows[QStringLiteral("Nom")].toString(), table, rows[QStringLiteral("rid")].toLongLong()});
    return out;
}

// Runs the query at each call and keeps nothing, so a list reflects the effects already applied.
// An empty list is a normal result, and the callers test the size before taking a row.
std::vector<PressPlayer> pressList(PressList list)
{
    const QString team = Run.UserTeam;
    const QString skaters = QStringLiteral("tblJoueurs");
    const QString goalies = QStringLiteral("tblGardiens");
    switch (list) {
    case PressList::Goalies:
        // Ordered by BenchPos, so rows 1 and 2 are the goalies that questions 4 and 31 name in
        // that order.
        return pressReadPlayers("SELECT rowid AS rid, Nom FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos", goalies,
                                {team});
    case PressList::Defence:
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND Position = 'D' ORDER BY CurStar DESC",
            skaters, {team});
    case PressList::OwnTrade:
        // Skaters alone are read: a goalie put on the market by question 31 does not appear in
        // this list or in the next one.
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND TradeAvail = 1 ORDER BY Overall DESC",
            skaters, {team});
    case PressList::Market:
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe <> ? AND TradeAvail = 1 ORDER BY Overall DESC",
            skaters, {team});
    case PressList::TopPaidForwards:
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND Position <> 'D' ORDER BY Salaire DESC",
            skaters, {team});
    case PressList::PendingFreeAgents: {
        // Both tables merged: a goalie may head the list.
        std::vector<PressPlayer> out;
        // The final ORDER BY sorts the whole union, and the club is bound once for each half. The
        // brackets around the OR matter: AND binds tighter, so without them each player over 26 in
        // the league would qualify. The Src column tells which table a row came from, since its
        // rowid means nothing without it.
        Recordset rows = LeagueConnection()->Query(
            "SELECT rowid AS rid, Nom, Overall, 'tblJoueurs' AS Src FROM tblJoueurs WHERE Equipe = ? AND AnneeCont = 1 "
            "AND (Experience > 5 OR Age > 26) "
            "UNION ALL SELECT rowid AS rid, Nom, Overall, 'tblGardiens' AS Src FROM tblGardiens WHERE Equipe = ? "
            "AND AnneeCont = 1 AND (Experience > 5 OR Age > 26) ORDER BY Overall DESC",
            {team, team});
        for (; !rows.IsEOF(); rows.MoveNext())
            out.push_back({rows["Nom"].toString(), rows["Src"].toString(), rows["rid"].toLongLong()});
        return out;
    }
    case PressList::Farm:
        return pressReadPlayers("SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND LineNormal > 23 AND "
                                "Injury = 0 ORDER BY MinPoints",
                                skaters, {team});
    case PressList::Prospects:
        // Prospects are stored under the club's name with "Prospect " in front, so the other
        // lists, which match the plain name, don't contain them.
        return pressReadPlayers("SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? ORDER BY Potentiel DESC",
                                skaters, {QStringLiteral("Prospect ") + team});
    case PressList::Upset:
        // Takes in exactly −2, so a player whose mood has been raised to −1 leaves this list at
        // its next reading.
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND Emotion = -2 ORDER BY Overall DESC", skaters,
            {team});
    case PressList::Scorers:
        return pressReadPlayers("SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? ORDER BY CurPoints DESC",
                                skaters, {team});
    case PressList::HealthyByOverall:
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 ORDER BY Overall DESC", skaters,
            {team});
    case PressList::HealthyBySalary:
        return pressReadPlayers(
            "SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Equipe = ? AND Injury = 0 ORDER BY Salaire", skaters,
            {team});
    }
    return {};
}

// A place of the club among the 30 clubs read in that order; 31 when the club is not found.
int pressLeaguePosition(const QString& orderBy)
{
    // The sort is pasted into the query as text, so it has to be a fixed expression from the code.
    // "PPPCT DESC" puts the highest value in place 1, and "DiffBPBC1 ASC, Equipe" puts the lowest
    // there.
    Recordset rows = LeagueConnection()->Query(QStringLiteral("SELECT Equipe FROM tblTeam ORDER BY ") + orderBy);
    int place = 1;
    // The place is counted from the row order, so clubs with equal values still get different
    // places. A club on the first row returns 1.
    for (; !rows.IsEOF(); rows.MoveNext(), ++place)
        if (EngineSameKey(rows["Equipe"].toString(), Run.UserTeam))
            return place;
    // One past the last place fails the tests for a top place and passes those for a bottom place.
    return rows.RecordCount() + 1;
}

struct PressCoach {
    // The other fields mean something only when this is true; callers test it before using the
    // rowid or the faith.
    bool found = false;
    qint64 rowid = 0;
    QString nom;
    int faith = 0;
};

// Read anew at each call, so the faith includes what earlier answers changed.
PressCoach pressHeadCoach()
{
    Recordset rows = LeagueConnection()->Query(
        QStringLiteral("SELECT rowid AS rid, Nom, Faith FROM tblCoach WHERE Equipe = ? AND Rank = 1"), {Run.UserTeam});
    if (rows.IsEOF())
        return {};
    return {true, rows["rid"].toLongLong(), rows["Nom"].toString(), rows["Faith"].toInt()};
}

Recordset pressTeamRow()
{
    Recordset row = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
    return row;
}

Recordset pressResponsibilities()
{
    return LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblResponsabilites WHERE Equipe = ?"),
                                     {Run.UserTeam});
}

// The answers whose wording carries no data, in the manager's voice.
const std::array<std::array<const char*, 3>, PressQuestionCount + 1>& pressFixedAnswers()
{
    // Indexed by question number, which is why row 0 is blank. Eight questions have blank rows
    // because their answers contain names and are built in PreparePressQuestion: 4, 10, 11, 12,
    // 16, 29, 34 and 45. Question 31 has its first answer here and question 42 its third; the
    // goalies' and clubs' names fill the rest. The order of the three answers must match the
    // effects in pressEffects.
    static const std::array<std::array<const char*, 3>, PressQuestionCount + 1> answers{{
        {"", "", ""},
        /* 1 */ {"Mes acquisitions de l'été portent enfin fruit. J'avais vu juste !",
                 "Nos entraîneurs ont su bâtir un esprit d'équipe formidable dans le vestiaire.",
                 "Nos gardiens nous ont volé plusieurs matchs. Le mérite leur revient."},
        /* 2 */ {"Vous serez les derniers à le savoir, comme d'habitude...",
                 "Une transaction mineure ou deux pourraient survenir, sans plus.",
                 "Attendez-vous à un gros coup d'éclat d'ici la date limite des transactions !"},
        /* 3 */ {"Nos joueurs vedettes n'ont tout simplement pas livré la marchandise.",
                 "Le message des entraîneurs ne passe plus auprès des joueurs.",
                 "J'en prends l'entière responsabilité. C'est moi qui ai bâti cette équipe."},
        /* 4 */ {"", "", ""},
        /* 5 */ {"La Coupe, rien de moins !", "Participer aux séries, c'est le minimum que l'on puisse exiger.",
                 "Nous sommes en reconstruction. L'important est de développer nos jeunes."},
        /* 6 */ {"Oui, nous misons sur le développement de nos jeunes joueurs.",
                 "Non, c'est surtout le plafond salarial qui nous y a obligés.",
                 "L'âge n'a aucune importance, seul le talent compte."},
        /* 7 */ {"Nous allons rajeunir la formation sous peu, c'est certain.",
                 "L'expérience compense largement et nous saurons les faire reposer.",
                 "L'âge n'a aucune importance, seul le rendement compte."},
        /* 8 */ {"Chacun connaît son rôle et l'accepte, tout simplement.",
                 "Nos entraîneurs ont su créer une chimie exceptionnelle.",
                 "J'ai choisi chaque joueur pour son caractère. Le mérite me revient."},
        /* 9 */ {"Certains joueurs seront échangés s'ils ne rentrent pas dans le rang.",
                 "C'est le travail des entraîneurs de régler ce genre de situation.",
                 "Des conflits ? Quels conflits ? Vous inventez des histoires."},
        /* 10 */ {"", "", ""},
        /* 11 */ {"", "", ""},
        /* 12 */ {"", "", ""},
        /* 13 */ {"La stratégie de nos entraîneurs fait toute la différence.",
                  "Nos joueurs ont un talent fou, tout simplement.",
                  "J'ai recruté les bons spécialistes. Les joueurs ne font qu'exécuter."},
        /* 14 */ {"Posez la question aux entraîneurs, c'est leur responsabilité.",
                  "Les joueurs n'arrivent pas à appliquer le système, voilà tout.",
                  "Le jeu de puissance n'est pas si important. Nous gagnons autrement."},
        /* 15 */ {"Il donne encore plus que ce qu'on attend de lui.", "Il vaut chaque dollar de son contrat.",
                  "Disons que son rendement est en deçà des attentes..."},
        /* 16 */ {"", "", ""},
        /* 17 */ {"Nos spécialistes en désavantage numérique font un travail remarquable.",
                  "Nous avons affronté des adversaires assez faibles, il faut l'avouer.",
                  "Les entraîneurs ont mis en place un système très efficace."},
        /* 18 */ {"Je vais dénicher un spécialiste à bon prix pour régler le problème.",
                  "Nous allons embaucher un entraîneur adjoint spécialisé.",
                  "Vous exagérez, la situation n'est pas si grave."},
        /* 19 */ {"La pression de nos partisans est difficile à supporter pour les joueurs.",
                  "Je n'ai aucune explication. C'est un mystère.",
                  "Cette équipe est moribonde, il n'y a pas d'autre mot."},
        /* 20 */ {"Loin des médias, les joueurs se concentrent sur le hockey.",
                  "Nos joueurs sont coriaces et ne se laissent pas intimider.",
                  "Nous avons une équipe solide, c'est aussi simple que ça."},
        /* 21 */ {"Au-delà de mes attentes !", "Conforme à ce que j'attendais.",
                  "En deçà de mes attentes, et de beaucoup."},
        /* 22 */ {"Ils nous ont volé plusieurs matchs. Chapeau !", "Ils font du bon travail, sans plus.",
                  "Nos gardiens sont le maillon faible de l'équipe."},
        /* 23 */ {"Nous espérons le garder avec nous pour plusieurs années.",
                  "Tout dépendra de ses exigences salariales.", "S'il veut partir, la porte est grande ouverte."},
        /* 24 */ {"Avec les règles actuelles, les joueurs ont le gros bout du bâton...",
                  "Ses demandes salariales sont beaucoup trop élevées pour le moment.",
                  "Je n'ai pas l'habitude de dévoiler mes plans aux journalistes."},
        /* 25 */ {"Nous avons des divergences normales, comme dans toute organisation.",
                  "Je n'obtiens pas les résultats escomptés, je comprends sa déception.",
                  "Encore une invention de la presse à sensation !"},
        /* 26 */ {"Oubliez ça. J'ai pleinement confiance en cette formation.",
                  "Je pourrais me départir d'un gros salaire pour faire de la place.",
                  "Je ne discute jamais de transactions sur la place publique."},
        /* 27 */ {"Pas du tout. Nous savions que nous avions les éléments pour y arriver.",
                  "Le mérite revient à nos entraîneurs.", "J'en attends encore davantage de nos attaquants."},
        /* 28 */ {"Les éléments en place devrait produire davantage et les entraîneurs sont responsables de les faire "
                  "produire...",
                  "L'attaque est une notion surévaluée. Je prèfère de beaucoup une défensive performante !",
                  "Je tâte le marché concernant un attaquant de puissance depuis quelques semaines..."},
        /* 29 */ {"", "", ""},
        /* 30 */ {"En effet, j'annonce à l'instant que nous réduisons les prix des sections rouges de 20$ !",
                  "Non. Nous avons un budget à respecter et les prix ne bougeront pas. Bien essayé !",
                  "Annonce surprise ? Ouais, nos prix dans les rouges viennent d'augmenter de 20$ à cause de votre "
                  "zèle !"},
        /* 31 */ {"Encore une fois, bien essayé, mais aucun de nos deux gardiens n'est sur le marché !", "", ""},
        /* 32 */ {"Certains joueurs mènent une vie nocturne un peu trop active...",
                  "C'est un mystère, même pour nos entraîneurs.",
                  "C'est une stratégie : nous étudions l'adversaire avant de frapper."},
        /* 33 */ {"Nous avons une équipe qui n'abandonne jamais.",
                  "Nos joueurs savent garder leur énergie pour la fin du match.",
                  "Demandez aux entraîneurs, ce sont eux qui font les ajustements."},
        /* 34 */ {"", "", ""},
        /* 35 */ {"Je respecte votre travail, vous êtes justes envers nous.",
                  "Vous exagérez parfois, mais dans l'ensemble ça va.",
                  "Vous êtes des vautours qui se nourrissent de nos défaites !"},
        /* 36 */ {"À la hausse", "Demeurer le même", "À la baisse"},
        /* 37 */ {"Excellent. Les arbitres font un travail remarquable.",
                  "Pitoyable. Ils nous ont coûté plusieurs matchs.",
                  "Aucun commentaire. Je ne tiens pas à recevoir une amende."},
        /* 38 */ {"Il traverse des problèmes personnels. Laissez-le tranquille.",
                  "L'humeur des joueurs ne me concerne pas. Ils sont payés pour jouer.",
                  "Vous exagérez, il se porte très bien."},
        /* 39 */ {"Il reste encore beaucoup de temps pour nous reprendre.",
                  "Je n'aime pas du tout le ton de votre question.",
                  "Si ça continue, je vais remettre ma démission."},
        /* 40 */ {"Posez la question aux entraîneurs.", "Au moins, nous récoltons un point chaque fois.",
                  "Il n'y a pas de fusillade en séries, alors..."},
        /* 41 */ {"Des joueurs paresseux qui accrochent au lieu de patiner.",
                  "Des arbitres un peu trop zélés à notre endroit.",
                  "Nous avons une équipe robuste qui ne recule devant rien."},
        /* 42 */ {"", "", "Voilà le genre de question à laquelle je refuse de répondre !"},
        /* 43 */ {"Un avenir très prometteur pour notre organisation.",
                  "Des monnaies d'échange pour obtenir des vedettes dès maintenant !",
                  "Je n'accorde aucune importance à ce qui s'écrit sur Internet."},
        /* 44 */ {"Pourquoi développer des jeunes quand on peut acheter des vétérans ?",
                  "Ces sites nous ont mal évalués. Nos jeunes vont les surprendre.", "Quelle question ridicule !"},
        /* 45 */ {"", "", ""},
        /* 46 */ {"Adressez-vous à notre service des communications.",
                  "Ils méritaient bien un peu de repos après leur dernière mission.",
                  "Ce sont des fauteurs de troubles. Ils seront remplacés."},
        /* 47 */ {"Il prêche par l'exemple. C'est un leader naturel.", "Le rôle de capitaine est grandement surévalué.",
                  "Il me déçoit. Je songe sérieusement à lui retirer le C."},
        /* 48 */ {"Vous avez raison, les joueurs seront plus disponibles.",
                  "Les joueurs doivent éviter les distractions. La politique demeure.",
                  "Jamais ! Les médias n'ont rien à faire dans notre vestiaire."},
        /* 49 */ {"L'apparence de nos joueurs reflète l'image de l'organisation.",
                  "Qui êtes-vous pour me poser cette question ?", "Donnez-moi des noms ! Je vais régler ça."},
        /* 50 */ {"Un plaisir, comme toujours !", "Un peu plus difficile que l'an dernier.",
                  "Un véritable calvaire. Vivement l'an prochain..."},
    }};
    return answers;
}

QString pressQuestionText(int n)
{
    // Indexed by question number, with a blank at 0. The other blanks, 4, 10, 15, 16, 23, 24 and
    // 38, are questions that open with or contain a name and get their text in
    // PreparePressQuestion. Neighbouring string literals join into one, so a comma lost between
    // two entries would merge them and shift each later question by one number.
    static const std::array<const char*, PressQuestionCount + 1> texts{{
        "",
        "Votre équipe trône au sommet de sa division. À quoi attribuez-vous les succès de l'équipe ?",
        "Vous êtes présentement en position de faire les séries. Envisagez-vous bouger pour solidifier votre position ?",
        "Vous êtes présentement en mauvaise posture, hors des séries...Qu'est-ce qui explique ce mauvais rendement ?",
        "",
        "Quel est votre objectif pour la saison actuelle ?",
        "Vous êtes parmis les équipes les plus jeunes de la ligue. Est-ce voulu de votre part ?",
        "Votre équipe est parmis les plus âgées. Croyez-vous que vos joueurs vont s'essouffler d'ici la fin de la saison ?",
        "L'esprit d'équipe semble excellent dans votre club. Quel est votre secret ?",
        "Il semble y avoir beaucoup de conflits dans la chambre. Est-ce seulement une impression ?",
        "",
        "Lequel de ces trois défenseurs est le plus utile à votre équipe depuis le début de la saison ?",
        "Lequel de ces trois joueurs sur le marché serait le plus susceptible d'aider votre équipe ?",
        "Vous obtenez des résultats intéressants sur le jeu de puissance. Comment expliquez-vous cela ?",
        "Votre jeu de puissance en arrache depuis le début de la saison. Qu'arrive-t-il exactement ?",
        "",
        "",
        "Vous jouez très bien à court d'un homme. Comment expliquez-vous cela ?",
        "Vous éprouvez des difficultés à court d'un homme. Comment comptez-vous remédier à la situation ?",
        "Comment expliquez-vous que vous ne jouez même pas pour 500 à domicile ?",
        "Votre équipe excelle à l'étranger. Quelle en est la raison ?",
        "Quelle évaluation faites-vous de votre équipe en général depuis le début de la saison ?",
        "Quelle évaluation faites-vous de vos gardiens de buts depuis le début de la saison ?",
        "",
        "",
        "Des rumeurs circulent au fait que votre relation avec le Président ne sont pas au beau fixe. Qu'en est-il "
        "exactement ?",
        "Vous avez très peu de jeu dans votre masse salariale. On oublie des améliorations possibles à la date limite "
        "des transactions ?",
        "Votre attaque génère des chiffres très impressionnants. Est-ce que cela vous surprend ?",
        "Vous éprouvez des problèmes évidents en attaque. Avez-vous l'intention de remédier à la situation ?",
        "Lequel de ces joueurs des ligues mineures a le plus de chance d'obtenir une chance avec le grand club d'ici la "
        "fin de la saison ?",
        "Les prix dans les meilleures sections pour assister à vos matchs sont parmis les plus élevés de la DUV. "
        "Avez-vous une annonce surprise de réduction à nous faire part ?",
        "Si vous aviez à nous annoncer en primeur qu'un de vos deux gardiens est sur le marché, lequel serait-il ?",
        "Vous éprouvez beaucoup de problèmes en 1ère période. Comment expliquez-vous cet état de fait ?",
        "Vous êtes parmis les meneurs pour le rendement en 3e période. Qu'est-ce qui fait que vos joueurs sont si "
        "affamés ?",
        "Lequel de vos prospects non-signés a le plus de chance d'obtenir un contrat l'an prochain ?",
        "Êtes-vous satisfait du travail de la presse écrite et du traitement qu'elle fait de votre équipe ?",
        "Si cela ne dépendait que de vous, l'an prochain, vous aimeriez voir le plafond salarial maximum...",
        "Comment qualifieriez-vous le travail des arbitres depuis le début de la saison ?",
        "",
        "Vous jouez pour moins de 500. Disons qu'on est loin des objectifs anticipés en début de saison...",
        "Vous avez perdu plusieurs matchs en fusillade. Est-ce une facette qui est négligé lors des entraînements ?",
        "Vous êtes l'une des équipes à avoir dû tuer le plus de jeux de puissance. Comment expliquez-vous cette "
        "indiscipline ?",
        "Laquelle des deux équipes au sommet de leur conférence considerez-vous comme la meilleure ?",
        "Les sites spécialisés affirment que vous comptez parmis la meilleure banque de prospects. Cela signifie pour "
        "vous :",
        "Les sites spécialisés affirment que l'avenir de votre club est noir, notamment en raison d'une banque de "
        "prospects dégarnie. Qu'en pensez-vous ?",
        "Lequel de ces trois joueurs terminera, d'après vous, au sommet des pointeurs de votre club cette année ?",
        "Certains de vos éclaireurs sont chez eux à se prélasser au lieu d'analyser les futurs talents. Comment "
        "expliquez-vous cette erreur de débutant ?",
        "Que pensez-vous de l'impact de votre capitaine sur la chambre des joueurs ?",
        "Vous avez instauré une politique qui fait en sorte que les joueurs sont peu disponibles aux médias. Changez "
        "cette politique s'il-vous-plaît !",
        "Certains joueurs se plaignent de devoir porter la cravate à l'extérieur de la patinoire. Vos commentaires ?",
        "Dernière question : Comment avez-vous trouvé votre expérience de répondre aux questions des journalistes "
        "cette année ?",
    }};
    // The at() call throws on a number past the table instead of reading beyond it;
    // PreparePressQuestion has already checked the range.
    return QString::fromUtf8(texts.at(static_cast<size_t>(n)));
}

// Copies the wording stored for a number. For a question with blanks in the tables the result is
// incomplete, and the caller must fill in the name or the text before returning it.
PressQuestion pressFixed(int n)
{
    PressQuestion q;
    q.text = pressQuestionText(n);
    for (size_t i = 0; i < 3; ++i)
        q.answers[i] = QString::fromUtf8(pressFixedAnswers().at(static_cast<size_t>(n))[i]);
    return q;
}

// A question whose three answers are the first three names of a list.
std::optional<PressQuestion> pressThreeNames(int n, PressList list)
{
    const auto rows = pressList(list);
    // A question with one or two names is never shown: without three rows it is dropped.
    if (rows.size() < 3)
        return std::nullopt;
    PressQuestion q = pressFixed(n);
    // Answer i shows row i of the list, and the effect table gives answer i the same row. In
    // question 11, the second answer names the second defender and calms that defender.
    for (size_t i = 0; i < 3; ++i)
        q.answers[i] = rows[i].nom;
    return q;
}

// ---- effects ----

enum class PressNameSource { None, PendingFreeAgent1, PendingFreeAgent2, Captain };

// One consequence of an answer. Raise and Lower work on a number and read field, amount and, for
// Raise, guard. The other kinds work on players, found either through list and rows or through
// byName.
struct PressEffect {
    // SetEmotion overwrites the mood whatever it was. Calm brings a negative mood to 0 and Lift
    // raises a negative one by a single step; neither touches a mood of 0 or more.
    enum class Kind { Raise, Lower, SetEmotion, Calm, Lift, SetTradeAvail } kind = Kind::Raise;
    QString field;  // Raise, Lower: a tblTeam field, or "HC" for the head coach's Faith
    // The step for Raise and Lower, but the value itself for SetEmotion and SetTradeAvail. Calm
    // and Lift don't read it.
    int amount = 0;
    int guard = -1;  // Raise: the value up to which it applies (100 − amount unless stated)
    PressList list = PressList::Goalies;
    std::vector<int> rows;  // 1-based rows of the list
    // When set, list and rows are ignored and the player is looked up by name.
    PressNameSource byName = PressNameSource::None;
};

// The base of the other builders; the fields it doesn't set keep their defaults, such as no rows
// and no name source.
PressEffect pressMake(PressEffect::Kind kind, int amount)
{
    PressEffect e;
    e.kind = kind;
    e.amount = amount;
    return e;
}
PressEffect pressUp(const char* field, int n, int guard = -1)
{
    PressEffect e = pressMake(PressEffect::Kind::Raise, n);
    e.field = QString::fromLatin1(field);
    // The default guard keeps a raise within 100: a step of 10 applies up to 90, which gives
    // exactly 100. An explicit guard replaces it where the scale differs, as for PrixRouge, where
    // a step of 20 applies up to 180 and so reaches 200 at most.
    e.guard = guard < 0 ? 100 - n : guard;
    return e;
}
// Needs no guard, because pressApplyValue lowers a value only when it is greater than the step.
PressEffect pressDown(const char* field, int n)
{
    PressEffect e = pressMake(PressEffect::Kind::Lower, n);
    e.field = QString::fromLatin1(field);
    return e;
}
// Rows count from 1, as in the table below; ApplyPressAnswer takes the one off. Each listed row
// gets the same kind and amount.
PressEffect pressOnRows(PressEffect::Kind kind, int amount, PressList list, std::vector<int> rows)
{
    PressEffect e = pressMake(kind, amount);
    e.list = list;
    e.rows = std::move(rows);
    return e;
}
PressEffect pressMood(PressList list, std::vector<int> rows, int v)
{
    return pressOnRows(PressEffect::Kind::SetEmotion, v, list, std::move(rows));
}
PressEffect pressCalm(PressList list, std::vector<int> rows) { return pressOnRows(PressEffect::Kind::Calm, 0, list, std::move(rows)); }
PressEffect pressLift(PressList list, std::vector<int> rows) { return pressOnRows(PressEffect::Kind::Lift, 0, list, std::move(rows)); }
// Works on a single row, and the flag is stored as the number 1 or 0.
PressEffect pressOnTradeMarket(PressList list, int row, bool v)
{
    return pressOnRows(PressEffect::Kind::SetTradeAvail, v ? 1 : 0, list, {row});
}
// For players known by role instead of by an answer's row: the two leading pending free agents and
// the captain.
PressEffect pressNamedMood(PressNameSource source, int v)
{
    PressEffect e = pressMake(PressEffect::Kind::SetEmotion, v);
    e.byName = source;
    return e;
}
PressEffect pressNamedCalm(PressNameSource source)
{
    PressEffect e = pressMake(PressEffect::Kind::Calm, 0);
    e.byName = source;
    return e;
}

using PressAnswerEffects = std::vector<PressEffect>;
using PressQuestionEffects = std::array<PressAnswerEffects, 3>;

const std::vector<PressQuestionEffects>& pressEffects()
{
    using L = PressList;
    using N = PressNameSource;
    // The outer index is the question's number, with an empty entry at 0, and the inner index is
    // the answer less one. An answer may hold several effects, applied from left to right: the
    // first answer of question 26 lowers FaithPopu by 5 and then raises FaithPlayer by 10. Entries
    // are found by position, so the numbers in the comments keep no order by themselves; a new
    // entry in the middle moves all those after it. In question 31 the names are answers 2 and 3,
    // so these use goalie rows 1 and 2.
    static const std::vector<PressQuestionEffects> table{
        {},
        /* 1 */ {{{pressDown("FaithPopu", 10)}, {pressUp("HC", 10)}, {pressLift(L::Goalies, {1, 2})}}},
        /* 2 */ {{{pressDown("FaithPopu", 10)}, {pressUp("FaithPrez", 10)}, {pressUp("FaithPopu", 15)}}},
        /* 3 */ {{{pressMood(L::HealthyByOverall, {1, 2}, -2)}, {pressDown("HC", 10)}, {pressDown("FaithPrez", 15)}}},
        /* 4 */ {{{pressMood(L::Goalies, {1}, -2)}, {pressMood(L::Goalies, {2}, -1)}, {pressDown("FaithPopu", 10)}}},
        /* 5 */ {{{pressUp("FaithPopu", 10)}, {pressUp("FaithPrez", 10)}, {pressDown("FaithPopu", 10)}}},
        /* 6 */ {{{pressUp("FaithPrez", 10)}, {pressDown("FaithPlayer", 5)}, {pressDown("FaithPopu", 10)}}},
        /* 7 */ {{{pressDown("FaithPlayer", 10)}, {pressUp("FaithPlayer", 10)}, {pressUp("FaithPrez", 5)}}},
        /* 8 */ {{{pressUp("FaithPlayer", 5)}, {pressUp("HC", 10)}, {pressUp("FaithPrez", 5)}}},
        /* 9 */ {{{pressDown("FaithPlayer", 10)}, {pressDown("HC", 10)}, {pressDown("FaithPopu", 5)}}},
        /* 10 */ {{{pressUp("FaithPrez", 5)}, {pressMood(L::OwnTrade, {1}, -2)}, {pressOnTradeMarket(L::OwnTrade, 1, false)}}},
        /* 11 */ {{{pressCalm(L::Defence, {1})}, {pressCalm(L::Defence, {2})}, {pressCalm(L::Defence, {3})}}},
        /* 12 */ {{{pressCalm(L::Market, {1})}, {pressCalm(L::Market, {2})}, {pressCalm(L::Market, {3})}}},
        /* 13 */ {{{pressUp("HC", 10)}, {pressUp("FaithPlayer", 10)}, {pressDown("FaithPlayer", 5)}}},
        /* 14 */ {{{pressDown("HC", 10)}, {pressDown("FaithPlayer", 10)}, {pressUp("FaithPlayer", 5)}}},
        /* 15 */
        {{{pressCalm(L::TopPaidForwards, {1})}, {pressCalm(L::TopPaidForwards, {1})}, {pressMood(L::TopPaidForwards, {1}, -2)}}},
        /* 16 */ {{{pressUp("HC", 10)}, {pressDown("HC", 10)}, {pressDown("FaithPopu", 10)}}},
        /* 17 */ {{{pressUp("FaithPlayer", 10)}, {pressUp("FaithPopu", 5)}, {pressUp("HC", 10)}}},
        /* 18 */ {{{pressDown("FaithPlayer", 5)}, {pressDown("HC", 10)}, {pressDown("FaithPopu", 5)}}},
        /* 19 */ {{{pressDown("FaithPopu", 15)}, {pressDown("FaithPrez", 10)}, {pressDown("FaithPlayer", 15)}}},
        /* 20 */ {{{pressDown("FaithPopu", 5)}, {pressUp("FaithPlayer", 10)}, {pressUp("FaithPrez", 10)}}},
        /* 21 */ {{{pressUp("FaithPlayer", 10)}, {pressUp("FaithPlayer", 5)}, {pressDown("FaithPlayer", 10)}}},
        /* 22 */ {{{pressCalm(L::Goalies, {1, 2})}, {pressMood(L::Goalies, {1, 2}, 0)}, {pressMood(L::Goalies, {1, 2}, -2)}}},
        /* 23 */
        {{{pressNamedCalm(N::PendingFreeAgent1)}, {pressNamedCalm(N::PendingFreeAgent1)}, {pressNamedMood(N::PendingFreeAgent1, -2)}}},
        /* 24 */ {{{pressDown("FaithPopu", 10)}, {pressNamedMood(N::PendingFreeAgent2, -1)}, {pressDown("FaithPopu", 5)}}},
        /* 25 */ {{{pressUp("FaithPrez", 5, 5)}, {pressUp("FaithPrez", 10)}, {pressDown("FaithPopu", 5)}}},
        /* 26 */
        {{{pressDown("FaithPopu", 5), pressUp("FaithPlayer", 10)}, {pressMood(L::HealthyBySalary, {2}, -2)}, {pressDown("FaithPopu", 5)}}},
        /* 27 */ {{{pressUp("FaithPlayer", 10)}, {pressUp("HC", 10)}, {pressDown("FaithPlayer", 10)}}},
        /* 28 */ {{{pressDown("HC", 10)}, {pressUp("FaithPlayer", 5)}, {pressDown("FaithPlayer", 5), pressUp("FaithPopu", 5)}}},
        /* 29 */ {{{pressCalm(L::Farm, {1})}, {pressCalm(L::Farm, {2})}, {pressCalm(L::Farm, {3})}}},
        /* 30 */
        {{{pressDown("PrixRouge", 20), pressUp("FaithPopu", 10)}, {pressDown("FaithPopu", 5)}, {pressUp("PrixRouge", 20, 180), pressDown("FaithPopu", 10)}}},
        /* 31 */ {{{pressUp("FaithPrez", 5, 5)}, {pressOnTradeMarket(L::Goalies, 1, true)}, {pressOnTradeMarket(L::Goalies, 2, true)}}},
        /* 32 */ {{{pressDown("FaithPlayer", 10)}, {pressDown("HC", 5)}, {pressUp("FaithPlayer", 5)}}},
        /* 33 */ {{{pressUp("FaithPlayer", 10)}, {pressUp("HC", 5)}, {pressUp("FaithPlayer", 5)}}},
        /* 34 */ {{{pressCalm(L::Prospects, {1})}, {pressCalm(L::Prospects, {2})}, {pressCalm(L::Prospects, {3})}}},
        /* 35 */ {{{pressUp("FaithPopu", 10)}, {pressUp("FaithPopu", 5)}, {pressDown("FaithPopu", 15)}}},
        /* 36 */ {{{pressUp("FaithPlayer", 10)}, {pressUp("FaithPlayer", 5, 90)}, {pressDown("FaithPlayer", 10)}}},
        /* 37 */ {{{pressUp("FaithPrez", 10)}, {pressDown("FaithPrez", 10)}, {pressDown("FaithPopu", 5)}}},
        /* 38 */ {{{pressMood(L::Upset, {1}, -1)}, {pressDown("FaithPlayer", 10)}, {pressDown("FaithPopu", 5)}}},
        /* 39 */ {{{pressUp("FaithPrez", 5, 5)}, {pressDown("FaithPopu", 5)}, {pressDown("FaithPrez", 30)}}},
        /* 40 */ {{{pressDown("HC", 5)}, {pressUp("FaithPopu", 5)}, {pressUp("FaithPopu", 10)}}},
        /* 41 */ {{{pressDown("FaithPlayer", 10)}, {pressDown("FaithPrez", 5)}, {pressUp("FaithPlayer", 5, 90)}}},
        /* 42 */ {{{pressDown("FaithPrez", 5)}, {pressDown("FaithPrez", 5)}, {pressUp("FaithPrez", 10, 10)}}},
        /* 43 */ {{{pressUp("FaithPrez", 5, 5)}, {pressDown("FaithPlayer", 10), pressUp("FaithPopu", 10)}, {pressDown("FaithPopu", 5)}}},
        /* 44 */ {{{pressDown("FaithPrez", 5)}, {pressUp("FaithPlayer", 5, 90)}, {pressDown("FaithPopu", 5)}}},
        /* 45 */ {{{pressCalm(L::Scorers, {1})}, {pressCalm(L::Scorers, {2})}, {pressCalm(L::Scorers, {3})}}},
        /* 46 */ {{{pressDown("FaithPrez", 10)}, {pressUp("FaithPrez", 5, 5)}, {pressDown("FaithPopu", 5)}}},
        /* 47 */ {{{pressNamedCalm(N::Captain)}, {pressNamedMood(N::Captain, -1)}, {pressNamedMood(N::Captain, -2)}}},
        /* 48 */ {{{pressUp("FaithPopu", 10)}, {pressDown("FaithPopu", 5)}, {pressDown("FaithPopu", 10)}}},
        /* 49 */ {{{pressUp("FaithPrez", 10)}, {pressDown("FaithPopu", 5)}, {pressDown("FaithPlayer", 10)}}},
        /* 50 */ {{{pressUp("FaithPopu", 10)}, {pressUp("FaithPopu", 5)}, {pressDown("FaithPopu", 10)}}},
    };
    return table;
}

// The value an effect works on: a field of the club's row, or the head coach's Faith.
struct PressTarget {
    QString table;
    QString field;
    // Stays valid through the read and the write in pressApplyValue, so both act on the same row.
    qint64 rowid = 0;
};

// Hides from the caller whether a value belongs to the club or to its coach. With no such row the
// result is empty and the effect is skipped without a failure.
std::optional<PressTarget> pressValueTarget(const QString& field)
{
    // "HC" is a marker and not a column: it leads to the Faith column of tblCoach. Any other text
    // is taken as a column of tblTeam.
    if (field == QLatin1String("HC")) {
        const PressCoach coach = pressHeadCoach();
        if (!coach.found)
            return std::nullopt;
        return PressTarget{QStringLiteral("tblCoach"), QStringLiteral("Faith"), coach.rowid};
    }
    Recordset row = LeagueConnection()->Query(QStringLiteral("SELECT rowid AS rid FROM tblTeam WHERE Equipe = ?"),
                                              {Run.UserTeam});
    if (row.IsEOF())
        return std::nullopt;
    return PressTarget{QStringLiteral("tblTeam"), field, row["rid"].toLongLong()};
}

void pressApplyValue(const PressEffect& e)
{
    const auto target = pressValueTarget(e.field);
    if (!target)
        return;
    auto db = LeagueConnection();
    // Table and column names can't be bound as parameters, so they are put into the text, the
    // column in double quotes. Both come from the tables in this code; the value and the rowid are
    // bound.
    const QString column = QLatin1Char('"') + target->field + QLatin1Char('"');
    const int value =
        db->Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(column, target->table), {target->rowid})
            .toInt();
    int next = value;
    // A raise is applied whole or not at all. With a step of 10 and a guard of 90, 90 becomes 100,
    // while 91 stays 91 and is not topped up to 100.
    if (e.kind == PressEffect::Kind::Raise && value <= e.guard)
        next = value + e.amount;
    else if (e.kind == PressEffect::Kind::Lower && value > e.amount)
        next = value - e.amount;
    // A blocked step costs no write.
    if (next != value)
        db->Exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(target->table, column),
                 {next, target->rowid});
}

void pressApplyPlayer(const PressEffect& e, const PressPlayer& p)
{
    auto db = LeagueConnection();
    // The name is chosen again from two literals, so nothing else can reach the query text;
    // anything but tblGardiens is treated as tblJoueurs.
    const QString table = p.table == QLatin1String("tblGardiens") ? QStringLiteral("tblGardiens")
                                                                   : QStringLiteral("tblJoueurs");
    switch (e.kind) {
    case PressEffect::Kind::SetEmotion:
        db->Exec(QStringLiteral("UPDATE %1 SET Emotion = ? WHERE rowid = ?").arg(table), {e.amount, p.rowid});
        break;
    // The condition is in the WHERE clause, so a contented player's row is left as it is and no
    // reading is needed first.
    case PressEffect::Kind::Calm:
        db->Exec(QStringLiteral("UPDATE %1 SET Emotion = 0 WHERE rowid = ? AND Emotion < 0").arg(table), {p.rowid});
        break;
    // A mood of −2 becomes −1 and one of −1 becomes 0, where the lift stops.
    case PressEffect::Kind::Lift:
        db->Exec(QStringLiteral("UPDATE %1 SET Emotion = Emotion + 1 WHERE rowid = ? AND Emotion < 0").arg(table),
                 {p.rowid});
        break;
    case PressEffect::Kind::SetTradeAvail:
        db->Exec(QStringLiteral("UPDATE %1 SET TradeAvail = ? WHERE rowid = ?").arg(table), {e.amount, p.rowid});
        break;
    // Raise and Lower don't come here; ApplyPressAnswer sends them to pressApplyValue.
    default:
        break;
    }
}

// The player an answer names: looked up by name in the skaters, then (free agents) the goalies.
std::optional<PressPlayer> pressNamedPlayer(PressNameSource source)
{
    QString nom;
    bool goaliesToo = true;
    // The captain's name is stored as text in the responsibilities row, and the search for it
    // stays among the skaters.
    if (source == PressNameSource::Captain) {
        Recordset resp = pressResponsibilities();
        if (resp.IsEOF())
            return std::nullopt;
        nom = resp["Capitaine"].toString();
        goaliesToo = false;
    } else {
        const auto list = pressList(PressList::PendingFreeAgents);
        // Row 0 is the player named in question 23 and row 1 the one in question 24, so the effect
        // follows the name in the question.
        const size_t row = source == PressNameSource::PendingFreeAgent1 ? 0 : 1;
        if (list.size() <= row)
            return std::nullopt;
        nom = list[row].nom;
    }
    auto db = LeagueConnection();
    // Looks up the name in the whole table, without a condition on the club.
    Recordset found = db->Query(QStringLiteral("SELECT rowid AS rid, Nom FROM tblJoueurs WHERE Nom = ?"), {nom});
    if (!found.IsEOF())
        return PressPlayer{nom, QStringLiteral("tblJoueurs"), found["rid"].toLongLong()};
    if (goaliesToo) {
        found = db->Query(QStringLiteral("SELECT rowid AS rid, Nom FROM tblGardiens WHERE Nom = ?"), {nom});
        if (!found.IsEOF())
            return PressPlayer{nom, QStringLiteral("tblGardiens"), found["rid"].toLongLong()};
    }
    // A name found nowhere gives no player, which makes ApplyPressAnswer return false.
    return std::nullopt;
}

}  // namespace

QString PressJournalist(int questionNo)
{
    static const QStringList names{"Thibalt Merovin", "Mirek Fontarel", "Orsen Pavelot", "Ambrin Vollet"};
    // The four names take turns: questions 1 and 5 both get the first. C++ keeps the sign of a
    // negative remainder, so the added 4 keeps the index in range: question 0 gives −1, then 3.
    return names.at(((questionNo - 1) % 4 + 4) % 4);
}

// An empty result means the question doesn't suit the club now. Cases that break go on to the
// fixed wording at the end, while those that put names into the text or the answers return their
// own question. Nothing is written, so it can be called just to test a number.
std::optional<PressQuestion> PreparePressQuestion(int n)
{
    if (n < 1 || n > PressQuestionCount)
        return std::nullopt;
    Recordset team = pressTeamRow();
    // A missing club row gives an empty value instead of a read from a recordset without rows.
    auto t = [&](const char* field) { return team.IsEOF() ? Value() : team[QString::fromLatin1(field)]; };
    auto ti = [&](const char* field) { return t(field).toInt(); };

    switch (n) {
    // Questions 1 to 3 divide the conference ranks without overlap: 1 to 3, 4 to 8, and 9 or lower
    // in the standings. A ranked club therefore gets exactly one of them.
    case 1: if (ti("RankConf") > 3) return std::nullopt; break;
    case 2: if (ti("RankConf") < 4 || ti("RankConf") > 8) return std::nullopt; break;
    case 3: if (ti("RankConf") < 9) return std::nullopt; break;
    case 4: {
        Recordset g = LeagueConnection()->Query(
            QStringLiteral("SELECT Nom, CurMBA FROM tblGardiens WHERE Equipe = ? ORDER BY BenchPos"), {Run.UserTeam});
        // The question compares two goalies, so a club with fewer can't be asked it.
        if (g.RecordCount() < 2)
            return std::nullopt;
        // The recordset shows one row at a time, so the first goalie's name and average are copied
        // before moving on.
        const QString first = g["Nom"].toString();
        const double firstMba = g["CurMBA"].toDouble();
        g.MoveNext();
        const QString second = g["Nom"].toString();
        // Dropped when the second goalie's average is higher. With 2.50 for the first and 2.40 for
        // the second it is asked, and equal averages pass too.
        if (g["CurMBA"].toDouble() > firstMba)
            return std::nullopt;
        PressQuestion q;
        q.text = "Votre gardien numéro 2, " + second + ", a une meilleure moyenne de buts accordés que votre numéro 1, " +
                 first + ". Cela signifie que...";
        q.answers = {first + " est sur le point de perdre son statut de numéro 1.",
                     second + " fait du bon boulot comme 2e gardien, mais ne graduera pas cette saison...",
                     "Les journalistes sont prêts à tout pour foutre la m**** !"};
        return q;
    }
    // Questions 6 and 7 take opposite ends of the age ranking, up to 7 and from 24; a club between
    // them gets neither. Questions 8 and 9 do the same with SpiritRank, up to 7 and from 25.
    case 6: if (ti("AgeRank") > 7) return std::nullopt; break;
    case 7: if (ti("AgeRank") < 24) return std::nullopt; break;
    case 8: if (ti("SpiritRank") > 7) return std::nullopt; break;
    case 9: if (ti("SpiritRank") < 25) return std::nullopt; break;
    case 10: {
        // Names the first row of the list that the second and third answers of question 10 also
        // act on.
        const auto rows = pressList(PressList::OwnTrade);
        if (rows.empty())
            return std::nullopt;
        PressQuestion q;
        q.text = "Des sources nous indiquent que " + rows[0].nom +
                 " serait sur le marché. Avez-vous obtenu des offres intéressantes ?";
        q.answers = {"Certaines équipes se sont manifestées, mais les offres étaient vraiment pauvres...",
                     "Nous avons passé très près de le refiler à une autre équipe mais les négociations ont achoppées.",
                     "Vous devriez revoir vos sources ! " + rows[0].nom + " n'est pas disponible pour un échange !"};
        return q;
    }
    case 11: return pressThreeNames(n, PressList::Defence);
    case 12: return pressThreeNames(n, PressList::Market);
    // Asked within the first ten places; question 14 reads the same order and needs place 21 or
    // beyond. Questions 17 and 18 repeat the pair for SHPCT.
    case 13: if (pressLeaguePosition("PPPCT DESC") > 10) return std::nullopt; break;
    case 14: if (pressLeaguePosition("PPPCT DESC") < 21) return std::nullopt; break;
    case 15: {
        const auto rows = pressList(PressList::TopPaidForwards);
        if (rows.empty())
            return std::nullopt;
        PressQuestion q = pressFixed(n);
        // The answers come from the fixed table; the question needs the first name of the list,
        // the player its effects touch.
        q.text = rows[0].nom + " est présentement l'avant le mieux payé de votre club. Ses performances "
                               "justifient-elles son salaire ?";
        return q;
    }
    case 16: {
        const PressCoach coach = pressHeadCoach();
        // Asked up to a faith of 69; from 70 the coach is not in question.
        if (!coach.found || coach.faith > 69)
            return std::nullopt;
        PressQuestion q;
        q.text = coach.nom + " ne semble plus faire l'unanimité derrière le banc. Que planifiez-vous de faire ?";
        q.answers = {coach.nom + " est mon homme de confiance ! Il n'est pas question d'envisager de le remplacer...",
                     "Soyons honnête. Son emploi n'est pas la plus sécure en Amérique du Nord en ce moment...",
                     "Comme si j'allais discuter du statut de mon entraîneur sur la place publique !"};
        return q;
    }
    case 17: if (pressLeaguePosition("SHPCT DESC") > 10) return std::nullopt; break;
    case 18: if (pressLeaguePosition("SHPCT DESC") < 21) return std::nullopt; break;
    case 19:
        // Ten home wins against 6 + 3 + 2 = 11 in the other three columns lets the question
        // through; equal numbers drop it.
        if (ti("VHome") >= ti("DHome") + ti("DFHome") + ti("DPHome"))
            return std::nullopt;
        break;
    case 20:
        // The reverse of question 19 for away games, except that equal numbers are enough here.
        if (ti("VAway") < ti("DAway") + ti("DFAway") + ti("DPAway"))
            return std::nullopt;
        break;
    case 22: break;
    case 23: {
        const auto rows = pressList(PressList::PendingFreeAgents);
        if (rows.empty())
            return std::nullopt;
        // The answers come from the fixed table, so the name appears in the question alone.
        PressQuestion q = pressFixed(n);
        q.text = rows[0].nom + " sera agent libre à la fin de la saison. Craignez-vous de le perdre ?";
        return q;
    }
    case 24: {
        const auto rows = pressList(PressList::PendingFreeAgents);
        // Needs a second player, since question 23 already speaks of the first.
        if (rows.size() < 2)
            return std::nullopt;
        PressQuestion q = pressFixed(n);
        q.text = rows[1].nom +
                 " sera un autre joueur libre comme l'air. Planifiez-vous de le garder avec votre formation ?";
        return q;
    }
    case 25: if (ti("FaithPrez") > 60) return std::nullopt; break;
    case 26: {
        const double cap = LeagueConnection()->Scalar(QStringLiteral("SELECT MaxPlafond FROM tblSettings")).toDouble();
        // Asked with 2 million or less of room: a maximum of 50 million and a payroll of 48.5
        // million leave 1.5 million. A payroll over the maximum gives a negative difference and is
        // asked too.
        if (cap - t("SalaryMass").toDouble() > 2000000.0)
            return std::nullopt;
        break;
    }
    // Places 1 to 7 get question 27 and places from 22 on get question 28, both in the same order
    // by BP.
    case 27: if (pressLeaguePosition("BP DESC") > 7) return std::nullopt; break;
    case 28: if (pressLeaguePosition("BP DESC") < 22) return std::nullopt; break;
    case 29: return pressThreeNames(n, PressList::Farm);
    case 30: if (pressLeaguePosition("PrixRouge DESC") > 8) return std::nullopt; break;
    case 31: {
        const auto rows = pressList(PressList::Goalies);
        if (rows.size() < 2)
            return std::nullopt;
        PressQuestion q = pressFixed(n);
        // The first answer keeps its fixed text, so the goalies take the second and third places,
        // as the effect table expects.
        q.answers[1] = rows[0].nom;
        q.answers[2] = rows[1].nom;
        return q;
    }
    // The club's name as second sort key settles ties, so equal differences give the same place at
    // each reading.
    case 32: if (pressLeaguePosition("DiffBPBC1 ASC, Equipe") > 8) return std::nullopt; break;
    case 33: if (pressLeaguePosition("DiffBPBC3 DESC, Equipe") > 8) return std::nullopt; break;
    case 34: return pressThreeNames(n, PressList::Prospects);
    case 38: {
        const auto rows = pressList(PressList::Upset);
        if (rows.empty())
            return std::nullopt;
        PressQuestion q = pressFixed(n);
        q.text = rows[0].nom + " nous semble très perturbé. Savez-vous pourquoi ?";
        return q;
    }
    // Dropped only when V is strictly greater than the other three together, so an even record is
    // still asked about.
    case 39: if (ti("V") > ti("D") + ti("DF") + ti("DP")) return std::nullopt; break;
    case 40: if (ti("DF") < 3) return std::nullopt; break;
    case 41: if (pressLeaguePosition("PPAAtt DESC") > 8) return std::nullopt; break;
    case 42: {
        Recordset leaders = LeagueConnection()->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE RankConf = 1"));
        // The text compares two conference leaders; with any other number of clubs at rank 1 it
        // would make no sense.
        if (leaders.RecordCount() != 2)
            return std::nullopt;
        PressQuestion q = pressFixed(n);
        // The recordset already stands on the first leader, so one move reaches the second.
        q.answers[0] = leaders["Equipe"].toString();
        leaders.MoveNext();
        q.answers[1] = leaders["Equipe"].toString();
        return q;
    }
    case 43: if (ti("ProspectsRank") > 7) return std::nullopt; break;
    case 44: if (ti("ProspectsRank") < 25) return std::nullopt; break;
    case 45: return pressThreeNames(n, PressList::Scorers);
    case 46: {
        const int idle = LeagueConnection()
                             ->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblScouts WHERE Equipe = ? AND Actif = 0"),
                                      {Run.UserTeam})
                             .toInt();
        // One inactive scout is enough for the question.
        if (idle == 0)
            return std::nullopt;
        break;
    }
    case 48: {
        Recordset resp = pressResponsibilities();
        if (resp.IsEOF())
            return std::nullopt;
        static const QStringList open{"Occasionnellement", "Disponible", "Très Disponible"};
        // The list holds the open policies, so any other text, an empty one included, counts as
        // closed and lets the question through. The match is exact, accents and capitals included.
        if (open.contains(resp["Medias"].toString()))
            return std::nullopt;
        break;
    }
    case 49: {
        Recordset resp = pressResponsibilities();
        if (resp.IsEOF())
            return std::nullopt;
        static const QStringList relaxed{"Propre", "Aucun code"};
        // Works like question 48: the two relaxed dress codes drop the question and any other
        // value keeps it.
        if (relaxed.contains(resp["Vestimentaire"].toString()))
            return std::nullopt;
        break;
    }
    default: break;  // 5, 21, 35, 36, 37, 47, 50: always
    }
    return pressFixed(n);
}

// The search includes n itself, so to go on after a question the caller passes its number plus
// one. Each candidate is prepared in full and thrown away, which costs its queries again when it
// is shown. Question 50 has no condition, so a search that starts at 50 or below finds one; past
// the last number the result is PressQuestionCount + 1.
int NextPressQuestion(int n)
{
    for (; n <= PressQuestionCount; ++n)
        if (PreparePressQuestion(n))
            return n;
    return PressQuestionCount + 1;
}

// Returns false in a single case: an answer's player can't be found by name. Numbers out of range
// do nothing and return true, as do effects dropped for a missing coach, club row or list row.
bool ApplyPressAnswer(int n, int answer)
{
    if (n < 1 || n > PressQuestionCount || answer < 1 || answer > 3)
        return true;
    // Question numbers index the table directly because its entry 0 is empty, while answers 1 to 3
    // become 0 to 2.
    const PressAnswerEffects& effects = pressEffects().at(static_cast<size_t>(n))[static_cast<size_t>(answer - 1)];
    for (const PressEffect& e : effects) {
        if (e.kind == PressEffect::Kind::Raise || e.kind == PressEffect::Kind::Lower) {
            pressApplyValue(e);
        } else if (e.byName != PressNameSource::None) {
            const auto player = pressNamedPlayer(e.byName);
            // Stops the answer here: effects already applied stay, and later ones are not tried.
            if (!player)
                return false;
            pressApplyPlayer(e, *player);
        } else {
            // Each row read afresh: a list shorter than the row leaves that effect undone.
            for (int row : e.rows) {
                const auto list = pressList(e.list);
                if (row >= 1 && static_cast<size_t>(row) <= list.size())
                    pressApplyPlayer(e, list[static_cast<size_t>(row - 1)]);
            }
        }
    }
    return true;
}

// Brings the club's three confidence values and the head coach's faith into 1 to 100. The answers'
// own steps don't carry such a value out of that range, so this catches one that was out of it
// beforehand.
void CorrectConfAttrib()
{
    // Only a value out of bounds is written: a conference that ends with nothing to clamp writes
    // nothing after its last answer, and the clamps that run are one change, one wait on the disk.
    auto db = LeagueConnection();
    // Both marks take the same field name when it is filled in. A NULL fails both comparisons, so
    // it counts as within bounds and is left alone.
    const QString outOfBounds = QStringLiteral("(%1 < 1 OR %1 > 100)");
    QStringList fields;
    for (const char* field : {"FaithPrez", "FaithPopu", "FaithPlayer"}) {
        const QString f = QString::fromLatin1(field);
        if (db->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblTeam WHERE Equipe = ? AND %1").arg(outOfBounds.arg(f)),
                       {Run.UserTeam}).toLongLong() > 0)
            fields << f;
    }
    const PressCoach coach = pressHeadCoach();
    // The test on found comes first, so no query runs with the empty rowid of a missing coach.
    const bool coachOut = coach.found && db->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblCoach WHERE rowid = ? AND %1")
                                                        .arg(outOfBounds.arg(QStringLiteral("Faith"))),
                                                    {coach.rowid}).toLongLong() > 0;
    if (fields.isEmpty() && !coachOut)
        return;
    LeagueTransaction transaction;
    // The condition is repeated in the UPDATE, so a row within bounds is not rewritten. A value of
    // 105 becomes 100 and one of −5 becomes 1.
    for (const QString& f : fields)
        db->Exec(QStringLiteral("UPDATE tblTeam SET %1 = CASE WHEN %1 < 1 THEN 1 WHEN %1 > 100 THEN 100 ELSE %1 END "
                                "WHERE Equipe = ? AND %2")
                     .arg(f, outOfBounds.arg(f)),
                 {Run.UserTeam});
    if (coachOut)
        db->Exec(QStringLiteral("UPDATE tblCoach SET Faith = CASE WHEN Faith > 100 THEN 100 WHEN Faith < 1 THEN 1 "
                                "ELSE Faith END WHERE rowid = ?"),
                 {coach.rowid});
}

// Gives some rival clubs a better mood at the start, more of them as the difficulty level rises.
// Each club takes a first roll for whether it is lifted and, if so, a second for which places.
// Moods are set and not added to, so a lifted player's former mood is lost.
void ApplyDifficultyMorale()
{
    Randomize();
    // Every club's lift is part of the conference's opening: written in one transaction.
    LeagueTransaction transaction;
    auto db = LeagueConnection();
    const Value difficulty = db->Scalar(QStringLiteral("SELECT Difficulty FROM tblSettings"));
    const int level = difficulty.toInt();
    // The first roll must be above this number, so a lower threshold lets more clubs through.
    // Level 0 gives 80, level 1 gives 50 and any other value gives 20.
    const int threshold = level == 0 ? 80 : level == 1 ? 50 : 20;

    struct Band {
        // LineNormal values of the three skaters to lift.
        int places[3];
        // The mood given to the goalie and not a position; the goalie lifted is the one with
        // BenchPos 1.
        int goalie;
    };
    static const Band bands[3] = {{{1, 2, 4}, 2}, {{2, 3, 5}, 1}, {{3, 4, 5}, 2}};
    // Goes by position within places: the first two get 2 and the third gets 1, whichever band was
    // drawn.
    static const int slotMood[3] = {2, 2, 1};

    // The user's own club is left out, so the lift strengthens its rivals alone.
    Recordset clubs = db->Query(QStringLiteral("SELECT Equipe FROM tblTeam WHERE Equipe <> ?"), {Run.UserTeam});
    for (; !clubs.IsEOF(); clubs.MoveNext()) {
        const QString club = clubs["Equipe"].toString();
        if (PercentRoll() <= threshold)
            continue;
        const int roll = PercentRoll();
        // Rolls below 33 take the first band, 33 to 65 the second and higher ones the third. A
        // roll of 40 sets the skaters at places 2 and 3 to mood 2, the one at place 5 to 1 and the
        // goalie to 1.
        const Band& band = roll < 33 ? bands[0] : roll <= 65 ? bands[1] : bands[2];
        for (int i = 0; i < 3; ++i) {
            Recordset skater = db->Query(
                QStringLiteral("SELECT rowid AS rid FROM tblJoueurs WHERE Equipe = ? AND LineNormal = ?"),
                {club, band.places[i]});
            // An empty place is passed over, and the club's other places are still lifted.
            if (!skater.IsEOF())
                db->Exec(QStringLiteral("UPDATE tblJoueurs SET Emotion = ? WHERE rowid = ?"),
                         {slotMood[i], skater["rid"].toLongLong()});
        }
        Recordset goalie = db->Query(
            QStringLiteral("SELECT rowid AS rid FROM tblGardiens WHERE Equipe = ? AND BenchPos = 1"), {club});
        if (!goalie.IsEOF())
            db->Exec(QStringLiteral("UPDATE tblGardiens SET Emotion = ? WHERE rowid = ?"),
                     {band.goalie, goalie["rid"].toLongLong()});
    }
}

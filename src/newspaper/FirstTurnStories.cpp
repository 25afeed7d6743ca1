/*
 * Composes the three stories that greet a new general manager: his appointment, the president's
 * reaction and the captain's. Each function picks a set of prepared sentence fragments by one
 * value (the former job or a faith figure), joins them around the names it is given and returns
 * the result as an ArticleSlot. They read no league data and share no changing state, so they can
 * be called in any order. Only the headline and the article are filled in; the other members of
 * the slot keep their initial values and are left to the caller.
 */
#include "newspaper/FirstTurnStories.h"

#include <map>
#include <vector>

namespace {

// The wording for one former job, cut at the places where names are inserted. The headline is
// lead, club, tail. The article is club, opening, the manager's full name, link, club, comment,
// and then the common closing.
struct Appointment {
    // The fragments carry their own spaces and punctuation, since nothing is added between them
    // except the blank between first and last name. A lead ends with a space and an opening starts
    // with one; losing either would glue the club's name to the next word. The members are filled
    // by position in the table, so their order here must match the order of the strings in each
    // row.
    QString job, lead, tail, opening, link, comment;
};

// The jobs of the profile screen, with the words of the appointment story for each.
const std::vector<Appointment>& appointments()
{
    // The job may be worded on either side of the manager's name: the row "Avocat" puts it before,
    // in the opening ("L'avocat "), while "Programmeur" puts it after, in the link (", un
    // programmeur, a été nommé..."). An edit to one of these two fragments has to be read together
    // with the other. "Inconnu" is an ordinary row chosen by that exact text, not a default for
    // jobs that are absent from the table.
    static const std::vector<Appointment> table{
    {QStringLiteral("Joueur de hockey"),
     QStringLiteral("Un ancien joueur à la barre de "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. L'ancien joueur de la DUV, "),
     QStringLiteral(", a été nommé le nouveau directeur général de "),
     QStringLiteral(". Il croit savoir comment négocier avec ses anciens partenaires d'affaire pour obtenir le meilleur prix possible pour les joueurs convoités.")},
    {QStringLiteral("Agent de joueur"),
     QStringLiteral("D'agent de joueur à DG de "),
     QStringLiteral("!"),
     QStringLiteral(" a procédé à un grand ménage hier. L'ancien agent de joueur de la DUV, "),
     QStringLiteral(", a été nommé le nouveau directeur général de "),
     QStringLiteral(". Il dit que son expérience devrait lui être utile pour prendre les bonnes décisions.")},
    {QStringLiteral("Avocat"),
     QStringLiteral("Un avocat fera respecter la loi à "),
     QStringLiteral("!"),
     QStringLiteral(" a fait une importante nomination hier. L'avocat "),
     QStringLiteral(", a été nommé le nouveau directeur général de "),
     QStringLiteral(". Il est convaincu que son expérience au sein du barreau lui sera très utile pour pouvoir gérer les nouveaux règlements de la DUV")},
    {QStringLiteral("Cuisinier"),
     QStringLiteral("Le nouveau DG de "),
     QStringLiteral(" a-t-il la recette du succès ?"),
     QStringLiteral(" a fait une importante nomination hier. L'ancien cuisinier, "),
     QStringLiteral(", a été nommé le nouveau directeur général de "),
     QStringLiteral(". Son expérience dans les cuisines ne semble pas très bien adapté à son nouveau poste, mais au moins, les joueurs seront heureux autour de la table.")},
    {QStringLiteral("Programmeur"),
     QStringLiteral("Un programmeur à la tête de "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un programmeur, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Les chiffres et le sens logique devront laisser place à une concentration de tous les instants.")},
    {QStringLiteral("Étudiant"),
     QStringLiteral("Un étudiant à la tête de "),
     QStringLiteral("?!?"),
     QStringLiteral(" a fait le grand ménage hier. "),
     QStringLiteral(", un étudiant, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Les bancs d'école sont maintenant histoire du passé pour cet individu qui ne nous semble pas vraiment qualifié pour ce poste. Enfin, le temps nous dira...")},
    {QStringLiteral("Policier"),
     QStringLiteral("Un ancien policier devient DG de "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un ancien policier, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". C'est donc dire que les écarts de discipline ne seront plus permis au sein de la formation. Que les joueurs se le tiennent pour dit !")},
    {QStringLiteral("Pompier"),
     QStringLiteral("Un ancien pompier vient éteindre les feux à "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un ancien pompier, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Combattre les incendies est un acte courageux mais prendre sous son aile une formation comme celle-ci relève pratiquement de l'inconscience. A-t-il conscience de tout ce qui l'attend ?")},
    {QStringLiteral("Serveur"),
     QStringLiteral("Un ancien serveur met la table pour "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un ancien serveur, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Fini le temps ou il desservait les gens. C'est maintenant lui le grand patron. En espérant qu'il ne se tape pas une crise d'égo démesurée.")},
    {QStringLiteral("Fonctionnaire"),
     QStringLiteral("La fonction publique au secours de "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un ancien fonctionnaire, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Il n'était pas très populaire dans ses anciennes fonctions et rien ne laisse présager qu'il le sera davantage à titre de directeur-général. Une histoire à suivre...")},
    {QStringLiteral("Entraîneur"),
     QStringLiteral("D'entraîneur à DG pour "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un ancien entraîneur, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Diriger un club sur la glace et veiller aux activité du 2e étage sont deux tâches bien différentes. Voyons voir comment il fera la transition. Nous serons là pour analyser le tout !")},
    {QStringLiteral("Politicien"),
     QStringLiteral("Un politicien à la tête de "),
     QStringLiteral("."),
     QStringLiteral(" a fait le grand ménage hier. "),
     QStringLiteral(", un politicien, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Disons qu'il ne part pas avec un préjugé favorable, mais son expérience dans les hautes sphères pourraient définitivement lui procurer un avantage. Voyons voir ce qu'il peut faire avant de le juger...")},
    {QStringLiteral("Comédien"),
     QStringLiteral("Un comédien nommé DG de "),
     QStringLiteral("!"),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un comédien, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Il n'y a pas de marge de manoeuvre pour la comédie ici. Les fonctions qu'il occupe sont très sérieuses. Sera-t-il être à la hauteur de ce nouveau défi ?")},
    {QStringLiteral("Écrivain"),
     QStringLiteral("Un écrivain rédigera le futur de "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un écrivain, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Il a l'habitude d'inventer le futur sur papier, maintenant, il devra le concevoir à l'ide de gestes réfléchis. C'est toute une adaptation pour lui !")},
    {QStringLiteral("Journaliste"),
     QStringLiteral("De journaliste à DG de "),
     QStringLiteral("."),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", un ancien journaliste, a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Il a critiqué les activités de son équipe préférée pendant des années. Ce sera maintenant à son tour d'être sur la ligne de feu. Gageons qu'il trouvera l'expérience un peu plus difficile...")},
    {QStringLiteral("Sans emploi"),
     QStringLiteral("Un sans-emploi devient DG de "),
     QStringLiteral("?!?"),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Difficile de croire que la formation a engagé un individu qui n'occupait aucun emploi précédamment. On parle ici d'un vrai gérant d'estrade sans vie sociale. Vraiment, à quoi les propriétaires ont-ils pensé ?!?!")},
    {QStringLiteral("Inconnu"),
     QStringLiteral("Un inconnu devient DG de "),
     QStringLiteral("?!?"),
     QStringLiteral(" a fait une importante nomination hier. "),
     QStringLiteral(", a été nommé le nouveau directeur-général de "),
     QStringLiteral(". Nous ne connaissons pas grand chose de cet individu. Il refuse d'ailleurs de répondre à nos questions relatives à son passé. N'ayez crainte, nous allons fouiller pour découvrir la vraie nature de cet homme !")},
    };
    return table;
}

// Starts with a space because it follows directly on the comment of the chosen row. It is kept
// apart from the table since each appointment story ends with it, whatever the job.
const QString kAppointmentClosing = QStringLiteral(
    " On souhaite bonne chance au nouveau-venu. Nous savons que la tâche sera loin d'être facile et on promet "
    "de ne pas trop être sévère...la première semaine !");

// The president's words for one level of faith. The word finishes the headline after "Le Président
// de" and the club; the article repeats that start, then runs middle, the manager's last name,
// end.
struct Welcome {
    QString word, middle, end;
};

// The captain's words for one mood: the word completes the headline after his name, and the rest
// completes the article after the club's name. No name is inserted in the middle, so two fragments
// are enough.
struct CaptainWords {
    QString word, rest;
};

}  // namespace

// Finds the row of the former job and assembles the story from it. With "Avocat" and the club
// "Boston" the headline reads "Un avocat fera respecter la loi à Boston!", and the article opens
// with "Boston a fait une importante nomination hier. L'avocat " and the manager's name.
ArticleSlot AppointmentStory(const QString& lastJob, const QString& userTeam, const QString& firstName,
                             const QString& lastName)
{
    ArticleSlot slot;
    // Set before the search so that a job without a row still yields a text: the closing alone,
    // with the headline left at its initial value. A match replaces this article completely.
    slot.Article = kAppointmentClosing;
    for (const Appointment& a : appointments()) {
        // The comparison is exact, including capitals and accents, so "Étudiant" matches its row
        // and "Etudiant" does not. The job texts in the table have to stay identical to those the
        // caller passes.
        if (a.job == lastJob) {
            slot.Headline = a.lead + userTeam + a.tail;
            // The club's name appears twice, first as the subject that made the appointment and
            // then as the team he will manage. The closing is added again here because this
            // assignment overwrites the one made before the loop.
            slot.Article = userTeam + a.opening + firstName + QLatin1Char(' ') + lastName + a.link + userTeam + a.comment
                + kAppointmentClosing;
            break;
        }
    }
    return slot;
}

// Looks up the president's reaction by the exact faith value and wraps it around the club and the
// manager's last name. The first name is not used, unlike in the appointment story.
ArticleSlot PresidentWelcomeStory(int faithPrez, const QString& userTeam, const QString& lastName)
{
    // The keys are single values, not lower limits: 80 finds the "satisfait" wording, while 79 or
    // 81 finds nothing. CaptainStory works differently and cuts its figure into ranges.
    static const std::map<int, Welcome> table{
        {100, {QStringLiteral(" est fier !"), QStringLiteral(" a tout de suite défendu son nouveau protégé. Il a affirmé que "), QStringLiteral(" était l'homme le plus qualifié sur le marché et qu'il était son homme de confiance pour diriger la destinée de son équipe.")}},
        {80, {QStringLiteral(" satisfait"), QStringLiteral(" a affirmé que son homme avait déjà signé ailleurs. Il s'est donc rabattu sur "), QStringLiteral(" , qu'il qualifie comme un homme compétent. Devons-nous comprendre que le temps du nouveau DG est déjà compté ?")}},
        {60, {QStringLiteral(" un peu inquiet"), QStringLiteral(" ne semblait pas très à l'aise pendant la conférence de presse. Il a évité plusieurs questions et a refusé de dire si le contrat de "), QStringLiteral(" était garanti. On dirait bien que le règne du nouveau DG sera de courte durée...")}},
    };
    ArticleSlot slot;
    auto it = table.find(faithPrez);
    // A faith value without a row returns the slot as it was constructed, with no headline or
    // article composed. The caller has to be ready for such a slot.
    if (it == table.end())
        return slot;
    // Shared by the headline and the article, which both begin with the president's title and
    // club. With 100 and "Boston" the headline becomes "Le Président de Boston est fier !".
    const QString president = QStringLiteral("Le Président de ") + userTeam;
    slot.Headline = president + it->second.word;
    slot.Article = president + it->second.middle + lastName + it->second.end;
    return slot;
}

// Chooses one of three moods from the players' faith, so any integer gives a complete story. The
// captain's name appears in the headline only; the article speaks of him as the player of the
// club.
ArticleSlot CaptainStory(int faithPlayer, const QString& userTeam, const QString& capitaine)
{
    static const CaptainWords unhappy{QStringLiteral(" insatisfait de cette nomination !"), QStringLiteral(" s'est adressé brièvement à la presse. Il a affirmé que cette nomination ne plaisait pas aux joueurs et que plusieurs doutaient des compétences du nouveau patron. Ça commence bien !!!")};
    static const CaptainWords mixed{QStringLiteral(" ambivalent !"), QStringLiteral(" a dit aux journalistes que certains joueurs de l'équipe étaient satisfaits de cette nomination alors que d'autres ont réagi négativement. Définitivement, le nouveau DG devra faire ses preuves avant de recevoir un appui inconditionnel.")};
    static const CaptainWords happy{QStringLiteral(" très satisfait !"), QStringLiteral(" a fait part de son approbation face à cette nouvelle nomination. Il a affirmé que les joueurs étaient très excités à l'idée d'évoluer pour leur nouveau patron. Voilà de bonnes nouvelles pour le nouveau DG !")};
    // The tests run upwards, which makes each limit belong to the higher mood: 59 is unhappy, 60
    // and 79 are mixed, 80 is happy. The reference stays valid because the three sets of words are
    // static.
    const CaptainWords& words = faithPlayer < 60 ? unhappy : faithPlayer < 80 ? mixed : happy;
    ArticleSlot slot;
    slot.Headline = capitaine + words.word;
    slot.Article = QStringLiteral("Le joueur de ") + userTeam + words.rest;
    return slot;
}

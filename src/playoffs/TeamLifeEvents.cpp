/*
 * Draws one house rule of the user's club, finds the table entry for its current setting, and lets
 * a low percentage roll decide whether an incident happens. A second roll picks one of the entry's
 * two outcomes, and a random skater of the club becomes its subject. His new mood and the news
 * article are written in one transaction, opened only after the last early return. The main query
 * slot first holds the rules and then the players, so the setting is copied out between the two.
 */
#include "playoffs/TeamLifeEvents.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"

namespace {

// The mood is the value stored in Emotion, not a step added to it. The texts may carry the markers
// that teamLifeFill replaces.
struct TeamLifeOutcome {
    int mood;
    const char* headline;
    const char* article;
};

// One pair of settings of a rule: the stronger one (chance 2), the other (chance 1), and the
// outcomes for a second draw above 65 and at most 65.
struct TeamLifePair {
    // Must be spelled like a column of tblResponsabilites, because the drawn name is both compared
    // with it and used to read the setting.
    const char* rule;
    // Both settings must equal the stored text exactly, accents and capitals included; otherwise
    // the pair is not found and no incident follows.
    const char* strong;
    const char* weak;
    // High and low speak of the second draw, not of the mood: the high outcome is good news in
    // some pairs and bad in others.
    TeamLifeOutcome high;
    TeamLifeOutcome low;
};

// Each rule has two pairs for its opposite kinds of setting, such as frequent and rare hospital
// visits, and no setting appears twice within a rule. In each pair one outcome sets the mood to 2
// and the other to -2, so any incident can turn out either way. A setting that is not listed here
// brings no incident. Texts are read as UTF-8, so the file must stay in that encoding for the
// accented settings to match.
const TeamLifePair kTeamLifePairs[] = {
    {"Hopitaux", "Très Fréquent", "Fréquent",
     {2, "<Nom> tombe amoureux à l'hôpital !",
      "On se croirait dans un épisode de P.Domsalle. Les nombreuses visites à l'hôpital imposées par l'organisation ont "
      "amené <Nom> è faire une heureuse rencontre : Une infirmière dévouée à la cause des enfants malades a touché le "
      "coeur de notre joueur...À suivre..."},
     {-2, "<Nom> victime de la bactérie Eu-Colie",
      "Bien sûr, on serait porté à croire que les visites dans les hôpitaux n'entraîneraient que du positif. Pourtant, "
      "<Nom> a attrapé une bactérie qui se cachait dans les murs de l'établissement visité. Le joueur est mal en point, "
      "mais il pourra tout de même jouer..."}},
    {"Hopitaux", "Très Rarement", "Rarement",
     {-2, "<Nom> identifié comme joueur sans coeur",
      "<Nom> aurait été identifié injustement par un média rival comme un joueur n'ayant pas de coeur. On lui reproche "
      "de ne jamais rendre visite aux enfants malades. Le joueur se défend en disant qu'il ne fait que suivre les "
      "consignes de l'organisation, mais l'accusation l'a visiblement blessé..."},
     {2, "Les joueurs de <UserTeam> épargnés par un virus...",
      "Plusieurs équipes dans la ligue sont aux prises avec une grippe intestinale provoquée par des visites dans les "
      "hôpitaux. <Nom> a mentionné que l'absence de compassion de leur DG's leur avait épargné d'attraper ce virus. On "
      "sait que le DG de <UserTeam> n'est pas très chaud à l'idée d'envoyer ses joueurs visiter les enfants malades..."}},
    {"Medias", "Très Disponible", "Disponible",
     {-2, "<Nom> en raconte trop dans les médias...",
      "On sait tous que le DG de <UserTeam> aime bien mettre ses joueurs à la disponibilité des médias mais "
      "dernièrement, un de ses joueurs a révélé le plan de match à un de nos journalistes. Le DG était furieux et a "
      "servi toute une leçon au fautif, <Nom>..."},
     {2, "<Nom> élu joueur le plus sympatique par les médias !",
      "Qui a dit que les médias n'étaient capable que de tomber sur la tête des joueurs. Étant donné que les joueurs de "
      "<UserTeam> sont très disponible pour les médias, <Nom> a eu l'occasion de démontrer qu'il était quelqu'un de très "
      "accessible et sympatique..."}},
    {"Medias", "Non Disponible", "Peu disponible",
     {2, "Impossible de savoir ce qui se passe avec <Nom> !",
      "Nous avons appris que <Nom> a vécu un évènement exceptionnel, mais impossible d'en savoir plus ! L'interdiction "
      "d'accorder des entrevues imposée par l'organisation nous laisse dans le noir. Vivement un DG qui se soucie un peu "
      "plus des médias..."},
     {-2, "Bataille entre <Nom> et un journaliste !",
      "Nous avons assisté à une scène peu mémorable dans le vestiaire alors que <Nom> a bondi sur un journaliste ! Le "
      "journaliste insistait pour obtenir une entrevue et le joueur ne cessait de répéter que l'organisation interdit "
      "les entrevues après une pratique..."}},
    {"Chambreurs", "Même âge", "Même humeur",
     {2, "<Nom> apprécie son co-chambreur !",
      "Lors du déjeûner à l'hôtel ce matin, <Nom> a mentionné qu'il apprécie grandement son co-chambreur. "
      "Malheureusement, il a été impossible de savoir de quel joueur il s'agissait..."},
     {-2, "La fête dans la chambre à <Nom>.",
      "Être co-chambreurs avec un ami a de bons côtés, mais cela peut aussi entraîner des dérapages ! On raconte que dans "
      "la chambre à <Nom>, il y a eu du bruit toute la nuit, empêchant un collègue journaliste de bénéficier d'une nuit "
      "de sommeil bien méritée. Le joueur fautif a été réprimandé..."}},
    {"Chambreurs", "Humeur différente", "Âge différent",
     {-2, "Dispute dans la chambre à <Nom>!",
      "L'esprit d'équipe n'est pas à son mieux ! On a appris que <Nom> et un autre joueur se sont livrés à un furieux "
      "combat hier ! Malheureusement, il a été impossible d'identifier le deuxième béligérant..."},
     {2, "<Nom> adopte son nouveau co-chambreur",
      "Sans en mentionner le nom, <Nom> a mentionné qu'il était en beau fusil au début de la saison lorsqu'il a appris "
      "avec qui il devait partager sa chambre... Depuis, il a appris à connaître son co-chambreur et les deux sont "
      "maintenant d'excellents amis !"}},
    {"Couvrefeu", "Aucun couvre-feu", "Très tard",
     {-2, "<Nom> saoul à la pratique !",
      "C'est bien beau ne pas imposer de couvre-feu ou le mettre très tard, reste que les joueurs ne savent pas toujours "
      "comment composer avec cette liberté. <Nom> en a fait la démonstration hier en se présentant à la pratique "
      "passablement éméché..."},
     {2, "<Nom> aime évoluer dans un environnement libre...",
      "<Nom> a mentionné à des journalistes autour d'une bière qu'il adorait le fait de ne pas avoir de couvre-feu "
      "sévère. Selon lui, cela lui permet de décompresser et de ressentir beaucoup moins de stress..."}},
    {"Couvrefeu", "Très tôt", "Tôt",
     {2, "<Nom>, beaucoup plus discipliné...",
      "On dirait que le couvre-feu sévère a des conséquences bénéfiques dans le cas de <Nom>. On le sent plus impliqué "
      "et davantage concentré. Dans son cas, on peut parler d'un changement majeur !"},
     {-2, "<Nom> en a assez !",
      "<Nom> a mentionné aux journalistes qu'il en avait assez d'être traité comme un enfant à la garderie ! Il "
      "aimerait bien un couvre-feu plus tardif, histoire de pouvoir décompresser après les matchs..."}},
    {"Vestimentaire", "Veston cravate", "Cravate",
     {2, "<Nom>, une vraie carte de mode...",
      "Le strict code vestimentaire de <Equipe> a ses bons côtés. Il nous permet de voir nos beaux athlètes dans des "
      "tenues à l'avant-garde. <Nom> particulièrement, nous impressionne avec son goût distingué..."},
     {-2, "<Nom>, victime de moqueries...",
      "Le code vestimentaire strict de <Equipe> n'a pas que de bons côtés. <Nom> a été victime d'un groupe de jeunes "
      "punks sur la rue, se moquant de ses fringues dernier cri. Disons que le joueur l'a pris un peu trop "
      "personnellement..."}},
    {"Vestimentaire", "Aucun code", "Propre",
     {-2, "<Nom>, refusé à l'entrée d'un grand restaurant",
      "On a beau être l'idole du peuple et jouer dans un club de hockey professionnel, sans un code vestimentaire "
      "strict, on risque de se voir refuser l'entrée des endroits chics. C'est ce qui est arrivé cette semaine à <Nom>, "
      "qui s'est présenté en jeans à la porte d'un grand restaurant..."},
     {2, "<Nom> apprécie le laxisme vestimentaire...",
      "<Nom> a mentionné qu'il appréciait grandement le fait de pouvoir se vêtir selon son humeur du jour. Il a ajouté "
      "qu'il détesterait devoir porter la cravate à nouveau..."}},
};

// The draw indexes this list, and its clamp to 1 to 5 depends on there being five entries. A new
// rule needs a name here, pairs in the table above and a wider draw.
const char* const kTeamLifeRules[] = {"Hopitaux", "Medias", "Chambreurs", "Couvrefeu", "Vestimentaire"};

// Replaces every occurrence of the three markers, which are case-sensitive; a misspelled one would
// be printed as it stands. The name goes in first, so a marker inside it would be replaced as
// well.
QString teamLifeFill(const char* text, const QString& nom, const QString& equipe)
{
    QString s = QString::fromUtf8(text);
    s.replace(QStringLiteral("<Nom>"), nom);
    s.replace(QStringLiteral("<UserTeam>"), Run.UserTeam);
    s.replace(QStringLiteral("<Equipe>"), equipe);
    return s;
}

}  // namespace

void RaiseTeamLifeEvent()
{
    Randomize();
    OpenLeagueQuery(QStringLiteral("Select * From tblResponsabilites Where Equipe = ?"), {Run.UserTeam});
    Recordset& rules = Run.MainRecordset;
    if (rules.RecordCount() == 0)
        return;  // no house rules, no incident
    rules.MoveFirst();
    // A draw of 0.5 gives 3, Chambreurs, and 0.9 gives 4.6, rounded to 5, Vestimentaire. Rounding
    // leaves the first and last rules half the range of the middle ones, so they come up about
    // half as often. The clamp keeps the index valid.
    const int k = CIntRound(double(4.0f * Rnd() + 1.0f));
    const QString rule = QString::fromLatin1(kTeamLifeRules[std::clamp(k, 1, 5) - 1]);
    // Copied now, because the player query further down reuses the slot that rules refers to.
    const QString value = rules[rule].toString();

    const TeamLifePair* pair = nullptr;
    int chance = 0;
    // Pairs of other rules are skipped, and the search ends at the first pair that holds the
    // setting. The side that matched sets the chance: "Très tôt" gives 2, "Tôt" gives 1.
    for (const TeamLifePair& p : kTeamLifePairs) {
        if (rule != QLatin1String(p.rule))
            continue;
        if (value == QString::fromUtf8(p.strong)) {
            pair = &p;
            chance = 2;
        } else if (value == QString::fromUtf8(p.weak)) {
            pair = &p;
            chance = 1;
        }
        if (pair)
            break;
    }
    if (!pair)
        return;
    // A roll of 1 passes with either setting, a roll of 2 only with the stronger one.
    if (PercentRoll() > chance)
        return;
    // This is a fresh roll, independent of the one above: 66 and over takes the high outcome, 65
    // and under the low one, which is therefore the likelier.
    const TeamLifeOutcome& outcome = PercentRoll() > 65 ? pair->high : pair->low;

    // From here on the main slot holds players, and rules must not be read any more.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And LineNormal < 24"), {Run.UserTeam});
    Recordset& players = Run.MainRecordset;
    const int n = players.RecordCount();
    if (n == 0)
        return;  // nobody to be the story
    // The product can round up to n, one past the last row, so it is capped: with 20 players, 0.99
    // gives 19.8, then 20, then 19. A draw of 0.5 gives 10, the eleventh row.
    const int i = std::min(CIntRound(double(float(n) * Rnd())), n - 1);
    players.MoveFirst();
    // MoveFirst already stands on row 0, so a move is needed only for a later one.
    if (i > 0)
        players.Move(i);
    const QString nom = players["Nom"].toString();
    // The query filters on the user's club, so the <Equipe> and <UserTeam> markers end up naming
    // the same club.
    const QString equipe = players["Equipe"].toString();

    // The mood change and the article belong together: the commit comes only after the article is
    // queued, so a failure in between does not reach it.
    LeagueTransaction transaction;
    players.Edit();
    // The earlier mood is overwritten. If it is still there at the change of season, it adds or
    // takes 2 development points for a player under 25.
    players.Set(QStringLiteral("Emotion"), outcome.mood);
    players.Update();
    // The texts also go into the shared Run fields, which keep them after the method ends.
    Run.NewsHeadline = teamLifeFill(outcome.headline, nom, equipe);
    Run.NewsArticle = teamLifeFill(outcome.article, nom, equipe);
    ArticleSlot item;
    item.Headline = Run.NewsHeadline;
    item.Article = Run.NewsArticle;
    item.Priority = 6;
    // The picture is the club's logo although the story is about one player.
    item.Picture = LeaguePicture(QStringLiteral("Logos"), Run.UserTeam, QStringLiteral(".gif"));
    QueueActionArticle(1, item);
    transaction.Commit();
}

#include "newspaper/PlayerProfile.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/TradeValue.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"

#include <array>
#include <optional>

namespace {

using ProfileBounds = std::array<int, 9>;

// "N:" opens a sentence with the skater's name and a blank; "<Nom>" stands for the name inside one.
const char* const kProfileDefence[10][4] = {
    {"N:fracassera la plupart des records des plus grands défenseurs de l'histoire. Un cas exceptionnel. ",
     "Un véritable quart-arrière à la ligne bleue, peut-être parmi les 3 meilleurs à sa position. ",
     "N:est absolument dominant. Il vieillit, mais demeure parmi l'élite. Un quart-arrière inestimable. ",
     "N:approche de la fin, mais reste parmi les plus dominants. Ses statistiques le mènent droit au temple de la "
     "renommée. "},
    {"Difficile d'imaginer un plus bel avenir. Son équipe aura une défense solide pour des années. ",
     "N:fait partie de l'élite. Un candidat au match des étoiles chaque année. Ne l'échangez surtout pas. ",
     "N:est au sommet de sa carrière. Un pilier de la ligne bleue. Ne l'échangez surtout pas. ",
     "N:est un vétéran qui joue mieux que jamais. Une référence pour les jeunes défenseurs. "},
    {"N:est déjà l'un des meilleurs défenseurs de la ligue malgré son jeune âge. Un joueur à surveiller. ",
     "N:est un défenseur établi qui mène la défensive de son équipe, à 5 contre 5 comme en avantage numérique. ",
     "N:est une vedette établie qui peut jouer plus de 25 minutes par match. ",
     "Le poids des années commence à se faire sentir mais <Nom> est toujours un défenseur dominant. Sa seule présence "
     "dans le vestiaire intimide. Un joueur très important pour votre club. "},
    {"Il est en avance dans son développement et d'une maturité surprenante. Un joueur à surveiller, assurément. ",
     "N:est fiable et peut jouer plus de 20 minutes par match. Une valeur sûre pour des années. ",
     "N:est un très bon défenseur numéro 2 qui commet peu d'erreurs et possède un certain potentiel offensif. ",
     "N:sait que ses meilleures années sont derrière lui, mais il demeure un défenseur qui a de l'impact. "},
    {"Il se développe exactement comme ses patrons l'avaient prévu. Avec l'expérience, il deviendra un pilier de la "
     "ligne bleue. ",
     "N:est un honnête 3e ou 4e défenseur. Il pourrait atteindre son sommet vers 30 ans. ",
     "N:est un vétéran fiable qui pourra enseigner à vos espoirs. ",
     "N:peut encore jouer un rôle. La retraite approche, mais il a encore quelques bons matchs dans le corps. "},
    {"Son talent est limité, mais il compense par son ardeur. L'attitude suffira-t-elle ? ",
     "N:est un défenseur numéro 5 ou 6. Les erreurs de recrue sont derrière lui. ",
     "N:est un bon défenseur numéro 5 qui a de l'expérience, mais pas à la pointe en avantage numérique. ",
     "N:est un vétéran fiable dont les années sont comptées. Il stabilise une jeune brigade défensive. "},
    {"Nous saurons bientôt s'il a l'étoffe des grandes ligues. Donnez-lui une vraie chance. ",
     "N:est encore assez jeune et peut combler les blessures. Comme régulier, il serait une faiblesse. ",
     "N:est un vétéran qui peut dépanner, limité et inconstant. Un 5e ou 6e défenseur. ",
     "N:est en fin de carrière. Il peut encore jouer comme 6e défenseur, mais devrait prendre sa retraite bientôt. "},
    {"Il n'est pas prêt pour la ligue. Une saison dans les mineures lui ferait du bien. ",
     "N:a terminé son développement et ne sera jamais un régulier. Échangez-le. ",
     "N:n'est pas un régulier. De 40 à 50 matchs par année, tout au plus. ",
     "N:est un défenseur marginal à la croisée des chemins, vieillissant et plus lent. À utiliser avec parcimonie. "},
    {"Il progresse plus lentement que prévu. Une année charnière : maintenant ou un rêve brisé. ",
     "N:est une grande déception. Sa carrière sera faite d'allers-retours entre le club et les mineures. ",
     "N:porte l'étiquette de joueur des mineures. Une assurance contre les blessures. ",
     "N:n'a plus vraiment sa place dans la ligue. Il pourrait guider les jeunes dans les mineures. "},
    {"N:a-t-il déjà eu ce qu'il faut ? Il stagne et il est peu probable qu'il atteigne la ligue. ",
     "Débarrassez-vous de ce défenseur au plus vite : ballottage, échange ou libération. ",
     "N:n'a plus sa place dans la ligue, point. ",
     "N:devrait prendre sa retraite avant que sa carrière ne se termine de façon pathétique. "},
};

const char* const kProfileForward[10][4] = {
    {"N:est le premier sur notre liste des joueurs qui pourraient battre les records d'une légende. Une merveille pour "
     "son âge. ",
     "N:est une superstar que les gardiens craignent. Un véritable joueur de concession. ",
     "N:domine dans la fleur de l'âge avec beaucoup d'expérience. Dommage qu'aucune potion ne puisse le rajeunir. ",
     "L'effet du temps ne semble avoir aucune emprise sur <Nom>. Il est toujours l'un des meilleurs joueurs de la ligue. "
     "Sa condition physique est bonne et il peut espérer remporter le championnat des marqueurs. "},
    {"N:est déjà un joueur de concession. Il a tout ce qu'il faut pour dominer les marqueurs. ",
     "N:est au sommet de ses habiletés, qui sont grandes. Une véritable vedette. ",
     "N:est extrêmement talentueux et possède beaucoup d'expérience. Il peut encore remporter les grands honneurs. ",
     "N:ne rajeunit pas, mais demeure une superstar. Puisse-t-il gagner la Coupe avant sa retraite. "},
    {"N:est un jeune dominant qui a sa place sur le premier trio. ",
     "N:est un très bon attaquant, important sur l'un des deux premiers trios. ",
     "N:est un vétéran qui peut facilement jouer sur l'un des deux premiers trios. ",
     "N:est un attaquant vétéran qui tient son bout sur un 1er ou un 2e trio. Il est tenace. "},
    {"Il a ce qu'il faut pour les premiers trios malgré son âge. Il pourrait devenir dominant. ",
     "N:est honnête et possède de bonnes habiletés offensives, sans être un joueur de premier trio. Il est assez jeune pour "
     "être échangé. ",
     "N:vieillit, mais il a encore du talent. Un excellent joueur, bon dans le vestiaire. ",
     "N:est encore un bon joueur qui marque régulièrement. Son expérience aide les jeunes. "},
    {"Il peut déjà tenir un rôle important. Du temps de glace chez les professionnels l'aiderait. ",
     "N:est parfait pour un 3e trio. Ses folles années sont derrière lui. ",
     "N:peut jouer un rôle important sur un 3e trio. ",
     "N:voit ses habiletés décliner, mais il stabilise un troisième trio. "},
    {"N:peut espérer se joindre à une organisation professionnelle très jeune. Il n'a pas encore atteint son plein "
     "potentiel. ",
     "N:est finalement devenu un joueur utilitaire. Pas de miracles offensifs. ",
     "N:est moins efficace qu'à ses débuts. Il convient à un 3e ou 4e trio. ",
     "N:est l'ombre de lui-même, mais bon pour une autre saison. Il inspire le vestiaire. "},
    {"Il pourrait jouer sur un 4e trio, mais est-ce sage à son âge ? Voilà le dilemme. ",
     "N:peut jouer un certain rôle. Inconstant, c'est un joueur marginal. ",
     "N:est marginal et vieillissant. Il peut dépanner et connaît le jeu dans les grands moments. ",
     "N:est un vétéran en fin de carrière qui peut dépanner. Une assurance. "},
    {"Il n'est pas prêt pour la ligue. Sa place est dans les mineures pour l'instant. ",
     "Vous pouvez confier certaines missions non offensives à <Nom> mais c'est à peu près tout ce que ce joueur peut faire "
     "pour votre équipe. Sa carrière sera probablement de courte durée. ",
     "N:ne peut jouer qu'un rôle précis. Son manque de talent écourtera sa carrière. ",
     "N:ne durera pas longtemps dans la ligue. Il arrive au bout de la route. "},
    {"Il est douteux. Il n'a pas les qualités pour jouer avec un club de la ligue. ",
     "N:est un grand échec de développement. Une dernière chance, sinon la porte. ",
     "N:n'a plus sa place dans la ligue, s'il l'a déjà eue. À utiliser avec prudence. ",
     "N:devrait sérieusement penser à accrocher ses patins. "},
    {"Ses chances de s'établir dans la ligue sont minces. Investissez plutôt dans vos meilleurs espoirs. ",
     "N:passera probablement sa vie dans les mineures. ",
     "N:devrait prendre sa retraite. Libérez-le rapidement. ",
     "Voici le cas pathétique d'un joueur qui refuse d'admettre qu'il est temps de passer à autre chose. Il ne peut tout "
     "simplement plus aider une formation de la DUV. Un poste dans l'organisation ou comme commentateur pour <Nom> nous "
     "semble une excellente alternative. "},
};

const char* const kMarketYoung[10][2] = {
    {"Nos éclaireurs n'ont jamais vu un jeune défenseur aussi doué en 50 ans. Il est l'avenir de votre organisation. ",
     "Nos éclaireurs y voient le prochain joueur dominant de la ligue. Il terrorisera les gardiens. "},
    {"Nos éclaireurs le voient candidat au titre de meilleur défenseur chaque saison. Il sera le quart-arrière de son "
     "organisation pour des années. ",
     "Nos éclaireurs y voient un futur joueur le plus utile. Il sera l'une des prochaines vedettes. "},
    {"Nos éclaireurs le voient promis à une longue carrière à la ligne bleue. Les vétérans lui apporteront la maturité. ",
     "Nos éclaireurs disent qu'il est plein de promesses. Il a tout ce qu'il faut pour devenir un joueur établi. "},
    {"Nos éclaireurs lui prédisent une belle carrière s'il travaille aux bons endroits. Ce sera le succès ou l'espoir "
     "déchu. ",
     "Nos éclaireurs y voient un excellent espoir qui pourrait devenir un joueur d'impact. "},
    {"Nos éclaireurs voient de belles choses, mais tout se décidera au cours des prochaines années. Qu'en est-il de ses "
     "habitudes de vie ? ",
     "Nos éclaireurs affirment que <Nom> deviendra assurement un joueur d'avant établi dans la DUV. Ils ne s'entendent "
     "cependant pas sur quel rôle il pourrait jouer dans un long avenir cependant. "},
    {"Nos éclaireurs croient qu'il pourrait devenir un régulier fiable dans un avenir pas si rapproché. ",
     "Nos éclaireurs croient qu'il pourrait devenir un régulier un jour. Il doit apprendre des vétérans. "},
    {"Nos éclaireurs y voient un futur défenseur passable, sans plus. Une assez longue carrière s'il travaille. ",
     "Nos éclaireurs ne sont pas convaincus qu'il puisse s'établir dans la ligue. La marche est haute depuis les juniors. "},
    {"Nos éclaireurs affirment qu'il semble dédié à une carrière de hauts et de bas. Il ne voit pas en <Nom> occupant un "
     "poste régulier dans la DUV à long terme. ",
     "Nos éclaireurs disent que <Nom> devra travailler fort pour gravir les échelons. Il ne possède pas de talent naturel. "
     "Il devra donc s'en remettre à des habitudes de travail irréprochables. "},
    {"Nos éclaireurs ne gageraient pas leur maison sur lui. Il pourra aider le club ferme pendant des années. ",
     "Nos éclaireurs disent qu'il ne peut espérer une longue carrière. Ses lacunes sont trop grandes, mais il pourrait se "
     "développer sur le tard. "},
    {"Nos éclaireurs jugent que ce serait une erreur d'investir en lui. Échangez-le pour des considérations futures. ",
     "Nos éclaireurs disent de cesser d'espérer. Il ne sera jamais un régulier. "},
};

int profileBand(int value, const ProfileBounds& bounds)
{
    for (size_t i = 0; i < bounds.size(); ++i)
        if (value > bounds[i])
            return int(i) + 1;
    return 10;
}

QString profileSentence(const char* text, const QString& nom)
{
    QString s = QString::fromUtf8(text);
    if (s.startsWith(QStringLiteral("N:")))
        return nom + QLatin1Char(' ') + s.mid(2);
    return s.replace(QStringLiteral("<Nom>"), nom);
}

}  // namespace

int ProfileAgeBand(int age) { return age < 22 ? 0 : age <= 28 ? 1 : age <= 34 ? 2 : 3; }

int ProfileOverallBand(int overall, bool defenceman)
{
    static const ProfileBounds defence{82, 73, 65, 57, 48, 40, 35, 30, 25};
    static const ProfileBounds forward{82, 74, 68, 58, 52, 45, 40, 35, 30};
    return profileBand(overall, defenceman ? defence : forward);
}

int ProfileTradeBand(int trade, bool defenceman, int age)
{
    static const ProfileBounds youngDefence{90, 80, 65, 50, 45, 40, 35, 30, 25};
    static const ProfileBounds defence{90, 85, 78, 70, 65, 60, 55, 50, 45};
    static const ProfileBounds forward{90, 80, 75, 70, 65, 60, 55, 50, 45};
    if (!defenceman)
        return profileBand(trade, forward);
    return profileBand(trade, age < 22 ? youngDefence : defence);
}

QString ProfileMarketSentence(const QString& nom, bool defenceman, int age, int band)
{
    const int ageBand = ProfileAgeBand(age);
    if (ageBand == 0)
        return profileSentence(kMarketYoung[band - 1][defenceman ? 0 : 1], nom);
    static const char* const verdicts[10] = {"est incroyable", "est très élevée", "est très haute", "est haute",
                                             "est bonne", "est moyenne", "n'est pas très bonne", "est mauvaise",
                                             "est très mauvaise", "est exécrable"};
    QString suffix;
    if (ageBand == 1) {
        suffix = band <= 5 ? QStringLiteral(", dû à son relatif jeune âge. ") : QStringLiteral(", malgré son relatif jeune âge. ");
        if (defenceman && band == 1)
            suffix = QStringLiteral(", dû à son relatif jeune âge.");
    } else if (ageBand == 2) {
        suffix = band <= 5 ? QStringLiteral(" pour un joueur dans la fleur de l'âge. ")
                           : QStringLiteral(", sûrement car il ne se fait plus jeune. ");
    } else {
        suffix = band <= 3   ? QStringLiteral(". Assez phénoménal pour un joueur en fin de carrière ! ")
                 : band == 4 ? QStringLiteral(". Assez impressionnant pour un joueur en fin de carrière ! ")
                 : band == 5 ? QStringLiteral(" Assez impressionnant pour un joueur en fin de carrière ! ")
                             : QStringLiteral(", sûrement car il est en fin de carrière. ");
    }
    return QStringLiteral("Nos éclaireurs disent que sa valeur marchande ") + QString::fromUtf8(verdicts[band - 1]) + suffix;
}

QString ProfileLevelSentence(const QString& nom, bool defenceman, int age, int overall)
{
    const int band = ProfileOverallBand(overall, defenceman);
    const auto& table = defenceman ? kProfileDefence : kProfileForward;
    return profileSentence(table[band - 1][ProfileAgeBand(age)], nom);
}

namespace {

// Composes the profile of the skater named `nom`; nothing when he cannot be read again.
std::optional<ArticleSlot> profileOf(const QString& nom, bool withFreeAgentRemark)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        return std::nullopt;
    Run.MainRecordset.MoveFirst();
    const Recordset me = Run.MainRecordset;
    const int age = me[QStringLiteral("Age")].toInt();
    const int trade = me[QStringLiteral("OverallTrade")].toInt();
    const bool defenceman = me[QStringLiteral("Position")].toString() == QStringLiteral("D");
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where (Age < ? And Age > ?) And (OverallTrade <= ? And "
                                   "OverallTrade > ?) And Nom <> ? And Position %1 'D' Order By OverallTrade Desc")
                        .arg(defenceman ? QStringLiteral("=") : QStringLiteral("<>")),
                    {age + 2, age - 2, trade, trade - 1, nom});
    QString comparable = QStringLiteral("Aucun");
    if (Run.MainRecordset.RecordCount() > 0) {
        Run.MainRecordset.MoveFirst();
        comparable = Run.MainRecordset[QStringLiteral("Nom")].toString();
    }
    QString article = ProfileLevelSentence(nom, defenceman, age, me[QStringLiteral("Overall")].toInt());
    if (withFreeAgentRemark && (age > 26 || me[QStringLiteral("Experience")].toInt() > 5)
        && me[QStringLiteral("AnneeCont")].toInt() == 1)
        article += QStringLiteral("Comme il sera autonome à la fin de l'année, sa valeur marchande est plus basse "
                                  "qu'ordinaire. ");
    article += ProfileMarketSentence(nom, defenceman, age, ProfileTradeBand(trade, defenceman, age));
    if (comparable != QStringLiteral("Aucun"))
        article += QStringLiteral(" Pour vous donner une idée, voici un joueur ayant une valeur marchande semblable : ")
                   + comparable + QStringLiteral(". ");
    return ArticleSlot{QStringLiteral("Profil de joueur : ") + nom + QStringLiteral(", ")
                           + me[QStringLiteral("Equipe")].toString(),
                       article, NewsPlayerPicture(nom), 4};
}

}  // namespace

void QueuePlayoffPlayerProfile()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By CurMatch Desc"), {Run.UserTeam});
    const int offset = Run.CurrentRound - 91;
    // A roster shorter than the week's place has nobody to profile.
    if (offset < 0 || Run.MainRecordset.RecordCount() <= offset)
        return;
    Run.MainRecordset.MoveFirst();
    Run.MainRecordset.Move(offset);
    Run.PlayerName = Run.MainRecordset[QStringLiteral("Nom")].toString();
    const std::optional<ArticleSlot> profile = profileOf(Run.PlayerName, false);
    if (!profile)
        return;
    Run.ArticleSlots[0] = *profile;
    Run.ArticlePage = 1;
    QueueActionArticle();
}

void EditPlayerProfileSlot(int slot)
{
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe <> 'FA'"));
    const int n = Run.MainRecordset.RecordCount();
    if (n < 2)
        return;
    int k = int(RoundHalfEven(double(Rnd() * float(n) - 3.0f)));
    if (k < 1)
        k = 1;
    Run.MainRecordset.MoveFirst();
    Run.MainRecordset.Move(k);
    if (!Run.MainRecordset.HasCurrent())
        return;
    Run.PlayerName = Run.MainRecordset[QStringLiteral("Nom")].toString();
    UpdateSkaterTradeValue();
    const std::optional<ArticleSlot> profile = profileOf(Run.PlayerName, true);
    if (profile && slot >= 1 && slot <= 3)
        Run.ArticleSlots[size_t(slot - 1)] = *profile;
}

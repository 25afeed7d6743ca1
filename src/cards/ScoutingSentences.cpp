/*
 * Turns a player's age and a rating into one French sentence of his scouting report. The age gives
 * a band from A to D, the band and the kind of player choose a table, and PickSentence() walks
 * that table's descending thresholds to the sentence for the rating, then writes the name in. Each
 * table pairs nine thresholds with ten sentences, the tenth being for ratings that beat none of
 * them. The tables are constants private to this file and are handed out by reference through the
 * four lookup functions at the end. Nothing here keeps state between calls, so the steps depend
 * only on their arguments.
 */
#include "cards/ScoutingSentences.h"

// Tests the upper limits in rising order, so each test only has to check its own limit: an age
// that reaches the second one is already at least 22. The bands are up to 21, 22 to 28, 29 to 34,
// and 35 or more. Every int lands in a band, including 0, the default age of a row that was never
// filled, which counts as A.
AgeBand ScoutingAgeBand(int age)
{
    // Strict, unlike the two tests below: 21 is the last age of band A and a player of 22 is
    // already in B.
    if (age < 22)
        return AgeBand::A;
    // Inclusive, so 28 still belongs to B and 29 is the first age of C. Changing one operator
    // moves a whole year of players to other sentences and, for trade values, sometimes to other
    // thresholds.
    if (age <= 28)
        return AgeBand::B;
    // Inclusive as well: 34 is the last age of C.
    if (age <= 34)
        return AgeBand::C;
    // Open at the top, so there is no age for which a caller has to handle a failed lookup.
    return AgeBand::D;
}

// Finds the first threshold the rating is strictly above and returns the sentence at the same
// index. It relies on the thresholds being in descending order, because the search stops at the
// first one that is beaten. With 82, 73, 65, 57 and so on, a rating of 70 fails against 82 and 73,
// beats 65 at index 2 and gets the third sentence. The result is a new QString, so the table is
// never altered by writing the name in.
QString PickSentence(const SentenceTable& table, int rating, const QString& nom)
{
    // Index 0 is the best verdict. The index only grows from here, which is why a higher rating
    // can never get a lower sentence than a smaller one.
    size_t row = 0;
    // The size test must come first, as it stops the loop before a tenth threshold would be read.
    // A rating that beats none of the nine leaves the loop with row at 9, which is a valid index
    // because there is one sentence more than there are thresholds. Equality does not count as
    // beating: 82 against a first threshold of 82 moves on to row 1, and 83 stays at row 0. Zero
    // and negative ratings end at row 9 too.
    while (row < table.above.size() && !(rating > table.above[row]))
        ++row;
    // The sentences hold accented letters, so they are decoded as UTF-8, and the source has to be
    // compiled with its literals in that encoding. The replace covers every marker in the
    // sentence, is case-sensitive, and leaves a sentence without a marker as it is, so table
    // authors are free to use the name or not. No blank is added or trimmed, so the spacing before
    // whatever follows comes from the literal itself.
    return QString::fromUtf8(table.sentences[row]).replace(QStringLiteral("<Nom>"), nom);
}

namespace {

// Thresholds come first and sentences second, matched by position: sentence i is for ratings above
// threshold i that did not beat an earlier one. Here 83 and more gets the first sentence, 74 to 82
// the second, 49 to 57 the fifth, and 25 or less the last. Adding or removing a sentence shifts
// every verdict below it. The other three defence career tables repeat these thresholds, so a
// change meant for all ages has to be made in each of them.
const SentenceTable kCareerADefence{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "<Nom> battra assurément la plupart des records des plus grands défenseurs. Son jeune âge et son talent immense en font un cas d'exception. ",
        "Il est difficile d'imaginer un joueur avec autant d'avenir devant lui. L'équipe qui l'introduira dans son alignement aura une défensive solide pour des années à venir. ",
        "<Nom> possède, malgré son jeune âge, des qualités qui font déjà de lui un des meilleurs défenseurs de la ligue. Voilà un joueur à surveiller. ",
        "Ce défenseur est en avance sur son développement. il fait preuve d'une belle maturité très étonnante pour un jeune de son âge. Définitivement à surveiller ! ",
        "Voici un défenseur qui évolue exactement comme ses patrons l'avaient envisagés lorsqu'ils ont fait son acquisition. Avec un peu d'expérience, il deviendra un pilier à la ligne bleue. ",
        "Le talent que possède ce défenseur est limité mais est compensé par son ardeur au jeu. Rien ne vaut une bonne attitude pour un jeune, mais cela sera-t-il suffisant ?",
        "Bientôt, nous serons en mesure d'affirmer si ce jeune défenseur possède l'étoffe nécessaire pour s'établir dans les grandes ligues. Vous en saurez un peu plus dans les mois à venir, si vous lui donnez une vraie chance.",
        "Il n'y a aucun doute, ce jeune n'est pas prêt à faire le saut immédiatement dans la DUV. Une saison dans les mineures devrait lui procurer l'expérience nécessaire et valider son talent, s'il est suffisant. ",
        "Ce jeune défenseur évolue plus lentement que prévu. Cette année sera charnière dans son développement. Ou bien il prendra les bouchées doubles, ou bien ce sera un autre rêve de hockeyeur brisé.",
        "<Nom> a-t-il déjà eu ce qu'il fallait pour espérer faire sa place parmi les grands. Son développement stagne et il serait étonnant qu'il parvienne à joindre les rangs de la DUV un jour.",
    }};

// Forwards have their own scale, at or above the defence one at every step, so the same rating can
// read worse for a forward. A 74 beats 73 and gives a defenceman the second sentence, while a
// forward does not beat 74 and gets the third. At the bottom, 27 is still above the defenceman's
// 25, but it is under the forward's 30 and gets the last sentence.
const SentenceTable kCareerAForward{
    {82, 74, 68, 58, 52, 45, 40, 35, 30},
    {
        "<Nom> est au premier rang de notre liste pour les joueurs ayant le potentiel de battre les records de T.Valmerre. Une vraie merveille, malgré son jeune âge. ",
        "<Nom> est déjà un joueur de concession pour son équipe, malgré son jeune âge. Il possède déjà tous les attributs pour occuper le sommet des marqueurs de la DUV. ",
        "<Nom> est un jeune joueur dominant qui a sa place sur le premier trio. Les vétérans ont de quoi se méfier. Cette nouvelle star occupera une place de choix dans l'équipe pour longtemps encore... ",
        "Ce joueur possède des qualités qui lui permettent d'occuper un poste sur nos premiers trios, malgré son jeune âge. Dans quelques années, qui sait, il deviendra peut-être une force dominante. ",
        "Ce jeune avant peut déjà occuper un poste d'importance dans votre équipe. L'expérience que lui procurera du temps de glace chez les professionnels pourrait lui être bénéfique. ",
        "<Nom> peut, à un très jeune âge, espérer occuper un poste dans une organisation professionnelle. Il n'a pas atteint son plein potentiel et devrait devenir meilleur avec les années. ",
        "Ce joueur peut jouer sur un 4e trio, mais à son jeune âge, est-ce une bonne idée. Jouer sporadiquement chez les professionnels ou avoir beaucoup de temps de glace dans les mineurs. Voilà le dilemne. ",
        "Ce joueur ne semble pas prêt pour la DUV. Il pourrait vous dépanner temporairement s'il y a des blessés, mais sa place est définitivement dans les mineures pour l'instant. ",
        "Ce jeune joueur nous semble suspect. Il ne possède pas présentement les qualités requises pour s'aligner avec un club de la DUV. Reste à voir comment son développement se déroulera... ",
        "Les chances de voir ce jeune avant s'établir dans la DUV sont très minces. Vous devriez plutôt investir vos énergies sur vos meilleurs prospects. Son avenir est très nébuleux. ",
    }};

// Uses the same thresholds as the band A table, so when a defenceman turns 22 his row stays the
// same for an unchanged rating and only the wording changes. A rating of 45 picks index 5 in both:
// at 21 he reads as a youngster carried by his effort, at 22 as a number 5 or 6 defenceman. The
// first and last sentences do not use the name.
const SentenceTable kCareerBDefence{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "Ce défenseur est un véritable quart-arrière à la ligne bleue. Il est possiblement dans le top 3 des meilleurs à sa position. Son utilité sur votre équipe est inestimable. ",
        "<Nom> appartient à l'élite de la Ligue à la position de défenseur. Il est un candidat à l'équipe d'étoiles à tous les ans. N'échangez pas ce joueur sous aucun prétexte. ",
        "<Nom> est un défenseur établi qui dirige la brigade défensive de son équipe. Son importance est grande au sein de vos unités à 5 contre 5 et 5 contre 4. Un joueur solide. ",
        "<Nom> est un défenseur fiable qui peut jouer plus de 20 minutes dans un match. Son relatif jeune âge en fait une valeur sûre pour des années à venir. ",
        "<Nom> est un défenseur honnête qui peut occuper le poste de 3e ou 4e défenseur sur n'importe quelle équipe. Son développement pourrait se poursuivre pour atteindre le sommet vers les 30 ans, ce qui n'est pas rare chez les défenseurs. ",
        "<Nom> peut être un défenseur numéro 5 ou 6 dans la plupart des équipes. Il a finalement acquis de l'expérience et ne commet plus ses bourdes de jeune premier. ",
        "<Nom> est un défenseur relativement jeune qui peut vous dépanner à l'occasion lors de blessures. Mais le faire jouer régulièrement équivaudrait à laisser votre équipe évoluer avec une lacune évidente. ",
        "<Nom> a terminé son développement et une conclusion saute aux yeux : Il ne deviendra probablement jamais un défenseur régulier dans la DUV. Aussi bien tenter de le refiler dans une transaction. ",
        "<Nom> est une grande déception à la défensive. Il n'est jamais devenu le joueur auquel nous étions en droit de nous attendre. Sa carrière se résumera en d'interminables voyages entre le grand club et les ligues mineures. ",
        "Débarassez-vous de ce défenseur au plus vite. Il a atteint le sommet de ses capacités et elles ne sont pas bien impressionnantes, entre vous et moi. Ballottage, échange, congédiement, toutes ces solutions sont bonnes. ",
    }};

// Each sentence here contains the name marker, once in the middle of the sentence at index 7, so
// the name must read well both as a subject and after a preposition. The rows cover the same
// ratings as for band A forwards: 69 to 74 is index 2, the last one that speaks of the first two
// lines, and 46 to 52 is index 5, the utility player.
const SentenceTable kCareerBForward{
    {82, 74, 68, 58, 52, 45, 40, 35, 30},
    {
        "<Nom> est une superstar dans la DUV. Les gardiens le redoutent plus que tout. Ses qualités offensives en font un atout indispensable à votre club. Un vrai joueur de concession. ",
        "<Nom> a atteint le sommet de ses capacités et Dieu sait si elles sont élevées. Ce joueur peut accomplir énormément offensivement pour votre club. Une vraie star ! ",
        "<Nom> est un très bon joueur d'avant. Ses qualités en font un joueur très important dans votre club. Il n'est peut-être pas le joueur de concession, mais définitivement un élément important sur l'un de vos deux premiers trios. ",
        "<Nom> est un joueur honnête avec de bonnes qualités offensives. Vous ne voulez cependant pas le voir évoluer sur votre premier trio. Dû au fait qu'il ne soit pas très âgé, vous pourriez peut-être penser à l'échanger. ",
        "<Nom> est un joueur parfait pour évoluer sur un 3e trio. Il possède des habiletés pour jouer régulièrement dans la DUV. De plus, ses folles années de jeunesses sont derrière lui. Il a beaucoup gagné en maturité .",
        "<Nom> s'est finalement développé en joueur d'utilité. Il peut contribuer à sa façon, mais ne vous attendez pas à des miracles offensifs de sa part. Un joueur honnête, sans plus. ",
        "<Nom> peut jouer un certain rôle sur votre équipe, mais ne lui donnez pas trop de responsabilités. Il est capable de quelques moments d'éclats ici et là, mais son inconstance en fait un joueur marginal. ",
        "Vous pouvez confier certaines missions non offensives à <Nom> mais c'est à peu près tout ce que ce joueur peut faire pour votre équipe. Sa carrière sera probablement de courte durée. ",
        "<Nom> est un grand échec de développement. Il n'a malheureusement jamais atteint les standards que l'organisation lui avait fixés. Que faire avec lui ? Bonne question. Une dernière chance ou la porte ? ",
        "<Nom> passera vraisemblablement sa vie dans les mineures. Il n'a pas le talent, ni la volonté pour évoluer dans la DUV. Sa période de développement est terminé et cela n'augure rien de bon pour le futur. ",
    }};

// The wording now assumes experience, which the band does not check: only the age was tested, so a
// man of 30 in his first season is also called a veteran at some ratings. For instance 50 beats 48
// at index 4 and gives the sentence about a reliable veteran who can teach the younger players.
const SentenceTable kCareerCDefence{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "<Nom> est un joueur absolument dominant en défensive. Il commence à prendre de l'âge, mais appartient toujours à l'élite de la DUV à la défensive. Un quart-arrière d'une valeur inestimable. ",
        "<Nom> est un défenseur au sommet de sa carrière qui peut apporter énormémement à votre équipe. Il est un pilier à la ligne bleue. Ne l'échangez sous aucun prétexte ! ",
        "<Nom> est une vedette établie à la ligne bleue qui peut jouer plus de 25 minutes par match. La valeur de son expérience est inestimable. Comptez sur ce joueur en avantage numérique et en fin de match. ",
        "<Nom> est un très bon défenseur numéro 2 qui roule sa bosse dans la DUV depuis quelques temps. Il ne commet pas beaucoup d'erreur et possède un certain potentiel offensif. Un très bon joueur à avoir dans votre équipe. ",
        "<Nom> est un vétéran défenseur fiable qui peut accomplir beaucoup pour vous. Il peut aussi seconder vos jeunes prospects en leur enseignant les bases du métier. Un joueur important dans votre organisation. ",
        "<Nom> est un bon défenseur numéro 5 possédant une certaine expérience dans la DUV. Il peut vous offrir une certain stabilité à la ligne bleue, mais ce n'est pas le genre de joueur que vous voulez avoir à la pointe lors d'avantage numérique. ",
        "<Nom> est un vétéran défenseur qui peut dépanner mais ses ressources sont limitées. Il n'est pas constant dans son jeu. Cependant, il possède les qualités d'un bon 5e ou 6e défenseur. ",
        "<Nom> ne possède pas le statut de défenseur régulier dans la DUV. Ce vétéran peut jouer entre 40 et 50 parties par année, mais l'avoir dans l'alignement pour toute une saison ne serait pas très bon pour votre club. ",
        "<Nom> est un défenseur étiquetté ligue mineure. Il commence à se faire tard pour espérer voir en lui une éclosion. Il s'agit peut-être d'une bonne police d'assurance en cas de blessures, mais n'attend rien de plus. ",
        "<Nom> n'a plus sa place dans la DUV, point final. Il a beaucoup de difficulté à suivre le tempo et sa place n'est plus chez les professionnels. Faites de la place pour un plus talentueux, et vite ! ",
    }};

// For ages 29 to 34. The verdict drops from a regular place to a third-line role between 59 and
// 58: 59 beats 58 and stops at index 3, while 58 has to go on to 52 and stops at index 4. Keep
// that strict comparison in mind when moving a threshold, since the number written is the highest
// rating that does not get the sentence.
const SentenceTable kCareerCForward{
    {82, 74, 68, 58, 52, 45, 40, 35, 30},
    {
        "<Nom> est un joueur dominant dans la force de l'âge. En plus de ses qualités extraordinaires, il possède beaucoup d'expérience. Dommage qu'on ne puisse inventer une potion pour le faire rajeûnir...",
        "<Nom> est un avant extrèmement talentueux qui a beaucoup de bagage dans la DUV. Sa présence dans votre formation améliore de beaucoup la qualité de votre club. Malgré le fait qu'il vieillisse, il peut toujours espérant remporter les principaux honneurs individuels. ",
        "<Nom> est un vétéran qui peut facilement jouer sur l'une de vos deux premières lignes. Il possède des talents particuliers qui en font un élément important dans votre club. Son expérience est aussi un très bon atout. ",
        "<Nom> vieillit mais il possède encore des talents interessants. Ses aptitudes déclineront avec l'âge, mais le fait est qu'il demeure un excellent joueur de hockey. Une bonne présence à avoir dans le vestiaire. ",
        "<Nom> peut jouer un rôle important au sein d'un 3e trio. Il possède encore de bonnes habiletés malgré le fait qu'il ne rajeunisse pas. Son expérience peut s'avérer fort utile pour les jeunes de votre club. ",
        "<Nom> n'est plus aussi efficace qu'à ses premières années, mais il peut encore vous dépanner. Un rôle au sein d'un 3e ou 4e trio lui conviendrait parfaitement. Son bagage dans la ligue est aussi un atout. ",
        "<Nom> est un joueur marginal et vieillissant qui peut vous dépanner à l'occasion. Ne lui donnez pas trop de responsabilités. Mais il connait suffisamment le tabac pour tirer son épingle du jeu dans les moments importants. ",
        "<Nom> est un joueur qui peut seulement jouer un rôle spécifique sur votre équipe. Il s'accroche tant bien que mal aux grandes ligues, mais les années sont comptées pour lui. Un flagrant manque de talent raccourcira sa carrière. ",
        "<Nom> n'appartient plus à la DUV. Y-a-til déjà appartenu ? Il peut vous dépanner en cas de blessures, mais lui donner plus de responsabilités rendrait votre équipe vulnérable. À utiliser avec précaution...",
        "<Nom> devrait prendre sa retraite. Sa place n'est plus chez les professionnels. Il devrait s'orienter vers une autre profession, avant qu'il ne devienne trop vieux. Faites-vous une faveur : Libérer ce joueur rapidement ! ",
    }};

// For 35 and over. Several sentences announce a coming retirement, so the text must not be reused
// for a younger band even though the thresholds are equal. As an example, 38 fails against 82, 73,
// 65, 57, 48 and 40, beats 35 at index 6, and yields the sixth-defenceman sentence that suggests
// he retire soon.
const SentenceTable kCareerDDefence{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "<Nom> a beau être en fin de carrière, il est toujours l'un des défenseurs les plus dominants du circuit. Peut-être de ses dernières années lui permmetront d'accumuler des statistiques qui lui garantiront une place au panthéon. ",
        "<Nom> est un vétéran défenseur qui joue mieux que jamais. Sa présence et son talent en font un élément indispensable pour votre club. Il est de plus une référence pour vos plus jeunes défenseurs. ",
        "Le poids des années commence à se faire sentir mais <Nom> est toujours un défenseur dominant. Sa seule présence dans le vestiaire intimide. Un joueur très important pour votre club. ",
        "<Nom> sait bien que ses meilleures années sont derrière lui, mais il est toujours un défenseur d'impact. Il peut encore jouer plusieurs rôles au sein de votre brigade défensive. ",
        "<Nom> est un vétéran défenseur qui peut encore jouer un rôle au sein de votre brigade défensive. Il va bientôt prendre sa retraite, mais il lui reste encore quelques bonnes parties de hockey dans le corps. ",
        "<Nom> est un vétéran défenseur fiable à la ligne bleue. Ses années sont cependant comptées. Il peut apporter une certaine stabilité au sein d'une jeune brigade défensive. Un joueur interessant à avoir. ",
        "<Nom> arrive à la fin de sa carrière et ses lettres de noblesses sont derrière lui. Il peut encore jouer comme 6e défenseur mais ne lui en demandez pas plus. Il devrait se retirer bientôt. ",
        "<Nom> est un défenseur marginal qui arrive à la croisée des chemins. Il est vieillissant et plus très mobile. Il possède une certaine expérience, mais il devrait laisser sa place à de jeunes loups. À utiliser sporadiquement. ",
        "<Nom> n'a plus vraiment sa place dans la DUV. Il pourrait guider vos jeunes défenseurs dans les ligues mineures, mais pour la DUV, c'est une autre histoire. Il n'est tout simplement plus capable de suivre le rythme. ",
        "<Nom> devrait se retirer avant de rendre sa fin de carrière vraiment pathétique. Ses capacités ont décliné et il ne possède plus la forme pour disputer du hockey de gros calibre. Ce joueur n'aidera pas votre club, sous aucun facette. ",
    }};

// The marker stands inside the sentence at the first and last index and opens it elsewhere. A
// rating of 30 does not beat the last threshold, so it joins everything lower at index 9; 31 is
// the lowest rating that gets index 8.
const SentenceTable kCareerDForward{
    {82, 74, 68, 58, 52, 45, 40, 35, 30},
    {
        "L'effet du temps ne semble avoir aucune emprise sur <Nom>. Il est toujours l'un des meilleurs joueurs de la ligue. Sa condition physique est bonne et il peut espérer remporter le championnat des marqueurs. ",
        "<Nom> ne rajeunit pas, mais il est toujours l'une des superstars de la DUV. Sa contribution à la ligue est inestimable. Souhaitons lui une belle fin de carrière et une Coupe à ajouter à son dossier. ",
        "<Nom> est un vétéran attaquant qui peut très bien tirer son épingle du jeu sur un 1er ou 2e trio. La retraite approche, mais il a encore beaucoup à apporter sur la patinoire. Un exemple de ténacité. ",
        "<Nom> est toujours un bon joueur de hockey. Certes, les années commencent à peser, mais il peut toujours participer régulièrement à la feuille de pointage. De plus, son bagage d'expérience est bénéfique pour les plus jeunes. ",
        "<Nom> constate bien que ses habiletés déclinent, mais il peut toujours apporter une dimension interessante à son équipe. Sa présence sur un troisième trio apporterait une grande stabilité dans votre équipe. ",
        "<Nom> n'est plus l'ombre de lui-même, mais étonnament, il peut toujours espérer jouer au moins une autre saison. Il peut encore tenir son bout contre les jeunes loups de la ligue. Sa présence dans le vestiaire est inspirante. ",
        "<Nom> est un vétéran en fin de carrière qui peut vous dépanner à l'occasion. Il connait bien son rôle et ne tente pas d'en faire plus. Si possible, laissez sa place à un plus jeune. Une bonne police d'assurance. ",
        "<Nom> ne tiendra pas son bout dans la DUV très longtemps. Il semble arrivé au bout du rouleau. Il peut cependant vous dépanner dans quelques facettes du jeu, mais lui demander plus représenterait une erreur de votre part. ",
        "<Nom> devrait sérieusement songer à accrocher ses patins. Sa carrièere tire à sa fin et on s'en rend compte à chaque coup de patin qu'il donne sur la patinoire. Il a même de la difficulté à suivre le rythme dans les ligues mineures. ",
        "Voici le cas pathétique d'un joueur qui refuse d'admettre qu'il est temps de passer à autre chose. Il ne peut tout simplement plus aider une formation de la DUV. Un poste dans l'organisation ou comme commentateur pour <Nom> nous semble une excellente alternative. ",
    }};

// The trade-value thresholds of bands B to D, which share their sentences between positions.
const std::array<int, 9> kTradeDefenceAbove{90, 85, 78, 70, 65, 60, 55, 50, 45};
// Differs from the defence thresholds only in its second and third values, 80 and 75 against 85
// and 78. A forward at 83 therefore gets the second sentence where a defenceman gets the third,
// and a forward at 77 gets the third where a defenceman gets the fourth. From 75 down the two
// scales give the same row. Both arrays have to stay above the tables that copy them.
const std::array<int, 9> kTradeForwardAbove{90, 80, 75, 70, 65, 60, 55, 50, 45};

// Young defencemen have thresholds of their own, well under those of the older bands from the
// third step on. A trade value of 51 beats 50 at index 3 here, but once he is 22 the same 51 is
// measured against the shared scale and falls to index 7. So a birthday can change the verdict by
// several rows, which does not happen with the career tables. The name appears only at index 7.
const SentenceTable kTradeADefence{
    {90, 80, 65, 50, 45, 40, 35, 30, 25},
    {
        "Nos éclaireurs n'ont jamais vu de jeune défenseur aussi doué en 50 ans de carrière  ! Vous avez une pierre précieuse à l'état brut entre les mains. Il représente à coup sûr le futur de votre organisation. ",
        "Nos éclaireurs affirment que ce jeune deviendra un candidat au meilleur défenseur de l'année à chacune de ses saisons. S'il est bien dirigé, il occupera le poste de quart-arrière de son organisation pour des années à venir. ",
        "Nos éclaireurs salivent devant ce jeune prospect qui est dédié à une longue carrière à la ligne bleue. S'il est entouré de vétérans, il acquièrera rapidement la maturité qui lui manque. ",
        "Nos éclaireurs affirment que si ce jeune défenseur investit ses efforts là ou ça compte, il aura une très belle carrière. Reste à savoir si on se rappelera de lui comme d'un bon prospect qui a échoué ou qui a réussi. ",
        "Nos éclaireurs voient de belles choses dans ce jeune défenseur, mais tout se jouera au cours des prochaines années. Son talent est interessant, mais qu'en est-il de ses habitudes de vie ? ",
        "Nos éclaireurs affirment qu'il pourrait occuper un poste de régulier dans un avenir pas si rapproché. Il pourrait s'avérer un élément fiable défensivement pour l'équipe qui investira du temps dans son développement. ",
        "Nos éclaireurs voient en lui un futur défenseur potable, sans plus. S'il peaufine tous les aspects du jeu et investit du temps supplémentaire à l'entraînement, une carrière relativement longue dans la DUV l'attend probablement. ",
        "Nos éclaireurs affirment qu'il semble dédié à une carrière de hauts et de bas. Il ne voit pas en <Nom> occupant un poste régulier dans la DUV à long terme. ",
        "À long terme, nos éclaireurs ne miseraient pas leur maison sur les chances de voir ce jeune défenseur dans la DUV un jour comme joueur établi. Il pourra donner un coup de main à notre club ferme pour des années à venir, sans plus. ",
        "À long terme, nos éclaireurs sont très clairs. Nous commetons une erreur en investissant du temps et de l'énergie sur ce défenseur qui n'ira nulle part. Essayez de le refiler dans une transaction contre le célèbre joueur considérations futures. ",
    }};

// Holds the same nine numbers as kTradeForwardAbove but written out, so an edit to that array does
// not reach this table. Young forwards are thus judged on the scale of the older ones: 51 gives
// index 7 here, against index 3 for a defenceman of the same age and value. Only the sentences at
// index 4 and 7 carry the name.
const SentenceTable kTradeAForward{
    {90, 80, 75, 70, 65, 60, 55, 50, 45},
    {
        "Nos éclaireurs voient en lui le prochain joueur dominant de la DUV. Ses qualités en font un être d'exception. Dans quelques années, il terrorisera les gardiens adverses. ",
        "Nos éclaireurs voient en ce joueur d'avant un prochain MVP. Son potentiel ne fait aucun doute. Il est destiné à devenir l'une des prochaines stars de la Ligue. ",
        "Nos éclaireurs disent que ce joueur est remplie de promesses. Il a tout dans les mains pour devenir un joueur établi. Voyons voir comment il s'en tirera cette année. ",
        "Nos éclaireurs voient en ce joueur un excellent prospect qui pourrait devenir un jour un joueur d'impact. Faites le jouer avec des joueurs établis pour faire éclore son potentiel. ",
        "Nos éclaireurs affirment que <Nom> deviendra assurement un joueur d'avant établi dans la DUV. Ils ne s'entendent cependant pas sur quel rôle il pourrait jouer dans un long avenir cependant. ",
        "Nos éclaireurs affirment qu'il pourraient un jour occuper un poste de régulier. Avant d'en être rendu là, il devra s'inspirer des vétérans et apprendre sur le tas. ",
        "À long terme, nos éclaireurs ne sont pas convaincus à savoir si ce joueur a une chance de s'établir dans la DUV. Il possède bien quelques qualités, mais la marche est haute entre les juniors et la DUV. ",
        "Nos éclaireurs disent que <Nom> devra travailler fort pour gravir les échelons. Il ne possède pas de talent naturel. Il devra donc s'en remettre à des habitudes de travail irréprochables. ",
        "Nos éclaireurs affirment que ce joueur ne peut espérer à une longue carrière d'avant dans la DUV. Ses déficiences sont trop importantes. Qui sait, peut-être se développera-t-il sur le tard ? ",
        "Nos éclaireurs vous conseillent de cesser d'espérer dans le cas de ce joueur. Il ne jouera jamais dans la DUV à titre de régulier. Voilà un autre prospect qui retournera sur les bancs d'école à court terme. ",
    }};

// The wording names neither a position nor the player, which lets defencemen, forwards and goalies
// use the same ten sentences. The turn from praise to reserve comes between index 4 and 5, where
// "dû à" becomes "malgré". With both shared threshold sets this falls at 65: a value of 66 is good
// because of his age, 65 is average in spite of it. A reordering must keep the two halves apart.
const std::array<const char*, 10> kTradeBSentences{
    "Nos éclaireurs disent que sa valeur marchande est incroyable, dû à son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est très élevée, dû à son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est très haute, dû à son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est haute, dû à son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est bonne, dû à son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est moyenne, malgré son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande n'est pas très bonne, malgré son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est mauvaise, malgré son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est très mauvaise, malgré son relatif jeune âge. ",
    "Nos éclaireurs disent que sa valeur marchande est exécrable, malgré son relatif jeune âge. ",
};
// Copies the shared thresholds and the array of pointers to the literals, not the text itself.
// GoalieTradeValueSentences() hands out this table as it is, while band B defencemen get the
// variant derived from it below, so a change here reaches both, apart from the variant's first
// sentence.
const SentenceTable kTradeBDefence{kTradeDefenceAbove, kTradeBSentences};

// A defenceman of band B above 90 gets the top sentence without its closing blank.
const SentenceTable kTradeBDefenceOwn = [] {
    // A full copy, so that the assignment below touches this table alone and the one used for
    // goalies keeps its own first sentence. It needs kTradeBDefence to be defined earlier in the
    // same file, because objects here are initialised in the order they are written.
    SentenceTable table = kTradeBDefence;
    // Only the pointer at index 0 is replaced, the one reached by values of 91 and more; 90 still
    // gives index 1, with its closing blank. The text repeats the first entry of kTradeBSentences,
    // so rewording that entry means rewording this literal as well.
    table.sentences[0] = "Nos éclaireurs disent que sa valeur marchande est incroyable, dû à son relatif jeune âge.";
    // The lambda runs once, when the program initialises its static objects, and its result
    // becomes the constant. The sentences should therefore not be asked for from the initialiser
    // of a static object in another source file, whose order against this one is not fixed.
    return table;
}();

// The same sentences as for defencemen on the forward scale. A value of 82 beats 80 and gets "très
// élevée"; for a defenceman it fails against 85, beats 78 and gets "très haute".
const SentenceTable kTradeBForward{kTradeForwardAbove, kTradeBSentences};

// The lower five sentences blame his age, so they suit only players who are no longer young, here
// 29 to 34. The split sits between index 4 and 5 as in the band B list, which keeps the shared
// thresholds valid for both: a value of 65 is the highest to be put down to age.
const std::array<const char*, 10> kTradeCSentences{
    "Nos éclaireurs disent que sa valeur marchande est incroyable pour un joueur dans la fleur de l'âge. ",
    "Nos éclaireurs disent que sa valeur marchande est très élevée pour un joueur dans la fleur de l'âge. ",
    "Nos éclaireurs disent que sa valeur marchande est très haute pour un joueur dans la fleur de l'âge. ",
    "Nos éclaireurs disent que sa valeur marchande est haute pour un joueur dans la fleur de l'âge. ",
    "Nos éclaireurs disent que sa valeur marchande est bonne pour un joueur dans la fleur de l'âge. ",
    "Nos éclaireurs disent que sa valeur marchande est moyenne, sûrement car il ne se fait plus jeune. ",
    "Nos éclaireurs disent que sa valeur marchande n'est pas très bonne, sûrement car il ne se fait plus jeune. ",
    "Nos éclaireurs disent que sa valeur marchande est mauvaise, sûrement car il ne se fait plus jeune. ",
    "Nos éclaireurs disent que sa valeur marchande est très mauvaise, sûrement car il ne se fait plus jeune. ",
    "Nos éclaireurs disent que sa valeur marchande est exécrable, sûrement car il ne se fait plus jeune. ",
};
// Serves goalies of band C as well as defencemen, so moving a threshold or rewording a sentence
// for one changes the other.
const SentenceTable kTradeCDefence{kTradeDefenceAbove, kTradeCSentences};
// Used for forwards alone, though its sentences are the same literals as in the table above. A
// value of 76 beats 75 and gives index 2, where the defence scale gives index 3.
const SentenceTable kTradeCForward{kTradeForwardAbove, kTradeCSentences};

// The upper five marvel at the value for a player at the end of his career and the lower five
// explain it by that fact. The exclamation itself changes one step earlier, from "phénoménal" at
// index 2 to "impressionnant" at index 3. That puts the border at 78 for defencemen and at 75 for
// forwards, since those are the third thresholds of the two scales.
const std::array<const char*, 10> kTradeDSentences{
    "Nos éclaireurs disent que sa valeur marchande est incroyable. Assez phénoménal pour un joueur en fin de carrière ! ",
    "Nos éclaireurs disent que sa valeur marchande est très élevée. Assez phénoménal pour un joueur en fin de carrière ! ",
    "Nos éclaireurs disent que sa valeur marchande est très haute. Assez phénoménal pour un joueur en fin de carrière ! ",
    "Nos éclaireurs disent que sa valeur marchande est haute. Assez impressionnant pour un joueur en fin de carrière ! ",
    "Nos éclaireurs disent que sa valeur marchande est bonne Assez impressionnant pour un joueur en fin de carrière ! ",
    "Nos éclaireurs disent que sa valeur marchande est moyenne, sûrement car il est en fin de carrière. ",
    "Nos éclaireurs disent que sa valeur marchande n'est pas très bonne, sûrement car il est en fin de carrière. ",
    "Nos éclaireurs disent que sa valeur marchande est mauvaise, sûrement car il est en fin de carrière. ",
    "Nos éclaireurs disent que sa valeur marchande est très mauvaise, sûrement car il est en fin de carrière. ",
    "Nos éclaireurs disent que sa valeur marchande est exécrable, sûrement car il est en fin de carrière. ",
};
// Shared with goalies of 35 and over, in the same way as the band C table.
const SentenceTable kTradeDDefence{kTradeDefenceAbove, kTradeDSentences};
// Forwards of 35 and over. With the value at 45 or less the search passes all nine thresholds and
// gives the last sentence, exactly as for defencemen.
const SentenceTable kTradeDForward{kTradeForwardAbove, kTradeDSentences};

// Goalies are rated on the same nine career thresholds as defencemen, written out again in each
// goalie table, so neither kind follows an edit to the other. A rating of 60 beats 57 at index 3,
// the sentence that already sees him as a probable number one; 57 stops one step lower, at index
// 4. The first two sentences speak of "ce gardien" and leave the name out.
const SentenceTable kGoalieCareerA{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "Ce gardien est un véritable phénomène. Il peut déjà dominer une ligue professionnelle alors que la majorité des jeunes de son âge termine à peine leurs études. Un gardien dominant et d'une valeur inestimable. ",
        "Ce gardien a du talent qui lui sort par les oreilles. Il est jeune et totalement en contrôle de la partie. Il pourra amener votre équipe vers les grands honneurs, pour des années à venir. ",
        "<Nom> est un excellent jeune gardien qui peut aider votre équipe dès maintenant. Il possède tous les atouts pour compétitionner pour le titre de gardien de l'année dès maintenant, malgré son jeune âge. ",
        "<Nom> a beaucoup de talent et pourrait probablement occuper le poste de gardien #1 de votre organisation dès maintenant. Dans quelques années, avec de l'expérience, il sera probablement dominant. ",
        "<Nom> est un bon jeune gardien qui est presque prêt à devenir un gardien numéro un. Il peut offrir de bonnes performance, mais peut-il le faire soir après soir ? ",
        "<Nom> est un jeune gardien qui a un certain talent mais il ne peut être #1 présentement. Un peu d'expérience comme numéro 2 ou un poste de numéro 1 dans les ligues mineures pourrait lui être bénéfique. ",
        "<Nom> est jeune et a quand même certaines aptitudes qui peuvent lui permettre d'espérer de voir un peu d'action dans la DUV dès cette année. Mais n'espérez pas avoir trouvé votre numéro 1 dès cette année. Ce jeune gardien n'est tout simplement pas prêt. ",
        "<Nom> est un jeune gardien qui n'est pas tout à fait prêt pour la DUV. Il lui manque quelques aspects techniques qui ferait de lui un gardien de premier plan. Un peu de temps investi dans les ligues mineures devrait lui être bénéfique. ",
        "<Nom> a un certain talent mais sa place n'est définitivement pas dans la DUV présentement. Son jeu présente plusieurs lacunes et le mettre dans les buts de votre équipe diminuerait vos chances de victoire. Prenez votre temps avec ce prospect. ",
        "<Nom> est un prospect qui est très loin de la DUV. Il devra peaufiner son jeu dans les ligues mineures pendant quelques années encore. Le faire jouer dès maintenant reviendrait à mettre sa carrière en péril. Prenez votre temps. ",
    }};

// For goalies of 22 to 28. Every sentence contains the marker, so the player's name shows whatever
// the rating. The place of number one is granted down to index 3, that is to ratings of 58 and
// more, and 41 to 48 gives index 5, the ideal second goalie.
const SentenceTable kGoalieCareerB{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "<Nom> est probablement le meilleur gardien dans la DUV présentement. Le fait qu'il ne soit pas très vieux ajoute à son importance. Il pourra vous mener vers les grands honneurs, s'il est bien entouré. Un joueur de franchise ! ",
        "<Nom> est un gardien dominant qui peut porter votre club sur ses épaules. Le fait qu'il ne soit pas très âgé en fait une valeur sûre pour des années à venir. Sa présence dans votre club améliore vos chances de participer aux séries. ",
        "<Nom> est un bon jeune gardien qui peut facilement espérer être un gardien numéro un dans la DUV. Ses qualités en font un cerbère fiable qui peut apporter une certaine stabilité à votre équipe. ",
        "<Nom> est une valeur sûre dans les buts. Il n'appartient pas à l'élite de la ligue mais est un solide gardien numéro un. Il est relativement jeune et pourrait toujours s'améliorer avec un peu d'expérience. ",
        "<Nom> est capable de quelques moments d'éclat, mais lui confier la responsabilité de gardien numéro est un peu risqué. Il n'est pas toujours constant dans ses performances. Mais il est capable de bonnes choses. ",
        "<Nom> est un gardien honnête qui n'est pas très âgé. Il ne peut cependant occuper le poste de gardien numéro un régulièrement. Il est le parfait second violon sur votre équipe. Ne lui donnez pas trop de responsabilités. ",
        "<Nom> a fini sa période de développement et il n'est pas devenu le gardien auquel vous étiez en droit de vous attendre. Un poste de gardien numéro 2 semble à portée, mais c'est vraiment le seul objectif auquel il peut espérer. ",
        "<Nom> n'est pas devenu le gardien qu'il laissait promettre. Il ne fera pas une longue carrière dans la DUV. Ses jours sont comptés. À tout le moins, il peut vous aider dans vos filiales, avec vos plus jeunes gardiens. Mince consolation...",
        "<Nom> n'a plus sa place dans la DUV. Il a eu sa chance, mais le talent fait vraiment défaut. On ne voit pas comment ce gardien pourrait vous être utile. Tentez de le refiler dans une transaction ou rachetez son contrat, tout simplement...",
        "<Nom> n'a jamais eu ce qu'il fallait pour compétitionner dans une ligue de haut niveau. Il n'a même pas ce qu'il faut pour être efficace dans les mineures. Il a de la difficulté à arrêter un ballon de plage. Indiquez-lui la sortie au plus vite ! ",
    }};

// For ages 29 to 34, with rows that cover the same ratings as in bands A and B, so only the tone
// moves with age. A 45 is index 5 in each: a youngster who needs experience, then an honest
// second, and here a veteran who can advise the number one.
const SentenceTable kGoalieCareerC{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "<Nom> est un gardien vétéran qui domine toujours sa position. Il apporte une dimension très importante à votre équipe. Il est le joueur le plus important de votre équipe. ",
        "<Nom> peut compétitionner pour le titre de meilleur gardien tous les ans. Il est un vétéran avec beaucoup d'expérience et son talent est toujours aussi évident que lors de ses belles années de jeunesse. ",
        "<Nom> est un gardien dominant qui est au dessus de la moyenne des gardiens numéro un. Il prend de l'âge, mais ses habiletés sont toujours excellentes. Il apporte de la stabilité à votre équipe. ",
        "<Nom> est un vétéran gardien fiable sur lequel vous pouvez compter pour vous offrir de bonnes performances, soir après soir. Certains soirs, il peut toujours charrier votre club sur ses épaules. Un joueur constant. ",
        "<Nom> est dans la ligue depuis un certain temps et il possède de belles qualités. Il n'est pas tout à fait un gardien numéro un, mais peut vous dépanner à cette position. Son expérience peut être utile pour les plus jeunes gardiens. ",
        "<Nom> est un vétéran qui peut jouer parfaitement le rôle de gardien numéro deux. il peut conseiller votre numéro un. Mais le faire jouer comme gardien principal ne serait pas une très bonne idée. Sa place est comme second violon. ",
        "<Nom> peut jouer un rôle de deuxième gardien, mais il ne peut espérer bien plus. Il commence à prendre de l'âge et il est possible qu'il annonce une retraite prématurée. Mais comme 2e gardien, il a encore une certaine utilité. ",
        "<Nom> ne peut plus espérer obtenir un poste de numéro un dans la ligue. Même lui donner la responsabilité de second violon n'est pas une très bonne idée. Ce gardien ne peut pas vous apporter rien de bien constructif. ",
        "<Nom> est le parfait exemple d'un gardien qui s'accorche inutilement. Les plus jeunes cerbères ont tous une longueur d'avance sur lui et il s'accroche à un rêve qui n'est plus accessible pour lui. Ça sent la retraite bientôt...",
        "<Nom> est fini, point à la ligne. Sa carrière va se terminer prématurement malheureusement pour lui. Il ne possède plus les ressources pour compétitionner dans une ligue de haut niveau. Triste fin pour un athlète moyen...",
    }};

// For 35 and over. Here the claim to be a number one reaches down to index 4, ratings of 49 to 57,
// one row further than for band B, so the sentences of equal index are not interchangeable between
// bands. The first sentence is the one that does not use the name.
const SentenceTable kGoalieCareerD{
    {82, 73, 65, 57, 48, 40, 35, 30, 25},
    {
        "Cet athlète est un phénomène qui défie les lois de la logique. il se fait vieux et pourtant, il est toujours le gardien le plus dominant de la ligue. Il devrait encore une fois cette année vous permettre de rêver aux grands honneurs. ",
        "<Nom> vieillit mais est toujours une des stars de la ligue. Il peut espérer ajouter un titre de meilleur gardien à sa collection. Il n'a plus beaucoup d'années devant lui mais celles qui restent seront magiques. ",
        "<Nom> est un vétéran gardien qui a très bien vieilli. Il peut toujours dominer à sa position et offrir des performances constantes soir après soir. Il prendra sa retraite un jour mais pour l'instant, il peut toujours aider votre équipe. Profitez-en !",
        "<Nom> arrive à la croisée des chemins, mais il a encore une ou deux bonnes saisons à vous offrir. Il peut toujours suivre le rythme de la partie et occuper le poste de numéro un sans difficulté. Une valeur sûre. ",
        "<Nom> possède toujours de belles qualités et peut être numéro un dans la majorité des clubs de la DUV. La retraite est pour bientôt, mais à tout le moins pour cette saison, il peut aider votre club. ",
        "<Nom> arrive à la croisée des chemins et il n'est plus le gardien efficace et constant qu'il était. Cependant, il peut jouer un rôle de second violon. Sa vaste expérience pourrait être efficace pour les jeunes gardiens de votre organisation. ",
        "<Nom> vieillit plutôt mal. Il ne peut plus espérer occuper un poste de numéro un dans la DUV. Cependant, avant de reprendre sa retraite, il pourrait avoir une certaine utilité comme gardien numéro deux. Mais ne vous attendez pas à d'autre chose de ce gardien en fin de carrière...",
        "<Nom> devrait sérieusement songer à prendre sa retraite. Sa place n'est plus dans la DUV. Il peut apporter une certaine expérience à votre club des ligues mineures, mais il ne peut espérer occuper un poste régulier dans les grandes ligues. Fin de carrière difficile...",
        "<Nom> prolonge inutilement sa carrière. Peu de clubs sérieux prendront une chance avec ce gardien. Il est beaucoup plus lent et a de la difficulté à suivre le tempo de la partie. Je ne vois pas comment ce joueur pourrait vous être utile...",
        "<Nom> est l'exemple parfait d'un athlète qui s'accroche malgré l'âge. Il n'a plus ce qu'il faut pour compétitionner. Il devrait envisager un poste d'entraineur adjont ou tout autre emploi qui l'éloignerait de la patinoire, pour le bien du sport !",
    }};

// Goalies have trade sentences of their own only in this band, because these speak of a prospect
// and of his future as a goalie. The thresholds equal kTradeDefenceAbove but are written out, so
// the two must be edited together if goalies are to stay on one scale at all ages. A value of 80
// fails against 90 and 85, beats 78 and gives index 2. No sentence contains the marker, so the
// name passed to PickSentence() has no effect here.
const SentenceTable kGoalieTradeA{
    {90, 85, 78, 70, 65, 60, 55, 50, 45},
    {
        "Nos éclaireurs affirment qu'il est le plus beau prospect chez les gardiens. Un diamant brut à polir. Il pourra dominer la DUV pour des années à venir, si son développement est effectué correctement. ",
        "Nos éclaireurs voient en lui le futur gardien numéro 1 de l'organisation pour des années à venir. Il possède des qualités très rares qui feront de lui une force dans le futur. ",
        "Nos éclaireurs disent que ce gardien deviendra une force dominante dans la DUV. Il a gagné partout ou il est passé et ils ne voient pas pourquoi ce serait différent dans la DUV. ",
        "Nos éclaireurs fondent de grands espoirs en ce jeune gardien. Il n'est pas assuré de devenir une grande star, mais il possède tous les atouts pour devenir à tout le moins un gardien numéro un. À surveiller...",
        "Nos éclaireurs ont de bons mots pour ce jeune gardien. il possède de belles qualités mais a peut-être besoin d'un peu de temps pour les peaufiner. Il pourrait devenir un gardien numéro un un jour. ",
        "Nos éclaireurs disent que ce gardien a un certain potentiel, mais ils ne s'entendent pas à savoir s'il a une chance de devenir un gardien numéro un fiable un de ces jours. C'est un peu une chance à prendre qui ne coûte pas cher à votre club. ",
        "Nos éclaireurs sont indécis quant à son avenir. Il possède bien certaines qualités, mais a-t-il la motivation de s'améliorer ? Cette année dans les mineures devrait nous en dire plus sur le véritable potentiel de ce jeune cerbère. ",
        "Nos éclaireurs affirment que ce jeune gardien ne deviendra jamais un gardien numéro un dans la DUV. Il pourrait un jour jouer les seconds violons au sein d'une organisation démunie, mais c'est à peu près à tout ce que l'on peut s'attendre de ce jeune gardien. ",
        "Nos éclaireurs ne voient pas ce jeune gardien dans la DUV un jour. Il ne possède pas les ressources nécessaires pour s'affirmer chez les pros. Malheureusement, sa carrière risque d'être de courte durée. La vie de hockeyeur peut être cruel. ",
        "Nos éclaireurs vous conseille de cesser d'investir du temps sur ce jeune prospect. Il n'a pas le talent nécesssaire pour se développer en un gardien décent. Même dans les ligues mineures, il a de la difficulté à tenir son bout. ",
    }};

}  // namespace

// Picks the table by band, then by position, and returns a reference to a constant that lives as
// long as the program, so the caller can keep it and has nothing to release. The flag knows two
// cases only: whatever is not a defenceman is treated as a forward, so centres and both wings
// share one table. Goalies have their own function and must not be passed through this one.
const SentenceTable& SkaterCareerSentences(AgeBand band, bool defenceman)
{
    // Rows follow the bands from A to D and the columns are defence, then forward. The array is
    // static and holds addresses only, so it is not rebuilt at each call and no table is copied.
    static const SentenceTable* const tables[4][2] = {
        {&kCareerADefence, &kCareerAForward},
        {&kCareerBDefence, &kCareerBForward},
        {&kCareerCDefence, &kCareerCForward},
        {&kCareerDDefence, &kCareerDForward},
    };
    // The band is used directly as the row number, so AgeBand has to number A to D from 0 to 3 in
    // that order; a reordered or added band needs the same change in each lookup array of this
    // file. No range check is made. A forward of 30 gives band C, row 2 and column 1, hence
    // kCareerCForward.
    return *tables[static_cast<int>(band)][defenceman ? 0 : 1];
}

// Works like the career lookup and takes the same two arguments, so one call of ScoutingAgeBand()
// can serve both sentences. Unlike the career tables, these do not keep the same thresholds for
// all ages of defencemen, so the table and the rating must be chosen together for each player.
const SentenceTable& SkaterTradeValueSentences(AgeBand band, bool defenceman)
{
    // Band B defencemen point to the derived table and not to the one goalies use; swapping them
    // would change the end of the sentence for values above 90. Tables of bands B to D share their
    // text across a row and differ by thresholds, whereas the two of band A differ in both.
    static const SentenceTable* const tables[4][2] = {
        {&kTradeADefence, &kTradeAForward},
        {&kTradeBDefenceOwn, &kTradeBForward},
        {&kTradeCDefence, &kTradeCForward},
        {&kTradeDDefence, &kTradeDForward},
    };
    // Column 0 is for defencemen, although true would convert to 1, which is why the flag is
    // translated and not used as an index itself.
    return *tables[static_cast<int>(band)][defenceman ? 0 : 1];
}

// Needs the band alone, since goalies are a single position. The result goes to PickSentence()
// like a skater's table; a goalie of 23 rated 70 gets kGoalieCareerB, beats 65 at index 2 and is
// described as a good young goalie.
const SentenceTable& GoalieCareerSentences(AgeBand band)
{
    // In band order, as the entry is found by the band's number and not by its name.
    static const SentenceTable* const tables[4] = {&kGoalieCareerA, &kGoalieCareerB, &kGoalieCareerC,
                                                   &kGoalieCareerD};
    // Dereferences without a null test, which holds because each of the four entries is the
    // address of an object in this file.
    return *tables[static_cast<int>(band)];
}

// Own sentences for band A, then the defencemen's tables for the rest, whose text fits any
// position. A goalie of 31 with a trade value of 68 gets kTradeCDefence, fails against 90, 85, 78
// and 70, beats 65 and receives the fifth sentence, just as a defenceman of that age and value
// does.
const SentenceTable& GoalieTradeValueSentences(AgeBand band)
{
    // Band B takes kTradeBDefence itself, whose first sentence keeps its closing blank, and not
    // the variant for defencemen. The defence scale is used rather than the forward one, so a
    // goalie needs more than 85 for the second sentence at any age.
    static const SentenceTable* const tables[4] = {&kGoalieTradeA, &kTradeBDefence, &kTradeCDefence,
                                                   &kTradeDDefence};
    // The same rule on the numbering of the bands applies: 0 is the goalies' own table and 1 to 3
    // are the shared ones.
    return *tables[static_cast<int>(band)];
}

/*
 * Holds the closing texts of a manager's career in one constant table, looked up by a key made of
 * an occupation stem and a number from 1 to 6. The stems are those EpilogueStem returns and the
 * numbers those EpilogueNumber returns, so a lawyer of 55 with a winning percentage of 52 has the
 * key "Avocat3". Each of the 17 stems has all six numbers, 102 texts in total, so a known
 * occupation finds a text whatever the percentage and age. The table is built on the first call
 * and then shared by later callers.
 */
#include "career/EpilogueTexts.h"

#include <QHash>

// Each text follows its occupation, its winning band (1–2 success, 3–4 a middling career, 5–6 a
// fall) and its age class (odd: past 50, even: 50 or younger).
const QHash<QString, QString>& CareerEpilogueTexts()
{
    // A new occupation needs its entry in EpilogueStem and six texts here; a missing key makes a
    // plain value() lookup return an empty string without any error. If a key appears twice, the
    // later entry replaces the earlier one. Within a band the two texts aren't interchangeable,
    // since the wording follows the age class: Police3 has the manager put his uniform away for
    // good, while Police4 sends him back to the force. The pieces of a text are joined exactly as
    // written, often in the middle of a word, so any space at a join must be inside one of the
    // pieces.
    static const QHash<QString, QString> texts{
        {QStringLiteral("Joueur1"),
         QStringLiteral("Suite à votre brillante carrière de DG, vous décidez de prendre une douce retraite. Vous p"
                        "articipez encore à des matchs d'anciens joueurs et votre coup de patin n'est pas très mauv"
                        "ais pour quelqu'un de votre âge. Partout ou vous passez, vous êtes acclamé. Les gens ont e"
                        "ncore en mémoire vos exploits comme directeur-général.")},
        {QStringLiteral("Joueur2"),
         QStringLiteral("Après cette brillante carrière de directeur-général, le goût de jouer au hockey vous tenai"
                        "lle à nouveau. Vous agissez à titre de conseiller spécial pour certaines équipes concernan"
                        "t les unités spéciales. Vos succès comme directeur-général font de vous quelqu'un d'écouté"
                        " et de respecté. Votre retraite se déroule paisiblement.")},
        {QStringLiteral("Joueur3"),
         QStringLiteral("Votre âge vénérable vous empêche de pratiquer votre sport favori mais vous vous déliez qua"
                        "nd même les jambes sur la surface glacée en face de chez vous. Votre carrière de DG n'a pa"
                        "s été éloquente, mais vous recevez quand même des appels des gens de la ligue qui prennent"
                        " de vos nouvelles régulièrement. Vous vivez une retraite agréable.")},
        {QStringLiteral("Joueur4"),
         QStringLiteral("Malgré une carrière de directeur-général ponctuée de haut et de bas, vous avez toujours le"
                        " respect des autres. Vous vous inscrivez dans une ligue séniore de votre région ou vous pa"
                        "rvenez quand même à maintenir un niveau de jeu interessant. Votre notoriété attire les gen"
                        "s dans les arénas, ce qui n'est pas sans vous déplaire.")},
        {QStringLiteral("Joueur5"),
         QStringLiteral("On peut dire que votre fin de vie n'a pas été à l'image de votre carrière de joueur. Quelq"
                        "ues instants après avoir appris la nouvelle de votre congédiement, vous vous effondrez vic"
                        "time d'un malaise cardiaque. Cette nouvelle à l'effet d'une bombe dans le hockey. Vous ave"
                        "z vécu et péri par votre sport favori. Triste destin.")},
        {QStringLiteral("Joueur6"),
         QStringLiteral("Cette piètre carrière de directeur-général a laissé des traces indélébiles. Vous êtes main"
                        "tenant devenu la risée des radios et autres spectacles d'humour. Lorsque l'on évoque la mé"
                        "diocrité, c'est à vous que l'on fait référence. Disons que votre prolifique carrière de jo"
                        "ueur est très loin dans les souvenirs de chacun...")},
        {QStringLiteral("Agent1"),
         QStringLiteral("Fort de votre brillante carrière de directeur-général, vous prenez une retraite bien mérit"
                        "ée dans une luxueuse demeure au bord de la mer. Vos anciens clients vous téléphonent encor"
                        "e pour obtenir vos conseils lors de leurs négociations. Vous acceptez parfois, question de"
                        " garder la main, mais surtout pour le plaisir de faire suer les directeurs-généraux qui vo"
                        "us ont succédé. Une fin de carrière en or.")},
        {QStringLiteral("Agent2"),
         QStringLiteral("Après ce brillant passage à la tête d'une équipe, vous retournez à vos premières amours et"
                        " fondez votre propre agence de joueurs. Les meilleurs espoirs du pays se bousculent à votr"
                        "e porte, car personne ne connaît mieux que vous les deux côtés de la table. Les directeurs"
                        "-généraux tremblent lorsque votre nom apparaît sur un contrat. Votre fortune double en moi"
                        "ns de cinq ans.")},
        {QStringLiteral("Agent3"),
         QStringLiteral("Votre carrière de directeur-général n'aura pas marqué les esprits, mais elle ne vous aura "
                        "pas fait honte non plus. À votre âge, vous décidez de ranger votre mallette et de profiter"
                        " de la vie. Vous passez vos hivers en Floride et vos étés au chalet, à raconter à qui veut"
                        " l'entendre les contrats que vous avez négociés. Vos petits-enfants ont cessé de vous écou"
                        "ter depuis longtemps.")},
        {QStringLiteral("Agent4"),
         QStringLiteral("Après une carrière de directeur-général bien ordinaire, vous retournez au métier d'agent. "
                        "Votre carnet d'adresses s'est garni et quelques joueurs de soutien vous confient leurs int"
                        "érêts. Rien de spectaculaire, mais vous gagnez honnêtement votre vie. Il vous arrive parfo"
                        "is de croiser vos anciens joueurs dans les corridors des arénas et de leur proposer vos se"
                        "rvices...")},
        {QStringLiteral("Agent5"),
         QStringLiteral("Quelques temps après votre licenciement, vous empruntez une courbe à trop haute vitesse et"
                        " votre auto fait plusieurs embardées. Conclusion, vous vous retrouvez cloué à une chaise r"
                        "oulante pour le restant de votre vie. Vous passez les 5 années qui vous restent à vivre à "
                        "vous nourrir apr le biais d'une paille et à regarder les matchs de hockey sur votre télévi"
                        "seur 52 pouces.")},
        {QStringLiteral("Agent6"),
         QStringLiteral("Votre mauvaise carrière de directeur-général a eu un mauvais effet sur votre réputation. R"
                        "ésultat, vous ne parvenez même plus à obtenir un emploi d'agent de joueur. Vous êtes confi"
                        "né à un travail de bureau qui vous emmerde au plus haut point. Vous dépérissez lentement d"
                        "ans une profonde dépression et dans l'oubli total...")},
        {QStringLiteral("Avocat1"),
         QStringLiteral("Votre brillante carrière de directeur-général vous a ouvert toutes les portes. À votre âge"
                        ", vous choisissez pourtant la retraite et acceptez quelques mandats d'arbitrage salarial, "
                        "uniquement pour le plaisir. Les deux parties vous respectent et vos décisions font jurispr"
                        "udence. On vous offre même un siège de juge honoraire, que vous acceptez avec un sourire e"
                        "n coin. Une fin de parcours digne.")},
        {QStringLiteral("Avocat2"),
         QStringLiteral("Vos succès comme directeur-général font de vous l'homme de l'heure. Vous retournez au droi"
                        "t et ouvrez un cabinet spécialisé dans le sport professionnel. La ligue elle-même fait app"
                        "el à vos services lors des négociations de la convention collective. On parle de vous comm"
                        "e du prochain commissaire de la DUV. Disons que votre taux horaire a sensiblement augmenté"
                        " depuis votre départ...")},
        {QStringLiteral("Avocat3"),
         QStringLiteral("Votre passage à la direction de l'équipe n'a été ni un triomphe ni un désastre. Votre âge "
                        "vous incite à fermer vos dossiers pour de bon. Vous prenez une retraite tranquille et cons"
                        "acrez vos journées au golf et à la lecture des règlements de la ligue, une vieille habitud"
                        "e dont vous ne parvenez pas à vous défaire. Vos anciens collègues du barreau vous trouvent"
                        " bien reposé.")},
        {QStringLiteral("Avocat4"),
         QStringLiteral("Votre carrière de directeur-général se termine sur une note bien ordinaire. Vous réintégre"
                        "z votre ancien cabinet, où l'on vous confie surtout des litiges de voisinage et des divorc"
                        "es compliqués. Vous racontez à vos clients vos anecdotes de hockey, ce qui fait gonfler vo"
                        "s factures sans pour autant les impressionner. La vie reprend son cours, sans éclat mais s"
                        "ans drame.")},
        {QStringLiteral("Avocat5"),
         QStringLiteral("Votre fin de carrière désastreuse vous a valu une pluie de poursuites de la part des propr"
                        "iétaires. À votre âge, vous n'avez plus la force de vous défendre et vous perdez procès ap"
                        "rès procès. Ruiné et radié du barreau, vous terminez vos jours dans un modeste appartement"
                        ", à rédiger des lettres ouvertes que les journaux refusent de publier. Une triste fin pour"
                        " un homme de loi.")},
        {QStringLiteral("Avocat6"),
         QStringLiteral("Votre piètre carrière de directeur-général a miné votre crédibilité. De retour au droit, p"
                        "lus personne ne veut de vous comme avocat : qui confierait sa défense à celui qui n'a pas "
                        "su défendre sa propre équipe ? Vous finissez par offrir des consultations juridiques gratu"
                        "ites dans un centre commercial, entre la boutique de téléphones et le kiosque de crème gla"
                        "cée.")},
        {QStringLiteral("Cuisinier1"),
         QStringLiteral("Après votre brillante carrière de directeur-général, vous prenez une douce retraite et ouv"
                        "rez un petit bistro près de l'aréna. Les murs sont couverts de photos de vos plus grandes "
                        "victoires et les partisans viennent de partout pour goûter votre fameuse poutine des série"
                        "s. À votre âge, vous ne travaillez plus que le midi, mais la file d'attente s'étire jusque"
                        " dans la rue.")},
        {QStringLiteral("Cuisinier2"),
         QStringLiteral("Vos succès comme directeur-général font de vous une vedette. Une chaîne de télévision vous"
                        " offre votre propre émission de cuisine, où vous recevez chaque semaine des joueurs de la "
                        "DUV. Vos recettes d'avant-match deviennent des succès de librairie et votre restaurant aff"
                        "iche complet des mois à l'avance. Vous avez finalement trouvé la recette du succès, sur la"
                        " glace comme en cuisine.")},
        {QStringLiteral("Cuisinier3"),
         QStringLiteral("Votre carrière de directeur-général n'aura été ni brûlée ni tout à fait cuite. À votre âge"
                        ", vous retournez à vos fourneaux, mais seulement pour cuisiner le souper du dimanche en fa"
                        "mille. Vous profitez d'une retraite paisible, entre vos chaudrons et vos matchs à la télév"
                        "ision. Vos petits-enfants affirment que votre ragoût est meilleur que vos transactions.")},
        {QStringLiteral("Cuisinier4"),
         QStringLiteral("Après une carrière de directeur-général sans grand relief, vous retournez derrière les fou"
                        "rneaux d'un restaurant de quartier. Les clients vous reconnaissent parfois et vous demande"
                        "nt pourquoi vous avez échangé tel ou tel joueur. Vous répondez en leur servant une double "
                        "portion de frites. La vie reprend son cours, simple et sans surprise, au rythme des comman"
                        "des.")},
        {QStringLiteral("Cuisinier5"),
         QStringLiteral("Votre fin de carrière catastrophique vous a laissé un goût amer. Quelques semaines après v"
                        "otre congédiement, vous vous endormez devant les reprises de vos défaites, un chaudron oub"
                        "lié sur le feu. L'incendie ravage votre maison et vous n'en sortez pas vivant. Les journau"
                        "x titrent que vous aurez brûlé votre dernière chance. Une fin bien triste pour un homme de"
                        " votre âge.")},
        {QStringLiteral("Cuisinier6"),
         QStringLiteral("Cette piètre carrière de directeur-général a fait de vous la risée de la ville. Aucun rest"
                        "aurant ne veut vous embaucher et vous vous retrouvez à laver la vaisselle dans une cantine"
                        " de l'aréna que vous dirigiez autrefois. Les partisans vous lancent leurs assiettes en car"
                        "ton en vous rappelant vos pires transactions. Disons que le menu n'est pas très appétissan"
                        "t.")},
        {QStringLiteral("Programmeur1"),
         QStringLiteral("Au terme de votre brillante carrière de directeur-général, vous prenez votre retraite et v"
                        "endez à prix d'or le logiciel d'analyse qui vous a permis de bâtir votre équipe championne"
                        ". Toutes les formations de la ligue s'arrachent votre programme. À votre âge, vous vous co"
                        "ntentez de toucher les redevances en regardant les matchs depuis votre salon. Le succès, c'est"
                        " aussi une question d'algorithme.")},
        {QStringLiteral("Programmeur2"),
         QStringLiteral("Vos succès de directeur-général ont fait de vous une légende chez les amateurs de statisti"
                        "ques. Vous fondez une entreprise qui développe des outils d'analyse pour les équipes profe"
                        "ssionnelles. Les investisseurs se bousculent et votre entreprise entre en Bourse deux ans "
                        "plus tard. Vous êtes désormais plus riche que les propriétaires qui vous ont engagé. Pas s"
                        "i mal pour un ancien programmeur !")},
        {QStringLiteral("Programmeur3"),
         QStringLiteral("Votre carrière de directeur-général s'est soldée par un bilan honnête mais sans plus. À vo"
                        "tre âge, vous choisissez de décrocher pour de bon et vous passez vos journées à programmer"
                        " des simulations de hockey dans votre sous-sol. Vous y gagnez toutes les coupes que vous n"
                        "'avez pas gagnées en vrai. Une retraite tranquille, entre deux mises à jour.")},
        {QStringLiteral("Programmeur4"),
         QStringLiteral("Après un passage plutôt moyen à la direction de l'équipe, vous retournez dans le monde de "
                        "l'informatique. Vous travaillez pour une entreprise de logiciels comptables, où vos collèg"
                        "ues ne savent même pas que vous avez dirigé une équipe de la DUV. Le soir, vous refaites v"
                        "os anciennes transactions sur un tableur, à la recherche de l'erreur qui vous a coûté votr"
                        "e emploi.")},
        {QStringLiteral("Programmeur5"),
         QStringLiteral("Votre désastreuse fin de carrière a eu raison de votre santé. Enfermé dans votre bureau, v"
                        "ous passez des nuits entières à réécrire vos calculs pour comprendre ce qui a mal tourné. "
                        "Un matin, on vous retrouve effondré sur votre clavier, victime d'un épuisement total. Votr"
                        "e écran affiche encore la fiche du joueur que vous n'auriez jamais dû échanger. Triste des"
                        "tin.")},
        {QStringLiteral("Programmeur6"),
         QStringLiteral("Cette piètre carrière de directeur-général a ruiné votre réputation. Aucune entreprise ne "
                        "veut embaucher celui dont les décisions sont devenues un exemple de ce qu'il ne faut pas f"
                        "aire. Vous réparez désormais des ordinateurs dans l'arrière-boutique d'un magasin d'électr"
                        "onique. Sur les forums de partisans, votre nom est devenu synonyme de bogue.")},
        {QStringLiteral("Etudiant1"),
         QStringLiteral("Qui aurait cru qu'un ancien étudiant connaîtrait une si brillante carrière de directeur-gé"
                        "néral ? Vous prenez une retraite dorée et l'université où vous avez étudié vous remet un d"
                        "octorat honorifique. Vous y donnez encore quelques conférences sur la gestion du sport, de"
                        "vant des amphithéâtres combles. Vos anciens professeurs n'en reviennent toujours pas.")},
        {QStringLiteral("Etudiant2"),
         QStringLiteral("Vos succès comme directeur-général ont fait de vous un modèle pour toute une génération. V"
                        "ous retournez sur les bancs d'école, mais cette fois à titre de professeur, et votre cours"
                        " sur la gestion d'une équipe professionnelle affiche complet chaque session. Les équipes d"
                        "e la DUV recrutent vos meilleurs élèves. Pas mal pour quelqu'un qui n'avait même pas termi"
                        "né ses études !")},
        {QStringLiteral("Etudiant3"),
         QStringLiteral("Votre carrière de directeur-général n'aura pas été un échec, mais elle ne figurera pas dan"
                        "s les livres d'histoire. À votre âge, vous décidez enfin de terminer ce baccalauréat aband"
                        "onné il y a si longtemps. Vous devenez le plus vieux diplômé de votre promotion et vous pr"
                        "ofitez ensuite d'une retraite paisible. Mieux vaut tard que jamais.")},
        {QStringLiteral("Etudiant4"),
         QStringLiteral("Après une carrière de directeur-général bien ordinaire, vous retournez aux études pour com"
                        "pléter votre diplôme. Vos camarades de classe vous reconnaissent et vous demandent sans ce"
                        "sse des autographes, ce qui nuit quelque peu à votre concentration. Vous obtenez finalemen"
                        "t votre diplôme et un emploi dans une firme comptable. Une vie rangée vous attend.")},
        {QStringLiteral("Etudiant5"),
         QStringLiteral("Votre fin de carrière catastrophique vous a plongé dans une profonde remise en question. V"
                        "ous vous enfermez dans la bibliothèque de votre ancienne université pour écrire une thèse "
                        "sur vos propres erreurs. Le travail vous obsède tant que vous en oubliez de manger et de d"
                        "ormir. On vous retrouve un matin sans vie, entouré de vos notes. Votre thèse ne sera jamai"
                        "s publiée.")},
        {QStringLiteral("Etudiant6"),
         QStringLiteral("Cette piètre carrière de directeur-général confirme ce que tout le monde pensait : vous n'"
                        "étiez pas qualifié pour ce poste. Vous retournez vivre chez vos parents et reprenez votre "
                        "ancien emploi d'été au dépanneur du coin. Les clients vous demandent parfois si vous êtes "
                        "bien l'ancien DG, et vous répondez que non, par pure gêne. Le temps aura fini par nous don"
                        "ner raison...")},
        {QStringLiteral("Police1"),
         QStringLiteral("Votre brillante carrière de directeur-général a fait la fierté de vos anciens collègues po"
                        "liciers. À votre âge, vous prenez une retraite paisible et la ville vous nomme responsable"
                        " honoraire de la sécurité lors des défilés de la Coupe. Vous saluez la foule du haut d'une"
                        " voiture de patrouille et les enfants vous réclament des autographes. Une retraite exempla"
                        "ire.")},
        {QStringLiteral("Police2"),
         QStringLiteral("Vos succès comme directeur-général ont impressionné la ligue. On vous offre le poste de re"
                        "sponsable de la sécurité et de la discipline de la DUV, où vous enquêtez sur les coups vic"
                        "ieux et les paris illégaux. Les joueurs vous craignent et les arbitres vous adorent. Vous "
                        "avez troqué votre bureau de DG pour un insigne, et l'ordre règne enfin sur la patinoire.")},
        {QStringLiteral("Police3"),
         QStringLiteral("Votre carrière de directeur-général n'aura pas été particulièrement remarquable. À votre â"
                        "ge, vous rangez votre uniforme pour de bon et vous profitez de votre pension de policier. "
                        "Vous passez vos journées à surveiller le voisinage depuis votre fenêtre, par vieille habitude."
                        " Le quartier ne s'est jamais aussi bien porté et vous y êtes connu comme le shérif du coin"
                        ".")},
        {QStringLiteral("Police4"),
         QStringLiteral("Après un passage bien ordinaire à la direction de l'équipe, vous réintégrez les rangs du c"
                        "orps policier. On vous affecte à la circulation près de l'aréna les soirs de match, ce qui"
                        " vous permet d'écouter les commentaires des partisans sur vos anciennes transactions. Vous"
                        " distribuez quelques contraventions de plus aux plus bavards. Personne n'ose protester.")},
        {QStringLiteral("Police5"),
         QStringLiteral("Votre désastreuse fin de carrière vous a laissé un goût amer. De retour dans la police, vo"
                        "us acceptez les missions les plus dangereuses pour oublier vos échecs. Lors d'une poursuit"
                        "e en pleine nuit, votre voiture dérape sur une chaussée glacée. Les funérailles ont lieu e"
                        "n grande pompe, mais on y parle davantage de votre carrière de policier que de celle de DG"
                        ".")},
        {QStringLiteral("Police6"),
         QStringLiteral("Cette piètre carrière de directeur-général a fait de vous la risée de vos anciens collègue"
                        "s. De retour au poste, on vous confie les tâches les plus ingrates, comme le classement de"
                        "s contraventions impayées. Vos collègues ont accroché une photo de vous au-dessus de la machine à café"
                        ". Disons que votre autorité en a pris un coup...")},
        {QStringLiteral("Pompier1"),
         QStringLiteral("Au terme de votre brillante carrière de directeur-général, vous prenez votre retraite dans"
                        " la caserne même où vous avez débuté. Les pompiers vous invitent à tous leurs repas et vou"
                        "s racontez, encore et encore, comment vous avez éteint les feux dans le vestiaire pour men"
                        "er votre équipe au sommet. À votre âge, c'est la seule alarme que vous acceptez d'entendre"
                        ".")},
        {QStringLiteral("Pompier2"),
         QStringLiteral("Vos succès comme directeur-général ont fait de vous un héros. Vous retournez chez les pomp"
                        "iers avec le grade de chef de caserne et vous organisez chaque année un match de bienfaisa"
                        "nce qui remplit l'aréna. Les joueurs de la DUV y participent avec plaisir. Vous êtes deven"
                        "u l'homme le plus populaire de la ville, avec ou sans casque.")},
        {QStringLiteral("Pompier3"),
         QStringLiteral("Votre carrière de directeur-général n'aura allumé aucun grand feu. À votre âge, vous prene"
                        "z une retraite tranquille et vous vous consacrez à votre passion pour les vieux camions de"
                        " pompier, que vous restaurez dans votre garage. Vous les exhibez fièrement lors des défilé"
                        "s de la ville, où l'on vous salue davantage comme pompier que comme ancien DG.")},
        {QStringLiteral("Pompier4"),
         QStringLiteral("Après une carrière de directeur-général sans éclat, vous réintégrez votre caserne. Entre d"
                        "eux alertes, vous jouez au hockey dans la ruelle avec vos collègues et vous leur expliquez"
                        " vos stratégies, qu'ils écoutent d'une oreille distraite. La vie reprend son cours, au ryt"
                        "hme des sirènes et des matchs du samedi soir. Rien de bien excitant, mais rien de dramatiq"
                        "ue.")},
        {QStringLiteral("Pompier5"),
         QStringLiteral("Votre fin de carrière désastreuse vous a poussé à reprendre du service chez les pompiers m"
                        "algré votre âge. Lors d'un violent incendie dans un entrepôt, vous vous précipitez à l'int"
                        "érieur pour sauver un chat. Le chat s'en sort, mais pas vous. La ville vous offre des funé"
                        "railles de héros, et l'on oublie enfin vos transactions ratées. Triste destin.")},
        {QStringLiteral("Pompier6"),
         QStringLiteral("Cette piètre carrière de directeur-général vous a couvert de honte. Vos anciens collègues "
                        "de la caserne refusent de vous reprendre et vous devez vous contenter d'un emploi de vérif"
                        "icateur d'extincteurs dans les centres commerciaux. Chaque fois que vous passez devant l'a"
                        "réna, on vous crie qu'il y a le feu... à votre carrière. Disons que l'humour des partisans"
                        " est cruel.")},
        {QStringLiteral("Serveur1"),
         QStringLiteral("Votre brillante carrière de directeur-général vous a permis de prendre une retraite dorée."
                        " Vous passez désormais de l'autre côté du comptoir et vous vous faites servir dans les mei"
                        "lleurs restaurants de la ville, où l'on vous réserve toujours la meilleure table. À votre "
                        "âge, vous laissez de généreux pourboires en souvenir de vos débuts. Un juste retour des ch"
                        "oses.")},
        {QStringLiteral("Serveur2"),
         QStringLiteral("Vos succès comme directeur-général vous ont rendu riche et célèbre. Vous achetez le restau"
                        "rant où vous serviez autrefois et le transformez en établissement chic, fréquenté par les "
                        "joueurs et les vedettes. Les réservations se prennent des mois à l'avance. C'est maintenan"
                        "t vous qui donnez les ordres au personnel, avec l'assurance d'un vrai patron.")},
        {QStringLiteral("Serveur3"),
         QStringLiteral("Votre carrière de directeur-général n'aura été ni un festin ni une indigestion. À votre âg"
                        "e, vous prenez votre retraite et passez vos après-midi au casse-croûte du coin, où vous ra"
                        "contez vos années de DG à la serveuse, qui fait semblant de s'y intéresser. Vous laissez t"
                        "oujours le même pourboire de deux dollars. Une retraite sans histoire.")},
        {QStringLiteral("Serveur4"),
         QStringLiteral("Après une carrière de directeur-général bien ordinaire, vous reprenez votre tablier dans u"
                        "n restaurant près de l'aréna. Les clients vous reconnaissent et vous demandent votre avis "
                        "sur les matchs du soir. Vos pourboires ont augmenté, mais vos patrons vous reprochent de p"
                        "asser plus de temps à parler de hockey qu'à servir les tables. La vie suit son cours.")},
        {QStringLiteral("Serveur5"),
         QStringLiteral("Votre fin de carrière catastrophique vous a forcé à reprendre le service malgré votre âge."
                        " Un soir de grande affluence, vous trébuchez avec un plateau chargé dans l'escalier du res"
                        "taurant. La chute vous est fatale. Les clients présents affirment que vous avez gardé le p"
                        "lateau droit jusqu'à la fin. Un dernier geste de professionnalisme pour une bien triste fi"
                        "n.")},
        {QStringLiteral("Serveur6"),
         QStringLiteral("Cette piètre carrière de directeur-général vous a rendu célèbre pour les mauvaises raisons"
                        ". Plus aucun restaurant ne veut vous embaucher de peur de faire fuir la clientèle. Vous di"
                        "stribuez maintenant des échantillons de saucisses à l'entrée d'une épicerie, où les passan"
                        "ts vous demandent en riant si vous avez encore des joueurs à échanger...")},
        {QStringLiteral("Fonction1"),
         QStringLiteral("Contre toute attente, votre carrière de directeur-général a été brillante. À votre âge, vo"
                        "us prenez une retraite confortable grâce à votre double pension, celle de la fonction publ"
                        "ique et celle de l'équipe. Le ministère vous remet une plaque commémorative pour avoir fai"
                        "t rayonner la province. Vous l'accrochez fièrement au-dessus de votre bureau... de retrait"
                        "é.")},
        {QStringLiteral("Fonction2"),
         QStringLiteral("Vos succès comme directeur-général ont surpris tout le monde, à commencer par vos anciens "
                        "collègues. Le gouvernement vous nomme sous-ministre responsable des sports, où vous appliq"
                        "uez vos méthodes de gestion à l'administration publique. Les formulaires diminuent de moit"
                        "ié et les délais aussi. On parle déjà d'une révolution dans les bureaux du gouvernement.")},
        {QStringLiteral("Fonction3"),
         QStringLiteral("Votre carrière de directeur-général a été à l'image de votre ancien emploi : stable, prévi"
                        "sible et sans grande surprise. À votre âge, vous prenez une retraite tranquille et vous re"
                        "mplissez méticuleusement vos déclarations de revenus des dix dernières années, juste pour "
                        "le plaisir. Vos voisins vous consultent pour leurs formulaires. Une vie paisible.")},
        {QStringLiteral("Fonction4"),
         QStringLiteral("Après une carrière de directeur-général sans éclat, vous réintégrez la fonction publique. "
                        "On vous installe dans un petit bureau sans fenêtre, au troisième sous-sol, où vous traitez"
                        " des demandes de permis. Vos collègues ne savent même pas que vous avez dirigé une équipe "
                        "professionnelle. Vous prenez votre pause-café à heure fixe, comme avant.")},
        {QStringLiteral("Fonction5"),
         QStringLiteral("Votre désastreuse fin de carrière vous a renvoyé dans les dédales de l'administration. À v"
                        "otre âge, la paperasse vous accable et vous passez vos journées à contester votre congédie"
                        "ment devant des comités qui ne se réunissent jamais. Vous mourrez d'épuisement avant que v"
                        "otre dossier ne soit traité. On vous enverra la réponse par la poste, trois ans plus tard.")},
        {QStringLiteral("Fonction6"),
         QStringLiteral("Cette piètre carrière de directeur-général n'a surpris personne. Vos anciens collègues de "
                        "la fonction publique refusent de vous reprendre et vous vous retrouvez à faire la file au "
                        "bureau de l'assurance-emploi, derrière des partisans qui vous reconnaissent. On vous remet"
                        " un formulaire en triple exemplaire. Il vous faudra six mois pour obtenir une réponse...")},
        {QStringLiteral("Coach1"),
         QStringLiteral("Au terme de votre brillante carrière de directeur-général, vous prenez une retraite bien m"
                        "éritée. Votre numéro d'ancien entraîneur est accroché au plafond de l'aréna et l'on vous i"
                        "nvite chaque année à la mise au jeu protocolaire du premier match. À votre âge, vous obser"
                        "vez encore les pratiques des jeunes et vous leur donnez des conseils qu'ils écoutent relig"
                        "ieusement.")},
        {QStringLiteral("Coach2"),
         QStringLiteral("Vos succès de directeur-général font de vous l'homme le plus convoité de la ligue. Plusieu"
                        "rs équipes vous offrent de cumuler les postes d'entraîneur-chef et de directeur-général. V"
                        "ous acceptez l'offre de l'équipe nationale et menez votre pays à la médaille d'or. Les jou"
                        "rnaux vous décrivent comme le plus grand cerveau du hockey de votre génération.")},
        {QStringLiteral("Coach3"),
         QStringLiteral("Votre carrière de directeur-général s'est déroulée sans grande surprise. À votre âge, vous"
                        " préférez raccrocher votre sifflet pour de bon. Vous dirigez encore à l'occasion l'équipe "
                        "de hockey mineur de votre petit-fils, où vous appliquez les systèmes défensifs les plus co"
                        "mplexes à des enfants de huit ans. Les parents se plaignent, mais vous gagnez.")},
        {QStringLiteral("Coach4"),
         QStringLiteral("Après un passage plutôt moyen à la direction de l'équipe, vous retournez derrière un banc,"
                        " mais dans une ligue junior. Vous y développez de jeunes talents et vous retrouvez le plai"
                        "sir simple du hockey. Les recruteurs de la DUV vous appellent parfois pour connaître votre"
                        " opinion. Le 2e étage n'était peut-être pas fait pour vous, après tout.")},
        {QStringLiteral("Coach5"),
         QStringLiteral("Votre désastreuse fin de carrière vous a profondément atteint. Vous acceptez le poste d'en"
                        "traîneur d'une équipe de garage pour vous changer les idées, mais lors d'une prolongation "
                        "particulièrement tendue, vous vous effondrez derrière le banc, victime d'une crise cardiaq"
                        "ue. Vos joueurs gagnent le match en votre honneur. Triste fin pour un homme de hockey.")},
        {QStringLiteral("Coach6"),
         QStringLiteral("Cette piètre carrière de directeur-général a détruit votre réputation d'entraîneur. Plus a"
                        "ucune équipe ne veut de vous, même dans les ligues de garage. Vous finissez par entraîner "
                        "l'équipe de ballon-balai de la caisse populaire, qui perd tous ses matchs. Les joueurs vou"
                        "s reprochent vos systèmes trop compliqués. Disons que la boucle est bouclée...")},
        {QStringLiteral("Politic1"),
         QStringLiteral("Votre brillante carrière de directeur-général vous a rendu plus populaire que jamais. À vo"
                        "tre âge, vous refusez les offres de tous les partis et vous prenez votre retraite en homme"
                        " respecté. On donne votre nom à un aréna et à une rue de la ville. Vous coupez le ruban av"
                        "ec l'aisance d'un vieux politicien, sous les applaudissements de la foule.")},
        {QStringLiteral("Politic2"),
         QStringLiteral("Vos succès de directeur-général vous ont donné une notoriété inespérée. Vous revenez en po"
                        "litique et vous êtes élu maire avec une majorité écrasante. Votre première promesse, un no"
                        "uvel amphithéâtre, est tenue en moins de deux ans. On parle déjà de vous comme du prochain"
                        " premier ministre. Le hockey mène décidément à tout.")},
        {QStringLiteral("Politic3"),
         QStringLiteral("Votre carrière de directeur-général n'aura été ni un triomphe ni un scandale. À votre âge,"
                        " vous vous retirez de la vie publique et vous écrivez des mémoires que personne ne lit. Vo"
                        "us participez encore aux soupers-bénéfice de votre ancien parti, où vous serrez quelques m"
                        "ains par habitude. Une retraite tranquille, loin des projecteurs.")},
        {QStringLiteral("Politic4"),
         QStringLiteral("Après une carrière de directeur-général plutôt ordinaire, vous tentez un retour en politiq"
                        "ue. Élu de justesse au conseil municipal, vous passez vos réunions à débattre"
                        " du prix des billets de l'aréna municipal. Vos adversaires vous rappellent vos transaction"
                        "s ratées à chaque séance. La vie politique n'est pas plus facile que le hockey.")},
        {QStringLiteral("Politic5"),
         QStringLiteral("Votre désastreuse fin de carrière a ravivé de vieux scandales. Les journalistes fouillent "
                        "votre passé politique et découvrent des histoires que vous auriez préféré oublier. À votre"
                        " âge, la commission d'enquête vous épuise et vous mourez avant d'avoir pu témoigner. Vos a"
                        "dversaires affirment que vous avez trouvé le moyen d'esquiver une dernière question.")},
        {QStringLiteral("Politic6"),
         QStringLiteral("Cette piètre carrière de directeur-général a mis fin à toute ambition politique. Votre anc"
                        "ien parti refuse même de vous laisser distribuer des dépliants. Vous vous présentez comme "
                        "candidat indépendant et vous obtenez douze votes, dont celui de votre mère. Vos affiches é"
                        "lectorales servent désormais de cibles aux partisans déçus. Un échec sur toute la ligne.")},
        {QStringLiteral("Comedien1"),
         QStringLiteral("Votre brillante carrière de directeur-général vous a offert le plus beau des rôles. À votr"
                        "e âge, vous prenez une retraite dorée et l'on vous invite à animer le gala annuel de la DU"
                        "V, où vos monologues font rire toute la ligue. On tourne même un film sur votre vie, dans "
                        "lequel vous jouez votre propre rôle. Une sortie de scène sous les applaudissements.")},
        {QStringLiteral("Comedien2"),
         QStringLiteral("Vos succès de directeur-général ont fait de vous une vedette nationale. Vous retournez à l"
                        "a scène avec un spectacle d'humour sur les coulisses du hockey professionnel, qui remplit "
                        "les salles partout au pays. Les joueurs de la DUV assistent à vos spectacles et rient de b"
                        "on coeur, même lorsque vous les imitez. Le public en redemande.")},
        {QStringLiteral("Comedien3"),
         QStringLiteral("Votre carrière de directeur-général a été une pièce sans grand rebondissement. À votre âge"
                        ", vous tirez votre révérence et prenez votre retraite. Vous faites encore quelques apparit"
                        "ions dans des publicités de pneus d'hiver, où l'on vous présente comme un ancien DG. Vos c"
                        "achets vous permettent de passer vos hivers au soleil.")},
        {QStringLiteral("Comedien4"),
         QStringLiteral("Après une carrière de directeur-général sans grand éclat, vous retournez sur les planches."
                        " Vous décrochez des rôles secondaires dans des téléromans, généralement celui d'un gérant "
                        "d'estrade qui critique tout le monde. Le public vous trouve très crédible dans ce rôle. Di"
                        "sons que vous n'avez pas eu besoin de beaucoup de répétitions.")},
        {QStringLiteral("Comedien5"),
         QStringLiteral("Votre désastreuse fin de carrière vous a plongé dans la tristesse. Vous tentez un retour s"
                        "ur scène, mais votre spectacle sur vos échecs ne fait rire personne. Un soir de première, "
                        "devant une salle à moitié vide, vous vous effondrez sur scène. Les rares spectateurs appla"
                        "udissent, croyant à un effet comique. Le rideau tombe pour de bon.")},
        {QStringLiteral("Comedien6"),
         QStringLiteral("Cette piètre carrière de directeur-général a fait de vous un personnage comique malgré vou"
                        "s. Les humoristes du pays vous imitent dans tous leurs spectacles et vous ne trouvez plus "
                        "aucun rôle sérieux. Vous vous résignez à animer des fêtes d'enfants, déguisé en mascotte d"
                        "e hockey. Même les enfants vous demandent pourquoi vous avez échangé votre meilleur joueur"
                        ".")},
        {QStringLiteral("Ecrivain1"),
         QStringLiteral("Au terme de votre brillante carrière de directeur-général, vous prenez une retraite paisib"
                        "le et vous écrivez le récit de vos années de gloire. Le livre devient un succès de librair"
                        "ie et remporte plusieurs prix littéraires. À votre âge, vous passez vos journées à signer "
                        "des dédicaces et à répondre aux lettres de vos lecteurs. Une fin de chapitre réussie.")},
        {QStringLiteral("Ecrivain2"),
         QStringLiteral("Vos succès de directeur-général vous inspirent une série de romans sur les coulisses du ho"
                        "ckey professionnel. Les ventes explosent et les droits d'adaptation sont vendus à un grand"
                        " studio de cinéma. Vous êtes invité dans toutes les émissions littéraires du pays. Vous av"
                        "ez réussi à écrire votre propre légende, sur papier comme sur la glace.")},
        {QStringLiteral("Ecrivain3"),
         QStringLiteral("Votre carrière de directeur-général n'aura pas fourni la matière d'un grand roman. À votre"
                        " âge, vous vous retirez dans votre maison de campagne et vous écrivez des poèmes sur les s"
                        "aisons qui passent et les matchs perdus. Vous les publiez à compte d'auteur et les offrez "
                        "à vos proches à Noël. Une retraite douce et contemplative.")},
        {QStringLiteral("Ecrivain4"),
         QStringLiteral("Après une carrière de directeur-général bien ordinaire, vous retournez à l'écriture. Vous "
                        "signez une chronique hebdomadaire dans un petit journal de quartier, où vous analysez les "
                        "transactions de la ligue avec une sévérité que vous n'appliquiez pas à vous-même. Vos lect"
                        "eurs sont peu nombreux, mais fidèles. La plume reprend ses droits.")},
        {QStringLiteral("Ecrivain5"),
         QStringLiteral("Votre désastreuse fin de carrière vous a plongé dans une profonde mélancolie. Vous vous en"
                        "fermez dans votre bureau pour écrire le roman de votre vie, mais l'inspiration ne vient pa"
                        "s. À votre âge, les nuits blanches et le café finissent par avoir raison de vous. On retro"
                        "uve votre manuscrit inachevé, qui s'arrête au milieu de votre pire transaction.")},
        {QStringLiteral("Ecrivain6"),
         QStringLiteral("Cette piètre carrière de directeur-général a tari votre inspiration. Les éditeurs refusent"
                        " tous vos manuscrits et vous finissez par rédiger les modes d'emploi de grille-pain pour g"
                        "agner votre vie. Votre seule oeuvre publiée depuis est une lettre d'excuses aux partisans,"
                        " que les journaux ont reproduite en page humour. Le temps des succès de librairie est bien loin.")},
        {QStringLiteral("Journal1"),
         QStringLiteral("Votre brillante carrière de directeur-général a fait taire tous vos anciens collègues jour"
                        "nalistes. À votre âge, vous prenez une retraite méritée et vous acceptez une place d'honne"
                        "ur dans la galerie de presse, où l'on vous consulte comme un sage. Vos analyses sont cit"
                        "ées dans tous les journaux. Vous savez maintenant ce que l'on ressent des deux côtés du mi"
                        "cro.")},
        {QStringLiteral("Journal2"),
         QStringLiteral("Vos succès de directeur-général font de vous l'analyste le plus recherché du pays. Un gran"
                        "d réseau de télévision vous engage à prix d'or pour commenter les matchs de la DUV. Vos pr"
                        "édictions sont d'une justesse redoutable et les directeurs-généraux de la ligue craignent "
                        "vos critiques. Vous êtes passé de critique à modèle, puis de modèle à critique.")},
        {QStringLiteral("Journal3"),
         QStringLiteral("Votre carrière de directeur-général n'aura pas fait la une bien souvent. À votre âge, vous"
                        " préférez raccrocher votre crayon et vous prenez une retraite tranquille. Vous écrivez enc"
                        "ore quelques lettres aux lecteurs pour corriger les erreurs des journalistes, par vieille "
                        "habitude. Vos anciens collègues les publient parfois, par politesse.")},
        {QStringLiteral("Journal4"),
         QStringLiteral("Après une carrière de directeur-général bien ordinaire, vous retournez au journalisme. On "
                        "vous confie la couverture du hockey junior, loin des projecteurs de la DUV. Vos anciens co"
                        "llègues se moquent gentiment de vous dans la galerie de presse. Vous écrivez vos articles "
                        "avec un peu plus d'indulgence qu'auparavant. L'expérience vous a rendu humble.")},
        {QStringLiteral("Journal5"),
         QStringLiteral("Votre désastreuse fin de carrière a fait les manchettes pendant des semaines. Vos anciens "
                        "collègues journalistes n'ont eu aucune pitié et ont décortiqué chacune de vos erreurs. À v"
                        "otre âge, la pression est trop forte et votre coeur lâche pendant la lecture d'un éditoria"
                        "l particulièrement cruel. L'article est publié le lendemain, accompagné de votre nécrologi"
                        "e.")},
        {QStringLiteral("Journal6"),
         QStringLiteral("Cette piètre carrière de directeur-général vous a coûté toute crédibilité. Aucun média ne "
                        "veut plus vous embaucher et vous tenez maintenant un blogue de hockey que personne ne lit,"
                        " à part quelques partisans qui y laissent des commentaires désobligeants. Vous qui aimiez "
                        "tant critiquer les autres, vous savez maintenant ce que ça fait...")},
        {QStringLiteral("Emploi1"),
         QStringLiteral("Qui aurait cru qu'un sans-emploi connaîtrait une si brillante carrière de directeur-généra"
                        "l ? À votre âge, vous prenez une retraite dorée et vous devenez le symbole vivant de la ré"
                        "ussite inattendue. Les gérants d'estrade du pays vous vouent un véritable culte. Vous pass"
                        "ez vos journées à donner des conférences dans les brasseries, où l'on vous offre toutes le"
                        "s tournées.")},
        {QStringLiteral("Emploi2"),
         QStringLiteral("Vos succès de directeur-général ont fait taire tous les sceptiques. Vous devenez consultan"
                        "t pour plusieurs équipes et vous publiez un livre intitulé « De sans-emploi à champion », qui "
                        "devient un succès monstre. Les chômeurs du pays vous écrivent pour vous remercier de leur "
                        "avoir redonné espoir. Vous êtes la preuve vivante que tout est possible.")},
        {QStringLiteral("Emploi3"),
         QStringLiteral("Votre carrière de directeur-général n'aura été ni glorieuse ni honteuse. À votre âge, vous"
                        " retournez à votre ancienne routine et vous passez vos journées devant la télévision à cri"
                        "tiquer les directeurs-généraux qui vous ont succédé. La différence, c'est que maintenant, "
                        "vous avez une pension. Une retraite bien tranquille dans votre fauteuil.")},
        {QStringLiteral("Emploi4"),
         QStringLiteral("Après une carrière de directeur-général sans éclat, vous retournez à votre ancienne vie de"
                        " sans-emploi. Vous passez vos soirées au bar sportif du coin, où vous expliquez aux habitu"
                        "és ce que vous auriez fait autrement. Certains vous écoutent, la plupart vous ignorent. Au"
                        " moins, vous avez maintenant de vraies histoires à raconter.")},
        {QStringLiteral("Emploi5"),
         QStringLiteral("Votre désastreuse fin de carrière a confirmé les pires craintes des partisans. De retour à"
                        " votre ancienne vie, vous sombrez dans une profonde déprime et vous passez vos journées se"
                        "ul devant les reprises de vos défaites. À votre âge, votre santé décline rapidement et vou"
                        "s vous éteignez dans l'indifférence générale. Triste destin pour un gérant d'estrade.")},
        {QStringLiteral("Emploi6"),
         QStringLiteral("Cette piètre carrière de directeur-général a prouvé ce que tout le monde savait déjà. Vous"
                        " retournez à votre vie de sans-emploi, mais cette fois, tout le monde vous reconnaît dans "
                        "la rue. Même le bureau d'emploi refuse de vous convoquer en entrevue. Vous êtes devenu le "
                        "vrai gérant d'estrade sans vie sociale que l'on avait annoncé à votre arrivée...")},
        {QStringLiteral("Secret1"),
         QStringLiteral("Votre brillante carrière de directeur-général n'a pas levé le voile sur votre mystérieux p"
                        "assé. À votre âge, vous disparaissez aussi discrètement que vous êtes arrivé, vers une des"
                        "tination inconnue. Des rumeurs vous situent dans une villa des Caraïbes, d'autres dans un "
                        "monastère. Chaque année, une carte postale anonyme arrive à l'aréna le soir du premier mat"
                        "ch.")},
        {QStringLiteral("Secret2"),
         QStringLiteral("Vos succès de directeur-général ont attiré l'attention de bien des gens. Quelques semaines"
                        " après votre départ, des hommes en complet sombre viennent vous chercher dans une voiture "
                        "aux vitres teintées. On apprend plus tard que vous travaillez désormais pour une agence do"
                        "nt personne ne connaît le nom. Vos méthodes de gestion y font merveille.")},
        {QStringLiteral("Secret3"),
         QStringLiteral("Votre carrière de directeur-général ne nous a rien appris de plus sur vous. À votre âge, v"
                        "ous prenez votre retraite et vous emménagez dans une petite maison au bout d'un rang, sans"
                        " téléphone ni adresse connue. Les journalistes qui tentent de vous retrouver reviennent br"
                        "edouilles. Votre passé restera un mystère, et votre retraite aussi.")},
        {QStringLiteral("Secret4"),
         QStringLiteral("Après une carrière de directeur-général bien ordinaire, vous disparaissez sans laisser d'a"
                        "dresse. Certains affirment vous avoir vu diriger une équipe de hockey en Europe sous un fa"
                        "ux nom, d'autres jurent que vous vendez des assurances en Abitibi. Nos journalistes poursu"
                        "ivent leur enquête. Nous finirons bien par découvrir la vérité sur cet homme.")},
        {QStringLiteral("Secret5"),
         QStringLiteral("Votre désastreuse fin de carrière a coïncidé avec une étrange disparition. Votre voiture e"
                        "st retrouvée au bord d'un lac, les clés sur le contact. Aucune trace de vous. La police co"
                        "nclut à un accident, mais des rumeurs persistantes affirment que votre passé vous a rattra"
                        "pé. À votre âge, il est peu probable que l'on vous revoie un jour.")},
        {QStringLiteral("Secret6"),
         QStringLiteral("Cette piètre carrière de directeur-général a poussé nos journalistes à fouiller votre pass"
                        "é. On découvre que vous aviez menti sur votre curriculum vitae et que vous n'aviez aucune "
                        "expérience en gestion. Vous fuyez le pays avant que les poursuites ne s'accumulent. Les de"
                        "rnières nouvelles vous situent dans un pays sans traité d'extradition...")},
    };
    // Returned by reference, so a call copies none of the texts. The table is a function-local
    // static: the reference stays valid until the program's static objects are destroyed at exit,
    // and callers can read the table but not change it.
    return texts;
}

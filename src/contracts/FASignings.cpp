/*
 * Turns the stored facts of a free-agent signing into the French lines shown for it: a manager's
 * comment, a name line, a contract line and the number of panels on a page. The comment comes from
 * a fixed table of 45 rows by 3 texts, where EditGmComment computes the row from position and
 * Overall and the column from age. That arithmetic and the table layout depend on each other, so
 * neither the order of the rows nor the thresholds can change alone. The functions keep no state
 * between calls and do no database work of their own; a Recordset row is handed in by the caller.
 */
#include "contracts/FASignings.h"

#include "platform/Formats.h"
#include "platform/Recordset.h"
#include "data/StatsQuery.h"

#include <array>

namespace {

// By position, Overall band from the top, then age above 35, above 32, else.
const std::array<std::array<const char*, 3>, 45>& faSigningsComments()
{
    // The rows run in five blocks of nine, in the order C, LW, RW, D, G, and EditGmComment reaches
    // them by p * 9 + band. A row moved, added or dropped in the middle shifts every later row
    // onto another band or position. The compiler rejects a 46th row, but it accepts a shorter
    // list and fills the rest with null pointers. A comma lost between two texts is just as quiet:
    // adjacent literals join into one, and the last column of that row becomes null.
    static const std::array<std::array<const char*, 3>, 45> texts{{
    // C
    {"Ce vétéran centre tout étoile aura un temps de glace important dans notre équipe.",
     "C'est vraiment une bénédiction de mettre la main sur un centre de ce calibre dans la fleur de l'âge.",
     "Voilà ! Nous avons enfin mis la main sur un joueur de concession !"},
    {"Un vétéran de cette qualité, il n'y en a pas beaucoup sur le marché. Quel coup de chance !",
     "Ce joueur de centre va nous apporter beaucoup de profondeur à cette position ! Un bon coup !",
     "Nous avons de bons plans d'avenir pour ce centre, s'il désire demeurer avec nous longtemps !"},
    {"Malgré son âge, ce joueur nous apportera une dimension formidable !",
     "Il s'agit un ajout d'importance pour notre organisation. Nous sommes excité à l'idée de le voir évoluer pour nous !",
     "Un centre si jeune disponible est une bénédiction pour notre organisation !"},
    {"Voilà un centre vétéran de qualité qui apportera du leadership à notre formation !",
     "Nous envisageons lui offrir beaucoup de temps de glace sur le 2e trio !",
     "Nous ne ferons pas l'erreur de le perdre à notre tour sur le marché des agents libres !"},
    {"Sa présence dans le vestiaire s'avèrera très bénéfique pour nos jeunes !",
     "Voilà un centre que nous convoitions depuis très longtemps ! C'est une excellente nouvelle !",
     "Nous avons vu en lui des habiletés que mes congénaires n'ont pas vu. Attendez-vous à des résultats surprenants !"},
    {"Nous estimons que ce joueur de centre a encore quelques bonnes années devant lui !",
     "Nous le voyons très bien pivoter le 3e trio. Il s'agit d'un ajout important pour notre club !",
     "Il s'agit d'un joueur sous-estimé ! Nous sommes contents d'avoir réussi à mettre la main sur ce joueur !"},
    {"Sa grande expérience sera bénéfique pour notre organisation. Nous sommes très heureux de son acquisition !",
     "Il s'agit certes d'un joueur d'utilité, mais la profondeur qu'il nous apporte est inestimable !",
     "Nous espérons le voir élever son jeu d'un cran et justifier notre investissement."},
    {"La fin approche mais nous croyons qu'il peut nous dépanner en cas de blessure !",
     "Il s'agit d'un joueur marginal, mais qui comble certaines lacunes au sein de notre organisation...",
     "Nous sommes prêts à lui donner la chance qu'il attend depuis longtemps !"},
    {"Il ne jouera pas beaucoup, mais sa présence constitue une police d'assurance.",
     "Il saura bien épauler nos jeunes dans les ligues mineures...",
     "Nous prenons une chance. Peut-être qu'avec le temps, il deviendra un centre décent..."},
    // LW
    {"Peu importe l'âge, cet ailier gauche appartient encore à l'élite. Nous sommes enchantés par sa venue !",
     "Simplement pour l'avoir signé, nous ressortons grand gagnant du derby des agents libres !",
     "Comment un joueur d'un tel calibre peut-il se retrouver sur le marché ??? Bienvenue dans ton nouvel environnement !"},
    {"Cette signature inespérée nous apporte à la fois talent indéniable et expérience !",
     "Notre club s'améliore de 100% avec une seule signature. On ne voit pas cela souvent !",
     "Nous ne pouvions laisser passer une telle occasion. Ce joueur sera très heureux dans notre organisation !"},
    {"Voilà un vétéran ailier gauche qui a encore de belles saisons devant lui !",
     "Ce joueur cadre parfaitement dans notre philosophie et nous sommes enchantés de l'accueillir !",
     "Voilà un ailier gauche qui jouera facilement sur l'un de nos deux premiers trios. Un ajout important !"},
    {"Au delà des chiffres, cet ailier gauche nous apporte une dimension qui manquait cruellement à notre club !",
     "Voilà exactement le genre de signature que je qualifie d'intelligente, sans vouloir me vanter...",
     "Nous sommes surpris d'avoir pu obtenir un joueur d'une telle qualité. Il cadre parfaitement dans notre philosophie !"},
    {"Ce vétéran ailier gauche apportera une touche interessante à notre club déjà solide !",
     "Nous croyons qu'il peut contribuer offensivement, tout en apportant un élément leadership dans la chambre.",
     "Nous croyons qu'il n'a pas atteint le sommet de ses habiletés et nous espérons bien le voir éclore chez nous !"},
    {"L'expérience qu'apporte cet ailier gauche est très importante. Nous lui confierons des responsabilités bien précises...",
     "Voilà une occasion pour lui de relancer sa carrière. Nous lui donnerons toute la lattitude voulue.",
     "Cet ailier gauche n'est pas très vieux et aura toutes les chances de se faire valoir !"},
    {"La retraite approche mais nous croyons qu'il est encore en mesure de nous rendre de précieux services...",
     "Il s'agit certes d'un joueur d'utilité, mais son expérience est aussi un atout majeur...",
     "Nous espérons le voir performer au delà de ce qu'il a pu démontrer au cours des dernières années."},
    {"Cet ailier gauche n'est plus ce qu'il était, mais il représente une belle police d'assurance...",
     "Nous ne nous attendons pas à de grandes choses de ce joueur, simplement une bonne attitude...",
     "Nous croyons qu'il peut apporter une dimension interessante à notre club, outre son talent limité..."},
    {"Ne rêvons pas en couleur : son impact ne sera majeur mais nous sommes contents de l'avoir signé...",
     "Sa place dans le grand club n'est pas assuré, mais ce sera à lui de jouer les bonnes cartes...",
     "Sa signature sert surtout à compléter notre alignement. Ne vous attendez pas à le voir jouer trop souvent..."},
    // RW
    {"Ce vétéran étoile me permet de rêver aux plus grands honneurs dès cette année !",
     "Une signature comme nous rêvons en faire tous les ans. Un joueur concession qui se joint à nous !",
     "Je viens d'assurer mon avenir comme DG en faisant signer un contrat à un joueur de calibre tel que lui !"},
    {"Voilà le genre de vétéran que tout club rêve d'aligner ! Son talent et son vécu parle d'eux-mêmes !",
     "Nous venons d'améliorer grandement notre formation seulement à l'aide de cette signature !",
     "Le joyau que nous convoitions. Nous avons atteint nos objectifs d'entre-saison !"},
    {"Sa présence dans le vestiaire sera très importante et nous comptons sur ses qualités de hockeyeurs tout autant !",
     "Ce joueur obtiendra beaucoup de temps de glace chez nous s'il maintient un niveau de jeu élevé !",
     "Voilà sûrement le vol de cette entre-saison. Ce joueur est supérieur à ce que les experts croient !"},
    {"Voilà une dose d'expérience que nous espèrions injecter à notre club depuis longtemps !",
     "Cet ailier droit aura son utilité. À l'entraîneur maintenant de décider quelle utilisation exacte il compte en faire !",
     "Nous sommes contents d'avoir pu mettre la main sur cet ailier droit. Il apporte beaucoup de profondeur !"},
    {"Sa contribution sur et hors glace s'avèrera importante dans les succès de notre club.",
     "Ne sous-estimons pas son futur apport. Il possède des atouts que tout DG souhaite retrouver chez ses joueurs !",
     "Il s'agit d'un ailier droit mésestimé qui aura la chance de se faire valoir chez nous !"},
    {"Cette police d'assurance pourra s'avérer très utile au cours d'une longue saison.",
     "Il peut jouer quelques rôles spécifiques au sein de notre organisation...",
     "Qui sait ? Peut-être connaîtra-t-il la saison de sa carrière ? C'est ce que nous souhaitons !"},
    {"Le poids des années se fait sentir mais nous estimons qu'il peut encore nous rendre de loyaux services.",
     "Il peut peut-être jouer sur un 3e ou 4e trio. Nous ne nous berçons pas d'illusions à son sujet...",
     "Il aura la chance de faire ses preuves. Avec de bonnes performances, il obtiendra un poste de régulier..."},
    {"Nous préférons avoir des ressources si jamais un de nos ailiers droits mainquait à l'appel pendant plusieurs matchs...",
     "Une petite signature qui assure un peu de relève en cas de problème majeur au sein de l'organisation...",
     "Il s'agit d'un pari que nous prenons. Nous espérons le voir élever son jeu d'un cran et devenir utile à notre club..."},
    {"Un vétéran ailier droit qui a roulé sa bosse. Il peut apporter un élément expérience à notre alignement...",
     "Sa place n'est pas avec le grand club, mais il aura l'occasion de faire ses preuves dans les ligues mineures...",
     "Étiqueté ligue mineure, nous comptons bien le voir élever son jeu d'un cran et surprendre les plus sceptiques..."},
    // D
    {"La stabilité que va nous amener ce vétéran défenseur étoile est incommensurable !",
     "Définitivement la plus grosse prise sur le marché cette année et nous sommes les heureux élus !",
     "Signer un joueur-concession par le biais des agents libres est pluôt rare, mais nous avons accompli ce haut fait d'arme !"},
    {"Voilà le type de défenseur que nous convoitions depuis longtemps. Sa présence fait automatiquement de nous un meilleur club !",
     "Notre objectif est atteint ! Signer le défenseur le plus solide de toute cette manne d'agents libres !",
     "Je ne peux croire que son ancien club n'ait pu parvenir à signer une entente avec ce défenseur étoile. Un ajout majeur !"},
    {"Ce vétéran défenseur apportera beaucoup de lustre à notre unité défensive. Son expérience parle d'elle-même !",
     "Voilà exactement le genre de joueur que vous convoitions depuis le début. Sa présence sera importante.",
     "Ce défenseur dans la fleur de l'âge obtiendra beaucoup de temps de glace au sein de notre formation !"},
    {"La signature de ce vétéran défenseur est très importante pour notre club. Il apportera de la stabilité !",
     "Voilà un ajout intelligent qui nous permettra d'être plus stable à la ligne bleue !",
     "Le meilleur est devant lui pour ce jeune défenseur. Nous espérons l'avoir sous nos ordres pendant longtemps !"},
    {"L'ajout de ce vétéran défenseur apportera de la maturité à notre brigade défensive !",
     "Cette signature n'a rien de mineur. On ne peut sous-estimé de bonnes qualités défensives.",
     "Voilà un défenseur que nous convoitions depuis longtemps. Il en surprendra plusieurs !"},
    {"L'apport de ce vétéran défenseur ne sera pas seulement sur la glace, mais aussi dans le vestiaire.",
     "Voilà un défenseur qui a vu neiger et qui saura comment réagir devant l'adversité !",
     "Il sera parfait comme 5e ou 6e défenseur et nous espérons le voir jouer avec constance !"},
    {"Cette police d'assurance nous apporte plus de profondeur à la ligne bleue !",
     "Un ajout mineur certes, mais cette signature nous donne plus de lattitude...",
     "Cette signature nous permettra de combler temporairement certaines lacunes que nous avons à la défensive..."},
    {"Que ce soit chez les pros ou dans les mineures, il aura un impact positif sur nos jeunes défenseurs.",
     "Il agira comme une roue de secours en quelque sorte. Nous ne sommes jamais assez prudent...",
     "Qui sait, peut-être qu'en lui donnant un peu de temps de glace, il deviendra le joueur que les éclaireurs avaient vu il y a longtemps..."},
    {"Pas la signature du siècle mais une certaine forme d'assurance contre les blessures...",
     "Il jouera un rôle important...dans notre club ferme ! Sérieusement, son expérience va nous être utile...",
     "Nous donnons une dernière chance à ce défenseur...A lui de la saisir !"},
    // G
    {"Il est âgé certes, mais son talent est indéniable ! Il va nous mener loin !",
     "Quelle coup de chance d'avoir réussi à mettre la main sur ce gardien excellent !",
     "Voilà notre joueur-concession que nous attendions depuis longtemps !"},
    {"Cet excellent vétéran gardien saura faire imposer sa présence dans le vestiaire et sur la glace !",
     "Il s'agit de notre meilleur coup depuis des années. Nous visons maintenant le 1er rang de notre division !",
     "Incroyable de voir sur le marché un gardien dans la fleur de l'âge si dominant. Un coup fumant !"},
    {"Voilà un vétéran gardien qui peut espérer lutter pour le poste de remier gardien dans notre organisation.",
     "Nous sommes très heureux d'avoir signé ce gardien aux habiletés indéniables !",
     "Il s'agit tout simplement d'un vol. Attendez-vous à le voir progresser sous notre aile..."},
    {"Ce gardien ne se fait plus très jeune, mais son niveau de jeu est toujours excellent.",
     "Voilà un excellent ajout à notre formation qui nous apportera de la stabilité.",
     "Il s'agit d'un coup du destin d'avoir pu mettre la main sur un jeune gardien de ce calibre !"},
    {"Ce vétéran gardien peut espérer garder sa part de matchs cette saison.",
     "Nous avons vu en lui un potentiel de numéro un pour l'an prochain.",
     "Il s'agit d'un excellent jeune gardien qui nous apporte beaucoup de profondeur !"},
    {"Nous croyons que ce gardien apportera beaucoup de leadership.",
     "Il peut nous sortir une ou deux bonnes parties ici et là.",
     "Nous croyons qu'il va se développer sur le tard et alors là, c'est nous qui en bénéficierons."},
    {"Il s'agit d'une police d'assurance pour notre organisation.",
     "Qui sait ? Peut-être saura-t-il gravir les échelons et occuper un poste d'importance ?",
     "Tout est entre ses mains. À lui de faire sa place dans l'organisation !"},
    {"Il saura guider nos jeunes gardiens en partageant son expérience.",
     "Il nous permettra un peu de lattitude dans la gestion de nos gardiens.",
     "Peut-être se développera-t-il sur le tard ?"},
    {"Il est proche de la retraite mais nous tenons à avoir un peu de profondeur.",
     "Dans les mineures, il aura la chance de disputer quelques matchs...",
     "Il s'agit d'une chance que l'on prend et qui ne coûte pas trop cher..."},
    }};
    // The table is a function-local static, so the reference stays valid until the program ends
    // and no call copies the 45 rows.
    return texts;
}

}  // namespace

// Reduces the three inputs to two table indexes and returns the text found there. For "LW", 72 and
// 33: the position gives p = 1, 72 fails 80 and 75 but passes 70, so band = 2 and the row is 1 * 9
// + 2 = 11; 33 is not above 35 but is above 32, so the column is 1. The result is the text
// starting "Ce joueur cadre parfaitement". The same inputs give the same text each time, as
// nothing here is random.
QString EditGmComment(const QString& position, double overall, double age)
{
    // This order must match the order of the blocks in faSigningsComments(), because the index
    // found here selects the block. Swapping "LW" and "RW" here alone would give left wingers the
    // right wingers' comments.
    static const char* const positions[] = {"C", "LW", "RW", "D", "G"};
    // Starts at -1, which no entry of the list can produce, so an unmatched position can be told
    // apart from "C" at index 0.
    int p = -1;
    // The comparison is exact and case-sensitive: "c" or "C " with a trailing space matches
    // nothing. The loop runs on after a match, which does no harm because the five codes differ
    // and p is set at most once. The limit of 5 is written by hand and has to follow the length of
    // the list.
    for (int i = 0; i < 5; ++i)
        if (position == QLatin1String(positions[i]))
            p = i;
    // This exit has to come before the table lookup. With p still at -1 the row would be -9 +
    // band, a negative number that the cast to size_t turns into a huge index, and operator[] on
    // std::array is not required to check its range.
    if (p < 0)
        return {};
    // The lower limits of bands 0 to 7, highest first. The loop below takes the first limit that
    // is passed, so the descending order is essential: with 45 in front, every Overall above 45
    // would land in band 0. Another limit would also need another row in each of the five blocks,
    // a multiplier of 10 in place of 9, and new values for the loop bound and the default band.
    static const int thresholds[] = {80, 75, 70, 65, 60, 55, 50, 45};
    // Band 8 is the last row of each block and stands unless a limit is passed, so it holds every
    // Overall of 45 or less, with no lower bound.
    int band = 8;
    // The test is strict, so a player exactly on a limit belongs to the band below: 80 fails the
    // first test, passes 75 and gets band 1, while 80.5 gets band 0. Overall is a double and is
    // compared unrounded.
    for (int i = 0; i < 8; ++i)
        if (overall > thresholds[i]) {
            // The index of the limit is itself the band number: passing 80 gives 0 and passing 45
            // gives 7.
            band = i;
            // Without this break the loop would go on to the lower limits, which a high Overall
            // passes too, and an 82 would end in band 7 instead of band 0.
            break;
        }
    // Column 0 holds the texts for the oldest players, so the numbers fall as age rises. Both
    // limits are strict: 36 gives 0, 35 and 33 give 1, 32 and below give 2. The order of the two
    // tests matters, since an age above 35 is also above 32.
    const int ageBand = age > 35 ? 0 : (age > 32 ? 1 : 2);
    // With p from 0 to 4 and band from 0 to 8 the row stays between 0 and 44, exactly the size of
    // the table. The largest case is a goalie of 45 or less: 4 * 9 + 8 = 44. The texts carry
    // accents and are decoded as UTF-8; read as Latin-1, each accented letter would come out as
    // two wrong characters.
    return QString::fromUtf8(faSigningsComments()[static_cast<size_t>(p * 9 + band)][static_cast<size_t>(ageBand)]);
}

// Reads Nom, Position and Age by column name, so the query behind the row has to supply all three.
// The row is only read, and moving to the next signing is left to the caller.
QString SigningNameLine(const Recordset& row)
{
    // Position is printed as the stored code, with no translation to a full word. The unit is the
    // fixed plural "ans", unlike the contract length in SigningContractLine, which has a singular
    // form.
    return row[QStringLiteral("Nom")].toString() + QStringLiteral(" (") + row[QStringLiteral("Position")].toString()
           + QStringLiteral("), ") + PlainFigure(row[QStringLiteral("Age")]) + QStringLiteral(" ans.");
}

// Builds the part common to both wordings once, then picks the ending by the number of years. For
// 1 year the ending is "$ pour un an.", with the number as a word; for 3 years it is "$ pour 3
// ans.", with the number in digits.
QString SigningContractLine(double salaire, int annees)
{
    // The dollar sign is not part of the pattern; it opens both endings below, so the sign follows
    // the amount without a space.
    const QString amount = QStringLiteral("Contrat de ") + FormatNumber(salaire, QStringLiteral("##,000,000"));
    // Only exactly 1 takes the singular. Every other value goes through the plural branch and is
    // printed as it stands, zero included.
    return annees == 1 ? amount + QStringLiteral("$ pour un an.")
                       : amount + QStringLiteral("$ pour ") + QString::number(annees) + QStringLiteral(" ans.");
}

// The caller passes the index of the page's first signing, counted from zero, and keeps it below
// count. With 7 signings the pages start at 0, 3 and 6, leaving 7, 4 and 1 signings, which gives
// 3, 3 and 1 panels.
int SigningPanels(int count, int first)
{
    // Counts the signings from first to the end of the list, this page and later pages together,
    // which is why it can be larger than a page.
    const int n = count - first;
    // Only a remainder of 1 or 2 shortens the page; a larger one is capped at 3 and the rest falls
    // to the following pages.
    return n == 1 ? 1 : (n == 2 ? 2 : 3);
}

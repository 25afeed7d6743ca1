/*
 * Writes a scout's report in French from the eight grades in a prospect's row. Each grade letter
 * is looked up in a table of adjectives and set into the sentence of its field, and a remark
 * picked at random closes the text. ScoutReportText runs that chain; the length and position texts
 * are separate helpers. The report is built anew on each call, so two calls for one prospect can
 * end differently.
 */
#include "contracts/ScoutReport.h"

#include "contracts/Scouting.h"
#include "platform/Random.h"
#include "platform/Recordset.h"

#include <array>

namespace {

// One grade with its two wordings: the masculine singular for sentences about the player, the
// feminine plural for those about his performances and the analyses.
struct ScoutAdjective {
    const char* grade;
    const char* masculine;
    const char* feminine;
};

const std::array<ScoutAdjective, 20>& scoutAdjectives()
{
    static const std::array<ScoutAdjective, 20> table{{
        {"F--", "totalement exécrable", "totalement exécrables"},
        {"F-", "vraiment mauvais", "vraiment mauvaises"},
        {"F", "très mauvais", "très mauvaises"},
        {"F+", "mauvais", "mauvaises"},
        {"E-", "très faible", "très faibles"},
        {"E", "faible", "faibles"},
        {"E+", "très moyen", "très moyennes"},
        {"D-", "plutôt moyen", "plutôt moyennes"},
        {"D", "moyen", "moyennes"},
        {"D+", "plutôt passable", "plutôt passables"},
        {"C-", "passable", "passables"},
        {"C", "plutôt bien", "plutôt OK"},
        {"C+", "bien", "OK"},
        {"B-", "plutôt bon", "plutôt bonnes"},
        {"B", "bon", "bonnes"},
        {"B+", "très bon", "très bonnes"},
        {"A-", "excellent", "excellentes"},
        {"A", "vraiment excellent", "vraiment excellentes"},
        {"A+", "superbe", "superbes"},
        {"A++", "sublime", "incroyables pour un jeune de son âge"},
    }};
    return table;
}

// Field k - 1 here belongs to sentence k of ScoutGradeSentence; changing one order without the
// other would put a grade into the wrong sentence.
const char* const kScoutReportFields[] = {"EntrevParl", "EntrevEcrit", "Motiv", "Mature",
                                          "Talent",     "Stress",      "Perform", "Global"};

}  // namespace

QString ScoutGradeSentence(int k, const QString& grade)
{
    const ScoutAdjective* found = nullptr;
    // The grade must match exactly, case included. An unlisted one leaves `found` null, and its
    // sentence is simply absent from the report.
    for (const ScoutAdjective& a : scoutAdjectives())
        if (grade == QLatin1String(a.grade))
            found = &a;
    if (!found || k < 1 || k > 8)
        return {};
    // Sentences 1 to 6 have the player as their subject, 7 and 8 a feminine plural. The table
    // holds accented UTF-8 text, hence fromUtf8.
    QString adjective = QString::fromUtf8(k <= 6 ? found->masculine : found->feminine);
    // For maturity and talent the top grade replaces "sublime" with the singular of the table's
    // feminine wording.
    if (grade == QLatin1String("A++") && (k == 4 || k == 5))
        adjective = QStringLiteral("incroyable pour un jeune de son âge");
    // Each sentence ends with a blank so that the next can follow directly. The range test above
    // leaves only 8 for the default case.
    switch (k) {
    case 1: return QStringLiteral("Il a été %1 lorsqu'on lui a passé l'entrevue parlée. ").arg(adjective);
    case 2: return QStringLiteral("Pour ce qui est de l'examen écrit, il a été %1. ").arg(adjective);
    case 3: return QStringLiteral(" Quant à son niveau de motivation, il est %1. ").arg(adjective);
    case 4: return QStringLiteral("En ce qui attrait à son niveau de maturité, il est %1. ").arg(adjective);
    case 5: return QStringLiteral("Si on parle exclusivement de son niveau de talent brut, il est %1. ").arg(adjective);
    case 6:
        return QStringLiteral("Il a été %1 lorsqu'il a été question de tester sa gestion du stress. ").arg(adjective);
    case 7: return QStringLiteral("Ses performances sur la glace lors de notre présence ont été %1. ").arg(adjective);
    default:
        return QStringLiteral("En conclusion, ces différentes analyses de ce joueur se sont avérées %1. ").arg(adjective);
    }
}

QString ScoutClosingRemark(int r)
{
    static const char* const remarks[] = {
        " Maintenant, j'ai besoin d'un peu de temps pour passer avec ma femme, qui se prélasse un peu trop à mon goût "
        "avec son amant !",
        " J'ai absolument besoin d'une prescription au frais de l'équipe...J'ai mal choisi ma partenaire dans les bars "
        "malfamés du coin !",
        " Ce fut un super beau voyage, mais les rencontres extra-conjugales coûtent cher ! J'aime mieux mon patelin "
        "natal !",
        " Ouf ! Moi pis les mets exotiques ! J'ai veux une gigantesque poutine extra fromage, ultra sauce pepperoni et "
        "salade de choux !",
        " C'est fou ! Là-bas, tout le monde roule à droite, comme...comme ici finalement !",
        " Est-ce que concevoir un enfant dans un autre pays compte au niveau de la pension familial...parce qu'au point "
        "ou j'en suis, je vais devoir voler votre place de DG !",
        " Est-ce que vous pourriez me payer un studio de massage s'il-vous-plait ? Je connais un endroit très chic, "
        "juste à me faire confiance...",
        " Dormir dans un lit simple d'hôtel pendant si longtemps, ça me donne le goût de maigrir ou encore mieux, "
        "payez-moi un lit king la prochaine fois boss !",
        "Notre avion de retour a failli s'écraser ! Les hôtesses étaient toutes fébriles ! Hum...les hôtesses...le bon "
        "côté du travail....",
        "Je déteste les éclaireurs des autres clubs. Ils sont plus beaux que moi et je finis toujours seul à l'hôtel, "
        "un 40 onces entre les jambes...Ya pas de justice...",
    };
    // The remarks are numbered from 1 and the array from 0; the test keeps r - 1 within its ten
    // entries.
    if (r < 1 || r > 10)
        return {};
    return QString::fromUtf8(remarks[r - 1]);
}

// A draw from 0 to 1 gives 1 to 10: 0.5 gives 4.5, rounded to the even 4, so remark 5. Rounding
// gives the end values 1 and 10 about half the chance of the others.
int ScoutRemarkDraw(float draw) { return 1 + CIntRound(static_cast<double>(draw * 9.0f)); }

QString ScoutReportText(const Recordset& prospect)
{
    QString text;
    for (int k = 1; k <= 8; ++k)
        text += ScoutGradeSentence(k, prospect[QString::fromLatin1(kScoutReportFields[k - 1])].toString());
    return text + ScoutClosingRemark(ScoutRemarkDraw(Rnd()));
}

QString ScoutReportLength(const QString& nationalite)
{
    // Here a Latvian analysis always counts 10 games, whatever the scout was given.
    const std::optional<int> games = ScoutingGamesByNationality(nationalite, true);
    // No number is written for a country outside the table, rather than a 0; "Canada" gives "3
    // matchs."
    return (games ? QString::number(*games) : QString()) + QStringLiteral(" matchs.");
}

// Comparisons are exact, so a code in another case, such as "c", also ends as "Gardien".
QString ScoutReportPosition(const QString& position)
{
    if (position == QLatin1String("C"))
        return QStringLiteral("Centre");
    if (position == QLatin1String("D"))
        return QStringLiteral("Défenseur");
    if (position == QLatin1String("LW"))
        return QStringLiteral("Ailier gauche");
    if (position == QLatin1String("RW"))
        return QStringLiteral("Ailier droit");
    return QStringLiteral("Gardien");
}

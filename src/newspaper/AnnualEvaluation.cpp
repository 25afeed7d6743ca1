/*
 * Picks one skater of the user's club from the current round and queues a page 1 article on his
 * season. QueueAnnualEvaluation fetches the row, turns points, position and games into a step from
 * 1 (best) to 20 (worst), and uses that step for both the letter and the sentence. When too few
 * games were played to give a step, QueueLifeHabitsArticle writes about his way of life instead.
 * Both paths hand over their text through the shared Run state, filling slot 0 and the page before
 * calling QueueActionArticle.
 */
#include "newspaper/AnnualEvaluation.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsHelpers.h"
#include "desk/NewsQueue.h"
#include "newspaper/Page1Stories.h"
#include "platform/Formats.h"

#include <array>

namespace {

// Indexed by step − 1, best first. The order and the count of 20 must match kEvaluationSentences,
// since one step picks from both.
const char* const kEvaluationLetters[20] = {"A++", "A+", "A", "A-", "B+", "B", "B-", "C+", "C", "C-",
                                            "D+",  "D",  "D-", "E+", "E", "E-", "F+", "F", "F-", "F--"};

// Each sentence starts with a space because the player's name is put directly in front of it. The
// accented text is read back with fromUtf8, so the file must stay in UTF-8.
const char* const kEvaluationSentences[20] = {
    " a connu une année incroyable, au delà de toute attente ! Il s'est vraiment défoncé cette année !",
    " a connu une superbe saison, supérieure à ce dont quoi l'on s'attendait ! Il a été un joueur dominant cette saison !",
    " a connu une saison vraiment très bonne, il a répondu aux espoirs fondés en lui ! Il a vraiment démontré une belle "
    "attitude !",
    " a connu une belle saison, il a joué à la hauteur de son talent ! Il a eu une présence bénéfique dans le vestiaire !",
    " a connu une bonne saison, selon les standards établis ! Il a fait preuve d'une belle constance !",
    " a bien performé cette année, il a démontré de belles choses. Nous espérons qu'il élevera son jeu d'un cran l'an "
    "prochain !",
    " a connu une année ponctuée de hauts et de bas mais dans l'ensemble, il s'en est bien tiré ! Nous espérons un peu "
    "plus de constance l'an prochain.",
    " a connu une année dans la moyenne, mais il n'a pas été très constant ! Il est capable d'offrir mieux !",
    " a connu une année un peu décevante ! Il est le premier conscient qu'il peut contribuer davantage aux succès de "
    "l'équipe.",
    " a connu une saison inégale, tentant constamment de se sortir d'une léthargie ! Il devra corriger les lacunes qui ont "
    "affecté son jeu !",
    " a connu une saison d'instabilité, cherchant constamment à comprendre son vrai rôle dans l'équipe ! Il devra faire le "
    "ménage dans sa tête cet été !",
    " a connu une année un peu difficile, il a traversé des périodes léthargiques importantes ! Il devra se racheter l'an "
    "prochain !",
    " a connu une année difficile, incapable d'aligner bonne performances sur bonnes performances ! Espérons plus de "
    "constance l'an prochain !",
    " n'a pas l'impact que l'on espérait sur notre club. Il a semblé se chercher toute l'année durant...",
    " a connu une année décevante, on s'attendait à beaucoup plus de sa part ! Il devra se reprendre l'an prochain, "
    "espérons-le !",
    " a connu une année somme toute décevante, en deça des attentes ! Il est capable de faire beaucoup mieux, nous en "
    "sommes convaincus !",
    " a connu une mauvaise saison, il n'a pas su élever son jeu d'un cran ! Il devra faire preuve de plus de constance "
    "l'an prochain !",
    " a connu une saison pitoyable, il n'a pas su répondre aux attentes placées en lui ! Que s'est-il passé dans sa tête ??",
    " a connu une saison vraiment mauvaise, on aurait dit qu'il n'avait pas la tête au hockey toute l'année durant ! Il "
    "devra connaître une meilleure saison l'an prochain s'il veut demeurer dans la DUV !",
    " a connu une saison exécrable, je me demande s'il pourra jamais s'en remettre ! Il devrait avoir honte de réclamer "
    "son salaire !",
};

// The week's skater: row CurrentRound − 91 of the club's skaters by games played.
std::optional<Recordset> evaluationSkater()
{
    // Round 91 asks for row 0, round 92 for row 1, and so on down the list, from the skaters with
    // the most games to those with the fewest.
    return ClubSkaterRow(Run.UserTeam, QStringLiteral(" Order By CurMatch Desc"), Run.CurrentRound - 91);
}

}  // namespace

// Returns the place of the first bound the points strictly exceed. A forward with 81 points gets
// step 1, but with exactly 80 he fails the first test, passes 75 and gets step 2.
int EvaluationBaseStep(int points, bool defenceman)
{
    // Bounds must stay in descending order, as the loop stops at the first one exceeded. Nineteen
    // bounds give steps 1 to 19.
    static const std::array<int, 19> forward{80, 75, 67, 62, 52, 45, 40, 35, 32, 29, 26, 23, 20, 18, 15, 13, 11, 9, 7};
    static const std::array<int, 19> defence{55, 50, 43, 37, 30, 28, 26, 24, 22, 20, 18, 15, 13, 11, 9, 7, 5, 3, 1};
    const auto& bounds = defenceman ? defence : forward;
    for (size_t i = 0; i < bounds.size(); ++i)
        if (points > bounds[i])
            return int(i) + 1;
    // Reached when no bound is exceeded: 7 points or fewer for a forward, 1 or fewer for a
    // defenceman.
    return 20;
}

// Corrects the base step for missed games, so a short season is judged less harshly on its raw
// points. An empty result means no grade at all, not a bad one.
std::optional<int> EvaluationStep(int points, bool defenceman, int games)
{
    int step = EvaluationBaseStep(points, defenceman);
    if (games < 45)
        return std::nullopt;
    // A forward with 41 points has base step 7 (B-); over 50 games he moves up four to step 3 (A).
    // From 75 games on nothing changes.
    if (games < 55)
        step -= 4;
    else if (games < 65)
        step -= 2;
    else if (games < 75)
        step -= 1;
    // The corrections can go below the table: base step 2 with 60 games gives 0, raised to 1. No
    // upper limit is needed, since the base is at most 20 and the corrections just lower it.
    return step < 1 ? 1 : step;
}

// Clamps the step, so a value outside 1 to 20 gives the nearest end of the scale, A++ or F--.
QString EvaluationLetter(int step) { return QString::fromLatin1(kEvaluationLetters[qBound(1, step, 20) - 1]); }

// Looks the skater up again rather than receiving him, so Run.UserTeam and Run.CurrentRound must
// be unchanged since the caller's lookup for both to concern the same player.
void QueueLifeHabitsArticle()
{
    const auto r = evaluationSkater();
    if (!r)
        return;
    const QString nom = (*r)[QStringLiteral("Nom")].toString();
    const int life = (*r)[QStringLiteral("QualiteVie")].toInt();
    QString h, a;
    // The tests run from high to low and are strict: 17 and up is exemplary, 11 to 16 good, 8 to
    // 10 needs improving, 7 and below immature.
    if (life > 16) {
        h = QStringLiteral(" a des habitudes de vie exemplaires");
        a = QStringLiteral(" n'a pas vraiment eu la chance de se faire valoir avec notre club cette saison, mais on peut "
                           "affirmer qu'avec sa bonne attitude face à la vie en général devrait lui ouvrir les portes "
                           "toutes grandes dans un futur rapproché !");
    } else if (life > 10) {
        h = QStringLiteral(" a de bonnes habitudes de vie");
        a = QStringLiteral(" n'a pas vraiment eu la chance de se faire valoir avec notre club cette saison, mais avec les "
                           "bonnes qualités de vie qu'il a adopté, le jour n'est pas loin ou ses sacrifices lui "
                           "rapporteront beaucoup. Reste à voir s'il saura impressionner ses patrons l'an prochain...");
    } else if (life > 7) {
        h = QStringLiteral(" devra améliorer ses habitudes de vie...");
        a = QStringLiteral(" n'a pas vraiment eu la chance de se faire valoir avec notre club cette saison, mais s'il veut "
                           "avoir une chance véritable l'an prochain, il devra améliorer ses habitudes de vie. La vie "
                           "nocturne, c'est bien amusant, mais cela peut écourter des carrières prometteuses...");
    } else {
        h = QStringLiteral(" immature...");
        a = QStringLiteral(" n'a pas vraiment eu la chance de se faire valoir avec notre club cette saison et cela peut "
                           "peut-être s'expliquer par le fait qu'il ne démontre aucun sérieux dans les entraînements et "
                           "montre une condition physique déficiente. Voilà un joueur qui pourrait voir sa carrière "
                           "écourtée par sa faute...");
    }
    // QueueActionArticle takes no arguments, so the slot and the page have to be set before the
    // call. Whatever slot 0 held is overwritten.
    Run.ArticleSlots[0] = {nom + h, nom + a, NewsPlayerPicture(nom), 15};
    Run.ArticlePage = 1;
    QueueActionArticle();
}

void QueueAnnualEvaluation()
{
    // A roster shorter than the week's place has nobody to review.
    const auto r = evaluationSkater();
    if (!r)
        return;
    const QString nom = (*r)[QStringLiteral("Nom")].toString();
    // Position "D" selects the defence bounds; any other value is graded as a forward.
    const std::optional<int> step =
        EvaluationStep((*r)[QStringLiteral("CurPoints")].toInt(), (*r)[QStringLiteral("Position")].toString() == QStringLiteral("D"),
                       (*r)[QStringLiteral("CurMatch")].toInt());
    // Fewer than 45 games: the other article replaces the evaluation, so one player never gets
    // both in the same call.
    if (!step) {
        QueueLifeHabitsArticle();
        return;
    }
    const auto t = [&](const char* f) { return NewsText((*r)[QString::fromLatin1(f)]); };
    // The sentence index has no clamp here, unlike the letter; it relies on EvaluationStep staying
    // within 1 to 20.
    Run.ArticleSlots[0] = {
        QStringLiteral("Évaluation annuelle de ") + nom + QStringLiteral(" : ") + EvaluationLetter(*step),
        nom + QString::fromUtf8(kEvaluationSentences[*step - 1]) + QStringLiteral(" Cette saison, il a enregistré ")
            + t("CurButs") + QStringLiteral(" buts et ") + t("CurPasses") + QStringLiteral(" assistances pour un total de ")
            + t("CurPoints") + QStringLiteral(" points en ") + t("CurMatch") + QStringLiteral(" parties. Il a récolté ")
            + t("CurBAN") + QStringLiteral(" buts en avantage numérique et ") + t("CurBG")
            + QStringLiteral(" buts gagnants. Son salaire est de ")
            + FormatCurrency((*r)[QStringLiteral("Salaire")].toDouble()) + QStringLiteral(" par année..."),
        NewsPlayerPicture(nom), 15};
    Run.ArticlePage = 1;
    QueueActionArticle();
}

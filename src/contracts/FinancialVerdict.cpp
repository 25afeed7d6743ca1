/*
 * Maps a season's balance to one of eight verdicts by testing limits from the worst deficit
 * upward. The first limit the balance falls below decides, so the tests must stay in ascending
 * order. The function touches no state and plays no music; it only returns the path and the
 * sentence.
 */
#include "contracts/FinancialVerdict.h"

FinancialVerdict VerdictForBalance(double b)
{
    // The comparisons are strict, so a balance of exactly -10,000,000 passes on to the next
    // verdict.
    if (b < -10000000.0)
        return {QStringLiteral("\\Musique\\BadEvent.mp3"),
                QStringLiteral("Notre bilan financier est catastrophique ! Je ne peux accepter des résultats aussi "
                               "médiocres !")};
    if (b < -7000000.0)
        return {QStringLiteral("\\Musique\\BadEvent.mp3"),
                QStringLiteral("Comment avez-vous réussi à obtenir un bilan aussi exécrable ? Avez-vous fait vos études "
                               "par correspondance ???")};
    if (b < -4000000.0)
        return {QStringLiteral("\\Musique\\BadThing.mp3"),
                QStringLiteral("Notre bilan financier est vraiment mauvais. Je suis vraiment désapointé par votre façon "
                               "de gérer nos finances !")};
    // A balance of -3,000,000 fails the three limits above and stops here.
    if (b < -2000000.0)
        return {QStringLiteral("\\Musique\\LowRider.mp3"),
                QStringLiteral("Vous avez eu beaucoup de difficulté à équilibrer notre budget. Que s'est-il passé ?!?")};
    // A deficit under a dollar still counts as balanced.
    if (b < -1.0)
        return {QStringLiteral("\\Musique\\LowRider.mp3"),
                QStringLiteral("Nous finissons l'année dans le rouge. Ce n'est pas vraiment ma couleur préférée dans un "
                               "bilan financier...")};
    // Reached from -1 upward, so this verdict covers tiny deficits as well as surpluses below
    // 2,000,000.
    if (b < 2000000.0)
        return {QStringLiteral("\\Musique\\HappyEvent.mp3"),
                QStringLiteral("Vous avez réussi à faire balancer notre budget. C'est tout ce que j'attend de vous !")};
    if (b < 5000000.0)
        return {QStringLiteral("\\Musique\\Suspension.mp3"),
                QStringLiteral("On peut dire que vous avez la gestion dans le sang ! C'est tout à votre avantage !")};
    // Takes whatever is left: 5,000,000 and more.
    return {QStringLiteral("\\Musique\\Finances.mp3"),
            QStringLiteral("Wow ! Je vais vous engager pour gérer mon divorce ! Vous êtes très habile avec les "
                           "chiffres !")};
}

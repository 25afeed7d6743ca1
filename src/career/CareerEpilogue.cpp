/*
 * Turns a manager's career figures into the parts of his epilogue. The stem of his former
 * occupation and a number from 1 to 6 together have the form of the keys in CareerEpilogueTexts:
 * "Avocat" and 3 give "Avocat3". The number depends on the rounded winning percentage, so that
 * percentage is worked out first.
 */
#include "career/CareerEpilogue.h"

#include "platform/Random.h"

#include <QHash>

QString EpilogueStem(const QString& lastJob)
{
    // Keys match exactly, accents and capitals included. The stems carry no accents ("Étudiant"
    // gives "Etudiant") and must stay spelled as in the keys of CareerEpilogueTexts.
    static const QHash<QString, QString> stems{
        {"Joueur de hockey", "Joueur"}, {"Agent de joueur", "Agent"}, {"Avocat", "Avocat"},
        {"Cuisinier", "Cuisinier"},     {"Programmeur", "Programmeur"}, {"Étudiant", "Etudiant"},
        {"Policier", "Police"},         {"Pompier", "Pompier"},       {"Serveur", "Serveur"},
        {"Fonctionnaire", "Fonction"},  {"Entraîneur", "Coach"},      {"Politicien", "Politic"},
        {"Comédien", "Comedien"},       {"Écrivain", "Ecrivain"},     {"Journaliste", "Journal"},
        {"Sans emploi", "Emploi"},      {"Inconnu", "Secret"},
    };
    return stems.value(lastJob);
}

int EpilogueWinPercent(int games, int wins)
{
    // Without this guard, a career with no games would divide zero by zero.
    if (games == 0)
        return 0;
    // The cast comes before the division because whole-number division would drop the fraction: 41
    // wins in 82 games would give 0 instead of 50.
    return CIntRound(static_cast<double>(wins) / games * 100.0);
}

int EpilogueNumber(int winPercent, int age)
{
    // Both limits are exclusive: 61 gives band 1, 60 and 49 give band 3, 48 gives band 5. The
    // bands are two apart to leave room for the age step below.
    const int band = winPercent > 60 ? 1 : winPercent > 48 ? 3 : 5;
    // Exactly 50 counts as the younger class: at 55 percent, a manager of 50 gets 4 and one of 51
    // gets 3.
    return age > 50 ? band : band + 1;
}

QString EpilogueCareerLine(int years, int playoffs, int cups)
{
    // The nouns stay plural whatever the count, so a single cup reads "1 coupes."
    return QString::number(years) + QStringLiteral(" saisons, ") + QString::number(playoffs) +
           QStringLiteral(" séries, ") + QString::number(cups) + QStringLiteral(" coupes.");
}

/*
 * Keeps the columnist's calendar as one fixed table and answers two questions about a week: which
 * row it has, and what title page 4 shows for it. Both public functions go through the same
 * lookup, so the range test lives in one place and an out-of-range week becomes a null pointer or
 * an empty title. The table is positional: week n sits at index n − 1, and the week number stored
 * in a row is not consulted by the lookup. Nothing here writes a story; a row names the writer and
 * hands it an argument.
 */
#include "newspaper/ColumnTopics.h"

#include <vector>

namespace {

using W = ColumnWriter;

// Holds the table inside a function so that it is built on the first call and not during static
// initialisation, when the order between source files is not fixed. Later calls return a reference
// to the same vector, so a lookup copies no row. The vector is const and lives until the program
// ends, which is what allows ColumnTopicOf to hand out plain pointers into it.
const std::vector<ColumnTopic>& columnTopicsTable()
{
    // Rows must stay in week order without gaps or repeats, because the lookup counts positions: a
    // row inserted in the middle would shift each later week by one. The topic is display text,
    // while the argument is a key and need not match it: week 37 shows "Analyse Rangers" but
    // passes "NY Rockies", and week 61 shows "Analyse StLouis" but passes "St.Louis".
    // DivisionPreview and TeamSituation rows carry an argument; the other writers get an empty
    // one.
    static const std::vector<ColumnTopic> table{
        {1, QStringLiteral("Recrues à surveiller Conférence de l'Est"), W::ColumnistPage, {}},
        {2, QStringLiteral("Recrues à surveiller Conférence de l'Ouest"), W::ColumnistPage, {}},
        {3, QStringLiteral("Meilleurs Entraîneurs"), W::ColumnistPage, {}},
        {4, QStringLiteral("Joueurs à leur dernière année de contrat"), W::ColumnistPage, {}},
        {5, QStringLiteral("Entraîneurs qui sont en danger"), W::ColumnistPage, {}},
        {6, QStringLiteral("Joueurs qui surprennent au camp"), W::ColumnistPage, {}},
        {7, QStringLiteral("Meilleures équipes au camp"), W::ColumnistPage, {}},
        {8, QStringLiteral("Prédiction Meilleur défenseur"), W::ColumnistPage, {}},
        {9, QStringLiteral("Analyse Division Nord-Est"), W::DivisionPreview, QStringLiteral("NorthEast")},
        {10, QStringLiteral("Analyse Division Sud-Est"), W::DivisionPreview, QStringLiteral("SouthEast")},
        {11, QStringLiteral("Analyse Division Atlantique"), W::DivisionPreview, QStringLiteral("Atlantic")},
        {12, QStringLiteral("Analyse Division Centrale"), W::DivisionPreview, QStringLiteral("Central")},
        {13, QStringLiteral("Analyse Division Nord-Ouest"), W::DivisionPreview, QStringLiteral("NorthWest")},
        {14, QStringLiteral("Analyse Division Pacifique"), W::DivisionPreview, QStringLiteral("Pacific")},
        {15, QStringLiteral("Analyse Dallas"), W::TeamSituation, QStringLiteral("Dallas")},
        {16, QStringLiteral("Prévision Meilleur gardien"), W::ColumnistPage, {}},
        {17, QStringLiteral("Analyse Edmonton"), W::TeamSituation, QStringLiteral("Edmonton")},
        {18, QStringLiteral("Agents libres actuels interessants"), W::ColumnistPage, {}},
        {19, QStringLiteral("Prévision Joueur le plus utile"), W::ColumnistPage, {}},
        {20, QStringLiteral("Analyse Tampa Bay"), W::TeamSituation, QStringLiteral("Tampa Bay")},
        {21, QStringLiteral("Pires équipes de la ligue"), W::ColumnistPage, {}},
        {22, QStringLiteral("Meilleures équipes en avantage numérique"), W::ColumnistPage, {}},
        {23, QStringLiteral("Analyse Philadelphie"), W::TeamSituation, QStringLiteral("Philadelphia")},
        {24, QStringLiteral("Pires équipes en désavantage numérique"), W::ColumnistPage, {}},
        {25, QStringLiteral("Analyse San Jose"), W::TeamSituation, QStringLiteral("San Jose")},
        {26, QStringLiteral("Joueurs les plus âgés"), W::ColumnistPage, {}},
        {27, QStringLiteral("Analyse Winnipeg"), W::TeamSituation, QStringLiteral("Winnipeg")},
        {28, QStringLiteral("Meilleures équipes en désavantage numérique"), W::ColumnistPage, {}},
        {29, QStringLiteral("Meneurs pour les Plus/Moins"), W::ColumnistPage, {}},
        {30, QStringLiteral("Analyse New Jersey"), W::TeamSituation, QStringLiteral("New Jersey")},
        {31, QStringLiteral("Équipes les plus vieilles"), W::ColumnistPage, {}},
        {32, QStringLiteral("Analyse Minnesota"), W::TeamSituation, QStringLiteral("Minnesota")},
        {33, QStringLiteral("Pires équipes sur le jeu de puissance"), W::ColumnistPage, {}},
        {34, QStringLiteral("Analyse Ottawa"), W::TeamSituation, QStringLiteral("Ottawa")},
        {35, QStringLiteral("Joueurs les mieux payés"), W::ColumnistPage, {}},
        {36, QStringLiteral("Équipes avec meilleures fiches à l'étranger"), W::ColumnistPage, {}},
        {37, QStringLiteral("Analyse Rangers"), W::TeamSituation, QStringLiteral("NY Rockies")},
        {38, QStringLiteral("Équipes les plus jeunes"), W::ColumnistPage, {}},
        {39, QStringLiteral("Analyse Nashville"), W::TeamSituation, QStringLiteral("Nashville")},
        {40, QStringLiteral("Gardiens qui mériteraient d'être numéro 1"), W::ColumnistPage, {}},
        {41, QStringLiteral("Équipes surprises"), W::ColumnistPage, {}},
        {42, QStringLiteral("Analyse Islanders"), W::TeamSituation, QStringLiteral("NY Igloos")},
        {43, QStringLiteral("Équipes décevantes"), W::ColumnistPage, {}},
        {44, QStringLiteral("Analyse Phoenix"), W::TeamSituation, QStringLiteral("Phoenix")},
        {45, QStringLiteral("Analyse Caroline"), W::TeamSituation, QStringLiteral("Carolina")},
        {46, QStringLiteral("Équipe avec la meilleure défense"), W::ColumnistPage, {}},
        {47, QStringLiteral("Analyse Colorado"), W::TeamSituation, QStringLiteral("Colorado")},
        {48, QStringLiteral("Joueurs qui manquent à leur équipe"), W::ColumnistPage, {}},
        {49, QStringLiteral("Analyse Floride"), W::TeamSituation, QStringLiteral("Florida")},
        {50, QStringLiteral("Équipes avec meilleures fiches locales"), W::ColumnistPage, {}},
        {51, QStringLiteral("Analyse Pittsburgh"), W::TeamSituation, QStringLiteral("Pittsburgh")},
        {52, QStringLiteral("Joueurs perturbés"), W::ColumnistPage, {}},
        {53, QStringLiteral("Équipe avec la pire défense"), W::ColumnistPage, {}},
        {54, QStringLiteral("Analyse Columbus"), W::TeamSituation, QStringLiteral("Columbus")},
        {55, QStringLiteral("Gardiens avec le meilleur PCT d'arrêt"), W::MidSeason, {}},
        {56, QStringLiteral("Joueurs avec le plus de votes dans l'Est"), W::MidSeason, {}},
        {57, QStringLiteral("Joueurs avec le plus de votes dans l'Ouest"), W::MidSeason, {}},
        {58, QStringLiteral("Les grands oubliés du match des étoiles"), W::MidSeason, {}},
        {59, QStringLiteral("Équipes avec la pire attaque"), W::MidSeason, {}},
        {60, QStringLiteral("Joueurs les plus punis"), W::MidSeason, {}},
        {61, QStringLiteral("Analyse StLouis"), W::TeamSituation, QStringLiteral("St.Louis")},
        {62, QStringLiteral("Équipes avec pires fiches à l'étranger"), W::MidSeason, {}},
        {63, QStringLiteral("Les moins bons gardiens"), W::MidSeason, {}},
        {64, QStringLiteral("Analyse Boston"), W::TeamSituation, QStringLiteral("Boston")},
        {65, QStringLiteral("Candidat Entraîneurs de l'année"), W::MidSeason, {}},
        {66, QStringLiteral("Défenseurs avec le plus de buts en avantages numérique"), W::MidSeason, {}},
        {67, QStringLiteral("Analyse Detroit"), W::TeamSituation, QStringLiteral("Detroit")},
        {68, QStringLiteral("Analyse Anaheim"), W::TeamSituation, QStringLiteral("Anaheim")},
        {69, QStringLiteral("Équipes avec pires fiches locales"), W::MidSeason, {}},
        {70, QStringLiteral("Analyse Toronto"), W::TeamSituation, QStringLiteral("Toronto")},
        {71, QStringLiteral("Candidats Recrue de l'année"), W::MidSeason, {}},
        {72, QStringLiteral("Analyse Vancouver"), W::TeamSituation, QStringLiteral("Vancouver")},
        {73, QStringLiteral("Candidats Meilleur avant défensif"), W::MidSeason, {}},
        {74, QStringLiteral("Analyse Buffalo"), W::TeamSituation, QStringLiteral("Buffalo")},
        {75, QStringLiteral("Équipes avec la meilleure attaque"), W::MidSeason, {}},
        {76, QStringLiteral("Candidat Joueur le plus utile"), W::MidSeason, {}},
        {77, QStringLiteral("Analyse Montréal"), W::TeamSituation, QStringLiteral("Montreal")},
        {78, QStringLiteral("Candidat Meilleur défenseur"), W::MidSeason, {}},
        {79, QStringLiteral("Analyse Calgary"), W::TeamSituation, QStringLiteral("Calgary")},
        {80, QStringLiteral("Candidat Meilleur gardien"), W::MidSeason, {}},
        {81, QStringLiteral("Analyse Washington"), W::TeamSituation, QStringLiteral("Washington")},
        {82, QStringLiteral("Plus grandes déceptions (joueur)"), W::MidSeason, {}},
        {83, QStringLiteral("Plus grandes surprises (équipe)"), W::MidSeason, {}},
        {84, QStringLiteral("Analyse Chicago"), W::TeamSituation, QStringLiteral("Chicago")},
        {85, QStringLiteral("Équipes candidates sûres pour la Coupe"), W::MidSeason, {}},
        {86, QStringLiteral("Analyse Los Angeles"), W::TeamSituation, QStringLiteral("Los Angeles")},
        {87, QStringLiteral("Plus grandes déceptions (équipe)"), W::MidSeason, {}},
        {88, QStringLiteral("Plus grandes surprises (joueur)"), W::MidSeason, {}},
        {89, QStringLiteral("Joueurs avec les pires + et -"), W::LateSeason, {}},
        {90, QStringLiteral("Équipes candidates underdogs pour la Coupe"), W::LateSeason, {}},
        {91, QStringLiteral("Prédiction 1ere Ronde"), W::LateSeason, {}},
        {92, QStringLiteral("Joueurs avec le + de leadership"), W::LateSeason, {}},
        {93, QStringLiteral("Agents libres à venir interessants"), W::LateSeason, {}},
        {94, QStringLiteral("Entraîneurs dont les postes sont en jeu"), W::LateSeason, {}},
        {95, QStringLiteral("Meilleurs passeurs potentiel"), W::LateSeason, {}},
        {96, QStringLiteral("Gardiens avec les meilleurs réflexes"), W::LateSeason, {}},
        {97, QStringLiteral("Meilleur Concentration (gardien)"), W::LateSeason, {}},
        {98, QStringLiteral("Prédiction 2eme Ronde"), W::LateSeason, {}},
        {99, QStringLiteral("Joueurs surpayés"), W::LateSeason, {}},
        {100, QStringLiteral("Joueurs avec le meilleur tir du poignet"), W::LateSeason, {}},
        {101, QStringLiteral("Meilleurs défenseurs pendant ces séries"), W::LateSeason, {}},
        {102, QStringLiteral("Joueurs sous - payés"), W::LateSeason, {}},
        {103, QStringLiteral("Prospects pour le prochain repêchage"), W::LateSeason, {}},
        {104, QStringLiteral("Meilleurs gardiens pendant ces séries"), W::LateSeason, {}},
        {105, QStringLiteral("Prédiction 3eme Ronde"), W::LateSeason, {}},
        {106, QStringLiteral("Candidats possible MVP Séries"), W::LateSeason, {}},
        {107, QStringLiteral("Joueurs les plus punis"), W::LateSeason, {}},
        {108, QStringLiteral("Gardiens les plus chanceux"), W::LateSeason, {}},
        {109, QStringLiteral("Équipes les plus jeunes"), W::LateSeason, {}},
        {110, QStringLiteral("Meilleurs pointeurs en série"), W::LateSeason, {}},
        {111, QStringLiteral("Gardiens qui s'affirment depuis le début des séries"), W::LateSeason, {}},
        {112, QStringLiteral("Prédiction 4eme Ronde"), W::LateSeason, {}},
        {113, QStringLiteral("Joueurs les mieux payés"), W::LateSeason, {}},
        {114, QStringLiteral("Joueurs perturbés"), W::LateSeason, {}},
        {115, QStringLiteral("Candidat possible MVP Séries"), W::LateSeason, {}},
        {116, QStringLiteral("Équipes mauvaises à l'étranger"), W::LateSeason, {}},
        {117, QStringLiteral("Équipes les plus vieilles"), W::SeasonEnd, {}},
        {118, QStringLiteral("Joueurs à l'aube de la retraite"), W::SeasonEnd, {}},
        {119, QStringLiteral("Gardiens ayant connu une mauvaise saison"), W::SeasonEnd, {}},
    };
    // Some topics appear twice, such as "Équipes les plus vieilles" in weeks 31 and 117, where the
    // first belongs to ColumnistPage and the second to SeasonEnd. A topic text therefore does not
    // identify a row or its writer; the week does. The writers also follow the calendar only
    // loosely: club analyses are scattered between weeks 15 and 86, among the ColumnistPage and
    // MidSeason rows, so the writer cannot be worked out from a range of weeks alone.
    return table;
}

}  // namespace

// Turns a week into its row by position. The caller receives a pointer to shared constant data: it
// must not delete it, may keep it for the life of the program, and has to test it for null before
// reading the row.
const ColumnTopic* ColumnTopicOf(int week)
{
    const auto& table = columnTopicsTable();
    // Both ends are tested before the subtraction below. Week 0 or a negative week would otherwise
    // become a huge index once converted to size_t. The size is cast to int so that the comparison
    // stays signed, and because the upper limit comes from the table itself, adding a row for week
    // 120 would extend the range without a change here.
    if (week < 1 || week > static_cast<int>(table.size()))
        return nullptr;
    // Weeks count from 1 and the vector from 0: week 1 reads element 0, week 37 reads element 36
    // and week 119 reads element 118, the last. operator[] makes no range check of its own, so
    // this line depends on the test above.
    return &table[size_t(week - 1)];
}

// Builds the section title that JournalPageHeader puts on page 4, by joining the fixed columnist
// prefix and the row's topic. Week 12, for instance, ends in "Analyse Division Centrale". The
// argument of the row plays no part, so a change to a club key leaves the title as it was.
QString ColumnSectionTitle(int week)
{
    const ColumnTopic* t = ColumnTopicOf(week);
    // The null test comes first because a week outside the table has no row to read. Such a week
    // gives an empty string without the prefix, so the page shows no columnist name followed by
    // nothing.
    return t ? QStringLiteral("Ambrin Vollet : ") + t->topic : QString();
}

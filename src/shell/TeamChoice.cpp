/*
 * Sorts the clubs into three lists for a manager to choose from, and records the one picked. The
 * popularity score decides which group of ten clubs fills which list, and a row is a club name
 * followed by a remark belonging to its list. TeamKeyFromChoiceRow turns such a row back into the
 * club's key, which ApplyTeamChoice stores in the league settings and in Run. The rows count lists
 * from 0, while TeamChoiceQuestion and ApplyTeamChoice count them from 1.
 */
#include "shell/TeamChoice.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <algorithm>

namespace {

// Indexed by list, not by club group, so the same club is welcoming in the first list and
// discouraging in the third. Every remark starts with a blank, which TeamKeyFromChoiceRow needs to
// cut it off a one-word name. Each list needs at least as many remarks as the longest group has
// clubs, ten here.
const std::array<QStringList, 3> kComments{
    QStringList{
        QStringLiteral(" (Nous sommes très excités à l'idée de vous accueillir)"),
        QStringLiteral(" (Venez ici et nous vous fournirons les moyens pour gagner)"),
        QStringLiteral(" (Bâtissons l'avenir ensemble !)"),
        QStringLiteral(" (Devenons la prochaine force dominante de la DUV !)"),
        QStringLiteral(" (Nous aimons beaucoup votre profil)"),
        QStringLiteral(" (Vous correspondez exactement à ce que nous recherchons)"),
        QStringLiteral(" (Déménagez votre famille, vous le le regretterez pas)"),
        QStringLiteral(" (Les joueurs sont excités à l'idée de vous accueillir...)"),
        QStringLiteral(" (On a entendu de très bonnes choses à votre sujet !)"),
        QStringLiteral(" (Nous gagnerons la Coupe ensemble !)"),
    },
    QStringList{
        QStringLiteral(" (Si vous croyez vraiment pouvoir nous aider, venez nous rejoindre...)"),
        QStringLiteral(" (Nous sommes prêts à vous donner une chance...)"),
        QStringLiteral(" (Qui sait ? Peut-être êtes-vous l'élément manquant...)"),
        QStringLiteral(" (Vous nous semblez qualifié...Nous sommes prêts à voir ce que vous valez...)"),
        QStringLiteral(" (Vous possédez de belles qualités...Vous pourriez nous être utile...)"),
        QStringLiteral(" (Nous recherchons toujours des hommes de hockey qualifiés...)"),
        QStringLiteral(" (Pourquoi pas...On ne sait pas ce que le destin nous réserve...)"),
        QStringLiteral(" (Vos talents pourraient nous être utiles...)"),
        QStringLiteral(" (Notre ville recherche un DG compétent. Est-ce le cas avec vous ?)"),
        QStringLiteral(" (Êtes-vous prêt à relever ce défi. Si oui, on vous attend...)"),
    },
    QStringList{
        QStringLiteral(" (Nous ne sommes pas convaincu de la pertinence de vous engager)"),
        QStringLiteral(" (Pensez-vous vraiment avoir du succès dans cette ville ?)"),
        QStringLiteral(" (Vous engager représente définitivement un choix risqué...)"),
        QStringLiteral(" (Je ne sais pas si la ville vous convient...)"),
        QStringLiteral(" (Ce n'est pas un choix évident...Allez voir comment vous vous en tirerez)"),
        QStringLiteral(" (Je ne sais trop...Être DG ici n'est pas une tâche facile...)"),
        QStringLiteral(" (Avez-vous les nerfs assez solides pour supporter toute cette pression ?)"),
        QStringLiteral(" (Votre profil est loin de ce qu'on attend d'un DG...)"),
        QStringLiteral(" (Je crois que vous aurez beaucoup de difficulté dans cette ville)"),
        QStringLiteral(" (La marge d'erreur dans cette ville est limitée, vous savez ?)"),
    },
};

}  // namespace

// A multi-word name added here also needs its own case in TeamKeyFromChoiceRow, or its row would
// come back as the first word alone.
const std::array<QStringList, 3>& TeamChoiceGroups()
{
    static const std::array<QStringList, 3> groups{
        QStringList{"Winnipeg", "Buffalo", "Carolina", "Columbus", "Florida", "Los Angeles", "Nashville",
                    "New Jersey", "Phoenix", "Washington"},
        QStringList{"Anaheim", "Chicago", "Dallas", "Edmonton", "NY Igloos", "NY Rockies", "Ottawa", "San Jose",
                    "St.Louis", "Tampa Bay"},
        QStringList{"Boston", "Calgary", "Colorado", "Detroit", "Minnesota", "Montreal", "Philadelphia",
                    "Pittsburgh", "Toronto", "Vancouver"},
    };
    return groups;
}

// Position is the list, value the group shown in it. A popularity of 6 gives {1, 2, 0}: Anaheim's
// group comes first, Boston's second, Winnipeg's last.
std::array<int, 3> TeamChoiceListGroups(int popularity)
{
    if (popularity < 5)
        return {0, 1, 2};
    if (popularity <= 7)
        return {1, 2, 0};
    return {2, 1, 0};
}

std::array<QStringList, 3> TeamChoiceRows(int popularity)
{
    const std::array<int, 3> groups = TeamChoiceListGroups(popularity);
    std::array<QStringList, 3> rows;
    for (int list = 0; list < 3; ++list) {
        const QStringList& teams = TeamChoiceGroups()[groups[list]];
        // Club and remark share the index k: at popularity 8, the first row of list 0 is Boston
        // with the first welcoming remark.
        for (int k = 0; k < teams.size(); ++k)
            rows[list] << teams[k] + kComments[list][k];
    }
    return rows;
}

// Cuts the row at its first blank, so "Boston (Nous..." gives "Boston"; a first word that begins a
// longer name is completed below. "St.Louis" holds no blank and needs no case.
QString TeamKeyFromChoiceRow(const QString& row)
{
    const int blank = row.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? row : row.left(blank);
    if (first == QLatin1String("Los"))
        return QStringLiteral("Los Angeles");
    if (first == QLatin1String("New"))
        return QStringLiteral("New Jersey");
    if (first == QLatin1String("San"))
        return QStringLiteral("San Jose");
    if (first == QLatin1String("Tampa"))
        return QStringLiteral("Tampa Bay");
    // Both New York clubs share their first word, so the letter after the blank decides: "I" is
    // the Igloos, anything else the Rockies.
    if (first == QLatin1String("NY"))
        return row.mid(blank + 1, 1) == QLatin1String("I") ? QStringLiteral("NY Igloos") : QStringLiteral("NY Rockies");
    return first;
}

// An empty answer, as for list 1, means there is nothing to confirm.
QString TeamChoiceQuestion(int list)
{
    switch (list) {
    case 2:
        return QStringLiteral("En choisissant une équipe correspondant en partie à votre profil, le niveau de "
                              "difficulté du jeu sera plus élevé. Désirez-vous continuer ?");
    case 3:
        return QStringLiteral("En choisissant une équipe ne correspondant pas à votre profil, le niveau de "
                              "difficulté du jeu sera plus élevé. Désirez-vous continuer ?");
    default:
        return QString();
    }
}

void ApplyTeamChoice(int list, const QString& teamKey)
{
    static const int faith[] = {100, 80, 60};
    // Clamped so that an out-of-range list still indexes the table: 0 counts as list 1, 5 as list
    // 3. List 2 gives index 1, hence a FaithPrez of 80 and a Difficulty of 1.
    const int index = std::clamp(list, 1, 3) - 1;

    Recordset settings = LeagueConnection()->Query(QStringLiteral("SELECT * FROM tblSettings ORDER BY rowid LIMIT 1"));
    // Thrown before anything is written, so Run keeps its previous team.
    if (settings.IsEOF())
        throw DbError(QStringLiteral("La table tblSettings est vide."));
    settings.Edit();
    settings.Set(QStringLiteral("Team"), teamKey);
    settings.Set(QStringLiteral("FaithPrez"), faith[index]);
    settings.Set(QStringLiteral("Difficulty"), index);
    settings.Update();
    // Set after the update, so a write that throws leaves Run on the previous team.
    Run.UserTeam = teamKey;
    const QString gm = LeaguePicture(QStringLiteral("CustomGM"),
                                     QStringLiteral("DG") + settings[QStringLiteral("DGPicIdent")].toString(),
                                     QStringLiteral(".jpg"));
    // No picture found leaves the path empty, rather than the bare program folder.
    Run.GMPicturePath = gm.isEmpty() ? QString() : Run.AppFolder + gm;
}

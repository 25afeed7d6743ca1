/*
 * Lists a club's injured or suspended skaters as text lines and records the manager's requests
 * about a player. A request finds the player's row on the shared slot Run.MainRecordset, checks
 * it, then marks that same row and queues an action. No other query may use the slot between the
 * search and the marking, or the wrong row would be edited. The InjuryRush field is the memory
 * that stops a second request.
 */
#include "team/Injuries.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <algorithm>

namespace {

// The skater's row, else the goalie's, current on the main slot; false when neither exists.
bool FindPlayerRow(const QString& name)
{
    // Skaters are searched first, so a name found in both tables stands for the skater.
    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {name});
    if (Run.MainRecordset.RecordCount() > 0)
        return true;
    OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {name});
    return Run.MainRecordset.RecordCount() > 0;
}

// Marks the player whose row is current and queues the request, both or neither.
void MarkAndQueue(const QString& code, const QString& name)
{
    // Needs the row left current by a successful FindPlayerRow; it does not search again.
    LeagueTransaction tx;
    Run.MainRecordset.Edit();
    Run.MainRecordset.Set(QStringLiteral("InjuryRush"), true);
    Run.MainRecordset.Update();
    QueueActionRecord(1, code, {Run.UserTeam, name});
    tx.Commit();
}

// A line reads "Nom, 3 matchs (type)" or "Nom, suspendu pour 3 matchs."; both put a comma right
// after the name, which InjuryLinePlayer relies on to get it back.
QStringList ListLines(const QString& sql, const QString& club, bool suspended)
{
    return LeagueQueryLines(sql, {club}, [suspended](Recordset& rs) {
        const QString nom = rs["Nom"].toString();
        const QString games = QString::number(rs["InjuryTime"].toInt());
        if (suspended)
            return nom + QStringLiteral(", suspendu pour ") + games + QStringLiteral(" matchs.");
        return nom + QStringLiteral(", ") + games + QStringLiteral(" matchs (") + rs["InjuryType"].toString()
               + QStringLiteral(")");
    });
}

}  // namespace

QStringList InjuredListLines(const QString& club)
{
    return ListLines(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 1 "
                                    "And InjuryType <> 'Suspension' Order By rowid"),
                     club, false);
}

QStringList SuspendedListLines(const QString& club)
{
    return ListLines(QStringLiteral("Select * From tblJoueurs Where Equipe = ? And Injury = 1 "
                                    "And InjuryType = 'Suspension' Order By rowid"),
                     club, true);
}

QString InjuryLinePlayer(const QString& line) { return TextBefore(line, QLatin1Char(',')); }

QStringList InjuryClubList()
{
    QStringList clubs;
    OpenLeagueQuery(QStringLiteral("tblTeam"));
    Recordset& rs = Run.MainRecordset;
    // The count is taken once and drives the loop; on an empty table MoveFirst is not called.
    const int count = rs.RecordCount();
    if (count > 0)
        rs.MoveFirst();
    for (int i = 0; i < count; ++i, rs.MoveNext())
        clubs << rs["Equipe"].toString();
    // The club list keeps itself in alphabetical order.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return clubs;
}

DeskMessage RequestInjuryRush(const QString& name)
{
    if (!FindPlayerRow(name))
        return {};
    if (Run.MainRecordset["InjuryType"].toString() == QStringLiteral("Contrat en Europe"))
        return {QStringLiteral("Il est impossible d'accélérer le traitement d'un contrat en Europe."),
                QStringLiteral("Erreur Accélérer")};
    // The flag is stored with the player, so the refusal outlasts the screen.
    if (Run.MainRecordset["InjuryRush"].toBool())
        return {QStringLiteral("Nous ne pouvons risquer d'autres médecines alternatives sans risquer de compromettre "
                               "la santé de ce joueur. Nous sommes désolés..."),
                QStringLiteral("Impossible")};
    MarkAndQueue(QStringLiteral("---"), name);
    return {QStringLiteral("Nous en saurons plus sur le résultat de notre opération expérimentale au prochain tour..."),
            QStringLiteral("À suivre au prochain tour !")};
}

DeskMessage RequestSuspensionAppeal(const QString& name)
{
    if (!FindPlayerRow(name))
        return {};
    // This is the same flag a rush request sets, so a player already rushed cannot be appealed for
    // either, and the reverse.
    if (Run.MainRecordset["InjuryRush"].toBool())
        return {QStringLiteral("Vous êtes déjà allé en appel concernant ce dossier ! Cessez de m'importuner avec cette "
                               "situation !"),
                QStringLiteral("Impossible")};
    MarkAndQueue(QStringLiteral("HHH"), name);
    return {QStringLiteral("Vous aurez votre audience après le match de ce soir !"),
            QStringLiteral("À suivre au prochain tour !")};
}

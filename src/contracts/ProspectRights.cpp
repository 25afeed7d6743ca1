/*
 * Lists a club's prospects with the rights left on each, and releases one by name. Prospects share
 * the two player tables and are told apart by an Equipe value made of "Prospect " and the club.
 * ProspectNameOf takes the name back out of a list line, in the form ReleaseProspect searches for.
 */
#include "contracts/ProspectRights.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "data/StatsQuery.h"
#include "desk/StaffCommon.h"

QString ProspectRightsText(int currentRound, int prospectTime)
{
    // Until week 7 a last season reads as expiring; from week 8 on the same value 1 reaches the
    // next test and reads as one more year.
    if (currentRound < 8 && prospectTime == 1)
        return QStringLiteral(" (Droits expirants)");
    if (prospectTime == 1)
        return QStringLiteral(" (Droits pour un an encore)");
    return QStringLiteral(" (Droits pour %1 ans encore)").arg(prospectTime);
}

QStringList ProspectListLines(const QString& team, int currentRound)
{
    auto db = LeagueConnection();
    const QString key = QStringLiteral("Prospect ") + team;
    QStringList lines;
    for (Recordset rs = db->Query(QStringLiteral("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY Nom"), {key});
         rs.HasCurrent(); rs.MoveNext())
        lines << rs[QStringLiteral("Nom")].toString() + QStringLiteral(", (") + rs[QStringLiteral("Position")].toString()
                     + QStringLiteral("), ") + PlainFigure(rs[QStringLiteral("Age")]) + QStringLiteral(" ans")
                     + ProspectRightsText(currentRound, rs[QStringLiteral("ProspectTime")].toInt());
    for (Recordset rs = db->Query(QStringLiteral("SELECT * FROM tblGardiens WHERE Equipe = ? ORDER BY Nom"), {key});
         rs.HasCurrent(); rs.MoveNext())
        lines << rs[QStringLiteral("Nom")].toString() + QStringLiteral(", (G), ") + PlainFigure(rs[QStringLiteral("Age")])
                     + QStringLiteral(" ans") + ProspectRightsText(currentRound, rs[QStringLiteral("ProspectTime")].toInt());
    return lines;
}

QString ProspectNameOf(const QString& line)
{
    // Relies on ProspectListLines writing a comma right after the name, so a name must hold no
    // comma itself.
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.left(comma);
}

void ReleaseProspect(const QString& nom)
{
    LeagueTransaction tx;
    // Goalies are searched only when no skater has the name, so a skater wins over a goalie of the
    // same name. Either query replaces what Run.MainRecordset held.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblJoueurs WHERE Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblGardiens WHERE Nom = ?"), {nom});
    Recordset& rs = Run.MainRecordset;
    // Thrown before the edit and the queued record, so an unknown name changes no player.
    if (rs.RecordCount() == 0)
        throw DbError(QStringLiteral("Le joueur %1 est introuvable.").arg(nom));
    rs.MoveFirst();
    rs.Edit();
    rs.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
    rs.Update();
    QueueActionRecord(2, QStringLiteral("111"), {nom, QStringLiteral("Release")});
    tx.Commit();
}

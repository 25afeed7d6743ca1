/*
 * Walks the players named in tblRetirement, builds a display line for each and deletes his row by
 * name. The walk uses the main recordset while DeleteFirstNamed works through Run.SecondRecordset,
 * so the lookups do not disturb it.
 */
#include "season/Retirements.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

QString RetirementLine(const QString& nom, int age, const QString& equipe, const QString& raison)
{
    return nom + QStringLiteral(", ") + QString::number(age) + QStringLiteral(" ans, ") + equipe
           + QStringLiteral(", (") + raison + QStringLiteral(")");
}

namespace {
// Deletes the first row of that name in the table; true when there was one.
bool DeleteFirstNamed(const QString& table, const QString& nom)
{
    // The table name goes into the text because a placeholder binds only values; the player's name
    // is bound, so an apostrophe in it cannot break the query.
    OpenLeagueQuery2(QStringLiteral("Select * From %1 Where Nom = ?").arg(table), {nom});
    if (Run.SecondRecordset.RecordCount() == 0)
        return false;
    Run.SecondRecordset.MoveFirst();
    Run.SecondRecordset.Delete();
    return true;
}
}  // namespace

QStringList RetireListedPlayers()
{
    OpenLeagueQuery(QStringLiteral("Select * From tblRetirement Order By NoAuto"));
    // A failed read stops here, before any line is built or row deleted.
    if (!Run.LastQueryError.isEmpty())
        throw DbError(Run.LastQueryError);
    const Recordset retiring = Run.MainRecordset;
    QStringList lines;
    LeagueTransaction transaction;
    Recordset rs = retiring;
    if (rs.RecordCount() > 0)
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const QString nom = rs["Nom"].toString();
            lines << RetirementLine(nom, rs["Age"].toInt(), rs["Equipe"].toString(), rs["Raison"].toString());
            if (!DeleteFirstNamed(QStringLiteral("tblJoueurs"), nom))
                DeleteFirstNamed(QStringLiteral("tblGardiens"), nom);
        }
    return lines;
}

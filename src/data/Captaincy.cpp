/*
 * Names a captain and two assistants per club by ranking its skaters on Leadership. Both public
 * functions hand a club query to one worker, which walks the clubs in the second recordset slot
 * and uses the main slot for the skaters and then for the responsibilities row.
 */
#include "data/Captaincy.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

namespace {

void captaincyAssign(const QString& clubsSql, const Params& params)
{
    // One transaction spans the clubs, so a failure part way leaves none of them changed.
    LeagueTransaction transaction;
    OpenLeagueQuery2(clubsSql, params);
    Recordset& clubs = Run.SecondRecordset;
    if (clubs.RecordCount() > 0)
        clubs.MoveFirst();
    for (int c = 0; c < clubs.RecordCount(); ++c, clubs.MoveNext()) {
        const QString equipe = clubs["Equipe"].toString();
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe = ? Order By Leadership Desc"), {equipe});
        // A club short of skaters leaves the places it cannot fill empty.
        QString names[3];
        Recordset& skaters = Run.MainRecordset;
        if (skaters.RecordCount() > 0) {
            skaters.MoveFirst();
            for (int k = 0; k < 3 && !skaters.IsEOF(); ++k, skaters.MoveNext())
                names[k] = skaters["Nom"].toString();
        }
        OpenLeagueQuery(QStringLiteral("Select * From tblResponsabilites Where Equipe = ?"), {equipe});
        // The same slot the skaters were read from, which is why their names were copied out
        // before this query replaced them.
        Recordset& row = Run.MainRecordset;
        if (row.RecordCount() == 0)
            continue;  // no responsibilities row: nothing to name
        row.MoveFirst();
        row.Edit();
        row.Set(QStringLiteral("Capitaine"), names[0]);
        row.Set(QStringLiteral("Assist1"), names[1]);
        row.Set(QStringLiteral("Assist2"), names[2]);
        row.Update();
    }
    transaction.Commit();
}

}  // namespace

void AssignCaptainsByLeadership()
{
    captaincyAssign(QStringLiteral("Select * From tblTeam Order By Equipe"), {});
}

void AssignCpuCaptainsByLeadership()
{
    captaincyAssign(QStringLiteral("Select * From tblTeam Where Equipe <> ? Order By Equipe"), {Run.UserTeam});
}

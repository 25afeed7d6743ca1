/*
 * Files a bid by the user's club: it works out the rank, looks the player up, then fills a row of
 * tblFreeAgentsOffers. The lookups go through the shared recordsets in Run, whose earlier contents
 * are replaced.
 */
#include "contracts/FreeAgentBids.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/DbError.h"

void WriteFreeAgentBid(const QString& nom, double salary, int years)
{
    // Descending Priority puts the lowest-ranked bid first, which both the rank calculation and
    // the overwrite below rely on.
    static const QString bids =
        QStringLiteral("Select * From tblFreeAgentsOffers Where Equipe = ? Order By Priority Desc, rowid");
    auto db = LeagueConnection();
    LeagueTransaction transaction;

    Recordset held = db->Query(bids, {Run.UserTeam});
    if (held.IsEOF()) {
        Run.QueuePriority = QStringLiteral("1");
    } else {
        // A last rank of 1 gives 2; a last rank of 3 stays 3.
        const int last = held[QStringLiteral("Priority")].toInt();
        Run.QueuePriority = QString::number(last != 3 ? last + 1 : 3);
    }

    OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (Run.MainRecordset.RecordCount() == 0)
        OpenLeagueQuery(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    const Recordset& player = Run.MainRecordset;
    if (player.RecordCount() == 0)
        throw DbError(QStringLiteral("Joueur introuvable : ") + nom);

    // Uses the second shared recordset because player still refers to the first.
    OpenLeagueQuery2(bids, {Run.UserTeam});
    Recordset& bid = Run.SecondRecordset;
    if (bid.RecordCount() > 2)
        bid.Edit();  // the lowest-ranked bid gives its place to the new one
    else
        bid.AddNew();
    bid.Set(QStringLiteral("Nom"), player[QStringLiteral("Nom")]);
    bid.Set(QStringLiteral("Equipe"), Run.UserTeam);
    bid.Set(QStringLiteral("Position"), player[QStringLiteral("Position")]);
    bid.Set(QStringLiteral("Salaire"), salary);
    bid.Set(QStringLiteral("AnneeCont"), years);
    bid.Set(QStringLiteral("Overall"), player[QStringLiteral("Overall")]);
    bid.Set(QStringLiteral("Priority"), Run.QueuePriority.toInt());
    bid.Update();
}

/*
 * Settles a waived player's fate in the stand-alone game: a roll decides whether he is claimed at
 * all, a second draw picks the club, and only then is anything written. The refusals all come
 * before the transaction opens, so they leave the league file as it was. The second function
 * supplies the points limit that the club query compares against.
 */
#include "trades/WaiverClaims.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/WaiverDecision.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"
#include "trades/TradeExecution.h"

bool SignCPUBallotz(const QString& nom, int pointsBound)
{
    auto db = LeagueConnection();
    Recordset player = db->Query(QStringLiteral("Select * From tblJoueurs Where Nom = ?"), {nom});
    if (player.RecordCount() == 0)
        player = db->Query(QStringLiteral("Select * From tblGardiens Where Nom = ?"), {nom});
    if (player.RecordCount() == 0)
        return false;
    player.MoveFirst();
    const QString former = player["Equipe"].toString();
    const int threshold = ClaimThreshold(player["Salaire"].toDouble(), player["OverallTrade"].toInt(),
                                         player["Overall"].toInt());
    // The roll must exceed the threshold, so a higher threshold makes a claim less likely.
    if (PercentRoll() <= threshold)
        return false;
    Recordset clubs = db->Query(QStringLiteral("Select * From tblTeam Where Equipe <> ? And Equipe <> ? And Points < ?"),
                                {Run.UserTeam, former, pointsBound});
    const int n = clubs.RecordCount();
    if (n == 0)
        return false;
    clubs.MoveFirst();
    if (n > 1) {
        // With 4 clubs, a draw of 0.9 gives 2.6, rounded to 3, the last row; a draw of 0.3 gives
        // 0.2, rounded to 0, the first. Negative results also stay on the first row, which
        // therefore comes up more often than the others.
        const int k = static_cast<int>(RoundHalfEven(static_cast<double>(n) * Rnd() - 1.0));
        if (k > 0)
            clubs.Move(qMin(k, n - 1));
    }
    const QString claimer = clubs["Equipe"].toString();
    LeagueTransaction tx;
    MovePlayerWithDepthRepair(nom, former, claimer, true);
    ArticleSlot item;
    item.Headline = nom + QStringLiteral(" réclamé au ballottage par ") + claimer + QStringLiteral(".");
    item.Article = former +
                   QStringLiteral(" ont soumis un de leur joueur au ballottage et se sont fait jouer un vilain tour, "
                                  "lorsqu'ils ont appris que ") +
                   claimer + QStringLiteral(" ont fait fis de la loi non-écrite et ont réclamé ") + nom +
                   QStringLiteral(", question d'améliorer quelque peu leur équipe à court terme. Le DG de ") + former +
                   QStringLiteral(" n'était pas disponible pour commenter...");
    item.Priority = 7;
    item.Picture = LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg"));
    QueueActionArticle(5, item);
    // Comes after the story is queued, so that the move and its news item are saved together.
    tx.Commit();
    return true;
}

int WaiverClaimPointsBound()
{
    return LeagueConnection()->Scalar(QStringLiteral("Select Max(Points) From tblTeam")).toInt() + 1;
}

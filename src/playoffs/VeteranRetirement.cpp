/*
 * Occasionally lets one veteran over 35 retire: a percentage roll opens the way, the current round
 * chooses the group of candidates, and a random row of it is taken. The news text is built from
 * the row first; then the row is deleted and the article queued in one transaction. Most calls end
 * at the roll without touching the database.
 */
#include "playoffs/VeteranRetirement.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/NewsQueue.h"
#include "platform/Random.h"

void RetireVeterans()
{
    Randomize();
    if (PercentRoll() > 6)
        return;
    // Before round 60 the candidates are long-term injured players of any club, the user's
    // included. From round 60 on they are players with MinMatch above 40, and the user's club is
    // left out.
    const bool injured = Run.CurrentRound < 60;
    if (injured)
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where InjuryTime > 30 And Age > 35"));
    else
        OpenLeagueQuery(QStringLiteral("Select * From tblJoueurs Where Equipe <> ? And MinMatch > 40 And Age > 35"),
                        {Run.UserTeam});
    Recordset& rs = Run.MainRecordset;
    const int n = rs.RecordCount();
    if (n == 0)
        return;
    // With 10 candidates, 0.5 gives 5 - 1 = 4, the fifth row; a draw near 0 would give -1 and is
    // raised to 0.
    const int i = std::max(CIntRound(double(float(n) * Rnd())) - 1, 0);
    rs.MoveFirst();
    if (i > 0)
        rs.Move(i);
    if (!rs.HasCurrent())
        return;

    // Everything the article needs is read before Delete removes the row.
    const QString nom = rs["Nom"].toString();
    const QString equipe = rs["Equipe"].toString();
    const QString career = QStringLiteral(" En carrière, il a amassé %1 points en %2 matchs.")
                               .arg(rs["CarPoints"].toString(), rs["CarMatch"].toString());
    Run.PlayerName = nom;
    if (injured) {
        Run.NewsHeadline = QStringLiteral("Surprise ! %1 n'en peut plus et se retire !").arg(nom);
        Run.NewsArticle = QStringLiteral("Toute une surprise attendait l'état-major de %1 ce matin lorsque %2 a annoncé "
                                         "qu'il se retirait de la compétition. La blessure qu'il a subi (%3) lui a fait "
                                         "réaliser qu'il y avait une vie après le hockey.")
                              .arg(equipe, nom, rs["InjuryType"].toString())
                          + career;
    } else {
        Run.NewsHeadline = QStringLiteral("Surprise ! %1 se retire !").arg(nom);
        Run.NewsArticle = QStringLiteral("Les dirigeants de %1 ont appris de la bouche de leur joueur que %2 se retirait "
                                         "de la compétition. Il dit qu'à son âge, poiroter dans les mineures était loin "
                                         "d'être idéal.")
                              .arg(equipe, nom)
                          + career;
    }
    // Only the injured group can contain the user's own player, so page 1 is possible only before
    // round 60.
    const qint16 page = equipe == Run.UserTeam ? 1 : 5;

    // Deletion and article share the transaction, so that no player disappears without his story.
    LeagueTransaction transaction;
    rs.Delete();
    ArticleSlot item;
    item.Headline = Run.NewsHeadline;
    item.Article = Run.NewsArticle;
    item.Priority = 10;
    item.Picture = LeaguePicture(QStringLiteral("Joueurs"), nom, QStringLiteral(".jpg"));
    QueueActionArticle(page, item);
    transaction.Commit();
}

/*
 * Trims the league's pools as time passes: one veteran leaves a crowded free-agent list, the
 * user's prospects run down their rights, and scouts finish their missions. The procedures do not
 * call one another, but they share Run's main recordset slot, which the next query takes over, the
 * news queue's included. What is needed later is therefore copied or moved out of the slot first.
 * What happens reaches the user as a queued story or as a report shown through a replaceable hook.
 */
#include "engine/FreeAgentPool.h"
#include "platform/LaunchValues.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "upkeep/EngineNews.h"
#include "platform/Random.h"
#include "desk/ShellServices.h"

#include <vector>

namespace {

// The hook lives in a function-local static, built on the first call: scoutReportHookAtLaunch
// below calls this while the program's globals are still being initialised, and must find it
// ready.
std::function<void()>& freeAgentPoolReportHook()
{
    static std::function<void()> hook = [] { ModalWaitFor(QStringLiteral("frmScoutReport")); };
    return hook;
}
const LaunchReset scoutReportHookAtLaunch = KeptAtLaunch(freeAgentPoolReportHook());

// Retires at most one player a call: a pool of 220 skaters falls to 219, and one of 230 needs
// eleven calls to get below the cap.
void freeAgentPoolCap(bool goalies)
{
    const QString table = goalies ? QStringLiteral("tblGardiens") : QStringLiteral("tblJoueurs");
    const int cap = goalies ? 30 : 220;
    LeagueTransaction tx;
    // Oldest first, so the row the recordset opens on is the one that retires.
    OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Equipe = 'FA' ORDER BY Age DESC").arg(table));
    Recordset& rows = Run.MainRecordset;
    if (rows.RecordCount() < cap)
        return;
    const QString nom = rows[QStringLiteral("Nom")].toString();
    const QString career = goalies ? rows[QStringLiteral("CarV")].toString() + QStringLiteral(" victoire en ")
                                   : rows[QStringLiteral("CarPoints")].toString() + QStringLiteral(" points en ");
    ArticleSlot& slot = Run.ArticleSlots[0];
    slot.Headline = nom + QStringLiteral(" se retire...");
    slot.Article = QStringLiteral("Lassé d'attendre que le téléphone sonne et constatant qu'il ne se faisait plus jeune, ") + nom +
                   QStringLiteral(" a décidé qu'il était temps de se retirer. En carrière, il a accumulé ") + career +
                   rows[QStringLiteral("CarMatch")].toString() + QStringLiteral(" parties. Bonne retraite !");
    slot.Picture = PlayerPicture(nom);
    slot.Priority = 5;
    // Deleted before the news call: rows is the main slot itself, and the news queue works on that
    // slot. The story's texts were built above, while the row could still be read.
    rows.Delete();
    // Rounding gives 0 only for the lowest sixth of the draws. A draw of 0.1 makes 0.3, so d is 1
    // and the story is filed; 0.2 makes 0.6, so d is 2 and the player leaves unreported.
    const int d = 1 + CIntRound(double(3.0f * Rnd()));
    if (d == 1)
        QueueEngineNews(5, slot.Headline, slot.Article, 5, slot.Picture);
}

}  // namespace

// An empty function is accepted: CountDownScouting then shows no report.
std::function<void()> SetScoutReportHook(std::function<void()> hook)
{
    std::function<void()> previous = std::move(freeAgentPoolReportHook());
    freeAgentPoolReportHook() = std::move(hook);
    return previous;
}

void CapFreeAgentSkaters()
{
    Randomize();
    freeAgentPoolCap(false);
}

void CapFreeAgentGoalies() { freeAgentPoolCap(true); }

// Works in two passes: the user's own prospects are counted down row by row, then one UPDATE per
// table frees the prospects of any club whose time stands at 0. Only the user's rows are counted
// down here.
void ExpireUserProspectRights()
{
    LeagueTransaction tx;
    const QString prospects = QStringLiteral("Prospect ") + Run.UserTeam;
    int lost = 0;
    for (const char* table : {"tblJoueurs", "tblGardiens"}) {
        // Highest OverallTrade first, and skaters before goalies, so a goalie makes the news only
        // when no skater was lost.
        OpenLeagueQuery(QStringLiteral("SELECT * FROM %1 WHERE Equipe = ? ORDER BY OverallTrade DESC").arg(QLatin1String(table)), {prospects});
        Recordset rows = std::move(Run.MainRecordset);  // the news queue works on the main slot
        for (int i = 0; i < rows.RecordCount(); ++i, rows.MoveNext()) {
            // A prospect with 2 left goes to 1 and stays; one with 1 goes to 0 and is lost. A row
            // already at 0 gives -1, which the second edit puts back to 0.
            const int left = rows[QStringLiteral("ProspectTime")].toInt() - 1;
            rows.Edit();
            rows.Set(QStringLiteral("ProspectTime"), left);
            rows.Update();
            if (left >= 1)
                continue;
            const QString nom = rows[QStringLiteral("Nom")].toString();
            rows.Edit();
            rows.Set(QStringLiteral("ProspectTime"), 0);
            rows.Set(QStringLiteral("Equipe"), QStringLiteral("FA"));
            if (lost == 0)
                QueueEngineNews(1, Run.UserTeam + QStringLiteral(" perd les droits sur ") + nom + QStringLiteral("!"),
                                QStringLiteral("Voilà une nouvelle qui ne fait vraiment pas l'affaire des fans locaux. Monsieur ") +
                                    Run.MainUserLastName +
                                    QStringLiteral(" n'a pas su parvenir à une entente avec l'un de ses meilleurs prospects et voilà que celui-ci se retrouve aujourd'hui libre comme l'air. Une décision qui ne fait définitivement pas l'affaire des hauts dirigeants qui ne comprennent pas cette décision d'affaires."),
                                8, PlayerPicture(nom));
            rows.Update();
            ++lost;
        }
    }
    for (const char* table : {"tblJoueurs", "tblGardiens"})
        LeagueConnection()->Exec(
            QStringLiteral("UPDATE %1 SET Equipe = 'FA' WHERE Equipe LIKE 'Prospect%' AND ProspectTime = 0").arg(QLatin1String(table)));
}

void CountDownScouting()
{
    QStringList finished;
    {
        LeagueTransaction tx;
        for (int k = 1; k <= 3; ++k) {
            // Queried again on each pass because the prospect lookup below replaces the main slot,
            // to which scouts refers.
            OpenLeagueQuery(QStringLiteral("SELECT * FROM tblScouts"));
            Recordset& scouts = Run.MainRecordset;
            if (scouts.RecordCount() < k)
                break;
            scouts.Move(k - 1);
            const int games = scouts[QStringLiteral("Duree")].toInt();
            // A mission at 1 ends now, one at 5 goes to 4, and a scout at 0 is idle and left as he
            // is.
            if (games == 1) {
                // Copied before the row is reset to NA, as the lookup below needs the name.
                const QString prospect = scouts[QStringLiteral("Joueur")].toString();
                scouts.Edit();
                scouts.Set(QStringLiteral("Actif"), false);
                scouts.Set(QStringLiteral("Joueur"), QStringLiteral("NA"));
                scouts.Set(QStringLiteral("Pays"), QStringLiteral("NA"));
                scouts.Set(QStringLiteral("Duree"), 0);
                scouts.Update();
                OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects WHERE Nom = ?"), {prospect});
                // The scout is already free again here; only the mark and the report are given up.
                if (Run.MainRecordset.RecordCount() == 0)
                    continue;
                Run.MainRecordset.Edit();
                Run.MainRecordset.Set(QStringLiteral("Scout"), true);
                Run.MainRecordset.Update();
                finished << Run.MainRecordset[QStringLiteral("Nom")].toString();
            } else if (games != 0) {
                scouts.Edit();
                scouts.Set(QStringLiteral("Duree"), games - 1);
                scouts.Update();
            }
        }
    }
    // The reports wait for the user: the changes are saved before the first one shows.
    for (const QString& nom : finished) {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblProspects WHERE Nom = ?"), {nom});
        // The hook takes no arguments, so the prospect's row, the flag and the name are put in Run
        // before it is called.
        Run.ScoutReportPopUp = true;
        Run.PlayerName = nom;
        if (freeAgentPoolReportHook())
            freeAgentPoolReportHook()();
    }
}

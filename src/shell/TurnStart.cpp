#include "shell/TurnStart.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Dialogs.h"
#include "shell/MDIForm1.h"

// Until the turn's events are built, the turn start completes the run state and hands the
// manager his menus.
void RunTurnStart(MDIForm1& main)
{
    try {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblMultiLeagueInfos"));
        Run.NomLigue = Run.MainRecordset["NomLigue"].toString();
        if (Run.CurrentRound != 7) {
            OpenLeagueQuery(QStringLiteral("SELECT * FROM tblSchedule WHERE Done = 0 ORDER BY NoAuto"));
            Run.CurrentRound = EffectiveCurrentRound(Run.CurrentRound, Run.MainRecordset.RecordCount() > 0);
        }
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        Run.MainUserFirstName = Run.MainRecordset["MainUserFirstName"].toString();
        Run.MainUserLastName = Run.MainRecordset["MainUserLastName"].toString();
        Run.MainUserNickName = Run.MainRecordset["MainUserNickName"].toString();
    } catch (const DbError& e) {
        MsgBox(e.message(), MsgButtons::OK, QStringLiteral("Erreur Ouverture"), MsgIcon::Critical);
    }
    main.GateDeadlineMenus();
    ShowMainMenus();
}

/*
 * Fills the screen registry by calling one registration function per subsystem, from the shell and
 * the roster to the engine steps and the career. Menus and end-of-season steps look screens up by
 * name, so a subsystem left out of this list shows up as a disabled menu item or a skipped step.
 * Call it before MDIForm1 is constructed: the constructor sets its menus from the registry, and a
 * later registration needs another UpdateMenuAvailability.
 */
#include "cards/AnalysisScreens.h"
#include "career/CareerScreens.h"
#include "cards/CardScreens.h"
#include "column/ColumnistPage.h"
#include "contracts/ContractScreens.h"
#include "contracts/DraftScreens.h"
#include "contracts/NegotiationScreens.h"
#include "newspaper/NewspaperScreens.h"
#include "playoffs/PlayoffScreens.h"
#include "engine/EngineSteps.h"
#include "season/SeasonScreens.h"
#include "shell/NewsStepScreens.h"
#include "desk/ScreenRegistry.h"
#include "shell/NewGameScreens.h"
#include "shell/ShellScreens.h"
#include "shell/TurnScreens.h"
#include "stats/SearchScreens.h"
#include "stats/StandingsScreens.h"
#include "team/GoalieScreens.h"
#include "team/LineScreens.h"
#include "team/RosterScreens.h"
#include "team/StaffScreens.h"
#include "trades/TradeScreens.h"

// Each subsystem adds its registration here as its screens land.
void RegisterAllScreens()
{
    RegisterShellScreens();
    RegisterNewsStepScreens();
    RegisterNewGameScreens();
    RegisterTurnScreens();
    RegisterRosterScreens();
    RegisterStaffScreens();
    RegisterGoalieScreens();
    RegisterLineScreens();
    RegisterCardScreens();
    RegisterSearchScreens();
    RegisterAnalysisScreens();
    RegisterNegotiationScreens();
    RegisterSeasonScreens();
    RegisterStandingsScreens();
    RegisterContractScreens();
    RegisterNewspaperScreens();
    RegisterPlayoffScreens();
    RegisterTradeScreens();
    RegisterColumnSteps();
    RegisterEngineSteps();
    RegisterDraftScreens();
    RegisterCareerScreens();
}

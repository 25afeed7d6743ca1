/*
 * Holds the new-game steps as callables in one table keyed by name, so that a batch or a single
 * caller can run them without linking to their subsystems. The league-data steps are in the table
 * from its creation, while others arrive through registration. A separate fixed list gives the
 * batch order, and comparing it with the table shows what has not been registered.
 */
#include "desk/NewGameSteps.h"
#include "platform/LaunchValues.h"

#include "data/Captaincy.h"
#include "data/Overall.h"
#include "data/Payroll.h"
#include "data/TeamRatings.h"
#include "data/TradeValue.h"
#include "desk/StepTable.h"

namespace {

// The table is built on first use, so a registration made during static initialisation finds it
// ready whatever the order of the source files.
StepTable& newGameSteps()
{
    // The steps of the league data are there from the start; the others come with their subsystems.
    static StepTable registered({
        {NewGameSteps::ComputeGoalieOverall, ComputeGoalieOverall},
        {NewGameSteps::ComputeGoalieTradeValues, ComputeGoalieTradeValues},
        {NewGameSteps::ComputeSkaterOverall, ComputeSkaterOverall},
        {NewGameSteps::ComputeSkaterTradeValues, ComputeSkaterTradeValues},
        {NewGameSteps::ComputePayroll, ComputePayroll},
        {NewGameSteps::ComputeTeamRatings, ComputeTeamRatings},
        {NewGameSteps::AssignCaptainsByLeadership, AssignCaptainsByLeadership},
    });
    return registered;
}
const LaunchReset newGameStepsAtLaunch = KeptAtLaunch(newGameSteps());

}  // namespace

NewGameStep RegisterNewGameStep(const QString& name, NewGameStep step)
{
    return newGameSteps().Register(name, std::move(step));
}

bool IsNewGameStepRegistered(const QString& name) { return newGameSteps().IsRegistered(name); }

bool RunNewGameStep(const QString& name)
{
    // A local copy stays alive through the call even if the step replaces its own registration.
    const NewGameStep step = newGameSteps().Find(name);
    if (!step)
        return false;
    step();
    return true;
}

const QStringList& NewGameStepNames()
{
    namespace S = NewGameSteps;
    static const QStringList names{
        S::FillComputerRosters,  S::FillUserRosterGaps,         S::BuildDraftPool,
        S::GradeProspects,       S::DrawQualityOfLife,          S::ComputeGoalieOverall,
        S::ComputeGoalieTradeValues, S::ComputeSkaterOverall,   S::ComputeSkaterTradeValues,
        S::ComputePayroll,       S::AssignCaptainsByLeadership, S::BuildLeagueLinesByPotential,
        S::AssignScheduleRounds, S::BuildTravelItinerary,       S::ComputeTeamRatings,
        S::ComputeTeamNeeds,     S::InitCampGoalieSchedule};
    return names;
}

QStringList MissingNewGameSteps() { return newGameSteps().Missing(NewGameStepNames()); }

/*
 * Binds the names of league steps to the functions that carry them out, so that a caller can run a
 * step knowing only its name. Nothing runs here: a step has to be registered before it can be
 * found by name.
 */
#include "engine/EngineSteps.h"

#include "engine/DraftPool.h"
#include "upkeep/LineUps.h"
#include "upkeep/PlayerGenerator.h"
#include "upkeep/RosterMinimums.h"
#include "engine/ScheduleRounds.h"
#include "engine/TeamNeeds.h"
#include "team/CampGoaliePlan.h"
#include "desk/NewGameSteps.h"

void RegisterEngineSteps()
{
    namespace S = NewGameSteps;
    RegisterNewGameStep(S::FillComputerRosters, FillComputerRosters);
    RegisterNewGameStep(S::FillUserRosterGaps, FillUserRosterGaps);
    RegisterNewGameStep(S::BuildDraftPool, BuildDraftPool);
    RegisterNewGameStep(S::GradeProspects, GradeProspects);
    RegisterNewGameStep(S::DrawQualityOfLife, DrawQualityOfLife);
    RegisterNewGameStep(S::ComputeTeamNeeds, ComputeTeamNeeds);
    RegisterNewGameStep(S::BuildLeagueLinesByPotential, BuildLeagueLinesByPotential);
    RegisterNewGameStep(S::AssignScheduleRounds, AssignScheduleRounds);
    RegisterNewGameStep(S::InitCampGoalieSchedule, InitCampGoalieSchedule);
    // The one name taken from EngineStepNames instead of S, as the batch has no such step.
    RegisterNewGameStep(EngineStepNames::BuildLeagueLinesByOverall, BuildLeagueLinesByOverall);
}

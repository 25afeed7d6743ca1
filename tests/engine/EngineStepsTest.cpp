/*
 * Registers the engine's steps, then looks up by name those that the new game batch relies on, so
 * a step left out of the registration fails here with its name.
 */
#include "engine/EngineSteps.h"
#include "desk/NewGameSteps.h"

#include <gtest/gtest.h>

TEST(EngineSteps, EveryUpkeepStepOfTheNewGameBatchIsRegistered)
{
    RegisterEngineSteps();
    for (const QString& name : {NewGameSteps::FillComputerRosters, NewGameSteps::FillUserRosterGaps, NewGameSteps::BuildDraftPool,
                                NewGameSteps::GradeProspects, NewGameSteps::DrawQualityOfLife, NewGameSteps::BuildLeagueLinesByPotential,
                                NewGameSteps::AssignScheduleRounds, NewGameSteps::ComputeTeamNeeds,
                                NewGameSteps::InitCampGoalieSchedule,
                                EngineStepNames::BuildLeagueLinesByOverall})
        EXPECT_TRUE(IsNewGameStepRegistered(name)) << name.toStdString();
    // Only this one name is looked up in the missing list; the test passes even if others are
    // still in it.
    EXPECT_FALSE(MissingNewGameSteps().contains(NewGameSteps::FillComputerRosters));
}

#pragma once
#include <QString>

// The league upkeep's steps in the new-game batch's table of named steps, with the user's camp
// goalie plan: with the steps of the league data, all a program running the batch on its own needs
// but the travel plan.
namespace EngineStepNames {
// Not a step of the batch itself: registered so that other procedures can run it by name.
inline const QString BuildLeagueLinesByOverall = QStringLiteral("BuildLeagueLinesByOverall");
}  // namespace EngineStepNames

void RegisterEngineSteps();

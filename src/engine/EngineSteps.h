#pragma once
#include <QString>

// The league upkeep's steps in the new-game batch's table of named steps.
namespace EngineStepNames {
// Not a step of the batch itself: registered so that other procedures can run it by name.
inline const QString BuildLeagueLinesByOverall = QStringLiteral("BuildLeagueLinesByOverall");
}  // namespace EngineStepNames

void RegisterEngineSteps();

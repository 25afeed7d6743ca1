#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The steps of the new-game batch, by name, and their order: each subsystem registers its own and
// any of them may run one on its own. The steps of the league data are registered from the start.
namespace NewGameSteps {
inline const QString FillComputerRosters = QStringLiteral("FillComputerRosters");
inline const QString FillUserRosterGaps = QStringLiteral("FillUserRosterGaps");
inline const QString BuildDraftPool = QStringLiteral("BuildDraftPool");
inline const QString GradeProspects = QStringLiteral("GradeProspects");
inline const QString DrawQualityOfLife = QStringLiteral("DrawQualityOfLife");
inline const QString ComputeGoalieOverall = QStringLiteral("ComputeGoalieOverall");
inline const QString ComputeGoalieTradeValues = QStringLiteral("ComputeGoalieTradeValues");
inline const QString ComputeSkaterOverall = QStringLiteral("ComputeSkaterOverall");
inline const QString ComputeSkaterTradeValues = QStringLiteral("ComputeSkaterTradeValues");
inline const QString ComputePayroll = QStringLiteral("ComputePayroll");
inline const QString AssignCaptainsByLeadership = QStringLiteral("AssignCaptainsByLeadership");
inline const QString BuildLeagueLinesByPotential = QStringLiteral("BuildLeagueLinesByPotential");
inline const QString AssignScheduleRounds = QStringLiteral("AssignScheduleRounds");
inline const QString BuildTravelItinerary = QStringLiteral("BuildTravelItinerary");
inline const QString ComputeTeamRatings = QStringLiteral("ComputeTeamRatings");
inline const QString ComputeTeamNeeds = QStringLiteral("ComputeTeamNeeds");
inline const QString InitCampGoalieSchedule = QStringLiteral("InitCampGoalieSchedule");
// Not a step of the batch: the line-up rebuild by Overall that a change of club runs after the
// preseason, registered here by its subsystem so that callers reach it by name.
inline const QString BuildLeagueLinesByOverall = QStringLiteral("BuildLeagueLinesByOverall");
}  // namespace NewGameSteps

using NewGameStep = std::function<void()>;
// Registers a step under its name and returns the one it replaces (empty when none), so that a
// test can put it back. An empty step unregisters the name.
NewGameStep RegisterNewGameStep(const QString& name, NewGameStep step);
bool IsNewGameStepRegistered(const QString& name);
// Runs one registered step on its own (the playoff fillers rebuild the travel plan this way);
// false when the name is not registered.
bool RunNewGameStep(const QString& name);
// Every step of the new-game batch, in its order, and those not registered yet.
const QStringList& NewGameStepNames();
QStringList MissingNewGameSteps();

#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The stand-alone game's preparation of a new league, run by the wait window: the computer
// managers' and the user's rosters, the draft pool, the players' quality of life, the ratings,
// payroll, captains, line-ups, schedule rounds, travel, team needs and the camp goalie plan.
// Most steps belong to the season-upkeep, playoff-automation, events and team subsystems, which
// register them here by name; the ratings and payroll of the league data and the camp goalie
// plan are registered from the start. Steps not registered are passed over.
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

// The new-game batch: every registered step in order, as one change of the league file (a
// failure leaves the league as it was and is passed to the caller).
void RunNewGameBatch();
// The lighter update step: erases the past season's game pages when tblSettings asks for it
// (EraseBox).
void RunUpdateStep();

// Deletes the past season's game pages: the files of "\Matchs\" whose name begins with the
// league's name followed by the previous season's year. Nothing is reported: a file that cannot
// go stays. A league name that could point outside the folder erases nothing.
void EraseHTML();
// Puts every series of tblPlayOffStruct back to its start: no win, not continued, no winner.
void ResetPlayOffs();

// What the wait window runs for a value of QuizQuestionNumber: 11 the new-game batch, 21 the
// update step, anything else nothing.
inline constexpr qint16 NewGameBatchNumber = 11;
inline constexpr qint16 UpdateStepNumber = 21;

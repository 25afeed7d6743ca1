#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The page generators belong to the newspaper and column subsystems. Each registers its steps
// by these names (from the registration function that RegisterAllScreens() calls); the news
// step runs the ones registered and passes over the others.
namespace NewsPageSteps {
inline const QString WriteAllStarArticle = QStringLiteral("WriteAllStarArticle");  // week 58, rows 1 and 2 of page 1
inline const QString WritePage1LocalNews = QStringLiteral("WritePage1LocalNews");
inline const QString WritePage2LeagueNews = QStringLiteral("WritePage2LeagueNews");
inline const QString RebasePage3Pictures = QStringLiteral("RebasePage3Pictures");
inline const QString WritePreseasonPage3 = QStringLiteral("WritePreseasonPage3");
inline const QString WriteColumnistPage = QStringLiteral("WriteColumnistPage");
inline const QString RebasePage5Pictures = QStringLiteral("RebasePage5Pictures");
}  // namespace NewsPageSteps

using NewsPageStep = std::function<void()>;
// Registers a step under its name and returns the one it replaces (empty when none), so that a
// test can put it back. An empty step unregisters the name.
NewsPageStep RegisterNewsPageStep(const QString& name, NewsPageStep step);
bool IsNewsPageStepRegistered(const QString& name);
// A copy of the step registered under the name (empty when none), for the news step to run.
NewsPageStep RegisteredNewsPageStep(const QString& name);
// Every step the sequence calls, in its order, and those not registered yet.
const QStringList& NewsPageStepNames();
QStringList MissingNewsPageSteps();

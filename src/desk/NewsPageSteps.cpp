/*
 * Keeps the page generators in a table that starts empty and is filled by name as subsystems
 * register. The news step fetches copies from it, and the fixed name list supplies the calling
 * order and the basis for reporting absent steps.
 */
#include "desk/NewsPageSteps.h"
#include "platform/LaunchValues.h"

#include "desk/StepTable.h"

namespace {

// Created on first use, so registration does not depend on static initialisation order between
// source files.
StepTable& newsPageSteps()
{
    static StepTable registered;
    return registered;
}
const LaunchReset newsPageStepsAtLaunch = KeptAtLaunch(newsPageSteps());

}  // namespace

NewsPageStep RegisterNewsPageStep(const QString& name, NewsPageStep step)
{
    return newsPageSteps().Register(name, std::move(step));
}

bool IsNewsPageStepRegistered(const QString& name) { return newsPageSteps().IsRegistered(name); }

NewsPageStep RegisteredNewsPageStep(const QString& name) { return newsPageSteps().Find(name); }

const QStringList& NewsPageStepNames()
{
    namespace S = NewsPageSteps;
    static const QStringList names{S::WriteAllStarArticle, S::WritePage1LocalNews, S::WritePage2LeagueNews,
                                   S::RebasePage3Pictures, S::WritePreseasonPage3, S::WriteColumnistPage,
                                   S::RebasePage5Pictures};
    return names;
}

QStringList MissingNewsPageSteps() { return newsPageSteps().Missing(NewsPageStepNames()); }

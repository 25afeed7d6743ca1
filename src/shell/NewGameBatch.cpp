#include "shell/NewGameBatch.h"

#include "data/LeagueQuery.h"
#include "data/Overall.h"
#include "data/Payroll.h"
#include "data/RunState.h"
#include "data/TeamRatings.h"
#include "data/TradeValue.h"
#include "platform/Paths.h"
#include "playoffs/Captaincy.h"
#include "desk/IdentityFile.h"
#include "team/CampGoaliePlan.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

std::map<QString, NewGameStep>& steps()
{
    // The steps already built are there from the start; the others come with their subsystems.
    static std::map<QString, NewGameStep> registered{
        {NewGameSteps::ComputeGoalieOverall, ComputeGoalieOverall},
        {NewGameSteps::ComputeGoalieTradeValues, ComputeGoalieTradeValues},
        {NewGameSteps::ComputeSkaterOverall, ComputeSkaterOverall},
        {NewGameSteps::ComputeSkaterTradeValues, ComputeSkaterTradeValues},
        {NewGameSteps::ComputePayroll, ComputePayroll},
        {NewGameSteps::ComputeTeamRatings, ComputeTeamRatings},
        {NewGameSteps::InitCampGoalieSchedule, InitCampGoalieSchedule},
        {NewGameSteps::AssignCaptainsByLeadership, AssignCaptainsByLeadership},
    };
    return registered;
}

}  // namespace

NewGameStep RegisterNewGameStep(const QString& name, NewGameStep step)
{
    NewGameStep previous;
    auto it = steps().find(name);
    if (it != steps().end()) {
        previous = std::move(it->second);
        steps().erase(it);
    }
    if (step)
        steps()[name] = std::move(step);
    return previous;
}

bool IsNewGameStepRegistered(const QString& name) { return steps().count(name) > 0; }

bool RunNewGameStep(const QString& name)
{
    auto it = steps().find(name);
    if (it == steps().end())
        return false;
    // A copy: the step may register or replace steps while it runs.
    NewGameStep step = it->second;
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

QStringList MissingNewGameSteps()
{
    QStringList missing;
    for (const QString& name : NewGameStepNames())
        if (!IsNewGameStepRegistered(name))
            missing << name;
    return missing;
}

void RunNewGameBatch()
{
    // A league half prepared is worse than none: the whole batch stands or falls together.
    LeagueTransaction transaction;
    for (const QString& name : NewGameStepNames()) {
        auto it = steps().find(name);
        if (it != steps().end())
            it->second();
    }
}

void RunUpdateStep()
{
    OpenLeagueQuery(QStringLiteral("SELECT * FROM tblSettings"));
    if (Run.MainRecordset[QStringLiteral("EraseBox")].toBool())
        EraseHTML();
}

void EraseHTML()
{
    // The league's name starts the file names: one that could leave the folder or widen the
    // match, or no name at all, names no page.
    if (Run.NomLigue.isEmpty() || !IsSafeFileNamePart(Run.NomLigue))
        return;
    const QString prefix = Run.NomLigue + QString::number(Run.SeasonYear - 1);
    QDir folder(AppPath(QStringLiteral("\\Matchs"), Run.AppFolder));
    // File names compare without case, as on the system the pages were written for.
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden))
        if (file.startsWith(prefix, Qt::CaseInsensitive))
            QFile::remove(folder.filePath(file));
}

void ResetPlayOffs()
{
    LeagueConnection()->Exec(
        QStringLiteral("UPDATE tblPlayOffStruct SET Count1 = 0, Count2 = 0, UserContinue = 0, Winner = ?"),
        {QStringLiteral("NA")});
}

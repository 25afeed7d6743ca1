// One week of the league upkeep on the demo league: the procedures the stand-alone game's weekly
// batch runs for the computer managers, the injuries, the honours, the news queue and the
// finances. Each iteration runs inside a transaction that is rolled back, so that every week
// starts from the same league; the screens the batch would wait on are replaced by no-ops.
#include "BenchDesk.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "engine/ComputerCoaches.h"
#include "engine/ComputerContracts.h"
#include "engine/CpuManagersWeek.h"
#include "engine/FreeAgentPool.h"
#include "engine/Honours.h"
#include "engine/InjuryRecovery.h"
#include "upkeep/LineUps.h"
#include "upkeep/RosterMinimums.h"
#include "engine/SeasonResets.h"
#include "engine/TeamNeeds.h"
#include "upkeep/WaiverDecision.h"

#include <benchmark/benchmark.h>

namespace {

void engineBenchWeek()
{
    HealInjuries();
    PutCpuPlayerOnWaivers();
    ProcessWaivers();
    RunCpuManagersWeek();
    ExtendCpuContract();
    FireCpuCoaches();
    HireCpuCoaches();
    FillCpuRosterMinimums();
    ComputeTeamNeeds();
    BuildCpuLinesByOverall();
    CheckUserLineGaps();
    CapFreeAgentSkaters();
    CapFreeAgentGoalies();
    CountDownScouting();
    SplitRoundExpenses();
    AwardPlayersOfWeek();
    PublishNewsQueue();
}

void BM_EngineWeeklyBatch(benchmark::State& state)
{
    BenchDesk::Use(20);
    // The demo league comes without the surname pool that generated players are named from.
    auto db = LeagueConnection();
    if (db->Scalar(QStringLiteral("SELECT COUNT(*) FROM tblChoixNomOri")).toInt() == 0) {
        Transaction fill(db);
        for (int i = 0; i < 300; ++i)
            db->Exec(QStringLiteral("INSERT INTO tblChoixNomOri (Nom, Europeen) VALUES (?, ?)"),
                     {QStringLiteral("Banc%1").arg(i), i % 4 == 0});
    }
    auto fax = SetWaiverFaxHook([] {});
    auto report = SetScoutReportHook([] {});
    auto back = SetReturnInjuryHook([] {});
    for (auto _ : state) {
        Transaction week(LeagueConnection());
        engineBenchWeek();
        week.Rollback();
    }
    SetWaiverFaxHook(fax);
    SetScoutReportHook(report);
    SetReturnInjuryHook(back);
}
BENCHMARK(BM_EngineWeeklyBatch)->Unit(benchmark::kMillisecond);

}  // namespace

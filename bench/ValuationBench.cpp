// The valuations over the demo league: each walks every club or every player, with its writes in
// one transaction. Run after run the figures come out unchanged; the _AllChanged runs spoil them first.
#include "BenchDesk.h"

#include "data/LeagueQuery.h"
#include "data/Payroll.h"
#include "data/TeamRatings.h"

#include <benchmark/benchmark.h>

namespace {

void Payroll_FullLeague(benchmark::State& state)
{
    BenchDesk::Use(20);
    for (auto _ : state)
        ComputePayroll();
}
BENCHMARK(Payroll_FullLeague)->Unit(benchmark::kMillisecond);

void TeamRatings_FullLeague(benchmark::State& state)
{
    BenchDesk::Use(20);
    for (auto _ : state)
        ComputeTeamRatings();
}
BENCHMARK(TeamRatings_FullLeague)->Unit(benchmark::kMillisecond);

// The same with every club's figures spoilt before each run, so that all 30 rows (and the
// settings row) are written and committed: the cost after a change touching every club.
void Payroll_FullLeague_AllChanged(benchmark::State& state)
{
    BenchDesk::Use(20);
    for (auto _ : state) {
        state.PauseTiming();
        LeagueConnection()->Exec("UPDATE tblTeam SET SalaryMass = -1");
        LeagueConnection()->Exec("UPDATE tblSettings SET AverageBiere = -1");
        state.ResumeTiming();
        ComputePayroll();
    }
}
BENCHMARK(Payroll_FullLeague_AllChanged)->Unit(benchmark::kMillisecond);

void TeamRatings_FullLeague_AllChanged(benchmark::State& state)
{
    BenchDesk::Use(20);
    for (auto _ : state) {
        state.PauseTiming();
        LeagueConnection()->Exec("UPDATE tblTeam SET Offense = -1");
        state.ResumeTiming();
        ComputeTeamRatings();
    }
}
BENCHMARK(TeamRatings_FullLeague_AllChanged)->Unit(benchmark::kMillisecond);

}  // namespace

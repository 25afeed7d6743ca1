// The valuations over the demo league: each walks every club or every player through the query
// slots, with its writes in one transaction.
#include "BenchDesk.h"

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

}  // namespace

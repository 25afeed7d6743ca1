// Making the demo league of the season's last week: the whole season played, the playoffs to the
// Cup, the file and the pictures written. The limit is 15 s on one core.
#include "demo/DemoLeague.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void DemoLeague_MakeWeek119(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        DemoLeagueOptions options;
        options.folder = folder.path();
        options.week = 119;
        options.key = QStringLiteral("cle-de-la-demo");
        QString error;
        if (!MakeDemoLeague(options, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
}
BENCHMARK(DemoLeague_MakeWeek119)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

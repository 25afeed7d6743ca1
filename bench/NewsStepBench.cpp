// One whole news step (every page writer and the publishing of the queue) on the demo league.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "shell/NewsStep.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct NewsStepBenchLeague {
    NewsStepBenchLeague()
    {
        options.folder = folder.path();
        options.week = 20;
        options.key = QStringLiteral("cle-de-la-demo");
        QString error;
        ok = MakeDemoLeague(options, &error);
    }
    QTemporaryDir folder;
    DemoLeagueOptions options;
    bool ok = false;
};

void NewsStep_DemoLeague(benchmark::State& state)
{
    static NewsStepBenchLeague demo;
    if (!demo.ok) {
        state.SkipWithError("demo league");
        return;
    }
    const RunState saved = Run;
    CloseDatabases();
    Run.AppFolder = demo.folder.path();
    Run.DatabasePath = DemoLeagueFilePath(demo.options);
    Run.ConnectSuffix = QStringLiteral(";Pwd=") + demo.options.key;
    Run.UserTeam = demo.options.team;
    Run.MainUserNickName = QStringLiteral("Ti-Jean");
    Run.FirstTurnFlag = false;
    Run.CurrentRound = static_cast<qint16>(state.range(0));
    RegisterAllScreens();  // every page writer: the newspaper's, the column, the all-star article
    ProceedWeek();  // the connection is opened and keyed once, outside the timing
    for (auto _ : state)
        ProceedWeek();
    CloseDatabases();
    Run = saved;
}
BENCHMARK(NewsStep_DemoLeague)->Arg(20)->Arg(58)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

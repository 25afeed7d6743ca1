// The desk as the user meets it, on the demo league: the whole turn start (start screen to the
// menus), every registered screen opened in the main window, and the actions file written.
#include "BenchCounts.h"
#include "BenchDesk.h"

#include "cards/CardActions.h"
#include "desk/CardProtocol.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ActionsFile.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "platform/FileLayer.h"
#include "platform/PictureFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <cstdio>

namespace {

// Beside the times, what one operation asks of the disk and of the engine, on average.
void benchReportCounts(benchmark::State& state, const BenchCounts& counts)
{
    state.counters["syncs"] = benchmark::Counter(static_cast<double>(counts.syncs), benchmark::Counter::kAvgIterations);
    state.counters["stmts"] =
        benchmark::Counter(static_cast<double>(counts.statements), benchmark::Counter::kAvgIterations);
}

// Each start on a fresh copy of the demo folder; the copy and the closing of the desk before it
// are the bench's own work, left out of the figure.
void TurnStart(benchmark::State& state)
{
    const int week = static_cast<int>(state.range(0));
    BenchDesk::StartTurn(week);  // the first start makes the demo folder: not measured
    BenchCounts counted;
    for (auto _ : state) {
        state.PauseTiming();
        BenchDesk::PrepareTurn(week);
        state.ResumeTiming();
        const BenchCounts before = BenchCounts::Now();
        BenchDesk::RunPreparedTurn(week);
        counted += BenchCounts::Now() - before;
    }
    benchReportCounts(state, counted);
    state.SetLabel(QStringLiteral("écrans répondus : %1").arg(BenchDesk::AnsweredScreens().join(", ")).toStdString());
    BenchDesk::TakeBoxCount();
}
BENCHMARK(TurnStart)->Arg(20)->Arg(58)->Unit(benchmark::kMillisecond)->Iterations(5);

void ActionsFileWrite(benchmark::State& state)
{
    BenchDesk::Use(static_cast<int>(state.range(0)));
    const QString path = ActionsFilePath(Run.AppFolder, Run.NomLigue, Run.UserTeam);
    int lines = 0;
    for (auto _ : state) {
        if (Run.CurrentRound > 7 && Run.CurrentRound < 91) {
            const auto [g1, g2] = DressedGoalies(Run.UserTeam);
            ResetStaleGoaliePlan(Run.UserTeam, g1, g2);
        }
        const QStringList all = ActionsScreenLines(Run.CurrentRound, Run.UserTeam);
        lines = static_cast<int>(all.size());
        if (!WriteActionsFileLines(path, all))
            state.SkipWithError("the actions file was not written");
    }
    state.counters["lines"] = lines;
}
BENCHMARK(ActionsFileWrite)->Arg(20)->Arg(58)->Unit(benchmark::kMillisecond);

// The screens about one player open on the user's best player, as the desk opens them from a list.
void deskBenchChoosePlayer(const QString& screen)
{
    // The trade screen opens from its menu in its ordinary mode.
    if (screen == QLatin1String("frmTrade"))
        Run.TradeMode = QStringLiteral("Normal");
    const bool goalie = screen == QLatin1String("frmCarteGardien");
    const bool onePlayer = goalie || screen == QLatin1String("frmCarteJoueur") || screen == QLatin1String("frmArbitrage")
                           || screen == QLatin1String("frmOffrirContrat");
    if (!onePlayer)
        return;
    const QString sql = goalie ? QStringLiteral("SELECT Nom FROM tblGardiens WHERE Equipe = ? ORDER BY Overall DESC")
                               : QStringLiteral("SELECT Nom FROM tblJoueurs WHERE Equipe = ? ORDER BY Overall DESC");
    Recordset rs = LeagueConnection()->Query(sql, {Run.UserTeam});
    if (rs.RecordCount() == 0)
        return;
    Run.PlayerName = rs["Nom"].toString();
    OpenCardRow(goalie ? CardKind::Goalie : CardKind::Skater, Run.PlayerName);
}

// Creating the screen, showing it in the main window and letting its loading run; closing it is
// not counted.
void OpenScreen(benchmark::State& state, int week, const QString& name)
{
    BenchDesk::Use(week);
    BenchDesk::TakeBoxCount();
    BenchCounts counted;
    for (auto _ : state) {
        state.PauseTiming();
        deskBenchChoosePlayer(name);
        state.ResumeTiming();
        const BenchCounts before = BenchCounts::Now();
        QPointer<QWidget> w = CreateScreen(name);
        if (!w) {
            state.SkipWithError("not registered");
            break;
        }
        ShowAtTopLeft(w);
        QApplication::processEvents();
        counted += BenchCounts::Now() - before;
        state.PauseTiming();
        if (w)
            w->close();
        QApplication::processEvents();
        if (w)
            delete w.data();
        UnloadChildScreens();
        Run.WaitFlag = false;
        state.ResumeTiming();
    }
    benchReportCounts(state, counted);
    const int boxes = BenchDesk::TakeBoxCount();
    state.counters["boxes"] = benchmark::Counter(boxes, benchmark::Counter::kAvgIterations);
    if (boxes)
        state.SetLabel(BenchDesk::TakeFirstBoxText().left(90).toStdString());
}

}  // namespace

// Every registered screen of the desk as the user meets it in each week, saved as a picture
// "<dir>/w<week>/<screen>.png" for a look (run under Xvfb with -platform xcb for a real display).
int TakeDeskShots(const QString& dir, const QList<int>& weeks)
{
    RegisterAllScreens();
    QStringList names = RegisteredScreenNames();
    names.sort();
    // ORVALIS_DESK_SHOT_NAMES="frmTrios frmCoach": only these screens.
    const QStringList only =
        qEnvironmentVariable("ORVALIS_DESK_SHOT_NAMES").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!only.isEmpty())
        names = only;
    int saved = 0;
    for (int week : weeks) {
        const QString folder = QStringLiteral("%1/w%2").arg(dir).arg(week);
        MakeFolders(folder);
        for (const QString& name : names) {
            BenchDesk::StartTurn(week);
            deskBenchChoosePlayer(name);
            QPointer<QWidget> w = CreateScreen(name);
            if (!w)
                continue;
            ShowAtTopLeft(w);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 300)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (w && SavePictureFile(w->grab().toImage(), QStringLiteral("%1/%2.png").arg(folder, name), "PNG"))
                ++saved;
            if (w)
                w->close();
            QApplication::processEvents();
            if (w)
                delete w.data();
            UnloadChildScreens();
            Run.WaitFlag = false;
        }
    }
    std::printf("%d screens saved under %s\n", saved, qPrintable(dir));
    return saved > 0 ? 0 : 1;
}

// Called by main once the application exists: the registry is filled then.
void RegisterScreenBenchmarks()
{
    RegisterAllScreens();
    QStringList names = RegisteredScreenNames();
    names.sort();
    for (int week : {20, 58}) {
        for (const QString& name : names) {
            const std::string label = "OpenScreen/w" + std::to_string(week) + "/" + name.toStdString();
            benchmark::RegisterBenchmark(label.c_str(), [week, name](benchmark::State& st) { OpenScreen(st, week, name); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    }
}

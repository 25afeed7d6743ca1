#include "BenchDesk.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

void RegisterScreenBenchmarks();
int TakeDeskShots(const QString& dir, const QList<int>& weeks);

namespace {
// Prints, after the usual table, how each layer operation compares with its raw twins: each raw
// statement in autocommit, and the same statements inside one open transaction. The ratios use
// CPU time, which other work on the machine disturbs less than elapsed time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            m_times[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-16s %11s %11s %11s %13s %13s\n", "operation (CPU)", "layer", "raw", "raw held", "layer/raw",
                    "layer/held");
        for (const auto& [name, t] : m_times) {
            const auto pos = name.rfind("_Layer");
            if (pos == std::string::npos || pos + 6 != name.size())
                continue;
            const std::string base = name.substr(0, pos);
            const double raw = time(base + "_Raw");
            const double held = time(base + "_RawHeld");
            std::printf("%-16s %11.2f %11.2f %11.2f %13.2f %13.2f\n", base.c_str(), t, raw, held,
                        raw > 0 ? t / raw : 0.0, held > 0 ? t / held : 0.0);
        }
    }

private:
    double time(const std::string& name) const
    {
        auto it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> m_times;
};

// The offscreen platform's notes about raising windows would drown the table.
void benchQuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg || text.contains(QLatin1String("does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(benchQuietMessages);
    // Screens are opened without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // ORVALIS_DESK_SHOTS=<dir> [ORVALIS_DESK_SHOT_WEEKS="20 58"]: pictures of every screen instead.
    const QString shots = qEnvironmentVariable("ORVALIS_DESK_SHOTS");
    if (!shots.isEmpty()) {
        QList<int> weeks;
        for (const QString& w : qEnvironmentVariable("ORVALIS_DESK_SHOT_WEEKS", QStringLiteral("20 58 100"))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts))
            weeks << w.toInt();
        const int rc = TakeDeskShots(shots, weeks);
        BenchDesk::Shutdown();
        return rc;
    }
    benchmark::Initialize(&argc, argv);
    RegisterScreenBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    BenchDesk::Shutdown();
    return 0;
}

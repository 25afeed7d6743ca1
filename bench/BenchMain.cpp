#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {
// Prints, after the usual table, how each layer operation compares with its raw twin.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %12s %8s\n", "operation", "layer", "raw", "ratio");
        for (const auto& [name, t] : m_times) {
            const auto pos = name.rfind("_Layer");
            if (pos == std::string::npos)
                continue;
            const std::string base = name.substr(0, pos);
            auto raw = m_times.find(base + "_Raw");
            if (raw == m_times.end() || raw->second <= 0)
                continue;
            std::printf("%-24s %12.2f %12.2f %8.2f\n", base.c_str(), t, raw->second, t / raw->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// One week of the demo season played on a demo league (the league's procedures between two turns
// and the picked club's manager's turn, in one transaction), with one read or one write of the
// league failing at each point in turn: the league holds the whole week or none of it, and the
// error names what the disk did.
#include "DemoLeagueDiskFaults.h"

#include "demo/DemoKit.h"
#include "demo/DemoManagerScreens.h"
#include "demo/DemoWeeks.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWeekFaultWeek = 20;
constexpr int kWeekFaultSlices = 6;
constexpr int kWeekFaultPoints = 48;

// The week changes few pages: a cache of three spills them before the commit, so that a write the
// disk refuses there costs the transaction while the week's procedures still run.
const DemoFaultAction weekFaultPlay{kWeekFaultWeek, 3, [] {
                                        DemoManagerScreens manager;
                                        ::Run.SeasonYear = qint16(demo::kSeasonYear);
                                        ::Run.CurrentRound = kWeekFaultWeek + 1;
                                        Transaction tx(*LeagueConnection());
                                        demo::DemoLeagueTurn(kWeekFaultWeek + 1);
                                        demo::DemoManagerTurn(kWeekFaultWeek + 1);
                                        tx.Commit();
                                    }};

const DemoFaultFacts& weekFaultFacts()
{
    static const DemoFaultFacts facts = MakeDemoFaultFacts(weekFaultPlay);
    return facts;
}

struct WeekFaultCase {
    FailingEngineFile::Fault fault;
    int slice;
};

void PrintTo(const WeekFaultCase& c, std::ostream* os) { *os << FailingEngineFaultName(c.fault) << " " << c.slice; }

class DemoWeekDiskFault : public ::testing::TestWithParam<WeekFaultCase> {};

TEST_P(DemoWeekDiskFault, TheWeekIsWholeOrAbsentAndTheCauseIsTold)
{
    ExpectDemoFaultSweep(weekFaultPlay, weekFaultFacts(), GetParam().fault, GetParam().slice, kWeekFaultSlices,
                         kWeekFaultPoints);
}

std::vector<WeekFaultCase> weekFaultCases()
{
    std::vector<WeekFaultCase> cases;
    for (FailingEngineFile::Fault fault :
         {FailingEngineFile::Fault::Read, FailingEngineFile::Fault::Write, FailingEngineFile::Fault::Full})
        for (int slice = 0; slice < kWeekFaultSlices; ++slice)
            cases.push_back({fault, slice});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Points, DemoWeekDiskFault, ::testing::ValuesIn(weekFaultCases()),
                         [](const ::testing::TestParamInfo<WeekFaultCase>& info) {
                             return std::string(FailingEngineFaultName(info.param.fault)) + "_"
                                    + std::to_string(info.param.slice);
                         });

}  // namespace

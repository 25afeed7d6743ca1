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

class DemoWeekDiskFault : public ::testing::TestWithParam<DemoFaultCase> {};

TEST_P(DemoWeekDiskFault, TheWeekIsWholeOrAbsentAndTheCauseIsTold)
{
    ExpectDemoFaultSweep(weekFaultPlay, weekFaultFacts(), GetParam().fault, GetParam().slice, kWeekFaultSlices,
                         kWeekFaultPoints);
}

INSTANTIATE_TEST_SUITE_P(Points, DemoWeekDiskFault, ::testing::ValuesIn(DemoFaultCases(kWeekFaultSlices)),
                         DemoFaultCaseName);

}  // namespace

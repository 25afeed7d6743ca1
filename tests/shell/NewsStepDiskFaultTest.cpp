// The week's newspaper of a turn start on a demo league, with one read or one write of the league
// file failing at each point in turn: the league holds the whole week or none of it, and the error
// told names what the disk did, never the failure that would follow it.
#include "DemoLeagueDiskFaults.h"

#include "desk/ScreenRegistry.h"
#include "shell/NewsStep.h"

#include <gtest/gtest.h>

namespace {

// The points of one kind are spread over this many cases, each its own test.
constexpr int kNewsFaultSlices = 4;
// At most this many points of one kind: every stride-th, the first three and the last three.
constexpr int kNewsFaultPoints = 48;

// A small cache: the week's reads reach the file, and its writes spill before the commit (at twenty
// pages the week's few changed pages all waited for the commit, where no step follows).
const DemoFaultAction newsFaultWeek{20, 5, [] {
                                        ::Run.FirstTurnFlag = false;
                                        RegisterAllScreens();
                                        ProceedWeek();
                                    }};

const DemoFaultFacts& newsFaultFacts()
{
    static const DemoFaultFacts facts = MakeDemoFaultFacts(newsFaultWeek);
    return facts;
}

class NewsStepDiskFault : public ::testing::TestWithParam<DemoFaultCase> {};

TEST_P(NewsStepDiskFault, TheWeekIsWholeOrAbsentAndTheCauseIsTold)
{
    ExpectDemoFaultSweep(newsFaultWeek, newsFaultFacts(), GetParam().fault, GetParam().slice, kNewsFaultSlices,
                         kNewsFaultPoints);
}

INSTANTIATE_TEST_SUITE_P(Points, NewsStepDiskFault, ::testing::ValuesIn(DemoFaultCases(kNewsFaultSlices)),
                         DemoFaultCaseName);

}  // namespace

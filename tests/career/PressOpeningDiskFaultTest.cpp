// The press conference's opening on a demo league (the other clubs' lifts, one transaction, under
// the screen's guard), with one read or one write of the league failing at each point in turn: the
// league holds every lift or none, and the box names what the disk did.
#include "DemoLeagueDiskFaults.h"

#include "career/frmConfPresse.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kPressFaultSlices = 6;
constexpr int kPressFaultPoints = 48;

// The screen opened as the turn opens it: the lifts, then the first question.
const DemoFaultAction pressFaultOpening{20, 20, [] {
                                            RecordingAudio audio;
                                            std::unique_ptr<frmConfPresse> screen(new frmConfPresse);
                                        }};

const DemoFaultFacts& pressFaultFacts()
{
    static const DemoFaultFacts facts = MakeDemoFaultFacts(pressFaultOpening);
    return facts;
}

class PressOpeningDiskFault : public ::testing::TestWithParam<DemoFaultCase> {};

TEST_P(PressOpeningDiskFault, TheLiftsAreWholeOrAbsentAndTheBoxNamesTheCause)
{
    ExpectDemoFaultSweep(pressFaultOpening, pressFaultFacts(), GetParam().fault, GetParam().slice, kPressFaultSlices,
                         kPressFaultPoints);
}

INSTANTIATE_TEST_SUITE_P(Points, PressOpeningDiskFault, ::testing::ValuesIn(DemoFaultCases(kPressFaultSlices)),
                         DemoFaultCaseName);

}  // namespace

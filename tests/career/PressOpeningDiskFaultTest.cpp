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

struct PressFaultCase {
    FailingEngineFile::Fault fault;
    int slice;
};

void PrintTo(const PressFaultCase& c, std::ostream* os) { *os << FailingEngineFaultName(c.fault) << " " << c.slice; }

class PressOpeningDiskFault : public ::testing::TestWithParam<PressFaultCase> {};

TEST_P(PressOpeningDiskFault, TheLiftsAreWholeOrAbsentAndTheBoxNamesTheCause)
{
    ExpectDemoFaultSweep(pressFaultOpening, pressFaultFacts(), GetParam().fault, GetParam().slice, kPressFaultSlices,
                         kPressFaultPoints);
}

std::vector<PressFaultCase> pressFaultCases()
{
    std::vector<PressFaultCase> cases;
    for (FailingEngineFile::Fault fault :
         {FailingEngineFile::Fault::Read, FailingEngineFile::Fault::Write, FailingEngineFile::Fault::Full})
        for (int slice = 0; slice < kPressFaultSlices; ++slice)
            cases.push_back({fault, slice});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Points, PressOpeningDiskFault, ::testing::ValuesIn(pressFaultCases()),
                         [](const ::testing::TestParamInfo<PressFaultCase>& info) {
                             return std::string(FailingEngineFaultName(info.param.fault)) + "_"
                                    + std::to_string(info.param.slice);
                         });

}  // namespace

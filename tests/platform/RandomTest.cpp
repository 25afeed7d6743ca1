#include "platform/Random.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

double g_randomTestSeconds = 0;
double RandomTestClock() { return g_randomTestSeconds; }

TEST(RandomTest, AnUnseededGeneratorGivesTheClassicSequence)
{
    SetRandomState(0x50000);
    // The well-known first draws of the classic generator before any seeding.
    const float expected[] = {0.7055475115776062f, 0.5334240198135376f, 0.5795186161994934f, 0.289562463760376f};
    for (float e : expected)
        EXPECT_EQ(Rnd(), e);
}

TEST(RandomTest, DrawsStayInTheHalfOpenUnitInterval)
{
    SetRandomState(0);
    for (int i = 0; i < 1 << 24; i += 97) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(RandomTest, SeedingIsReproducibleAndKeepsTheLowByte)
{
    SetRandomState(0x123456);
    Randomize(43210.5);
    const std::uint32_t seeded = RandomState();
    EXPECT_EQ(seeded & 0xFF, 0x56u);
    const float a = Rnd(), b = Rnd();

    SetRandomState(0x123456);
    Randomize(43210.5);
    EXPECT_EQ(RandomState(), seeded);
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);

    SetRandomState(0x123456);
    Randomize(43211.5);
    EXPECT_NE(RandomState(), seeded);
}

// The procedures reseed from the clock; under a hold, the clock's moment no longer shows in the
// draws that follow a seed. A seed from a number alone holds nothing, and the hold ends with its
// scope, the one around it still in force.
TEST(RandomTest, AHeldSeedKeepsTheDrawsWhateverTheClockReads)
{
    SetRandomClock(RandomTestClock);
    struct Case {
        bool held;
        bool sameAtTwoMoments;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        std::uint32_t states[2];
        for (int moment = 0; moment < 2; ++moment) {
            SetRandomState(kRandomLaunchState);
            Randomize(4242.0);
            std::optional<HoldRandomSeed> hold;
            if (c.held)
                hold.emplace();
            g_randomTestSeconds = moment == 0 ? 3600.25 : 50000.5;
            Rnd();
            Randomize();
            Rnd();
            Randomize();
            states[moment] = RandomState();
        }
        EXPECT_EQ(states[0] == states[1], c.sameAtTwoMoments) << "held " << c.held;
    }
    EXPECT_FALSE(RandomSeedHeld()) << "a seed from a number holds nothing";
    {
        HoldRandomSeed outer;
        {
            HoldRandomSeed inner;
        }
        EXPECT_TRUE(RandomSeedHeld()) << "the outer hold outlives the inner one";
    }
    EXPECT_FALSE(RandomSeedHeld()) << "the hold ends with its scope";
    // The clock's seeding is the number seeding of its seconds in single precision.
    g_randomTestSeconds = 43210.5;
    SetRandomState(0x123456);
    Randomize();
    const std::uint32_t byClock = RandomState();
    SetRandomState(0x123456);
    Randomize(43210.5);
    EXPECT_EQ(byClock, RandomState());
}

// Holds are counted: the seed stays held while any one lives, whatever order they end in. A hold
// that outlives ResetRandomDraws (a test's, left alive) ends without ending the ones after it.
TEST(RandomTest, HoldsEndingOutOfOrderSayTrulyWhetherOneIsAlive)
{
    auto first = std::make_unique<HoldRandomSeed>();
    auto second = std::make_unique<HoldRandomSeed>();
    EXPECT_TRUE(RandomSeedHeld());
    first.reset();
    EXPECT_TRUE(RandomSeedHeld()) << "the second hold is alive";
    second.reset();
    EXPECT_FALSE(RandomSeedHeld()) << "both holds have ended";

    auto leftAlive = std::make_unique<HoldRandomSeed>();
    ResetRandomDraws();
    EXPECT_FALSE(RandomSeedHeld()) << "the draws as a launch finds them";
    auto next = std::make_unique<HoldRandomSeed>();
    leftAlive.reset();
    EXPECT_TRUE(RandomSeedHeld()) << "the hold taken after the reset is alive";
    next.reset();
    EXPECT_FALSE(RandomSeedHeld());
}

// Every test starts from the draws as a launch finds them: the first of these two leaves them
// moved, held, scripted and clocked, as a test that fails half-way would; the second, run after it
// (a suite runs in order), finds none of it.
class RandomTestConstantSource : public RandomSource {
    float next() override { return 0.5f; }
};

TEST(RandomAcrossTests, ATestLeavesTheDrawsChanged)
{
    static RandomTestConstantSource source;
    static std::vector<std::unique_ptr<HoldRandomSeed>> holds;
    SetRandomState(0x123456);
    Randomize(43210.5);
    holds.push_back(std::make_unique<HoldRandomSeed>());
    SetRandomSource(&source);
    SetRandomClock(RandomTestClock);
    EXPECT_TRUE(RandomSeedHeld());
}

TEST(RandomAcrossTests, TheNextStartsFromTheLaunchDraws)
{
    EXPECT_EQ(RandomState(), kRandomLaunchState);
    EXPECT_FALSE(RandomSeedHeld());
    EXPECT_EQ(SetRandomSource(nullptr), nullptr);
    EXPECT_EQ(SetRandomClock(nullptr), nullptr);
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double in;
        double out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999999, 2}, {2.5000001, 3}, {74.25, 74}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
        EXPECT_EQ(CIntRound(c.in), int(c.out));
    }
}

TEST(PercentRollTest, OneHundredTimesAScriptedDrawRoundedHalfToEvenPlusOne)
{
    struct Case {
        float draw;
        int roll;
    } cases[] = {{0.0f, 1}, {0.25f, 26}, {0.5f, 51}, {0.75f, 75}, {0.99999994f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        ScriptedRandom script{c.draw};
        EXPECT_EQ(PercentRoll(), c.roll);
    }
}

void drawPastTheScript()
{
    ScriptedRandom script{0.5f};
    Rnd();
    Rnd();
}

void leaveADrawUnused()
{
    ScriptedRandom script{0.5f, 0.25f};
    Rnd();
}

TEST(ScriptedRandomTest, DrawingTooOftenOrTooRarelyFailsTheTest)
{
    {
        ScriptedRandom script{0.125f};
        script.push({0.875f});
        EXPECT_EQ(Rnd(), 0.125f);
        EXPECT_EQ(Rnd(), 0.875f);
    }
    EXPECT_NONFATAL_FAILURE(drawPastTheScript(), "drawn past the scripted values");
    EXPECT_NONFATAL_FAILURE(leaveADrawUnused(), "never drawn");
}

}  // namespace

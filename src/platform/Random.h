#pragma once
#include <cstdint>

// The run's random draws. The generator is the classic 24-bit linear congruential one, whose
// draws are single-precision numbers in [0, 1): results that go through them depend on it.

// The next uniform draw in [0, 1).
float Rnd();
// Seeds the generator from the time of day, unless a seed is held (see HoldRandomSeed): then it
// leaves the generator as it is.
void Randomize();
// Seeds the generator from a number, mixing it into the middle bytes of the state as the
// classic generator does; the low byte stays what the draws before left.
void Randomize(double seed);

// Holds the run's draws for as long as it lives: the procedures reseed from the clock as they go,
// and what they drew would otherwise depend on the moment each one ran. Randomize() leaves the
// generator alone under a hold; the hold ends with the scope that asked for it. Holds are counted,
// so that the seed stays held while any one of them lives, in whatever order they end.
class HoldRandomSeed {
public:
    HoldRandomSeed();
    ~HoldRandomSeed();
    HoldRandomSeed(const HoldRandomSeed&) = delete;
    HoldRandomSeed& operator=(const HoldRandomSeed&) = delete;

private:
    // The count it joined: a hold taken before ResetRandomDraws ends without touching the new one.
    unsigned m_count;
};
// Whether a hold is in force (false lets the clock seed the draws again).
bool RandomSeedHeld();
// The time of day Randomize() reads, in seconds since midnight; tests move it. Returns the
// previous clock; nullptr goes back to the machine's.
using RandomClock = double (*)();
RandomClock SetRandomClock(RandomClock clock);
// A percentage draw, 1 to 100: 1 + 99 × Rnd() rounded half to even (the product in single precision).
int PercentRoll();

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);
// A number converted to a whole number, halves to the even neighbour.
int CIntRound(double value);

// Where Rnd() takes its draws: the generator in the program, a script in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};
// Installs a source (not owned; nullptr goes back to the generator); returns the previous one.
RandomSource* SetRandomSource(RandomSource* source);

// The generator's state before any seeding, as a launch finds it.
constexpr std::uint32_t kRandomLaunchState = 0x50000;

// The generator's state, for tests that replay a sequence.
std::uint32_t RandomState();
void SetRandomState(std::uint32_t state);

// Tests: the draws as a launch finds them, whatever a test before left: the launch state, no
// source, the machine's clock, no seed held.
void ResetRandomDraws();

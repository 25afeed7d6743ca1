#include "platform/Random.h"
#include "platform/LaunchValues.h"

#include <QTime>
#include <cmath>
#include <cstring>

namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;
std::uint32_t g_state = kRandomLaunchState;
RandomSource* g_source = nullptr;
// The holds alive, and which count they belong to (see HoldRandomSeed).
int g_holds = 0;
unsigned g_holdCount = 0;
RandomClock g_clock = nullptr;
const LaunchReset randomDrawsAtLaunch(ResetRandomDraws);

void mixSeed(double seed)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t high = std::uint32_t(bits >> 32);
    const std::uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    g_state = (g_state & 0xFFu) | (mixed & 0xFFFF00u);
}
}  // namespace

float Rnd()
{
    if (g_source)
        return g_source->next();
    g_state = (g_state * 0x43FD43FDu + 0xC39EC3u) & kMask;
    return float(g_state) / 16777216.0f;
}

void Randomize(double seed)
{
    mixSeed(seed);
}

void Randomize()
{
    if (RandomSeedHeld())
        return;
    // Seconds since midnight in single precision, as the clock the desk seeded from gave them.
    const float seconds = g_clock ? float(g_clock()) : float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    mixSeed(double(seconds));
}

bool RandomSeedHeld()
{
    return g_holds > 0;
}

HoldRandomSeed::HoldRandomSeed() : m_count(g_holdCount)
{
    ++g_holds;
}

HoldRandomSeed::~HoldRandomSeed()
{
    if (m_count == g_holdCount)
        --g_holds;
}

RandomClock SetRandomClock(RandomClock clock)
{
    const RandomClock previous = g_clock;
    g_clock = clock;
    return previous;
}

int PercentRoll()
{
    const float scaled = 99.0f * Rnd();
    return 1 + int(RoundHalfEven(double(scaled)));
}

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode; the desk never changes it from to-nearest.
    return std::nearbyint(value);
}

int CIntRound(double value)
{
    return int(RoundHalfEven(value));
}

RandomSource* SetRandomSource(RandomSource* source)
{
    RandomSource* previous = g_source;
    g_source = source;
    return previous;
}

std::uint32_t RandomState()
{
    return g_state;
}

void SetRandomState(std::uint32_t state)
{
    g_state = state & kMask;
}

void ResetRandomDraws()
{
    g_state = kRandomLaunchState;
    g_source = nullptr;
    g_clock = nullptr;
    // The holds still alive end with no effect: the draws start a new count.
    g_holds = 0;
    ++g_holdCount;
}

#pragma once
#include "platform/Random.h"

#include <deque>
#include <initializer_list>

// Rnd() returns the pushed values in order instead of drawing. Running out fails the running
// test (and gives 0); values left over fail it when the script goes away, since the code then
// drew fewer times than the test meant. Installs itself for its lifetime.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<float> values = {});
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    ScriptedRandom& push(std::initializer_list<float> values);
    std::size_t remaining() const { return m_values.size(); }
    float next() override;

private:
    std::deque<float> m_values;
    RandomSource* m_previous;
};

// The uniform draw that makes PercentRoll give r (1 to 100).
inline float RollOf(int r) { return float(r - 1) / 99.0f; }

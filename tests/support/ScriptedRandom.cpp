/*
 * Feeds random draws from a queue, front first, while installed as the random source; push() adds
 * behind the values not yet drawn, and a draw from an empty queue records a failure and goes on
 * with 0.
 */
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

ScriptedRandom::ScriptedRandom(std::initializer_list<float> values)
    : m_values(values), m_previous(SetRandomSource(this))
{
}

ScriptedRandom::~ScriptedRandom()
{
    SetRandomSource(m_previous);
    if (!m_values.empty())
        ADD_FAILURE() << m_values.size() << " scripted random value(s) never drawn";
}

ScriptedRandom& ScriptedRandom::push(std::initializer_list<float> values)
{
    m_values.insert(m_values.end(), values);
    return *this;
}

float ScriptedRandom::next()
{
    if (m_values.empty()) {
        ADD_FAILURE() << "Rnd() drawn past the scripted values";
        return 0.0f;
    }
    const float v = m_values.front();
    m_values.pop_front();
    return v;
}

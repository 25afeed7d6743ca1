/*
 * Stores callbacks in a map keyed by name; lookups hand out copies, so callers hold no reference
 * into the map.
 */
#include "desk/StepTable.h"

StepTable::Step StepTable::Register(const QString& name, Step step)
{
    Step previous;
    auto it = m_steps.find(name);
    if (it != m_steps.end()) {
        previous = std::move(it->second);
        m_steps.erase(it);
    }
    // Testing the step first keeps empty functions out of the map, so IsRegistered can go by the
    // key alone.
    if (step)
        m_steps[name] = std::move(step);
    return previous;
}

StepTable::Step StepTable::Find(const QString& name) const
{
    auto it = m_steps.find(name);
    return it == m_steps.end() ? Step() : it->second;
}

QStringList StepTable::Missing(const QStringList& names) const
{
    QStringList missing;
    for (const QString& name : names)
        if (!IsRegistered(name))
            missing << name;
    return missing;
}

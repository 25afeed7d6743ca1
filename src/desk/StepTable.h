#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// Steps by name: the subsystems that own them register them, and the sequence that runs them
// (the new-game batch, the news step) finds them by name, so that neither includes the other.
class StepTable {
public:
    using Step = std::function<void()>;

    explicit StepTable(std::map<QString, Step> initial = {}) : m_steps(std::move(initial)) {}

    // Registers a step under its name and returns the one it replaces (empty when none), so that
    // a test can put it back. An empty step unregisters the name.
    Step Register(const QString& name, Step step);
    bool IsRegistered(const QString& name) const { return m_steps.count(name) > 0; }
    // A copy of the step (empty when none): a step may register or replace steps while it runs.
    Step Find(const QString& name) const;
    // The names of `names` not registered, in their order.
    QStringList Missing(const QStringList& names) const;

private:
    std::map<QString, Step> m_steps;
};

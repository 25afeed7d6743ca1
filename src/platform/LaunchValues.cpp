/*
 * Keeps a process-wide list of step pairs, filled by the LaunchReset constructors, and a copy of
 * the environment. KeepLaunchValues runs the keep steps and takes the copy; RestoreLaunchValues
 * runs the restore steps, then changes only the variables that differ from the copy. Both go
 * through the list in the order of registration.
 */
#include "platform/LaunchValues.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct LaunchValueSteps {
    std::function<void()> keep;
    std::function<void()> restore;
};

// Filled as the modules' values are defined, before main: constructed on first use, whatever
// order the files' values are made in.
std::vector<LaunchValueSteps>& launchValueSteps()
{
    // Never freed, so the list outlives any static object that might still use it at exit.
    static auto* steps = new std::vector<LaunchValueSteps>;
    return *steps;
}

std::map<std::string, std::string> launchValuesEnvironmentNow()
{
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string line(*entry);
        // Cut at the first equals sign: "A=b=c" is A with the value "b=c".
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return variables;
}

std::optional<std::map<std::string, std::string>>& launchValuesEnvironment()
{
    // Empty until KeepLaunchValues has run; until then RestoreLaunchValues leaves the environment
    // alone.
    static std::optional<std::map<std::string, std::string>> variables;
    return variables;
}

}  // namespace

LaunchReset::LaunchReset(std::function<void()> restore) : LaunchReset({}, std::move(restore)) {}

LaunchReset::LaunchReset(std::function<void()> keep, std::function<void()> restore)
{
    launchValueSteps().push_back({std::move(keep), std::move(restore)});
}

void KeepLaunchValues()
{
    for (const LaunchValueSteps& steps : launchValueSteps())
        if (steps.keep)
            steps.keep();
    launchValuesEnvironment() = launchValuesEnvironmentNow();
}

void RestoreLaunchValues()
{
    // Called without a check, unlike keep, so a LaunchReset must be given a restore step.
    for (const LaunchValueSteps& steps : launchValueSteps())
        steps.restore();
    const auto& launch = launchValuesEnvironment();
    if (!launch)
        return;
    // Read whole before any change: setenv and unsetenv may move the table being read.
    const std::map<std::string, std::string> now = launchValuesEnvironmentNow();
    for (const auto& [name, value] : now)
        if (!launch->count(name))
            ::unsetenv(name.c_str());
    for (const auto& [name, value] : *launch) {
        const auto current = now.find(name);
        if (current == now.end() || current->second != value)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
}

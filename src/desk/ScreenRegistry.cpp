/*
 * Maps screen names to factories in one table, so that a screen can be opened without its class
 * being known. Registering a name again replaces its factory, and CreateScreen runs the factory
 * anew on each call.
 */
#include "desk/ScreenRegistry.h"
#include "platform/LaunchValues.h"

#include <QWidget>
#include <map>

namespace {
std::map<QString, ScreenFactory>& registry()
{
    // Built on first use, so it is ready even when a static initializer is the first caller.
    static std::map<QString, ScreenFactory> screens;
    return screens;
}
// The screens registered as the program loads, the ones a test replaced or added put back.
const LaunchReset screenRegistryAtLaunch = KeptAtLaunch(registry());
}  // namespace

void RegisterScreen(const QString& name, ScreenFactory factory) { registry()[name] = std::move(factory); }

void UnregisterScreen(const QString& name) { registry().erase(name); }

bool IsScreenRegistered(const QString& name) { return registry().count(name) > 0; }

ScreenFactory RegisteredScreenFactory(const QString& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? ScreenFactory() : it->second;
}

QStringList RegisteredScreenNames()
{
    QStringList names;
    for (const auto& [name, factory] : registry())
        names << name;
    return names;
}

QWidget* CreateScreen(const QString& name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        return nullptr;
    QWidget* w = it->second();
    // FindLoadedScreen and the close-box choice go by object name, so a nameless screen takes its
    // registered one.
    if (w && w->objectName().isEmpty())
        w->setObjectName(name);
    return w;
}

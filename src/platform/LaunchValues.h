#pragma once
#include <functional>
#include <memory>
#include <optional>

// The values a module holds for the whole process (its hooks, its caches, the procedures' shared
// values), as the launch left them. The module that owns a value registers, beside it, what puts
// it back; a test binary keeps the launch's values once before its first test and puts them back
// before each, so that no test starts from what another left. The program itself does neither.

// Registers what puts one value back. Defined once at namespace scope beside the value:
//     const LaunchReset fooAtLaunch([] { foo = 0; });
class LaunchReset {
public:
    // `restore` puts the value back as a launch finds it.
    explicit LaunchReset(std::function<void()> restore);
    // `keep` notes the value as the launch left it (called once, by KeepLaunchValues); `restore`
    // puts that back.
    LaunchReset(std::function<void()> keep, std::function<void()> restore);
    LaunchReset(const LaunchReset&) = delete;
    LaunchReset& operator=(const LaunchReset&) = delete;
};

// A value put back to a copy of what the launch left in it: for those the launch itself sets (the
// handlers installed at start-up, the tables filled as the program loads).
//     const LaunchReset handlerAtLaunch = KeptAtLaunch(handler);
template <typename T>
LaunchReset KeptAtLaunch(T& value)
{
    auto kept = std::make_shared<std::optional<T>>();
    return LaunchReset([&value, kept] { kept->emplace(value); },
                       [&value, kept] {
                           if (*kept)
                               value = **kept;
                       });
}

// Notes every registered value, and the whole environment, as they stand: the launch state.
void KeepLaunchValues();
// Puts every registered value back as KeepLaunchValues found it (values registered with no keep
// step go back to their launch value), and the environment as it was: a variable added since goes,
// one changed or removed comes back.
void RestoreLaunchValues();

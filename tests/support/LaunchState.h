#pragma once
#include <memory>

class DialogHandler;
class AudioOut;
struct ScreenWaitLimit;

// What a test can change in the process and leave behind, as the test binary found it at its
// launch: the draws, the run state and its league files, the shell's windows and services, the
// hooks the procedures open their screens through, the registries of screens and steps, the
// procedures' module-level values. Taken once before the first test; every test starts from it,
// so that a test passes or fails by its own code, never by the tests run before it.
class LaunchState {
public:
    // `dialogs`, `audio` and `waitLimit` are the binary's test-wide settings, put back as well.
    LaunchState(DialogHandler* dialogs, AudioOut* audio, const ScreenWaitLimit& waitLimit);
    ~LaunchState();
    LaunchState(const LaunchState&) = delete;
    LaunchState& operator=(const LaunchState&) = delete;

    // Closes what the test before left open (its pollers, its windows), then puts back everything
    // else as it was at the launch.
    void restore();
    // What a test left running ends with it: its pollers, which would act on the next test's
    // windows, and its windows, whose closing steps are the test's own.
    static void endTest();

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

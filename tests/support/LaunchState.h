#pragma once

// What a test leaves in the process, the next never sees. Each module registers beside its values
// what puts them back (platform/LaunchValues.h); the test main keeps the launch state once, before
// the first test, and every test starts from it, so that a test passes or fails by its own code,
// never by the tests run before it.

// Notes the launch state: every registered value and the environment. Called once by the test
// main, after its own settings (the scripted dialogs, the recorder, the screen wait limit).
void KeepLaunchState();
// Ends what the test before left running, then puts back every registered value and the
// environment as KeepLaunchState found them.
void StartFromLaunchState();
// What a test left running ends with it: its pollers, which would act on the next test's windows,
// and its windows, whose closing steps are the test's own.
void EndWhatTheTestLeftRunning();
// At a test's end: what it left running ends, then its values go back at once (the files it left
// open close before the next test makes its own).
void EndTheTest();

#include "LaunchState.h"
#include "RecordingAudio.h"
#include "ScriptedDialogs.h"
#include "desk/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

namespace {
constexpr int kTestScreenWaitLimitMs = 30000;

// Each test starts from the process as the launch left it, whatever the tests before it did or
// failed to put back; what a test left running ends with it, before the next test opens its own.
class EachTestFromTheLaunchState : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { StartFromLaunchState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { EndTheTest(); }
};
}  // namespace

int main(int argc, char** argv)
{
    // Screens are driven without a display; the desk's own formats never read the machine's locale.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // No test shows a real dialog or plays a real sound unless it asks for one: an unscripted
    // box fails the test that shows it, and sound goes to a recorder nobody reads.
    ScriptedDialogs noDialogExpected;
    RecordingAudio silence;
    // Nor waits for ever on a screen it does not answer: a screen a test drives is answered
    // within moments, one its procedure opened unexpectedly fails it and is closed.
    const ScreenWaitLimit waitLimit{kTestScreenWaitLimitMs, [](const QString& screen) {
                                        ADD_FAILURE() << "Screen \"" << screen.toStdString() << "\" waited on and never answered";
                                    }};
    SetScreenWaitLimit(waitLimit);
    KeepLaunchState();
    // Owned by gtest from here; removed before the dialogs and the recorder go.
    auto* listener = new EachTestFromTheLaunchState;
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(listener);
    const int result = RUN_ALL_TESTS();
    delete listeners.Release(listener);
    return result;
}

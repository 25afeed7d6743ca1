#include "RecordingAudio.h"
#include "ScriptedDialogs.h"
#include "TestLeague.h"
#include "desk/ShellServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

namespace {
constexpr int kTestScreenWaitLimitMs = 30000;

// Whatever a test left polling for a window ends with it, before the next test opens its own.
class StopPollersAtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { StopPollers(); }
};
}  // namespace

int main(int argc, char** argv)
{
    // Screens are driven without a display; the desk's own formats never read the machine's locale.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StopPollersAtTestEnd);
    // No test shows a real dialog or plays a real sound unless it asks for one: an unscripted
    // box fails the test that shows it, and sound goes to a recorder nobody reads.
    ScriptedDialogs noDialogExpected;
    RecordingAudio silence;
    // Nor waits for ever on a screen it does not answer: a screen a test drives is answered
    // within moments, one its procedure opened unexpectedly fails it and is closed.
    SetScreenWaitLimit({kTestScreenWaitLimitMs, [](const QString& screen) {
                            ADD_FAILURE() << "Screen \"" << screen.toStdString() << "\" waited on and never answered";
                        }});
    return RUN_ALL_TESTS();
}

#include "RecordingAudio.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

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
    return RUN_ALL_TESTS();
}

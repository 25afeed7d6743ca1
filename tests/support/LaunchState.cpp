#include "LaunchState.h"
#include "TestLeague.h"

#include "desk/ShellServices.h"
#include "platform/LaunchValues.h"

#include <QCoreApplication>
#include <QEvent>

void KeepLaunchState()
{
    KeepLaunchValues();
}

void StartFromLaunchState()
{
    EndWhatTheTestLeftRunning();
    RestoreLaunchValues();
}

void EndTheTest()
{
    EndWhatTheTestLeftRunning();
    RestoreLaunchValues();
}

void EndWhatTheTestLeftRunning()
{
    StopPollers();
    ResetShellServices();
    // The windows closed go now, not at some later test's first turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "art/DeskArt.h"
#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "platform/AudioOut.h"
#include "platform/DeskWindows.h"
#include "platform/FrenchTranslations.h"
#include "platform/QtAudioOut.h"
#include "shell/MDIForm1.h"
#include "shell/ProgramFolderSetup.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[0], &byte, 1);
}

// A termination request from the session (SIGTERM, SIGINT) ends the run the way "Quitter" does,
// from the event loop rather than inside the signal handler.
void endRunOnTermination(QObject* owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier] {
        char byte;
        [[maybe_unused]] const auto n = ::read(g_signalPipe[1], &byte, 1);
        notifier->setEnabled(false);
        StopMusic();
        EndRun();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    QtAudioOut::SelectBackend();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvalis"));
    // Every window of the desk, and the desk in the task bar, show its own icon.
    QApplication::setWindowIcon(QIcon(kDeskIconResource));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvalis"));
    InstallFrenchTranslations();

    RegisterAllScreens();
    QtAudioOut audio;
    SetActiveAudio(&audio);

    // A new program folder gets its pictures and music before the desk shows: the start screen
    // then answers its first click.
    PrepareProgramFolder(ResolveAppFolder());

    MDIForm1 desk;
    ShowMainWindowMaximized(&desk);
    endRunOnTermination(&desk);
    // The load step runs inside the event loop, so that ending the run anywhere in it leaves
    // every loop at once.
    QTimer::singleShot(0, &desk, [&desk] { desk.MDIForm_Load(); });
    const int code = RunEnded() ? 0 : app.exec();
    // The league is closed while everything its closing needs is still there.
    CloseDatabases();
    SetActiveAudio(nullptr);
    return code;
}

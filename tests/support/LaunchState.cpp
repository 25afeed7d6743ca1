#include "LaunchState.h"
#include "TestLeague.h"

#include "data/DeskUtilities.h"
#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "demo/DemoFolderLock.h"
#include "demo/DemoReplacement.h"
#include "desk/LeaderListQuery.h"
#include "desk/NewGameSteps.h"
#include "desk/NewsPageSteps.h"
#include "desk/ScreenRegistry.h"
#include "desk/ShellServices.h"
#include "engine/CpuManagersWeek.h"
#include "engine/FreeAgentPool.h"
#include "engine/Honours.h"
#include "engine/InjuryRecovery.h"
#include "newspaper/frmCover.h"
#include "platform/AudioOut.h"
#include "platform/DeskLog.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/LeagueLockFile.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "playoffs/FranchiseRecords.h"
#include "playoffs/PlayoffGameDay.h"
#include "trades/CpuTrades.h"
#include "trades/TradeOffers.h"
#include "upkeep/RosterMinimums.h"
#include "upkeep/WaiverDecision.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

#include <map>
#include <optional>

namespace {

// The hook a setter that returns the one it replaces holds now, left in place.
template <typename Hook>
Hook launchStateCurrent(Hook (*set)(Hook))
{
    Hook current = set(Hook());
    set(current);
    return current;
}

// Every step a table can hold by name, as the launch found it (an empty step: none).
template <typename Step>
std::map<QString, Step> launchStateSteps(Step (*reg)(const QString&, Step), const QStringList& names)
{
    std::map<QString, Step> steps;
    for (const QString& name : names) {
        steps[name] = reg(name, Step());
        reg(name, steps[name]);
    }
    return steps;
}

// The desk's own settings from the environment (its program folder, the league key).
const char* const kLaunchStateVariables[] = {"ORVALIS_HOME", "ORVALIS_LEAGUE_KEY"};

QStringList launchStateNewGameStepNames()
{
    return NewGameStepNames() + QStringList{NewGameSteps::BuildLeagueLinesByOverall};
}

}  // namespace

struct LaunchState::Saved {
    DialogHandler* dialogs;
    AudioOut* audio;
    ScreenWaitLimit waitLimit;
    std::function<void()> waiverFax, returnInjury, scoutReport, computerTrades;
    OfferPresenter offerPresenter;
    PlayoffStoryWriter playoffStory;
    PlayoffHook championScreen, travelItinerary;
    std::function<QString()> deskLogFolder;
    std::map<QString, ScreenFactory> screens;
    std::map<QString, NewGameStep> newGameSteps;
    std::map<QString, NewsPageStep> newsPageSteps;
    std::map<const char*, std::optional<QByteArray>> environment;
};

LaunchState::LaunchState(DialogHandler* dialogs, AudioOut* audio, const ScreenWaitLimit& waitLimit)
    : m_saved(std::make_unique<Saved>())
{
    Saved& s = *m_saved;
    s.dialogs = dialogs;
    s.audio = audio;
    s.waitLimit = waitLimit;
    s.waiverFax = launchStateCurrent(SetWaiverFaxHook);
    s.returnInjury = launchStateCurrent(SetReturnInjuryHook);
    s.scoutReport = launchStateCurrent(SetScoutReportHook);
    s.computerTrades = launchStateCurrent(SetMakeComputerTrades);
    s.offerPresenter = launchStateCurrent(SetOfferPresenter);
    s.deskLogFolder = launchStateCurrent(SetDeskLogFolderSource);
    s.playoffStory = PlayoffStoryHook();
    s.championScreen = ChampionScreenHook();
    s.travelItinerary = TravelItineraryHook();
    for (const QString& name : RegisteredScreenNames())
        s.screens[name] = RegisteredScreenFactory(name);
    s.newGameSteps = launchStateSteps(RegisterNewGameStep, launchStateNewGameStepNames());
    s.newsPageSteps = launchStateSteps(RegisterNewsPageStep, NewsPageStepNames());
    for (const char* name : kLaunchStateVariables)
        s.environment[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

LaunchState::~LaunchState() = default;

void LaunchState::endTest()
{
    StopPollers();
    ResetShellServices();
    // The windows closed go now, not at some later test's first turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LaunchState::restore()
{
    const Saved& s = *m_saved;
    endTest();
    // The run and its league files.
    CloseDatabases();
    SetLeaderListQuery(StatsQuery());
    ResetRunState();
    TakeSetAsideJournal();
    WeekAwardDate = QDate();
    CurrentGameDate = QDate();
    GameRecordTeam.clear();
    ProspectPromoted = false;
    DeadlineTrades() = DeadlineTradeState();
    // The desk's settings from the environment.
    for (const auto& [name, value] : s.environment) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // The draws.
    ResetRandomDraws();
    // The shell and the platform's services.
    SetScreenHost(nullptr);
    SetMainMenuBar(nullptr);
    SetEndRunHook({});
    SetScreenWaitLimit(s.waitLimit);
    SetDialogHandler(s.dialogs);
    SetActiveAudio(s.audio);
    SetUrlOpener({});
    SetDeskLogFolderSource(s.deskLogFolder);
    SetSaveFileStepHook(nullptr);
    SetLeagueLockFileReadHook({});
    SetLeagueHoldLockRefusal(0);
    demo::SetDemoFolderLockRefusal(0);
    // The screens the procedures open, and what stands for them.
    SetWaiverFaxHook(s.waiverFax);
    SetReturnInjuryHook(s.returnInjury);
    SetScoutReportHook(s.scoutReport);
    SetMakeComputerTrades(s.computerTrades);
    SetOfferPresenter(s.offerPresenter);
    frmCover::SetFailureExit({});
    PlayoffStoryHook() = s.playoffStory;
    ChampionScreenHook() = s.championScreen;
    TravelItineraryHook() = s.travelItinerary;
    // The registries.
    for (const QString& name : RegisteredScreenNames())
        if (!s.screens.count(name))
            UnregisterScreen(name);
    for (const auto& [name, factory] : s.screens)
        RegisterScreen(name, factory);
    for (const auto& [name, step] : s.newGameSteps)
        RegisterNewGameStep(name, step);
    for (const auto& [name, step] : s.newsPageSteps)
        RegisterNewsPageStep(name, step);
}

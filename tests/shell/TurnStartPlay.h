#pragma once
// A whole start of the desk on a demo league in a program folder of its own, played as a manager
// plays it, for the tests that stop a turn start and start it again.
#include "KillPoints.h"
#include "RecordingAudio.h"
#include "TestLeague.h"
#include "TurnStartDriver.h"

#include "data/DeskUtilities.h"
#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "demo/DemoLeague.h"
#include "desk/IdentityFile.h"
#include "desk/ScreenRegistry.h"
#include "desk/TurnStartMark.h"
#include "platform/FileLayer.h"
#include "platform/Random.h"
#include "shell/MDIForm1.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QPointer>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unistd.h>

namespace {

const QString kTurnPlayKey = QStringLiteral("cle-de-la-demo");

// Which league: the demo league of a week, made for a manager's first turn or not; at the season's
// end, as the commissioner sends it for the end-of-season turn (its screens, then the actions
// file written by the desk and the desk locked).
struct TurnPlayLeague {
    int week = 20;
    bool firstTurn = false;
    bool seasonEnd = false;
    bool operator<(const TurnPlayLeague& o) const
    {
        return std::tie(week, firstTurn, seasonEnd) < std::tie(o.week, o.firstTurn, o.seasonEnd);
    }
};

// The demo league in a program folder, made once a binary for each league and never written.
inline QString turnPlayPristine(const TurnPlayLeague& league)
{
    static std::map<TurnPlayLeague, std::unique_ptr<QTemporaryDir>> made;
    auto& dir = made[league];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        DemoLeagueOptions options;
        options.folder = dir->path();
        options.week = league.week;
        options.firstTurn = league.firstTurn;
        options.team = QStringLiteral("Montreal");
        options.key = kTurnPlayKey;
        QString error;
        if (!MakeDemoLeague(options, &error))
            ADD_FAILURE() << error.toStdString();
        if (league.seasonEnd) {
            // The commissioner's mark, written as his program writes it: not through the desk.
            auto db = LeagueDb::Open(DemoLeagueFilePath(options), kTurnPlayKey);
            if (db->Exec(QStringLiteral("UPDATE tblMultiExtraInfos SET ProcessAfter = 1")) != 1)
                ADD_FAILURE() << "no row in tblMultiExtraInfos";
        }
    }
    return dir->path();
}

inline QString turnPlayLeagueFile(const QString& home) { return home + QStringLiteral("/Sauvegarde/Quillmere.mdb"); }
inline QString turnPlayIdentity(const QString& home)
{
    return home + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt");
}

inline QString turnPlayActionsFolder(const QString& home) { return home + QStringLiteral("/ActionsFile"); }

// The folders a start writes, as a stop leaves them: the league's with the identity file, and the
// actions file's.
inline QStringList turnPlayWrittenFolders() { return {QStringLiteral("Sauvegarde"), QStringLiteral("ActionsFile")}; }

// A program folder as the pristine one; given `stopped` (a program folder as a stop left it, laid
// out as KillPoints lays its copies out), the folders a start writes are that one's, byte for byte.
inline void turnPlayProgramFolder(const TurnPlayLeague& league, const QString& home, const QString& stopped = QString())
{
    QStringList replaced;
    if (!stopped.isEmpty())
        for (const QString& folder : turnPlayWrittenFolders())
            if (QFileInfo(stopped + QLatin1Char('/') + folder).isDir())
                replaced << folder;
    const QString from = turnPlayPristine(league);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = file.mid(from.size());
        if (replaced.contains(rel.section(QLatin1Char('/'), 1, 1)))
            continue;
        QDir().mkpath(QFileInfo(home + rel).absolutePath());
        ASSERT_TRUE(QFile::copy(file, home + rel)) << rel.toStdString();
    }
    for (const QString& folder : replaced) {
        const QString to = home + QLatin1Char('/') + folder + QLatin1Char('/');
        QDir().mkpath(to);
        for (const QFileInfo& f : QDir(stopped + QLatin1Char('/') + folder).entryInfoList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::copy(f.filePath(), to + f.fileName())) << f.filePath().toStdString();
    }
}

// What a start did, in its order: each screen it showed ("écran frmX") and each box ("boîte
// title / text").
struct TurnPlayStart {
    QStringList boxes;  // "title / text"
    QStringList screens;
    QStringList events;
    // The start ran to its end: the newspaper opened with the menus shown, which the turn start
    // does only once its week is saved.
    bool reachedMenus = false;
    // The end-of-season start ran to its end: the desk locked, its last box said why.
    bool locked = false;
    bool ended = false;
    // The desk's menus were up when the start ended.
    bool menusAtEnd = false;
    // The place among the events of the first one shown once the fault had come (-1: none).
    qsizetype firstAfterFault = -1;
    bool reachedEnd() const { return reachedMenus || locked; }
    // Whether a box said `text`; the place among the events of the first one that did (-1: none).
    bool told(const QString& text) const { return firstTold(text) >= 0; }
    qsizetype firstTold(const QString& text) const
    {
        for (qsizetype i = 0; i < events.size(); ++i)
            if (events[i].startsWith(QStringLiteral("boîte ")) && events[i].contains(text))
                return i;
        return -1;
    }
};

// Whether the desk's eight top menus are shown.
inline bool turnPlayMenusShown(QMainWindow& desk)
{
    int shown = 0;
    for (QAction* action : desk.menuBar()->actions())
        if (std::find(MainMenuNames().begin(), MainMenuNames().end(), action->objectName()) != MainMenuNames().end()
            || (action->menu()
                && std::find(MainMenuNames().begin(), MainMenuNames().end(), action->menu()->objectName())
                       != MainMenuNames().end()))
            shown += action->isVisible() ? 1 : 0;
    return shown == int(MainMenuNames().size());
}

// What a start does besides playing the manager: as the league is picked, at each screen (true
// when it took the screen over) and at each box.
struct TurnPlayHooks {
    std::function<void()> atPick;
    std::function<bool(QWidget*)> atScreen;
    std::function<void(const MsgBoxRequest&)> atBox;
    std::function<void(const QString& home)> beforeStart;  // for the caller that sets the start up
    std::function<void()> atMenus;  // as the desk's menus come to be shown
    std::function<bool()> faultCame;  // whether the fault a test put in has come yet
};

// The whole start of the desk in `home`, the draws held at the launch's. The league stays open
// for the caller.
inline TurnPlayStart turnPlayStart(const QString& home, const TurnPlayHooks& hooks = {})
{
    qputenv("ORVALIS_HOME", home.toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", kTurnPlayKey.toUtf8());
    CloseDatabases();
    ResetRunState();
    ResetShellServices();
    RegisterAllScreens();
    HoldRandomSeed held;
    SetRandomState(kRandomLaunchState);
    bool ended = false;
    SetEndRunHook([&ended] { ended = true; });
    TurnPlayStart start;
    {
        RecordingAudio audio;
        MDIForm1 desk;
        bool menusShown = turnPlayMenusShown(desk);
        for (QAction* action : desk.menuBar()->actions())
            QObject::connect(action, &QAction::changed, &desk, [&] {
                const bool now = turnPlayMenusShown(desk);
                if (now && !menusShown && hooks.atMenus)
                    hooks.atMenus();
                menusShown = now;
            });
        TurnDemoAnswerer boxes;
        boxes.league = turnPlayLeagueFile(home);
        boxes.atFileDialog = hooks.atPick;
        const auto noteFault = [&] {
            if (start.firstAfterFault < 0 && hooks.faultCame && hooks.faultCame())
                start.firstAfterFault = start.events.size() - 1;
        };
        boxes.atBox = [&](const MsgBoxRequest& request) {
            start.events << QStringLiteral("boîte ") + request.title + QStringLiteral(" / ") + request.text;
            noteFault();
            if (hooks.atBox)
                hooks.atBox(request);
        };
        TurnDemoCloser closer;
        closer.atScreen = [&](QWidget* w) {
            if (w->objectName() != QLatin1String("frmLoad")) {
                start.events << QStringLiteral("écran ") + w->objectName();
                noteFault();
            }
            // The turn start opens the newspaper at its very end, its week saved and the menus
            // shown; a start that failed shows neither.
            if (w->objectName() == QLatin1String("frmCover") && !RunEnded() && turnPlayMenusShown(desk))
                start.reachedMenus = true;
            return hooks.atScreen && hooks.atScreen(w);
        };
        // A start that stops short (a refused league leaves the start screen up) ends the run
        // rather than waiting on a manager.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { EndRun(); });
        stuck.start(60000);
        desk.show();
        desk.MDIForm_Load();
        for (qsizetype i = 0; i < boxes.titles.size(); ++i)
            start.boxes << boxes.titles[i] + QStringLiteral(" / ") + boxes.texts[i];
        start.screens = closer.shown;
        start.ended = ended;
        start.reachedMenus = start.reachedMenus && !ended;
        // The season's end locks the desk once its week and its actions file are saved, or once
        // the identity file says they are.
        start.menusAtEnd = turnPlayMenusShown(desk);
        const QString last = boxes.titles.value(boxes.titles.size() - 1);
        start.locked = !ended && !::Run.BusyFlag && !turnPlayMenusShown(desk)
                       && (last == QStringLiteral("Actions générées") || last == QStringLiteral("Non accès à l'Orvalis"));
        UnloadChildScreens();
        // A run ended at a screen of its own window leaves it up, as a process that ends would
        // not: it goes with the run.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &desk && w->objectName().startsWith(QLatin1String("frm")))
                left << w;
        for (const QPointer<QWidget>& w : left)
            delete w.data();
    }
    SetEndRunHook({});
    return start;
}

// The identity file as the turn before left it: another turn's identifier, no event pending; a
// new address when the case says so.
inline void turnPlayIdentityOfTheTurnBefore(const QString& home, bool newAddress)
{
    QStringList fields = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
    ASSERT_EQ(fields.size(), kIdentityFieldCount);
    if (newAddress)
        fields[1] = QStringLiteral("nouvelle.adresse@exemple.ca");
    fields[4] = QStringLiteral("tour-precedent");
    fields[6] = QStringLiteral("False");
    ASSERT_TRUE(WriteIdentityLine(turnPlayIdentity(home), BuildIdentityLine(fields)));
}

// A manager at the first turn's screens: the profile filled in, each quiz question answered (the
// second choice, so that answers count), every other screen closed.
inline bool turnPlayAnswer(QWidget* w)
{
    if (w->objectName() == QLatin1String("frmInformations")) {
        for (const char* name : {"Text1", "Text2", "Text3"})
            if (auto* text = w->findChild<QLineEdit*>(name))
                text->setText(QStringLiteral("Gérant"));
        if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("Command1")))
            TurnDemoCloser::later(ok);
        return true;
    }
    if (w->objectName() == QLatin1String("frmQuiz")) {
        auto* second = w->findChild<QPushButton*>(QStringLiteral("Image2"));
        auto* valider = w->findChild<QPushButton*>(QStringLiteral("Image5"));
        if (!valider)
            return false;
        QTimer::singleShot(0, w, [second, valider] {
            if (second)
                second->click();
            valider->click();
        });
        return true;
    }
    return false;
}

// A start that may be refused: told of a failure (`failed` holds at a box), the manager quits a
// moment after the box, as the desk then only waits on him; otherwise he answers the first turn's
// screens. The league is closed after it.
inline TurnPlayStart turnPlayStartOrQuit(const QString& home, const std::function<bool()>& failed)
{
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, [] { EndRun(); });
    TurnPlayHooks hooks;
    hooks.atScreen = turnPlayAnswer;
    hooks.atBox = [&](const MsgBoxRequest&) {
        if (failed() && !quit.isActive())
            quit.start(300);
    };
    TurnPlayStart start = turnPlayStart(home, hooks);
    CloseDatabases();
    return start;
}

// The league of `home` opened as the desk opens it, a crash's journal judged and played back:
// its rows, or why it could not be read. A journal set aside is said.
inline QString turnPlayOpenedRows(const QString& home)
{
    CloseDatabases();
    ::Run.DatabasePath = turnPlayLeagueFile(home);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnPlayKey;
    QString rows;
    try {
        rows = LeagueRows(*LeagueConnection());
    } catch (const DbError& e) {
        rows = QStringLiteral("illisible : ") + e.message();
    }
    if (const std::optional<QString> aside = TakeSetAsideJournal())
        rows = QStringLiteral("journal mis de côté : ") + *aside;
    CloseDatabases();
    return rows;
}

// The rows with the program folder's path taken out: the pictures' paths name it.
inline QString turnPlayRowsIn(QString rows, const QString& home) { return rows.replace(home, QStringLiteral("<dossier>")); }

// The files of a folder, names and bytes.
inline QByteArray turnPlayFolderContent(const QString& folder)
{
    QByteArray content;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(f.filePath());
        content += f.fileName().toUtf8() + '\n';
        if (file.open(QIODevice::ReadOnly))
            content += file.readAll() + '\n';
    }
    return content;
}

// The folders a start writes, as a stop left them in a program folder.
inline QByteArray turnPlayFolderBytes(const QString& programFolder)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& folder : turnPlayWrittenFolders())
        hash.addData(folder.toUtf8() + '\n' + turnPlayFolderContent(programFolder + QLatin1Char('/') + folder));
    return hash.result();
}

// The league of a program folder as a stop left it, opened in a copy of its league folder: the
// folder itself stays as the stop left it, for the next start to find.
inline QString turnPlayProbedRows(const QString& programFolder)
{
    QTemporaryDir probe;
    QDir().mkpath(probe.path() + QStringLiteral("/Sauvegarde"));
    for (const QFileInfo& f : QDir(programFolder + QStringLiteral("/Sauvegarde")).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::copy(f.filePath(), probe.path() + QStringLiteral("/Sauvegarde/") + f.fileName());
    return turnPlayRowsIn(turnPlayOpenedRows(probe.path()), probe.path());
}

// Whether the league of a program folder as a start left it holds the mark of its turn for the
// manager's club, read in a copy of its league folder: the folder itself stays as the start left
// it (a journal included), for the next start to find.
inline bool turnPlayMarked(const QString& programFolder)
{
    QTemporaryDir probe;
    QDir().mkpath(probe.path() + QStringLiteral("/Sauvegarde"));
    for (const QFileInfo& f : QDir(programFolder + QStringLiteral("/Sauvegarde")).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::copy(f.filePath(), probe.path() + QStringLiteral("/Sauvegarde/") + f.fileName());
    CloseDatabases();
    ::Run.DatabasePath = turnPlayLeagueFile(probe.path());
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnPlayKey;
    bool marked = false;
    try {
        marked = LeagueTurnStartDone(QStringLiteral("Montreal"));
    } catch (const DbError& e) {
        ADD_FAILURE() << "the mark could not be read: " << e.message().toStdString();
    }
    TakeSetAsideJournal();
    CloseDatabases();
    return marked;
}

// Whether `fd` is a file of the folders a start writes (an unnamed one being written there
// included): the league's, with the identity file, and the actions file's.
inline bool turnPlayInWrittenFolders(int fd)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    const QByteArray path(target, n > 0 ? int(n) : 0);
    return path.contains("/Sauvegarde/") || path.contains("/ActionsFile/");
}

// The desk's own writes of the files it keeps (the identity file, the league's record, the
// actions file), the nth failing as on a full disk.
struct TurnPlayFullFiles {
    explicit TurnPlayFullFiles(int n) : previous(FileLayerCalls().write)
    {
        FileLayerCalls().write = [this, n](int fd, const void* data, size_t size) -> ssize_t {
            if (turnPlayInWrittenFolders(fd) && ++count == n) {
                failed = true;
                errno = ENOSPC;
                return -1;
            }
            return previous(fd, data, size);
        };
    }
    ~TurnPlayFullFiles() { FileLayerCalls().write = previous; }
    TurnPlayFullFiles(const TurnPlayFullFiles&) = delete;
    TurnPlayFullFiles& operator=(const TurnPlayFullFiles&) = delete;
    std::function<ssize_t(int, const void*, size_t)> previous;
    int count = 0;
    bool failed = false;
};

}  // namespace

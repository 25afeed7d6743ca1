#pragma once
// A whole start of the desk on a demo league in a program folder of its own, played as a manager
// plays it, for the tests that stop a turn start and start it again.
#include "KillPoints.h"
#include "RecordingAudio.h"
#include "TestLeague.h"
#include "TurnStartDriver.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "demo/DemoLeague.h"
#include "desk/IdentityFile.h"
#include "desk/ScreenRegistry.h"
#include "platform/Random.h"
#include "shell/MDIForm1.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QPointer>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

const QString kTurnPlayKey = QStringLiteral("cle-de-la-demo");

// Which league: the demo league of a week, made for a manager's first turn or not.
struct TurnPlayLeague {
    int week = 20;
    bool firstTurn = false;
    bool operator<(const TurnPlayLeague& o) const
    {
        return week != o.week ? week < o.week : firstTurn < o.firstTurn;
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
    }
    return dir->path();
}

inline QString turnPlayLeagueFile(const QString& home) { return home + QStringLiteral("/Sauvegarde/Quillmere.mdb"); }
inline QString turnPlayIdentity(const QString& home)
{
    return home + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt");
}

// A program folder as the pristine one, its league folder's files those of `leagueFolder` when given.
inline void turnPlayProgramFolder(const TurnPlayLeague& league, const QString& home,
                                  const QString& leagueFolder = QString())
{
    const QString from = turnPlayPristine(league);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = file.mid(from.size());
        if (!leagueFolder.isEmpty() && rel.startsWith(QLatin1String("/Sauvegarde/")))
            continue;
        QDir().mkpath(QFileInfo(home + rel).absolutePath());
        ASSERT_TRUE(QFile::copy(file, home + rel)) << rel.toStdString();
    }
    if (leagueFolder.isEmpty())
        return;
    QDir().mkpath(home + QStringLiteral("/Sauvegarde"));
    for (const QFileInfo& f : QDir(leagueFolder).entryInfoList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(f.filePath(), home + QStringLiteral("/Sauvegarde/") + f.fileName()));
}

struct TurnPlayStart {
    QStringList boxes;  // "title / text"
    QStringList screens;
    bool reachedMenus = false;
    bool ended = false;
};

// What a start does besides playing the manager: as the league is picked, at each screen (true
// when it took the screen over) and at each box.
struct TurnPlayHooks {
    std::function<void()> atPick;
    std::function<bool(QWidget*)> atScreen;
    std::function<void(const MsgBoxRequest&)> atBox;
    std::function<void(const QString& home)> beforeStart;  // for the caller that sets the start up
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
        TurnDemoAnswerer boxes;
        boxes.league = turnPlayLeagueFile(home);
        boxes.atFileDialog = hooks.atPick;
        boxes.atBox = hooks.atBox;
        TurnDemoCloser closer;
        closer.atScreen = hooks.atScreen;
        // A start that stops short (a refused league leaves the start screen up) ends the run
        // rather than waiting on a manager.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { EndRun(); });
        stuck.start(60000);
        MDIForm1 desk;
        desk.show();
        desk.MDIForm_Load();
        for (qsizetype i = 0; i < boxes.titles.size(); ++i)
            start.boxes << boxes.titles[i] + QStringLiteral(" / ") + boxes.texts[i];
        start.screens = closer.shown;
        start.ended = ended;
        start.reachedMenus = !ended && !::Run.BusyFlag && !::Run.WaitFlag && ::Run.UserTeam == QLatin1String("Montreal");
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

inline QByteArray turnPlayFolderBytes(const QString& folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(f.filePath());
        hash.addData(f.fileName().toUtf8());
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
    }
    return hash.result();
}

// The rows with the program folder's path taken out: the pictures' paths name it.
inline QString turnPlayRowsIn(QString rows, const QString& home) { return rows.replace(home, QStringLiteral("<dossier>")); }

}  // namespace

// A turn start killed at any moment: the league the next start opens is the league as it was
// before the turn start or as the turn start left it, never part of the week's newspaper, and the
// next start completes the week. The kills are the copies of the league's folder taken after each
// statement of the desk's connection (KillPoints), the files beside the league included.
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
#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

const QString kTurnKillKey = QStringLiteral("cle-de-la-demo");
constexpr int kTurnKillWeek = 20;

// The demo league of the week in a program folder, made once for the binary and never written.
const QTemporaryDir& turnKillPristine()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto made = std::make_unique<QTemporaryDir>();
        DemoLeagueOptions options;
        options.folder = made->path();
        options.week = kTurnKillWeek;
        options.team = QStringLiteral("Montreal");
        options.key = kTurnKillKey;
        QString error;
        if (!MakeDemoLeague(options, &error))
            ADD_FAILURE() << error.toStdString();
        return made;
    }();
    return *dir;
}

QString turnKillLeague(const QString& home) { return home + QStringLiteral("/Sauvegarde/Quillmere.mdb"); }
QString turnKillIdentity(const QString& home) { return home + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt"); }

// A program folder as the pristine one, its league folder's files those of `leagueFolder` when given.
void turnKillProgramFolder(const QString& home, const QString& leagueFolder = QString())
{
    const QString from = turnKillPristine().path();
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

struct TurnKillStart {
    QStringList boxes;  // "title / text"
    bool reachedMenus = false;
};

// The whole start of the desk in `home`, the draws held at the launch's; `atPick` runs as the
// league is picked. The league stays open for the caller.
TurnKillStart turnKillStart(const QString& home, const std::function<void()>& atPick = {})
{
    qputenv("ORVALIS_HOME", home.toUtf8());
    qputenv("ORVALIS_LEAGUE_KEY", kTurnKillKey.toUtf8());
    CloseDatabases();
    ResetRunState();
    ResetShellServices();
    RegisterAllScreens();
    HoldRandomSeed held;
    SetRandomState(kRandomLaunchState);
    bool ended = false;
    SetEndRunHook([&ended] { ended = true; });
    TurnKillStart start;
    {
        RecordingAudio audio;
        TurnDemoAnswerer boxes;
        boxes.league = turnKillLeague(home);
        boxes.atFileDialog = atPick;
        TurnDemoCloser closer;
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
        start.reachedMenus = !ended && !::Run.BusyFlag && !::Run.WaitFlag && ::Run.UserTeam == QLatin1String("Montreal");
        UnloadChildScreens();
    }
    SetEndRunHook({});
    return start;
}

// The league of `home` opened as the desk opens it, a crash's journal judged and played back:
// its rows, or why it could not be read. A journal set aside is said.
QString turnKillOpenedRows(const QString& home)
{
    CloseDatabases();
    ::Run.DatabasePath = turnKillLeague(home);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kTurnKillKey;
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

QByteArray turnKillFolderBytes(const QString& folder)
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

// The undisturbed turn start, watched: the league before and after it, the identity file before
// it, and the copy of the league's folder at each kill point.
struct TurnKillRun {
    QTemporaryDir home;
    std::unique_ptr<KillPoints> kills;
    QString before, after;
    QByteArray identityBefore;
    TurnKillStart start;

    TurnKillRun()
    {
        turnKillProgramFolder(home.path());
        identityBefore = FileBytes(turnKillIdentity(home.path()));
        // The league is opened for the desk as it is picked, so that the kill points watch its
        // connection from the first statement; the desk's opening then finds it open.
        start = turnKillStart(home.path(), [this] {
            ::Run.DatabasePath = turnKillLeague(home.path());
            auto db = LeagueConnection();
            before = LeagueRows(*db);
            kills = std::make_unique<KillPoints>(*db, QFileInfo(db->Path()).absolutePath());
        });
        if (kills)
            kills->stop();
        after = LeagueRows(*LeagueConnection());
        CloseDatabases();
    }
    QString folderAt(int k) const { return QFileInfo(kills->copyOf(k, QStringLiteral("Quillmere.mdb"))).absolutePath(); }
};

// Every kill point of a turn start reads as the league before it or after it.
TEST(TurnStartKill, EveryKillLeavesTheLeagueAsBeforeTheTurnStartOrAsAfterIt)
{
    TurnKillRun run;
    ASSERT_TRUE(run.kills && run.start.reachedMenus) << run.start.boxes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(run.before, run.after) << "the turn start wrote nothing";
    QSet<QByteArray> seen;
    for (int k = 0; k < run.kills->count(); ++k) {
        // Copies alike on the disk read alike: each is read once.
        const QByteArray bytes = turnKillFolderBytes(run.folderAt(k));
        if (seen.contains(bytes))
            continue;
        seen.insert(bytes);
        QTemporaryDir at;
        turnKillProgramFolder(at.path(), run.folderAt(k));
        const QString rows = turnKillOpenedRows(at.path());
        EXPECT_TRUE(rows == run.before || rows == run.after)
            << "killed after statement " << k << " of " << run.kills->count() - 1 << ": " << rows.left(200).toStdString();
    }
    EXPECT_GT(seen.size(), 2) << "the kill points saw no change on the disk";
}

// Where the kill comes.
enum class TurnKillMoment {
    BeforeAnyStatement,
    OpeningsFirstCommitDone,  // the token of the opening in the file, no page yet
    InTheWeeksPages,          // the last statement before the pages' commit
    PagesWrittenIdentityNot,  // the pages committed, the identity file not yet rewritten
    TurnStartDone,
};
const char* const kTurnKillMomentNames[] = {"BeforeAnyStatement", "OpeningsFirstCommitDone", "InTheWeeksPages",
                                            "PagesWrittenIdentityNot", "TurnStartDone"};

void PrintTo(TurnKillMoment m, std::ostream* out) { *out << kTurnKillMomentNames[int(m)]; }

// The copy taken at the moment: found by the statements of the undisturbed start (its first
// commit is the opening's token, its last the week's pages).
int turnKillAt(const KillPoints& kills, TurnKillMoment moment)
{
    int first = -1, last = -1;
    for (int k = 0; k < kills.count(); ++k)
        if (kills.statement(k) == QLatin1String("COMMIT")) {
            if (first < 0)
                first = k;
            last = k;
        }
    switch (moment) {
    case TurnKillMoment::BeforeAnyStatement: return 0;
    case TurnKillMoment::OpeningsFirstCommitDone: return first;
    case TurnKillMoment::InTheWeeksPages: return last > first ? last - 1 : -1;
    case TurnKillMoment::PagesWrittenIdentityNot: return last > first ? last : -1;
    case TurnKillMoment::TurnStartDone: return kills.count() - 1;
    }
    return -1;
}

// The rows with the program folder's path taken out: the pictures' paths name it.
QString turnKillRowsIn(QString rows, const QString& home) { return rows.replace(home, QStringLiteral("<dossier>")); }

class TurnStartKilled : public ::testing::TestWithParam<TurnKillMoment> {};

// Killed at each moment, the next start opens the league without a word, reaches the menus and
// completes the week: from a league as it was before, the very league the undisturbed start made;
// from one with the week's pages, it writes them again as a start whose identity file still says
// the week is pending always has.
TEST_P(TurnStartKilled, TheNextStartCompletesTheWeek)
{
    TurnKillRun run;
    ASSERT_TRUE(run.kills && run.start.reachedMenus);
    const int at = turnKillAt(*run.kills, GetParam());
    ASSERT_GE(at, 0) << "no kill point at that moment";
    const QString folder = run.folderAt(at);
    const bool identityKept = FileBytes(folder + QStringLiteral("/Quillmere_Montreal.Idt")) == run.identityBefore;
    EXPECT_EQ(identityKept, GetParam() != TurnKillMoment::TurnStartDone);

    QTemporaryDir next;
    turnKillProgramFolder(next.path(), folder);
    const QString opened = turnKillOpenedRows(next.path());
    const bool pagesWritten = GetParam() >= TurnKillMoment::PagesWrittenIdentityNot;
    EXPECT_TRUE(opened == (pagesWritten ? run.after : run.before)) << opened.left(300).toStdString();
    const TurnKillStart start = turnKillStart(next.path());
    const QString made = LeagueRows(*LeagueConnection());
    CloseDatabases();
    EXPECT_TRUE(start.reachedMenus) << start.boxes.join(QStringLiteral(" | ")).toStdString();
    for (const QString& box : start.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur")) || box.contains(QLatin1String("arrêt brutal")))
            << box.toStdString();
    // The week's events are done: the identity file says so.
    const auto pending = [](const QString& home) {
        return ParseIdentityFields(ReadIdentityLine(turnKillIdentity(home)).value_or(QString())).value(6);
    };
    EXPECT_EQ(pending(next.path()), pending(run.home.path()));
    EXPECT_NE(ParseIdentityFields(DecodeIdentityBytes(run.identityBefore)).value(6), pending(run.home.path()))
        << "the week was pending";
    if (!pagesWritten) {
        EXPECT_TRUE(turnKillRowsIn(made, next.path()) == turnKillRowsIn(run.after, run.home.path()))
            << "the next start did not make the week the undisturbed start made";
    }
}

std::string turnKillMomentName(const ::testing::TestParamInfo<TurnKillMoment>& info)
{
    return kTurnKillMomentNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, TurnStartKilled,
                         ::testing::Values(TurnKillMoment::BeforeAnyStatement, TurnKillMoment::OpeningsFirstCommitDone,
                                           TurnKillMoment::InTheWeeksPages, TurnKillMoment::PagesWrittenIdentityNot,
                                           TurnKillMoment::TurnStartDone),
                         turnKillMomentName);

}  // namespace

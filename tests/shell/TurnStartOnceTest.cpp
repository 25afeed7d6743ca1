// A turn start is the manager's one change of the week: stopped anywhere (a kill, « Quitter », a
// full disk, a disk that could not read), then started again, it leaves the league and the files
// beside it an undisturbed start leaves, never the week lost, nor run twice, nor half of it; a
// start stopped by a fault tells its cause and goes no further. Weeks 7 (its last warning), 20,
// 58 (the all-star selection), 59 and 119 (the season's end: its screens, then the actions file
// written after the commit) open with the identity file of the turn before, as every week does;
// the first turn with the commissioner's, its profile and quiz answered.
#include "FailingEngineFile.h"
#include "FailingJournalSync.h"
#include "TurnStartPlay.h"

#include "platform/FileLayer.h"
#include "shell/EndOfSeason.h"
#include "shell/TurnStart.h"

#include <QSet>

#include <algorithm>
#include <unistd.h>
#include <cerrno>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

namespace {

struct OnceCase {
    const char* name;
    TurnPlayLeague league;
    bool identityOfTheTurnBefore;
    // The identity file carries an address the league does not hold yet: the opening writes it.
    bool newAddress = false;
    // Screens whose first and last reads and writes are stop points whatever the sampling.
    QStringList steps = {};
};

const OnceCase kOnceCases[] = {
    {"Week7", {7}, true},
    {"Week20NewAddress", {20}, true, true},
    {"Week58", {58}, true},
    {"Week59", {59}, true},
    {"Week119", {119, false, true}, true, false, SeasonEndScreenNames()},
    {"FirstTurn", {20, true}, false, false, {QStringLiteral("frmInformations")}},
};

enum class OnceStop { Kill, Quit, FullDisk, UnreadableDisk };
const char* const kOnceStopNames[] = {"Kill", "Quit", "FullDisk", "UnreadableDisk"};

struct OnceParam {
    OnceCase scenario;
    OnceStop stop;
};

void PrintTo(const OnceParam& p, std::ostream* out)
{
    *out << p.scenario.name << kOnceStopNames[int(p.stop)];
}

// The program folder of the case, as the commissioner's league reaches the manager.
void onceProgramFolder(const OnceCase& c, const QString& home)
{
    turnPlayProgramFolder(c.league, home);
    if (c.identityOfTheTurnBefore)
        turnPlayIdentityOfTheTurnBefore(home, c.newAddress);
}

// What a start left: the league's rows, the identity file's fields and the actions file, the
// folder's path taken out.
struct OnceLeft {
    QString rows;
    QStringList identity;
    QByteArray actions;
};

OnceLeft onceLeft(const QString& home)
{
    OnceLeft left;
    left.rows = turnPlayRowsIn(turnPlayOpenedRows(home), home);
    left.identity = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
    left.actions = turnPlayFolderContent(turnPlayActionsFolder(home));
    return left;
}

// The undisturbed start of the case, its events counted (the splash, each screen, each box), the
// folders it writes copied after each statement when asked.
struct OnceRun {
    QTemporaryDir home;
    TurnPlayStart start;
    OnceLeft left;
    int events = 0;
    std::unique_ptr<KillPoints> kills;

    OnceRun(const OnceCase& c, bool watchKills)
    {
        onceProgramFolder(c, home.path());
        TurnPlayHooks hooks;
        hooks.atScreen = [this](QWidget* w) {
            ++events;
            return turnPlayAnswer(w);
        };
        hooks.atBox = [this](const MsgBoxRequest&) { ++events; };
        if (watchKills) {
            hooks.atPick = [this] {
                ::Run.DatabasePath = turnPlayLeagueFile(home.path());
                auto db = LeagueConnection();
                kills = std::make_unique<KillPoints>(*db, QFileInfo(db->Path()).absolutePath(),
                                                     QStringList{turnPlayActionsFolder(home.path())});
            };
        }
        start = turnPlayStart(home.path(), hooks);
        if (kills)
            kills->stop();
        CloseDatabases();
        left = onceLeft(home.path());
    }
};

// The next start on `home`, played through: it ran to its end without a word of a failure, and
// left what the undisturbed start left.
TurnPlayStart onceExpectCompleted(const OnceRun& run, const QString& home, const std::string& where)
{
    TurnPlayHooks hooks;
    hooks.atScreen = turnPlayAnswer;
    const TurnPlayStart next = turnPlayStart(home, hooks);
    CloseDatabases();
    EXPECT_TRUE(next.reachedEnd()) << where << ": " << next.events.join(QStringLiteral(" | ")).toStdString();
    for (const QString& box : next.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur")) || box.contains(QStringLiteral("arrêt brutal")))
            << where << ": " << box.toStdString();
    OnceLeft left = onceLeft(home);
    // A kill after the commit leaves the pages written with the undisturbed start's folder in
    // their pictures' paths.
    left.rows = turnPlayRowsIn(left.rows, run.home.path());
    EXPECT_TRUE(left.rows == run.left.rows) << where << ": the next start did not leave the league an undisturbed "
                                                          "start leaves";
    if (left.rows != run.left.rows) {
        const QStringList a = left.rows.split('\n'), b = run.left.rows.split('\n');
        for (int i = 0, shown = 0; i < std::min(a.size(), b.size()) && shown < 4; ++i)
            if (a[i] != b[i]) {
                ++shown;
                ADD_FAILURE() << "next: " << a[i].left(300).toStdString() << "\nundisturbed: " << b[i].left(300).toStdString();
            }
    }
    EXPECT_EQ(left.identity, run.left.identity) << where;
    EXPECT_EQ(left.actions, run.left.actions) << where << ": the actions file";
    return next;
}

// A start stopped by `hooks` on a program folder of its own, then (`freed` run) started again.
TurnPlayStart onceStoppedThenNext(const OnceRun& run, const OnceCase& c, const TurnPlayHooks& hooks,
                                  const std::string& where, const std::function<void()>& freed = {})
{
    QTemporaryDir home;
    onceProgramFolder(c, home.path());
    if (hooks.beforeStart)
        hooks.beforeStart(home.path());
    const TurnPlayStart stopped = turnPlayStart(home.path(), hooks);
    CloseDatabases();
    if (freed)
        freed();
    onceExpectCompleted(run, home.path(), where);
    return stopped;
}

enum class OnceWriteTarget { League, Journal, Files, LeagueRead, CommitPoint };
const char* const kOnceWriteTargetNames[] = {"write to the league", "write to its journal", "write to the desk's files",
                                             "read of the league", "sync of its journal past the commit point"};

// The count of a target's calls in an undisturbed start, and the points that fall while one of
// the case's step screens is up (its first and its last).
struct OnceCount {
    int count = 0;
    std::vector<int> steps;
};

struct OnceWrites {
    OnceCount league, journal, files, reads;
    // The journal's syncs once a commit's point has passed: one for each commit. Failed, the
    // commit is refused though the league holds it.
    OnceCount commits;
};

// The calls of an undisturbed start of the case, counted.
OnceWrites onceCountWrites(const OnceCase& c)
{
    OnceWrites writes;
    for (OnceWriteTarget target : {OnceWriteTarget::League, OnceWriteTarget::Journal}) {
        QTemporaryDir home;
        onceProgramFolder(c, home.path());
        FailingEngineFile engine(turnPlayLeagueFile(home.path()), target == OnceWriteTarget::League
                                                                   ? FailingEngineFile::Target::League
                                                                   : FailingEngineFile::Target::Journal);
        std::optional<TurnPlayFullFiles> files;
        std::optional<FailingJournalSync> syncs;
        if (target == OnceWriteTarget::League) {
            files.emplace(0);
            syncs.emplace();
            syncs->failAt(0);
        }
        // The counts as each screen shows, for the case's step screens.
        std::vector<std::pair<QString, std::pair<int, int>>> shown;
        TurnPlayHooks hooks;
        hooks.atScreen = [&](QWidget* w) {
            shown.push_back({w->objectName(), {engine.writes(), engine.reads()}});
            return turnPlayAnswer(w);
        };
        turnPlayStart(home.path(), hooks);
        CloseDatabases();
        shown.push_back({QString(), {engine.writes(), engine.reads()}});
        const auto stepPoints = [&](bool reads) {
            std::vector<int> points;
            for (size_t i = 0; i + 1 < shown.size(); ++i) {
                if (!c.steps.contains(shown[i].first))
                    continue;
                const int from = reads ? shown[i].second.second : shown[i].second.first;
                const int to = reads ? shown[i + 1].second.second : shown[i + 1].second.first;
                if (to > from)
                    points.insert(points.end(), {from + 1, to});
            }
            return points;
        };
        OnceCount& counted = target == OnceWriteTarget::League ? writes.league : writes.journal;
        counted = {engine.writes(), stepPoints(false)};
        if (target == OnceWriteTarget::League)
            writes.reads = {engine.reads(), stepPoints(true)};
        if (files)
            writes.files = {files->count, {}};
        if (syncs)
            writes.commits = {syncs->syncs(), {}};
    }
    return writes;
}

// The points of a sweep over `count` calls: the first three, the last three, and as many between,
// evenly spread, as keep a case within its time; and the step screens' own.
std::vector<int> oncePoints(const OnceCount& counted)
{
    constexpr int kOnceMorePoints = 6;
    const int count = counted.count;
    std::vector<int> points = counted.steps;
    for (int n = 1; n <= count; ++n)
        if (n <= 3 || n > count - 3 || (n % std::max(1, count / kOnceMorePoints)) == 0)
            points.push_back(n);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

class TurnStartOnce : public ::testing::TestWithParam<OnceParam> {};

TEST_P(TurnStartOnce, LeavesWhatAnUndisturbedStartLeaves)
{
    const OnceParam& p = GetParam();
    const OnceRun run(p.scenario, p.stop == OnceStop::Kill);
    const std::string undisturbed = run.start.events.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(run.left.identity.value(6), QStringLiteral("False")) << "the week is still pending";
    for (const QString& box : run.start.boxes)
        ASSERT_FALSE(box.startsWith(QLatin1String("Erreur"))) << box.toStdString();
    // Each case runs the steps it is here for.
    if (p.scenario.league.firstTurn) {
        ASSERT_GE(run.start.screens.count(QStringLiteral("frmQuiz")), 1) << undisturbed;
    }
    if (p.scenario.league.week == 7) {
        ASSERT_TRUE(run.start.told(QStringLiteral("ajoutés aux agents libres"))) << undisturbed;
    }
    const QByteArray pristineActions =
        turnPlayFolderContent(turnPlayActionsFolder(turnPlayPristine(p.scenario.league)));
    if (p.scenario.league.seasonEnd) {
        ASSERT_TRUE(run.start.locked) << undisturbed;
        for (const QString& screen : SeasonEndScreenNames())
            ASSERT_TRUE(run.start.screens.contains(screen)) << screen.toStdString() << ": " << undisturbed;
        ASSERT_NE(run.left.actions, pristineActions) << "the season's end wrote no actions file";
        ASSERT_EQ(run.left.identity.value(5), QStringLiteral("True")) << "the actions are not marked generated";
    } else {
        ASSERT_TRUE(run.start.reachedMenus) << undisturbed;
        ASSERT_EQ(run.left.actions, pristineActions);
    }

    if (p.stop == OnceStop::Kill) {
        // Every kill point, each state of the folders once: what its league opens as (read in a
        // copy), the identity file and the actions file beside it. The next start finds the files
        // as the kill left them, a crash's journal included.
        QSet<QByteArray> seen;
        int restarted = 0, withJournal = 0, recovered = 0, commits = 0;
        for (int k = 0; k < run.kills->count(); ++k) {
            if (run.kills->statement(k).startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive))
                ++commits;
            const QString stopped = run.kills->programFolder(k);
            const QByteArray bytes = turnPlayFolderBytes(stopped);
            if (seen.contains(bytes))
                continue;
            seen.insert(bytes);
            const QString rows = turnPlayRowsIn(turnPlayProbedRows(stopped), run.home.path());
            const QByteArray actions = turnPlayFolderContent(stopped + QStringLiteral("/ActionsFile"));
            const std::string where = "killed after statement " + std::to_string(k) + " ("
                                      + run.kills->statement(k).left(80).toStdString() + ")";
            // The actions file of the season's end follows the week's commit, never comes before it.
            if (actions != pristineActions) {
                EXPECT_TRUE(rows == run.left.rows) << where << ": an actions file beside a league without its week";
            }
            // A kill in the middle of a transaction leaves the engine's journal for the next start to
            // deal with: such a state is restarted apart from the same league left whole, once
            // for each transaction.
            const bool journal = QFileInfo(stopped + QStringLiteral("/Sauvegarde/Quillmere.mdb-journal")).size() > 0;
            const QByteArray state = QCryptographicHash::hash(
                (rows + QLatin1Char('\n')).toUtf8() + FileBytes(stopped + QStringLiteral("/Sauvegarde/Quillmere_Montreal.Idt"))
                    + actions + (journal ? "journal " + QByteArray::number(commits) : QByteArray()),
                QCryptographicHash::Sha1);
            if (seen.contains(state))
                continue;
            seen.insert(state);
            ++restarted;
            if (journal)
                ++withJournal;
            QTemporaryDir at;
            turnPlayProgramFolder(p.scenario.league, at.path(), stopped);
            const TurnPlayStart next = onceExpectCompleted(run, at.path(), where);
            // The week committed, its actions file not written: the next start writes it.
            if (rows == run.left.rows && actions == pristineActions && next.told(QStringLiteral("vos actions se sont générées")))
                ++recovered;
        }
        std::cout << "[ points   ] " << restarted << " states of " << run.kills->count() << " kill points restarted, "
                  << withJournal << " with a crash's journal, " << recovered
                  << " after the week's commit with its actions file to write\n";
        EXPECT_GE(restarted, 3) << "the kill points saw no change on the disk";
        EXPECT_GE(withJournal, 1) << "no kill fell in the middle of a write";
        if (p.scenario.league.seasonEnd) {
            EXPECT_GE(recovered, 1) << "no kill fell between the week's commit and its actions file";
        }
        return;
    }

    if (p.stop == OnceStop::Quit) {
        // « Quitter » at each moment the desk waits on the manager: the splash, each screen, each box.
        ASSERT_GT(run.events, 1);
        for (int at = 1; at <= run.events; ++at) {
            int events = 0;
            bool quit = false;
            TurnPlayHooks hooks;
            hooks.atScreen = [&](QWidget* w) {
                if (++events == at) {
                    quit = true;
                    EndRun();
                    return true;
                }
                return turnPlayAnswer(w);
            };
            hooks.atBox = [&](const MsgBoxRequest&) {
                if (++events == at) {
                    quit = true;
                    EndRun();
                }
            };
            const std::string where = "« Quitter » at event " + std::to_string(at) + " of " + std::to_string(run.events);
            onceStoppedThenNext(run, p.scenario, hooks, where);
            EXPECT_TRUE(quit) << where << ": the start never came to that event";
        }
        std::cout << "[ points   ] « Quitter » at " << run.events << " events\n";
        return;
    }

    // A full disk at each write of the start: the engine's to the league or its journal, the
    // desk's own files (the identity file, the league's record, the actions file); or a read of
    // the league the disk could not make. The start tells the cause and goes no further than its
    // end; once the disk is mended, the next start leaves what an undisturbed one leaves.
    const OnceWrites writes = onceCountWrites(p.scenario);
    ASSERT_GT(writes.league.count, 0);
    ASSERT_GT(writes.journal.count, 0);
    ASSERT_GT(writes.files.count, 0);
    ASSERT_GT(writes.reads.count, 0);
    ASSERT_GT(writes.commits.count, 0);
    // Each sweep fails a commit past its point too, so that a week the league holds is told.
    std::vector<std::pair<OnceWriteTarget, OnceCount>> targets;
    if (p.stop == OnceStop::FullDisk)
        targets = {{OnceWriteTarget::League, writes.league},
                   {OnceWriteTarget::Journal, writes.journal},
                   {OnceWriteTarget::Files, writes.files},
                   {OnceWriteTarget::CommitPoint, writes.commits}};
    else
        targets = {{OnceWriteTarget::LeagueRead, writes.reads}, {OnceWriteTarget::CommitPoint, writes.commits}};
    int weekTold = 0, lostTold = 0;
    for (const auto& [target, counted] : targets) {
        const std::vector<int> points = oncePoints(counted);
        for (int n : points) {
            std::unique_ptr<FailingEngineFile> engine;
            std::optional<TurnPlayFullFiles> files;
            std::optional<FailingJournalSync> syncs;
            bool fired = false;
            QStringList waiting;
            QTimer quit;
            quit.setSingleShot(true);
            QObject::connect(&quit, &QTimer::timeout, [&waiting] {
                // Told of the failure, the manager can only quit: at the start screen of a refused
                // opening, never at a screen of the turn start that offers to try again.
                QWidget* modal = QApplication::activeModalWidget();
                if (::Run.WaitFlag || (modal && modal->objectName() != QLatin1String("frmDepart")))
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (w->isVisible() && w->objectName().startsWith(QLatin1String("frm")))
                            waiting << w->objectName();
                EndRun();
            });
            const auto failed = [&] {
                return engine ? engine->failed() : files ? files->failed : syncs && syncs->failed();
            };
            // Whether the fault had come when the menus were last shown: the turn start shows them
            // at its end, before it opens the newspaper.
            bool firedBeforeMenus = false;
            // Whether the league the stopped start left holds the week's mark.
            QString stoppedHome;
            bool marked = false;
            TurnPlayHooks hooks;
            hooks.beforeStart = [&](const QString& home) {
                stoppedHome = home;
                if (target == OnceWriteTarget::Files) {
                    files.emplace(n);
                    return;
                }
                if (target == OnceWriteTarget::CommitPoint) {
                    // As the sweep's disk gives it: full, or failing.
                    syncs.emplace();
                    syncs->failAt(n, p.stop == OnceStop::FullDisk ? ENOSPC : EIO);
                    return;
                }
                engine = std::make_unique<FailingEngineFile>(turnPlayLeagueFile(home),
                                                             target == OnceWriteTarget::Journal
                                                                 ? FailingEngineFile::Target::Journal
                                                                 : FailingEngineFile::Target::League);
                engine->failAt(target == OnceWriteTarget::LeagueRead ? FailingEngineFile::Fault::Read
                                                                     : FailingEngineFile::Fault::Full,
                               n);
            };
            hooks.atScreen = turnPlayAnswer;
            hooks.atBox = [&](const MsgBoxRequest&) {
                if (failed() && !quit.isActive())
                    quit.start(1500);
            };
            hooks.atMenus = [&] { firedBeforeMenus = failed(); };
            hooks.faultCame = failed;
            const std::string where = std::string("failure at ") + kOnceWriteTargetNames[int(target)] + " "
                                      + std::to_string(n) + " of " + std::to_string(counted.count);
            const TurnPlayStart stopped = onceStoppedThenNext(run, p.scenario, hooks, where, [&] {
                quit.stop();
                fired = failed();
                engine.reset();
                files.reset();
                syncs.reset();
                marked = turnPlayMarked(stoppedHome);
            });
            const std::string told = where + ": " + stopped.events.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(fired) << where << ": the fault never came";
            const QString cause = p.stop == OnceStop::UnreadableDisk
                                      ? QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue")
                                      : QStringLiteral("Le disque est plein");
            const qsizetype at = stopped.firstTold(cause);
            // Every fault of the start is told with its cause, once. The newspaper opened after
            // the start, its week saved, may pass over a story it could not read.
            if (!stopped.reachedMenus || firedBeforeMenus) {
                EXPECT_GE(at, 0) << told;
            }
            EXPECT_LE(stopped.boxes.filter(cause).size(), 1) << told;
            // Between the fault and the box that tells it, nothing opens: no screen, no other box.
            if (at >= 0) {
                EXPECT_EQ(stopped.firstAfterFault, at) << told << "; first shown after the fault: "
                                                       << stopped.events.value(stopped.firstAfterFault).left(200).toStdString();
            }
            EXPECT_TRUE(waiting.isEmpty()) << told << "; left waiting at " << waiting.join(", ").toStdString();
            // A start whose week was lost goes no further than the cause told: no later step (the
            // screen that told it may show), no other word. A failure after the week is saved
            // leaves the desk at its end.
            if (at >= 0 && !stopped.reachedEnd()) {
                int screens = 0;
                for (qsizetype i = at + 1; i < stopped.events.size(); ++i)
                    EXPECT_TRUE(stopped.events[i].startsWith(QStringLiteral("écran ")) ? ++screens <= 1
                                                                                      : stopped.events[i].contains(cause))
                        << told << "; went on to: " << stopped.events[i].left(200).toStdString();
            }
            EXPECT_FALSE(stopped.told(QStringLiteral("La requête ne convient pas"))) << told;
            // A failure inside the turn start's change says whether the week is saved: exactly
            // where the league holds its mark.
            const qsizetype turnStartTold = stopped.firstTold(QStringLiteral("Ce début de tour"));
            if (turnStartTold >= 0) {
                EXPECT_EQ(stopped.events[turnStartTold].contains(TurnStartRecordedText()), marked)
                    << told << (marked ? "; the league holds the mark" : "; the league holds no mark");
                weekTold += stopped.events[turnStartTold].contains(TurnStartRecordedText()) ? 1 : 0;
                lostTold += stopped.events[turnStartTold].contains(TurnStartNotRecordedText()) ? 1 : 0;
            }
        }
        std::cout << "[ points   ] " << points.size() << " points of " << counted.count << " at each "
                  << kOnceWriteTargetNames[int(target)] << "\n";
    }
    std::cout << "[ points   ] the turn start told " << lostTold << " times as lost, " << weekTold << " as saved\n";
    EXPECT_GE(lostTold, 1) << "no fault fell inside the turn start's change";
    EXPECT_GE(weekTold, 1) << "no fault fell past the turn start's commit point";
}

std::vector<OnceParam> onceParams()
{
    std::vector<OnceParam> params;
    for (const OnceCase& c : kOnceCases)
        for (OnceStop stop : {OnceStop::Kill, OnceStop::Quit, OnceStop::FullDisk, OnceStop::UnreadableDisk})
            params.push_back({c, stop});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Stops, TurnStartOnce, ::testing::ValuesIn(onceParams()),
                         [](const ::testing::TestParamInfo<OnceParam>& info) {
                             return std::string(info.param.scenario.name)
                                    + kOnceStopNames[int(info.param.stop)];
                         });

}  // namespace

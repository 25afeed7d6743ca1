// A turn start is the manager's one change of the week: stopped anywhere (a kill, « Quitter »),
// then started again, it leaves the league and the identity file an undisturbed start leaves,
// never the week lost, nor run twice, nor half of it. Weeks 20, 58 (the all-star selection) and 59
// open with the identity file of the turn before, as every week does; the first turn with the
// commissioner's, its profile and quiz answered.
#include "FailingEngineFile.h"
#include "TurnStartPlay.h"

#include "platform/FileLayer.h"

#include <QLineEdit>
#include <QSet>

#include <algorithm>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <optional>
#include <ostream>

namespace {

struct OnceCase {
    const char* name;
    TurnPlayLeague league;
    bool identityOfTheTurnBefore;
};

const OnceCase kOnceCases[] = {
    {"Week20", {20, false}, true},
    {"Week58", {58, false}, true},
    {"Week59", {59, false}, true},
    {"FirstTurn", {20, true}, false},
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

// The identity file as the turn before left it: another turn's identifier, no event pending.
void onceIdentityOfTheTurnBefore(const QString& home)
{
    QStringList fields = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
    ASSERT_EQ(fields.size(), kIdentityFieldCount);
    fields[4] = QStringLiteral("tour-precedent");
    fields[6] = QStringLiteral("False");
    ASSERT_TRUE(WriteIdentityLine(turnPlayIdentity(home), BuildIdentityLine(fields)));
}

// A manager at the first turn's screens: the profile filled in, each quiz question answered (the
// second choice, so that answers count), every other screen closed.
bool onceAnswer(QWidget* w)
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

// What a start left: the league's rows and the identity file's fields, the folder's path taken out.
struct OnceLeft {
    QString rows;
    QStringList identity;
};

OnceLeft onceLeft(const QString& home)
{
    OnceLeft left;
    left.rows = turnPlayRowsIn(turnPlayOpenedRows(home), home);
    left.identity = ParseIdentityFields(ReadIdentityLine(turnPlayIdentity(home)).value_or(QString()));
    return left;
}

// The undisturbed start of the case, its events counted (the splash, each screen, each box), the
// league's folder copied after each statement when asked.
struct OnceRun {
    QTemporaryDir home;
    TurnPlayStart start;
    OnceLeft left;
    int events = 0;
    std::unique_ptr<KillPoints> kills;

    OnceRun(const OnceCase& c, bool watchKills)
    {
        turnPlayProgramFolder(c.league, home.path());
        if (c.identityOfTheTurnBefore)
            onceIdentityOfTheTurnBefore(home.path());
        TurnPlayHooks hooks;
        hooks.atScreen = [this](QWidget* w) {
            ++events;
            return onceAnswer(w);
        };
        hooks.atBox = [this](const MsgBoxRequest&) { ++events; };
        if (watchKills) {
            hooks.atPick = [this] {
                ::Run.DatabasePath = turnPlayLeagueFile(home.path());
                auto db = LeagueConnection();
                kills = std::make_unique<KillPoints>(*db, QFileInfo(db->Path()).absolutePath());
            };
        }
        start = turnPlayStart(home.path(), hooks);
        if (kills)
            kills->stop();
        CloseDatabases();
        left = onceLeft(home.path());
    }
};

// The next start on `home`, played through: what it left, and whether it reached the menus
// without a word of a failure.
void onceExpectCompleted(const OnceRun& run, const QString& home, const std::string& where)
{
    TurnPlayHooks hooks;
    hooks.atScreen = onceAnswer;
    const TurnPlayStart next = turnPlayStart(home, hooks);
    CloseDatabases();
    EXPECT_TRUE(next.reachedMenus) << where << ": " << next.boxes.join(QStringLiteral(" | ")).toStdString();
    for (const QString& box : next.boxes)
        EXPECT_FALSE(box.startsWith(QLatin1String("Erreur")) || box.contains(QLatin1String("arrêt brutal")))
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
}

// A start stopped by `hooks` on a program folder of its own, then (`freed` run) started again.
TurnPlayStart onceStoppedThenNext(const OnceRun& run, const OnceCase& c, const TurnPlayHooks& hooks,
                                  const std::string& where, const std::function<void()>& freed = {})
{
    QTemporaryDir home;
    turnPlayProgramFolder(c.league, home.path());
    if (c.identityOfTheTurnBefore)
        onceIdentityOfTheTurnBefore(home.path());
    if (hooks.beforeStart)
        hooks.beforeStart(home.path());
    const TurnPlayStart stopped = turnPlayStart(home.path(), hooks);
    CloseDatabases();
    if (freed)
        freed();
    onceExpectCompleted(run, home.path(), where);
    return stopped;
}

enum class OnceWriteTarget { League, Journal, Files, LeagueRead };
const char* const kOnceWriteTargetNames[] = {"write to the league", "write to its journal", "write to the desk's files",
                                             "read of the league"};

// Whether `fd` is a file of the league's folder (an unnamed one being written there included).
bool onceInLeagueFolder(int fd)
{
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    return n > 0 && QByteArray(target, int(n)).contains("/Sauvegarde/");
}

// The desk's own writes of the files beside the league (the identity file, the league's record),
// the nth failing as on a full disk.
struct OnceFullFiles {
    explicit OnceFullFiles(int n) : previous(FileLayerCalls().write)
    {
        FileLayerCalls().write = [this, n](int fd, const void* data, size_t size) -> ssize_t {
            if (onceInLeagueFolder(fd) && ++count == n) {
                failed = true;
                errno = ENOSPC;
                return -1;
            }
            return previous(fd, data, size);
        };
    }
    ~OnceFullFiles() { FileLayerCalls().write = previous; }
    OnceFullFiles(const OnceFullFiles&) = delete;
    OnceFullFiles& operator=(const OnceFullFiles&) = delete;
    std::function<ssize_t(int, const void*, size_t)> previous;
    int count = 0;
    bool failed = false;
};

struct OnceWrites {
    int league = 0, journal = 0, files = 0, reads = 0;
};

// The writes of an undisturbed start of the case, counted.
OnceWrites onceCountWrites(const OnceCase& c)
{
    OnceWrites writes;
    for (OnceWriteTarget target : {OnceWriteTarget::League, OnceWriteTarget::Journal}) {
        QTemporaryDir home;
        turnPlayProgramFolder(c.league, home.path());
        if (c.identityOfTheTurnBefore)
            onceIdentityOfTheTurnBefore(home.path());
        FailingEngineFile engine(turnPlayLeagueFile(home.path()), target == OnceWriteTarget::League
                                                                   ? FailingEngineFile::Target::League
                                                                   : FailingEngineFile::Target::Journal);
        std::optional<OnceFullFiles> files;
        if (target == OnceWriteTarget::League)
            files.emplace(0);
        TurnPlayHooks hooks;
        hooks.atScreen = onceAnswer;
        turnPlayStart(home.path(), hooks);
        CloseDatabases();
        (target == OnceWriteTarget::League ? writes.league : writes.journal) = engine.writes();
        if (target == OnceWriteTarget::League)
            writes.reads = engine.reads();
        if (files)
            writes.files = files->count;
    }
    return writes;
}

// The points of a sweep over `count` writes: the first three, the last three, and as many between,
// evenly spread, as keep a case within its time.
std::vector<int> oncePoints(int count)
{
    constexpr int kOnceMorePoints = 6;
    std::vector<int> points;
    for (int n = 1; n <= count; ++n)
        if (n <= 3 || n > count - 3 || (n % std::max(1, count / kOnceMorePoints)) == 0)
            points.push_back(n);
    return points;
}

class TurnStartOnce : public ::testing::TestWithParam<OnceParam> {};

TEST_P(TurnStartOnce, LeavesWhatAnUndisturbedStartLeaves)
{
    const OnceParam& p = GetParam();
    const OnceRun run(p.scenario, p.stop == OnceStop::Kill);
    ASSERT_TRUE(run.start.reachedMenus) << run.start.boxes.join(QStringLiteral(" | ")).toStdString();
    ASSERT_NE(run.left.identity.value(6), QStringLiteral("True")) << "the week is still pending";
    if (p.scenario.league.firstTurn) {
        ASSERT_GE(run.start.screens.count(QStringLiteral("frmQuiz")), 1);
    }

    if (p.stop == OnceStop::Kill) {
        // Every kill point, each state of the folder once: what its league opens as, and the
        // identity file beside it.
        QSet<QByteArray> seen;
        int restarted = 0;
        for (int k = 0; k < run.kills->count(); ++k) {
            const QString folder = QFileInfo(run.kills->copyOf(k, QStringLiteral("Quillmere.mdb"))).absolutePath();
            const QByteArray bytes = turnPlayFolderBytes(folder);
            if (seen.contains(bytes))
                continue;
            seen.insert(bytes);
            QTemporaryDir at;
            turnPlayProgramFolder(p.scenario.league, at.path(), folder);
            const QByteArray state = QCryptographicHash::hash(
                (turnPlayRowsIn(turnPlayOpenedRows(at.path()), at.path()) + QLatin1Char('\n')).toUtf8()
                    + FileBytes(turnPlayIdentity(at.path())),
                QCryptographicHash::Sha1);
            if (seen.contains(state))
                continue;
            seen.insert(state);
            ++restarted;
            onceExpectCompleted(run, at.path(), "killed after statement " + std::to_string(k) + " ("
                                                    + run.kills->statement(k).left(80).toStdString() + ")");
        }
        EXPECT_GE(restarted, 3) << "the kill points saw no change on the disk";
        return;
    }

    if (p.stop == OnceStop::Quit) {
        // « Quitter » at each moment the desk waits on the manager: the splash, each screen, each box.
        ASSERT_GT(run.events, 1);
        for (int at = 1; at <= run.events; ++at) {
            int events = 0;
            TurnPlayHooks hooks;
            hooks.atScreen = [&](QWidget* w) {
                if (++events == at) {
                    EndRun();
                    return true;
                }
                return onceAnswer(w);
            };
            hooks.atBox = [&](const MsgBoxRequest&) {
                if (++events == at)
                    EndRun();
            };
            onceStoppedThenNext(run, p.scenario, hooks, "« Quitter » at event " + std::to_string(at) + " of "
                                                            + std::to_string(run.events));
        }
        return;
    }

    // A full disk at each write of the start: the engine's to the league or its journal, the
    // desk's own files (the identity file, the league's record); or a read of the league the disk
    // could not make. Once the disk is mended, the next start leaves what an undisturbed one leaves.
    const OnceWrites writes = onceCountWrites(p.scenario);
    ASSERT_GT(writes.league, 0);
    ASSERT_GT(writes.journal, 0);
    ASSERT_GT(writes.files, 0);
    ASSERT_GT(writes.reads, 0);
    std::vector<std::pair<OnceWriteTarget, int>> targets;
    if (p.stop == OnceStop::FullDisk)
        targets = {{OnceWriteTarget::League, writes.league},
                   {OnceWriteTarget::Journal, writes.journal},
                   {OnceWriteTarget::Files, writes.files}};
    else
        targets = {{OnceWriteTarget::LeagueRead, writes.reads}};
    for (const auto& [target, count] : targets) {
        for (int n : oncePoints(count)) {
            std::unique_ptr<FailingEngineFile> engine;
            std::optional<OnceFullFiles> files;
            QTimer quit;
            quit.setSingleShot(true);
            QObject::connect(&quit, &QTimer::timeout, [] { EndRun(); });
            const auto failed = [&] { return engine ? engine->failed() : files && files->failed; };
            TurnPlayHooks hooks;
            hooks.beforeStart = [&](const QString& home) {
                if (target == OnceWriteTarget::Files) {
                    files.emplace(n);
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
            hooks.atScreen = onceAnswer;
            // Told of the failure, the manager quits: a refused opening waits at the start screen.
            hooks.atBox = [&](const MsgBoxRequest&) {
                if (failed() && !quit.isActive())
                    quit.start(1500);
            };
            const std::string where = std::string("failure at ") + kOnceWriteTargetNames[int(target)] + " "
                                      + std::to_string(n) + " of " + std::to_string(count);
            const TurnPlayStart stopped = onceStoppedThenNext(run, p.scenario, hooks, where, [&] {
                quit.stop();
                engine.reset();
                files.reset();
            });
            if (target != OnceWriteTarget::Files) {
                const QString cause = target == OnceWriteTarget::LeagueRead
                                          ? QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue")
                                          : QStringLiteral("Le disque est plein");
                const bool told = std::any_of(stopped.boxes.begin(), stopped.boxes.end(),
                                              [&](const QString& box) { return box.contains(cause); });
                // A failure the desk could pass over (a picture of the cover not read) is told by
                // nothing, but it cost the week nothing either: the next start shows that. The
                // engine tells a first page it could not read at the opening from one its key does
                // not open by nothing: that refusal, before any change, names the file unreadable.
                const bool refusedUnread = std::any_of(stopped.boxes.begin(), stopped.boxes.end(), [](const QString& b) {
                    return b.contains(QStringLiteral("n'est pas un fichier Quillmere MultiJoueur"));
                });
                EXPECT_TRUE(told || stopped.reachedMenus || (target == OnceWriteTarget::LeagueRead && refusedUnread))
                    << where << ": " << stopped.boxes.join(QStringLiteral(" | ")).toStdString();
                EXPECT_FALSE(std::any_of(stopped.boxes.begin(), stopped.boxes.end(), [](const QString& box) {
                    return box.contains(QLatin1String("La requête ne convient pas"));
                })) << where;
            }
        }
    }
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

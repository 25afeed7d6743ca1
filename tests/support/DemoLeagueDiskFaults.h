#pragma once
// One user action run on a copy of a demo league with one read or one write of the league file
// failing at a chosen point: what the league holds afterwards (read through a connection opened
// afresh, as the next start opens it) and what the manager was told, by an error or by a box.
#include "FailingEngineFile.h"
#include "LeagueTableRows.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "demo/DemoLeague.h"
#include "platform/DbError.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline const QString kDemoFaultKey = QStringLiteral("cle-de-la-demo");

// The demo league of `week` (club Montreal) in a program folder, made once per binary and week and
// never written.
inline QString DemoFaultPristine(int week)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto& dir = made[week];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        DemoLeagueOptions options;
        options.folder = dir->path();
        options.week = week;
        options.key = kDemoFaultKey;
        QString error;
        if (!MakeDemoLeague(options, &error))
            ADD_FAILURE() << error.toStdString();
    }
    return dir->path();
}

inline QString DemoFaultLeague(const QString& home) { return home + QStringLiteral("/Sauvegarde/Quillmere.mdb"); }

inline void DemoFaultCopy(const QString& from, const QString& home)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = file.mid(from.size());
        QDir().mkpath(QFileInfo(home + rel).absolutePath());
        if (!QFile::copy(file, home + rel))
            ADD_FAILURE() << "copy " << rel.toStdString();
    }
}

// Every box the action shows, answered OK (or No): what a screen's guard tells the manager.
class DemoFaultBoxes : public DialogHandler {
public:
    DemoFaultBoxes() : m_previous(SetDialogHandler(this)) {}
    ~DemoFaultBoxes() override { SetDialogHandler(m_previous); }
    DemoFaultBoxes(const DemoFaultBoxes&) = delete;
    DemoFaultBoxes& operator=(const DemoFaultBoxes&) = delete;
    MsgAnswer messageBox(const MsgBoxRequest& request) override
    {
        texts << request.title + QStringLiteral(" | ") + request.text;
        return request.buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::No;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    QStringList texts;

private:
    DialogHandler* m_previous;
};

// The user action swept, on the demo league of `week`, with the connection's cache held to
// `cachePages` pages: few enough that its reads reach the file and, where it writes more pages than
// that, its writes spill to the file before the commit.
struct DemoFaultAction {
    int week = 20;
    int cachePages = 20;
    std::function<void()> run;
};

struct DemoFaultRun {
    bool failed = false;
    std::optional<QString> told;  // the error thrown, else the boxes shown
    int depth = 0;
    int reads = 0;
    int writes = 0;
    LeagueTableRows rows;
};

// The action run on a copy of the pristine league, as the desk runs it: the run's league, club
// Montreal, the round of the week, the draws held at a launch's state, with the `at`th read or
// write of the league failing (none for Fault::None).
inline DemoFaultRun RunDemoFault(const DemoFaultAction& action, FailingEngineFile::Fault fault, int at)
{
    DemoFaultRun run;
    const int week = action.week;
    const QString pristine = DemoFaultPristine(week);
    QTemporaryDir home;
    DemoFaultCopy(pristine, home.path());
    CloseDatabases();
    ResetRunState();
    ::Run.AppFolder = home.path();
    ::Run.DatabasePath = DemoFaultLeague(home.path());
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kDemoFaultKey;
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.CurrentRound = static_cast<qint16>(week);
    HoldRandomSeed held;
    SetRandomState(kRandomLaunchState);
    auto db = LeagueConnection();
    db->Exec(QStringLiteral("PRAGMA cache_size = %1").arg(action.cachePages));
    {
        DemoFaultBoxes boxes;
        FailingEngineFile failing(::Run.DatabasePath);
        failing.failAt(fault, at);
        try {
            action.run();
        } catch (const DbError& e) {
            run.told = e.message();
        }
        if (!run.told && !boxes.texts.isEmpty())
            run.told = boxes.texts.join(QLatin1Char('\n'));
        run.failed = failing.failed();
        run.reads = failing.reads();
        run.writes = failing.writes();
    }
    run.depth = db->TransactionDepth();
    db.reset();
    CloseDatabases();
    auto reopened = LeagueDb::Open(::Run.DatabasePath, kDemoFaultKey);
    run.rows = ReadLeagueTableRows(*reopened, {home.path().toUtf8(), pristine.toUtf8()});
    return run;
}

// The league before the action and after an undisturbed run of it.
struct DemoFaultFacts {
    LeagueTableRows before;
    DemoFaultRun clean;
};

inline DemoFaultFacts MakeDemoFaultFacts(const DemoFaultAction& action)
{
    DemoFaultFacts facts;
    const QString pristine = DemoFaultPristine(action.week);
    {
        QTemporaryDir home;
        DemoFaultCopy(pristine, home.path());
        auto db = LeagueDb::Open(DemoFaultLeague(home.path()), kDemoFaultKey);
        facts.before = ReadLeagueTableRows(*db, {home.path().toUtf8(), pristine.toUtf8()});
    }
    facts.clean = RunDemoFault(action, FailingEngineFile::Fault::None, 0);
    return facts;
}

// The points of `count` a case tries, its share of `slices`: the first three, the last three and
// every stride-th between, at most about `most` in all.
inline std::vector<int> DemoFaultPoints(int count, int slice, int slices, int most)
{
    std::vector<int> all;
    const int stride = std::max(1, count / most);
    for (int p = 1; p <= count; ++p)
        if (p <= 3 || p > count - 3 || p % stride == 0)
            all.push_back(p);
    std::vector<int> mine;
    for (size_t i = 0; i < all.size(); ++i)
        if (int(i) % slices == slice)
            mine.push_back(all[i]);
    return mine;
}

// The action's league is whole or untouched after a failure at each of the points, and what the
// manager is told names the disk's cause, never the statement refused after it.
inline void ExpectDemoFaultSweep(const DemoFaultAction& action, const DemoFaultFacts& facts,
                                 FailingEngineFile::Fault fault, int slice, int slices, int most)
{
    ASSERT_FALSE(facts.clean.told) << facts.clean.told->toStdString();
    ASSERT_NE(facts.clean.rows, facts.before) << "the action writes something";
    const bool reading = fault == FailingEngineFile::Fault::Read;
    const int count = reading ? facts.clean.reads : facts.clean.writes;
    ASSERT_GT(count, 3);
    const QString cause = LeagueEngineMessage(fault == FailingEngineFile::Fault::Full ? SQLITE_FULL : SQLITE_IOERR);
    for (int at : DemoFaultPoints(count, slice, slices, most)) {
        SCOPED_TRACE(testing::Message() << (reading ? "read " : "write ") << at << " of " << count);
        const DemoFaultRun run = RunDemoFault(action, fault, at);
        ASSERT_TRUE(run.failed);
        EXPECT_EQ(run.depth, 0);
        const bool none = run.rows == facts.before;
        const bool whole = run.rows == facts.clean.rows;
        EXPECT_TRUE(none || whole) << "part of the change written";
        if (!none && !whole)
            ExpectSameLeagueTableRows(facts.before, run.rows, "the change absent");
        if (!whole) {
            ASSERT_TRUE(run.told.has_value()) << "nothing told";
            EXPECT_TRUE(run.told->contains(cause)) << run.told->toStdString();
            EXPECT_FALSE(run.told->contains(LeagueEngineMessage(SQLITE_ERROR))) << run.told->toStdString();
        }
    }
}

// One case of a sweep: a kind of fault and its share of the points.
struct DemoFaultCase {
    FailingEngineFile::Fault fault;
    int slice;
};

inline void PrintTo(const DemoFaultCase& c, std::ostream* os)
{
    *os << FailingEngineFaultName(c.fault) << " " << c.slice;
}

// Every kind of fault, each spread over `slices` cases.
inline std::vector<DemoFaultCase> DemoFaultCases(int slices)
{
    std::vector<DemoFaultCase> cases;
    for (FailingEngineFile::Fault fault :
         {FailingEngineFile::Fault::Read, FailingEngineFile::Fault::Write, FailingEngineFile::Fault::Full})
        for (int slice = 0; slice < slices; ++slice)
            cases.push_back({fault, slice});
    return cases;
}

inline std::string DemoFaultCaseName(const ::testing::TestParamInfo<DemoFaultCase>& info)
{
    return std::string(FailingEngineFaultName(info.param.fault)) + "_" + std::to_string(info.param.slice);
}

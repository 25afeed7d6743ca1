// The week's newspaper of a turn start on a demo league, with one read or one write of the league
// file failing at each point in turn: the league holds the whole week or none of it, and the error
// told names what the disk did, never the failure that would follow it.
#include "FailingEngineFile.h"
#include "LeagueTableRows.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "demo/DemoLeague.h"
#include "desk/ScreenRegistry.h"
#include "platform/Random.h"
#include "shell/NewsStep.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

const QString kDiskFaultKey = QStringLiteral("cle-de-la-demo");
constexpr int kDiskFaultWeek = 20;
// The points of one kind are spread over this many cases, each its own test.
constexpr int kDiskFaultSlices = 4;
// At most this many points of one kind: every stride-th, the first three and the last three.
constexpr int kDiskFaultPoints = 48;

// The demo league of the week in a program folder, made once for the binary and never written.
const QTemporaryDir& diskFaultPristine()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto made = std::make_unique<QTemporaryDir>();
        DemoLeagueOptions options;
        options.folder = made->path();
        options.week = kDiskFaultWeek;
        options.key = kDiskFaultKey;
        QString error;
        if (!MakeDemoLeague(options, &error))
            ADD_FAILURE() << error.toStdString();
        return made;
    }();
    return *dir;
}

QString diskFaultLeague(const QString& home) { return home + QStringLiteral("/Sauvegarde/Quillmere.mdb"); }

void diskFaultCopy(const QString& home)
{
    const QString from = diskFaultPristine().path();
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = file.mid(from.size());
        QDir().mkpath(QFileInfo(home + rel).absolutePath());
        ASSERT_TRUE(QFile::copy(file, home + rel)) << rel.toStdString();
    }
}

// The folders the leagues compared store apart: the pristine one and the copy's.
QList<QByteArray> diskFaultMarks(const QString& home)
{
    return {home.toUtf8(), diskFaultPristine().path().toUtf8()};
}

struct DiskFaultRun {
    bool failed = false;
    std::optional<QString> told;
    int depth = 0;
    int reads = 0;
    int writes = 0;
    LeagueTableRows rows;
};

// The week's newspaper in a copy of the pristine folder, the draws held, with the `at`th read or
// write of the league failing (none for Fault::None); the league read afterwards through a
// connection opened afresh, as the next start opens it.
DiskFaultRun diskFaultWeek(FailingEngineFile::Fault fault, int at)
{
    DiskFaultRun run;
    QTemporaryDir home;
    diskFaultCopy(home.path());
    CloseDatabases();
    ResetRunState();
    ::Run.AppFolder = home.path();
    ::Run.DatabasePath = diskFaultLeague(home.path());
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kDiskFaultKey;
    ::Run.UserTeam = QStringLiteral("Montreal");
    ::Run.CurrentRound = kDiskFaultWeek;
    ::Run.FirstTurnFlag = false;
    RegisterAllScreens();
    HoldRandomSeed held;
    SetRandomState(kRandomLaunchState);
    auto db = LeagueConnection();
    // A small cache: the week's reads reach the file, and its writes spill before the commit (at
    // twenty pages the week's few changed pages all waited for the commit, where no step follows).
    db->Exec(QStringLiteral("PRAGMA cache_size = 5"));
    {
        FailingEngineFile failing(::Run.DatabasePath);
        failing.failAt(fault, at);
        try {
            ProceedWeek();
        } catch (const DbError& e) {
            run.told = e.message();
        }
        run.failed = failing.failed();
        run.reads = failing.reads();
        run.writes = failing.writes();
    }
    run.depth = db->TransactionDepth();
    db.reset();
    CloseDatabases();
    auto reopened = LeagueDb::Open(::Run.DatabasePath, kDiskFaultKey);
    run.rows = ReadLeagueTableRows(*reopened, diskFaultMarks(home.path()));
    return run;
}

struct DiskFaultFacts {
    LeagueTableRows before;
    DiskFaultRun clean;
};

const DiskFaultFacts& diskFaultFacts()
{
    static const DiskFaultFacts facts = [] {
        DiskFaultFacts made;
        diskFaultPristine();
        {
            QTemporaryDir home;
            diskFaultCopy(home.path());
            auto db = LeagueDb::Open(diskFaultLeague(home.path()), kDiskFaultKey);
            made.before = ReadLeagueTableRows(*db, diskFaultMarks(home.path()));
        }
        made.clean = diskFaultWeek(FailingEngineFile::Fault::None, 0);
        return made;
    }();
    return facts;
}

// The points of a kind this case tries: every stride-th of `count`, with the first and last three.
std::vector<int> diskFaultPoints(int count, int slice)
{
    std::vector<int> all;
    const int stride = std::max(1, count / kDiskFaultPoints);
    for (int p = 1; p <= count; ++p)
        if (p <= 3 || p > count - 3 || p % stride == 0)
            all.push_back(p);
    std::vector<int> mine;
    for (size_t i = 0; i < all.size(); ++i)
        if (int(i) % kDiskFaultSlices == slice)
            mine.push_back(all[i]);
    return mine;
}

struct DiskFaultCase {
    FailingEngineFile::Fault fault;
    int slice;
};

void PrintTo(const DiskFaultCase& c, std::ostream* os) { *os << FailingEngineFaultName(c.fault) << " " << c.slice; }

class NewsStepDiskFault : public ::testing::TestWithParam<DiskFaultCase> {};

TEST_P(NewsStepDiskFault, TheWeekIsWholeOrAbsentAndTheCauseIsTold)
{
    const DiskFaultFacts& facts = diskFaultFacts();
    ASSERT_FALSE(facts.clean.told) << facts.clean.told->toStdString();
    ASSERT_NE(facts.clean.rows, facts.before) << "the week writes something";
    const FailingEngineFile::Fault fault = GetParam().fault;
    const bool reading = fault == FailingEngineFile::Fault::Read;
    const int count = reading ? facts.clean.reads : facts.clean.writes;
    ASSERT_GT(count, 3);
    const QString cause = LeagueEngineMessage(fault == FailingEngineFile::Fault::Full ? SQLITE_FULL : SQLITE_IOERR);
    for (int at : diskFaultPoints(count, GetParam().slice)) {
        SCOPED_TRACE(testing::Message() << (reading ? "read " : "write ") << at << " of " << count);
        const DiskFaultRun run = diskFaultWeek(fault, at);
        ASSERT_TRUE(run.failed);
        EXPECT_EQ(run.depth, 0);
        const bool none = run.rows == facts.before;
        const bool whole = run.rows == facts.clean.rows;
        EXPECT_TRUE(none || whole) << "part of the week written";
        if (!none && !whole)
            ExpectSameLeagueTableRows(facts.before, run.rows, "the week absent");
        if (!whole) {
            ASSERT_TRUE(run.told.has_value()) << "nothing told";
            EXPECT_TRUE(run.told->contains(cause)) << run.told->toStdString();
            EXPECT_FALSE(run.told->contains(LeagueEngineMessage(SQLITE_ERROR))) << run.told->toStdString();
        }
    }
}

std::vector<DiskFaultCase> diskFaultCases()
{
    std::vector<DiskFaultCase> cases;
    for (FailingEngineFile::Fault fault :
         {FailingEngineFile::Fault::Read, FailingEngineFile::Fault::Write, FailingEngineFile::Fault::Full})
        for (int slice = 0; slice < kDiskFaultSlices; ++slice)
            cases.push_back({fault, slice});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Points, NewsStepDiskFault, ::testing::ValuesIn(diskFaultCases()),
                         [](const ::testing::TestParamInfo<DiskFaultCase>& info) {
                             return std::string(FailingEngineFaultName(info.param.fault)) + "_"
                                    + std::to_string(info.param.slice);
                         });

}  // namespace

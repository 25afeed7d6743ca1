// The demo maker killed just before each of the first calls of its run that create a file, give a
// name, sync or remove one, in a folder that has no league yet (a first run, and one on a disk that
// makes no unnamed file) and over a league (a --force): the next run makes the league, and nothing
// of the killed run is left. Every file the killed run had under a waiting name, the waiting league
// and the engine's journal beside it included, and its record, were noted before they had that
// name.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

using namespace makerdisk;

namespace {

const QStringList kFirstRun = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("99")};

// The calls swept: those of a run's start, up to the first renames of its new files.
constexpr int kKilledCalls = 20;

struct KilledCall {
    bool overOld;
    bool unnamedFiles;  // the disk makes files without a name
    int n;
};

void PrintTo(const KilledCall& call, std::ostream* out)
{
    *out << (call.overOld ? "a --force over a league" : "a first run")
         << (call.unnamedFiles ? "" : " on a disk without unnamed files") << ", killed before call " << call.n;
}

// Every entry under `folder`: a folder as such, a file by its bytes (a league by its name only: each
// run enciphers its pages afresh), a link by where it leads.
std::map<QString, QByteArray> KillTree(const QString& folder)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        tree[path.mid(folder.size())] = info.isSymLink()                  ? "-> " + QFile::encodeName(info.symLinkTarget())
                                        : info.isDir()                    ? QByteArray("dossier")
                                        : path.endsWith(QLatin1String(".mdb")) ? QByteArray("ligue")
                                                                          : FileBytes(path);
    }
    return tree;
}

class DemoMakerKilledAtACall : public DemoMakerOnDisk, public ::testing::WithParamInterface<KilledCall> {
protected:
    // Where a run starts: no folder yet, or the fixture's league.
    QString start(const QTemporaryDir& dir, bool overOld) const
    {
        const QString where = dir.filePath(QStringLiteral("ligue"));
        if (overOld)
            CopyProgramFolder(folder.path(), where);
        return where;
    }
};

// What an undisturbed run leaves from the same start.
const std::map<QString, QByteArray>& KillUndisturbed(const DemoMakerKilledAtACall& test, bool overOld,
                                                     const std::function<QString(const QTemporaryDir&)>& start)
{
    static std::map<QString, QByteArray> made[2];
    auto& tree = made[overOld ? 1 : 0];
    if (tree.empty()) {
        QTemporaryDir dir;
        const QString where = start(dir);
        const MakerRun run = RunMaker(where, overOld ? kToToronto : kFirstRun);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        tree = KillTree(where);
    }
    (void)test;
    return tree;
}

TEST_P(DemoMakerKilledAtACall, TheNextRunMakesTheLeagueAndNothingOfTheKilledRunIsLeft)
{
    const auto [overOld, unnamedFiles, n] = GetParam();
    const QString disk = unnamedFiles ? QString() : QStringLiteral("1:no-tmpfile,");
    const auto& undisturbed = KillUndisturbed(*this, overOld, [&](const QTemporaryDir& d) { return start(d, overOld); });
    QTemporaryDir dir;
    const QString where = start(dir, overOld);
    const QStringList args = overOld ? kToToronto : kFirstRun;
    const MakerRun killed = RunMaker(where, args, {std::nullopt, disk + QStringLiteral("%1:kill-call").arg(n), {}});
    ASSERT_TRUE(killed.killed) << "the run ended before that call: " << killed.errors.toStdString();
    const MakerRun next = RunMaker(where, args, {std::nullopt, unnamedFiles ? QString() : QStringLiteral("1:no-tmpfile"), {}});
    EXPECT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_EQ(Leftovers(where), "");
    const auto tree = KillTree(where);
    EXPECT_EQ(Names(tree), Names(undisturbed));
    for (const auto& [name, what] : undisturbed)
        EXPECT_TRUE(tree.count(name) && tree.at(name) == what) << name.toStdString();
    ExpectWholeNewLeague(where, overOld ? before : std::map<QString, QByteArray>{},
                         overOld ? QStringLiteral("Toronto") : QStringLiteral("Montreal"));
}

std::vector<KilledCall> KilledCalls()
{
    std::vector<KilledCall> calls;
    for (const auto& [overOld, unnamedFiles] : {std::pair{false, true}, std::pair{true, true}, std::pair{false, false}})
        for (int n = 1; n <= kKilledCalls; ++n)
            calls.push_back({overOld, unnamedFiles, n});
    return calls;
}

INSTANTIATE_TEST_SUITE_P(Calls, DemoMakerKilledAtACall, ::testing::ValuesIn(KilledCalls()),
                         [](const ::testing::TestParamInfo<KilledCall>& info) {
                             return std::string(info.param.overOld ? "ForceOverALeague" : "FirstRun")
                                    + (info.param.unnamedFiles ? "" : "WithoutUnnamedFiles") + "_"
                                    + std::to_string(info.param.n);
                         });

}  // namespace

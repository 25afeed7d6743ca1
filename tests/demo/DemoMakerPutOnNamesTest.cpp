// Another program's file, or its link to a file out of the folder, put at a name of the maker's just
// before each call the maker makes on that name: the replacement's record (from the run's start, in a
// first run and with --force), and the league's final name and its waiting name (once the run has
// judged the old league, its record written). Whatever was put is never removed, replaced or
// written through, the file out of the folder never changes, the run's sentence is true, and once
// what was put is moved away, the next run ends with the league whole and nothing of the runs left:
// no waiting file, record, lock file or take-over token.
#include "DemoMakerRuns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace makerdisk;

namespace {

const QStringList kPutFirstRun = {QStringLiteral("--week"), QStringLiteral("1"), QStringLiteral("--seed"), QStringLiteral("99")};
const QByteArray kPutBytes = QByteArrayLiteral("le fichier d'un autre programme");
const QByteArray kPutOutside = QByteArrayLiteral("précieux");

enum class PutAt { Record, League, WaitingLeague };

struct PutCall {
    PutAt at;
    bool force;  // a --force over a league, else a first run in an empty folder
    bool link;   // a link to a file out of the folder, else a file
    int n;       // the call on that name before which it is put
};

const char* PutAtName(PutAt at)
{
    switch (at) {
    case PutAt::Record:
        return "Sauvegarde/RemplacementLigue.en-cours";
    case PutAt::League:
        return "Sauvegarde/Quillmere.mdb";
    case PutAt::WaitingLeague:
        return "Sauvegarde/Quillmere.mdb.orvalis-part";
    }
    return "";
}

void PrintTo(const PutCall& c, std::ostream* out)
{
    *out << (c.link ? "a link" : "a file") << " put at " << PutAtName(c.at) << " before call " << c.n
         << (c.force ? " of a --force" : " of a first run");
}

// What was put, as it stands: its inode and kind, and its bytes or where it leads.
QByteArray PutStanding(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QByteArray::number(qulonglong(st.st_ino)) + ' '
           + (S_ISLNK(st.st_mode) ? "-> " + QFile::encodeName(QFileInfo(path).symLinkTarget()) : FileBytes(path));
}

// Nothing of a run left in `folder`: what Leftovers sees, and the lock file and its tokens.
std::string PutRunLeft(const QString& folder)
{
    std::string left = Leftovers(folder);
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name.startsWith(QLatin1String("CreateurLigue-verrou")))
            left += " " + name.toStdString();
    return left;
}

class DemoMakerPutOnANameAtACall : public DemoMakerOnDisk, public ::testing::WithParamInterface<PutCall> {};

TEST_P(DemoMakerPutOnANameAtACall, WhatWasPutStaysTheSentenceIsTrueAndOnceMovedTheLeagueIsWhole)
{
    const PutCall c = GetParam();
    QTemporaryDir outer;
    const QString where = outer.filePath(QStringLiteral("ligue"));
    if (c.force)
        CopyProgramFolder(folder.path(), where);
    const QStringList args = c.force ? kToToronto : kPutFirstRun;
    const QString outside = outer.filePath(QStringLiteral("dehors/victime.txt"));
    WriteTestFile(outside, kPutOutside);
    const QString from = outer.filePath(QStringLiteral("autre"));
    if (c.link)
        ASSERT_TRUE(QFile::link(outside, from));
    else
        WriteTestFile(from, kPutBytes);
    const QByteArray put = PutStanding(from);
    const QString at = where + QLatin1Char('/') + QString::fromUtf8(PutAtName(c.at));

    const MakerRun run = RunMaker(
        where, args,
        {std::nullopt, QStringLiteral("%1:%2").arg(c.n).arg(c.at == PutAt::Record ? "put-on" : "put-on-judged"), {},
         {{QStringLiteral("ORVALIS_MAKER_PUT_AT"), at}, {QStringLiteral("ORVALIS_MAKER_PUT_FROM"), from}}});
    ASSERT_FALSE(QFileInfo(from).exists() || QFileInfo(from).isSymLink()) << "never put: the run makes fewer calls there";
    ASSERT_FALSE(run.killed);
    EXPECT_EQ(PutStanding(at), put) << "left as it was put: " << run.errors.toStdString();
    EXPECT_EQ(FileBytes(outside), kPutOutside);
    const QString said = run.errors + run.said;
    if (run.exitCode == 0) {
        // Its league is made: what was put came once the run was done with that name, and what
        // stands at a waiting name is named.
        if (c.at == PutAt::WaitingLeague) {
            EXPECT_TRUE(said.contains(QStringLiteral("« %1 »").arg(at))) << "named: " << said.toStdString();
        }
    } else {
        EXPECT_TRUE(said.contains(at)) << "named: " << said.toStdString();
        if (c.at == PutAt::League) {
            EXPECT_FALSE(said.contains(QStringLiteral("La nouvelle ligue est en place"))) << said.toStdString();
        }
    }

    ASSERT_TRUE(QFile::rename(at, outer.filePath(QStringLiteral("deplace"))));
    const MakerRun next = RunMaker(where, args);
    EXPECT_TRUE(next.exitCode == 0 || next.errors.contains(QStringLiteral("déjà (utilisez --force")))
        << next.errors.toStdString();
    ExpectWholeNewLeague(where, c.force ? before : std::map<QString, QByteArray>{},
                         c.force ? QStringLiteral("Toronto") : QStringLiteral("Montreal"));
    EXPECT_EQ(PutRunLeft(where), "");
    EXPECT_EQ(PutStanding(outer.filePath(QStringLiteral("deplace"))), put);
    EXPECT_EQ(FileBytes(outside), kPutOutside);
}

// The calls each run makes on each name, as counted once its folder stands (the record's from the
// run's start, the league's once the record exists).
std::vector<PutCall> PutCalls()
{
    struct Calls {
        PutAt at;
        bool force;
        int calls;
    };
    const Calls counted[] = {{PutAt::Record, false, 3}, {PutAt::Record, true, 5},       {PutAt::League, false, 6},
                             {PutAt::League, true, 8},  {PutAt::WaitingLeague, false, 6}, {PutAt::WaitingLeague, true, 5}};
    std::vector<PutCall> calls;
    for (const Calls& k : counted)
        for (const bool link : {false, true})
            for (int n = 1; n <= k.calls; ++n)
                if (k.at == PutAt::Record || !link)
                    calls.push_back({k.at, k.force, link, n});
    return calls;
}

INSTANTIATE_TEST_SUITE_P(Calls, DemoMakerPutOnANameAtACall, ::testing::ValuesIn(PutCalls()),
                         [](const ::testing::TestParamInfo<PutCall>& info) {
                             const PutCall& c = info.param;
                             const char* at = c.at == PutAt::Record ? "Record" : c.at == PutAt::League ? "League" : "WaitingLeague";
                             return std::string(at) + (c.force ? "_Force" : "_FirstRun") + (c.link ? "_Link_" : "_File_")
                                    + std::to_string(c.n);
                         });

}  // namespace

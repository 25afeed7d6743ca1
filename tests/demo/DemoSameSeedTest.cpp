// One process makes the same league twice, another league in between: every row of every table
// is the same both times, whatever the process made before.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueDb.h"
#include "platform/Random.h"
#include "support/LeagueTableRows.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QString kSameSeedKey = QStringLiteral("cle-meme-graine");

LeagueTableRows DumpEveryTable(const DemoLeagueOptions& o)
{
    return ReadLeagueTableRows(*LeagueDb::Open(DemoLeagueFilePath(o), kSameSeedKey));
}

void MakeAt(const DemoLeagueOptions& o)
{
    QString error;
    ASSERT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
}

TEST(DemoSameSeed, TheSameLeagueMadeTwiceInOneProcessHasEveryRowOfEveryTableEqual)
{
    // The season's last week runs every procedure the maker plays: the weeks, the deadline, the
    // playoffs, the managers, the site.
    QTemporaryDir folder, between;
    DemoLeagueOptions same;
    same.folder = folder.path();
    same.week = 119;
    same.seed = 2012;
    same.key = kSameSeedKey;
    same.force = true;
    DemoLeagueOptions other = same;
    other.folder = between.path();
    other.week = 104;
    other.seed = 7;
    other.team = QStringLiteral("Toronto");

    MakeAt(same);
    const auto first = DumpEveryTable(same);
    MakeAt(other);
    // What a desk leaves around the second making: the other league open as its own, and its
    // draws held and moved on.
    ::Run.AppFolder = other.folder;
    ::Run.DatabasePath = DemoLeagueFilePath(other);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kSameSeedKey;
    ::Run.UserTeam = other.team;
    AdoptLeagueConnection(LeagueDb::Open(DemoLeagueFilePath(other), kSameSeedKey));
    const HoldRandomSeed desksHold;
    Randomize(4321.5);
    for (int i = 0; i < 17; ++i)
        Rnd();
    MakeAt(same);
    CloseDatabases();
    const auto second = DumpEveryTable(same);

    ExpectSameLeagueTableRows(first, second, "the same league made again");
}

}  // namespace

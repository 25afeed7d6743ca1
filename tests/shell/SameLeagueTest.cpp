// The demo maker inside the binary that holds the most of the desk: the same options give the
// command line's league in any new folder, whatever the process made and left around before,
// and a league made second adds up.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "platform/LeagueDb.h"
#include "platform/LeagueSettings.h"
#include "platform/Random.h"
#include "support/LeagueTableRows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString kSameLeagueKey = QStringLiteral("cle-meme-ligue");

// The league in `file`, the folder's own path written as one mark wherever the league holds it,
// so that leagues of two folders compare.
LeagueTableRows SameLeagueDump(const QString& file, const QString& key, const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QList<QByteArray> paths{QUrl::fromLocalFile(canonical).toString(QUrl::FullyEncoded).toUtf8(),
                                  QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toUtf8(),
                                  canonical.toUtf8(), folder.toUtf8(),
                                  QDir::toNativeSeparators(folder).toUtf8()};
    return ReadLeagueTableRows(*LeagueDb::Open(file, key), paths);
}

// A clock that moves on at each reading, as the procedures' reseedings meet it on a busy machine.
double g_sameLeagueSeconds = 0;
double SameLeagueMovingClock()
{
    g_sameLeagueSeconds += 0.731;
    return g_sameLeagueSeconds;
}

// A source that would give every draw the same value, as a test's scripted draws might be left.
class SameLeagueFlatDraws : public RandomSource {
public:
    float next() override { return 0.5f; }
};

// What a desk leaves around a making: its own league open as the run's, the subsystems
// registered, the generator seeded, held and drawn from, a source of draws installed. Put back after.
class SameLeagueDeskAround {
public:
    explicit SameLeagueDeskAround(const DemoLeagueOptions& league)
    {
        RegisterAllScreens();
        ::Run.AppFolder = league.folder;
        ::Run.DatabasePath = DemoLeagueFilePath(league);
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + league.key;
        ::Run.UserTeam = league.team;
        ::Run.CurrentRound = qint16(league.week);
        AdoptLeagueConnection(LeagueDb::Open(DemoLeagueFilePath(league), league.key));
        Randomize(4321.5);
        for (int i = 0; i < 17; ++i)
            Rnd();
        m_previous = SetRandomSource(&m_flat);
    }
    ~SameLeagueDeskAround()
    {
        SetRandomSource(m_previous);
    }
    SameLeagueDeskAround(const SameLeagueDeskAround&) = delete;
    SameLeagueDeskAround& operator=(const SameLeagueDeskAround&) = delete;

private:
    HoldRandomSeed m_hold;
    SameLeagueFlatDraws m_flat;
    RandomSource* m_previous = nullptr;
};

class SameLeague : public ::testing::Test {
protected:
    static DemoLeagueOptions Options(const QTemporaryDir& folder, int week, quint32 seed, const QString& team)
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = week;
        o.seed = seed;
        o.team = team;
        o.key = kSameLeagueKey;
        o.force = true;
        return o;
    }

    static void Make(const DemoLeagueOptions& o)
    {
        QString error;
        ASSERT_TRUE(MakeDemoLeague(o, &error)) << error.toStdString();
    }
};

TEST_F(SameLeague, TheSameOptionsGiveTheCommandLinesLeagueInAnyNewFolderWithAnotherMakingBetween)
{
    QTemporaryDir first, between, second, commandLine;
    const DemoLeagueOptions same = Options(first, 30, 2012, QStringLiteral("Montreal"));
    const DemoLeagueOptions other = Options(between, 24, 7, QStringLiteral("Boston"));
    DemoLeagueOptions again = same;
    again.folder = second.path();

    Make(same);
    CloseDatabases();
    const LeagueTableRows made = SameLeagueDump(DemoLeagueFilePath(same), kSameLeagueKey, first.path());
    Make(other);
    {
        const SameLeagueDeskAround desk(other);
        Make(again);
    }
    ExpectSameLeagueTableRows(made, SameLeagueDump(DemoLeagueFilePath(again), kSameLeagueKey, second.path()),
                          "the same options made again in another folder");

    // The command line's own league for those options, made in a process of its own.
    const QString tool = QStringLiteral(ORVALIS_BINARY_DIR "/orvalis-demo-league");
    ASSERT_TRUE(QFileInfo::exists(tool)) << "the demo maker's command line is built with the tests";
    QProcess maker;
    maker.start(tool, {QStringLiteral("--out"), commandLine.path(), QStringLiteral("--week"), QStringLiteral("30"),
                       QStringLiteral("--seed"), QStringLiteral("2012"), QStringLiteral("--team"),
                       QStringLiteral("Montreal")});
    ASSERT_TRUE(maker.waitForFinished(120000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    DemoLeagueOptions byTool = same;
    byTool.folder = commandLine.path();
    ExpectSameLeagueTableRows(made, SameLeagueDump(DemoLeagueFilePath(byTool), LeagueKey(commandLine.path()), commandLine.path()),
                          "the command line's league");
}

// The league's procedures the maker runs reseed from the clock as they go: a making does not
// depend on when it runs, nor on a seed from a number the process held before.
TEST_F(SameLeague, AMakingDoesNotDependOnTheClock)
{
    QTemporaryDir first, second;
    const DemoLeagueOptions o = Options(first, 30, 2012, QStringLiteral("Montreal"));
    DemoLeagueOptions again = o;
    again.folder = second.path();
    const RandomClock clock = SetRandomClock(SameLeagueMovingClock);
    g_sameLeagueSeconds = 3600.0;
    Make(o);
    EXPECT_FALSE(RandomSeedHeld()) << "the making's hold ends with it";
    g_sameLeagueSeconds = 50000.0;
    {
        const HoldRandomSeed callersHold;
        Randomize(4321.5);
        Make(again);
        EXPECT_TRUE(RandomSeedHeld()) << "the caller's hold is in force again after the making";
    }
    SetRandomClock(clock);
    CloseDatabases();
    ExpectSameLeagueTableRows(SameLeagueDump(DemoLeagueFilePath(o), kSameLeagueKey, first.path()),
                          SameLeagueDump(DemoLeagueFilePath(again), kSameLeagueKey, second.path()),
                          "the same options made at two moments");
}

// A club's score is its skaters' goals, but for the goal a won shoot-out adds, which goes to the
// winner's deciding shooter as a shoot-out goal (BF) and to nobody's goals; a skater keeps his
// goals when he changes clubs, so the league's totals add up where a club's own may not.
TEST_F(SameLeague, ALeagueMadeSecondHasItsGoalsAddUp)
{
    QTemporaryDir before, folder;
    Make(Options(before, 12, 7, QStringLiteral("Washington")));
    const DemoLeagueOptions o = Options(folder, 58, 2012, QStringLiteral("Montreal"));
    Make(o);
    CloseDatabases();

    auto db = LeagueDb::Open(DemoLeagueFilePath(o), kSameLeagueKey);
    auto number = [&](const char* sql) { return db->Scalar(QString::fromLatin1(sql)).toInt(); };
    const int scored = number("SELECT SUM(BP) FROM tblTeam");
    const int allowed = number("SELECT SUM(BC) FROM tblTeam");
    const int shootouts = number("SELECT SUM(DF) FROM tblTeam");
    const int skatersGoals = number("SELECT SUM(CurButs) FROM tblJoueurs");
    const int decidingShots = number("SELECT SUM(CurBF) FROM tblJoueurs");
    const int goaliesGames = number("SELECT SUM(CurMatch) FROM tblGardiens");
    const int clubsGames = number("SELECT SUM(Match) FROM tblTeam");
    ASSERT_GT(scored, 1000);
    EXPECT_EQ(scored, allowed);
    EXPECT_EQ(decidingShots, shootouts) << "one deciding shooter for each shoot-out";
    EXPECT_EQ(scored, skatersGoals + shootouts) << "a club's goals are its skaters', and one for each shoot-out won";
    EXPECT_EQ(goaliesGames, clubsGames) << "one goalie of record for each club in each game";
}

}  // namespace

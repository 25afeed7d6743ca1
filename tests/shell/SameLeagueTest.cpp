// The demo maker inside the binary that holds the most of the desk: the same options give the
// command line's league in any new folder, whatever the process made and left around before,
// and a league made second adds up.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "desk/ScreenRegistry.h"
#include "platform/LeagueDb.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <cstring>
#include <map>

namespace {

const QString kSameLeagueKey = QStringLiteral("cle-meme-ligue");

using SameLeagueTables = std::map<QString, QList<QByteArray>>;

// Every row of every table in rowid order, each value with its type and exact bytes (a real
// number by its bits). The folder's own path, stored in the picture paths and in the site's
// address, is written as one mark so that leagues of two folders compare.
SameLeagueTables SameLeagueDump(const QString& file, const QString& key, const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QList<QByteArray> paths{QUrl::fromLocalFile(canonical).toString(QUrl::FullyEncoded).toUtf8(),
                                  QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toUtf8(),
                                  canonical.toUtf8(), folder.toUtf8(),
                                  QDir::toNativeSeparators(folder).toUtf8()};
    SameLeagueTables dump;
    auto db = LeagueDb::Open(file, key);
    QStringList tables;
    for (Recordset rs = db->Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         !rs.IsEOF(); rs.MoveNext())
        tables << rs["name"].toString();
    for (const QString& table : tables) {
        QList<QByteArray>& rows = dump[table];
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
        while (sqlite3_step(st) == SQLITE_ROW) {
            QByteArray row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const int type = sqlite3_column_type(st, i);
                row += QByteArray::number(type) + ':';
                if (type == SQLITE_FLOAT) {
                    const double v = sqlite3_column_double(st, i);
                    char bits[sizeof v];
                    std::memcpy(bits, &v, sizeof v);
                    row += QByteArray(bits, sizeof v).toHex() + '(' + QByteArray::number(v, 'g', 17) + ')';
                } else if (type != SQLITE_NULL) {
                    QByteArray value(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                    for (const QByteArray& path : paths)
                        value.replace(path, "<dossier>");
                    row += value;
                }
                row += '|';
            }
            rows << row;
        }
        sqlite3_finalize(st);
    }
    return dump;
}

void SameLeagueExpectEqual(const SameLeagueTables& expected, const SameLeagueTables& actual, const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_GT(expected.size(), 20u);
    EXPECT_EQ(expected.size(), actual.size());
    for (const auto& [table, rows] : expected) {
        SCOPED_TRACE(table.toStdString());
        const auto it = actual.find(table);
        if (it == actual.end()) {
            ADD_FAILURE() << "table missing";
            continue;
        }
        EXPECT_EQ(rows.size(), it->second.size());
        for (qsizetype i = 0; i < std::min(rows.size(), it->second.size()); ++i)
            if (rows[i] != it->second[i]) {
                ADD_FAILURE() << "row " << i << " differs:\n  expected: " << rows[i].toStdString()
                              << "\n  actual:   " << it->second[i].toStdString();
                break;
            }
    }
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
// registered, the generator seeded and drawn from, a source of draws installed. Put back after.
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
        CloseDatabases();
        ResetRunState();
    }
    SameLeagueDeskAround(const SameLeagueDeskAround&) = delete;
    SameLeagueDeskAround& operator=(const SameLeagueDeskAround&) = delete;

private:
    SameLeagueFlatDraws m_flat;
    RandomSource* m_previous = nullptr;
};

class SameLeague : public ::testing::Test {
protected:
    void TearDown() override
    {
        CloseDatabases();
        ResetRunState();
    }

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
    const SameLeagueTables made = SameLeagueDump(DemoLeagueFilePath(same), kSameLeagueKey, first.path());
    Make(other);
    {
        const SameLeagueDeskAround desk(other);
        Make(again);
    }
    SameLeagueExpectEqual(made, SameLeagueDump(DemoLeagueFilePath(again), kSameLeagueKey, second.path()),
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
    SameLeagueExpectEqual(made, SameLeagueDump(DemoLeagueFilePath(byTool), LeagueKey(commandLine.path()), commandLine.path()),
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
    const bool held = RandomSeedHeld();
    SetRandomSeedHeld(false);
    g_sameLeagueSeconds = 3600.0;
    Make(o);
    g_sameLeagueSeconds = 50000.0;
    Randomize(4321.5);
    Make(again);
    EXPECT_TRUE(RandomSeedHeld()) << "the caller's seed is held again after the making";
    SetRandomSeedHeld(false);
    SetRandomSeedHeld(held);
    SetRandomClock(clock);
    CloseDatabases();
    SameLeagueExpectEqual(SameLeagueDump(DemoLeagueFilePath(o), kSameLeagueKey, first.path()),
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

// One process makes the same league twice, another league in between: every row of every table
// is the same both times, whatever the process made before.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueDb.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <sqlcipher/sqlite3.h>

#include <QTemporaryDir>

#include <cstring>
#include <map>

namespace {

const QString kSameSeedKey = QStringLiteral("cle-meme-graine");

// Every table of the file, each as its rows in rowid order, every value with its type and its
// exact bytes (a real number by its bits).
std::map<QString, QList<QByteArray>> DumpEveryTable(const DemoLeagueOptions& o)
{
    std::map<QString, QList<QByteArray>> dump;
    auto db = LeagueDb::Open(DemoLeagueFilePath(o), kSameSeedKey);
    QStringList tables;
    Recordset names = db->Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (; !names.IsEOF(); names.MoveNext())
        tables << names["name"].toString();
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
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, i));
                    row += QByteArray(bytes, sqlite3_column_bytes(st, i));
                }
                row += '|';
            }
            rows << row;
        }
        sqlite3_finalize(st);
    }
    return dump;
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

    struct PutBackTheRun {
        ~PutBackTheRun()
        {
            CloseDatabases();
            ResetRunState();
        }
    } putBack;
    MakeAt(same);
    const auto first = DumpEveryTable(same);
    MakeAt(other);
    // What a desk leaves around the second making: the other league open as its own, and its
    // draws moved on.
    ::Run.AppFolder = other.folder;
    ::Run.DatabasePath = DemoLeagueFilePath(other);
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + kSameSeedKey;
    ::Run.UserTeam = other.team;
    AdoptLeagueConnection(LeagueDb::Open(DemoLeagueFilePath(other), kSameSeedKey));
    Randomize(4321.5);
    for (int i = 0; i < 17; ++i)
        Rnd();
    MakeAt(same);
    CloseDatabases();
    const auto second = DumpEveryTable(same);

    ASSERT_GT(first.size(), 20u);
    for (const auto& [table, rows] : first) {
        SCOPED_TRACE(table.toStdString());
        ASSERT_TRUE(second.count(table));
        const QList<QByteArray>& again = second.at(table);
        EXPECT_EQ(rows.size(), again.size());
        for (qsizetype i = 0; i < std::min(rows.size(), again.size()); ++i)
            if (rows[i] != again[i]) {
                ADD_FAILURE() << "row " << i << " differs:\n  first:  " << rows[i].toStdString()
                              << "\n  second: " << again[i].toStdString();
                break;
            }
    }
    EXPECT_EQ(first.size(), second.size());
}

}  // namespace

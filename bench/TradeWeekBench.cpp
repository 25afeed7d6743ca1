// A week of the computer managers' trades and waiver claims on the demo league, against the same
// week's reads through raw prepared statements. Each iteration rolls its writes back, so every run
// starts from the same league.
#include "demo/DemoLeague.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Random.h"
#include "trades/CpuTrades.h"
#include "trades/WaiverClaims.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// One demo league serves both benchmarks, so the layered run and the raw reads work on the same
// rows. The folder is a member because QTemporaryDir removes its directory when destroyed, and the
// database has to stay on disk as long as the benchmarks run. Run keeps pointing at this league
// afterwards; nothing here puts the earlier values back.
struct TradeWeekLeague {
    QTemporaryDir folder;
    QStringList waived;
    TradeWeekLeague()
    {
        DemoLeagueOptions o;
        o.folder = folder.path();
        o.week = 40;
        o.key = QStringLiteral("cle-du-banc");
        QString error;
        if (!MakeDemoLeague(o, &error))
            qFatal("demo league: %s", qPrintable(error));
        CloseDatabases();
        ResetRunState();
        Run.AppFolder = folder.path();
        Run.DatabasePath = DemoLeagueFilePath(o);
        Run.ConnectSuffix = QStringLiteral(";Pwd=") + o.key;
        Run.UserTeam = o.team;
        Run.CurrentRound = 40;
        // LeagueConnection() takes no path or key, so the Run fields above have to be filled in
        // before this call.
        auto db = LeagueConnection();
        // A few players on waivers, as a week holds.
        db->Exec(QStringLiteral("Update tblJoueurs Set Ballot = 1 Where rowid % 97 = 0 And Equipe <> 'FA'"));
        // The names are copied into a plain list here, so the timed loops need no query to find
        // whom to claim. With no row the RecordCount() test ends the loop at once and the list
        // stays empty.
        Recordset rs = db->Query(QStringLiteral("Select Nom From tblJoueurs Where Ballot = 1"));
        for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.IsEOF(); rs.MoveNext())
            waived << rs["Nom"].toString();
    }
    // Built on the first call, by whichever benchmark runs first. Both call it ahead of their
    // timed loop, which keeps the making of the league out of the figures.
    static TradeWeekLeague& instance()
    {
        static TradeWeekLeague league;
        return league;
    }
};

void TradeWeek_Layered(benchmark::State& state)
{
    TradeWeekLeague& league = TradeWeekLeague::instance();
    auto db = LeagueConnection();
    for (auto _ : state) {
        // Seeding inside the loop gives each iteration the same random sequence. Together with the
        // rollback below it makes the iterations repeat the same week.
        SetRandomState(12345);
        Transaction tx(db);
        for (int i = 0; i < 10; ++i)
            MakeComputerTrades();
        RunDeadlineTradePairs();
        // Read once, after the trades, then shared by every claim of the iteration. The raw run
        // likewise asks for the maximum once, ahead of its waiver loop.
        const int bound = WaiverClaimPointsBound();
        for (const QString& nom : league.waived)
            SignCPUBallotz(nom, bound);
        tx.Rollback();
    }
}
BENCHMARK(TradeWeek_Layered)->Unit(benchmark::kMillisecond);

// The reads of the same week, every query of every branch run once per pair or attempt.
int rawRows(sqlite3* h, const char* sql, std::initializer_list<QByteArray> texts, std::initializer_list<int> ints = {})
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    // SQLite numbers parameters from 1, and the index runs on from the texts to the integers. Text
    // placeholders must therefore come first in the SQL: {"Boston", "C"}, {70} binds 1, 2 and 3 in
    // that order.
    int i = 1;
    for (const QByteArray& t : texts)
        sqlite3_bind_text(st, i++, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    for (int v : ints)
        sqlite3_bind_int(st, i++, v);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sqlite3_column_value(st, c);
        ++rows;
    }
    // The statement lives for one call only, so each query pays for its own preparation as well as
    // its rows.
    sqlite3_finalize(st);
    return rows;
}

void TradeWeek_RawReads(benchmark::State& state)
{
    TradeWeekLeague& league = TradeWeekLeague::instance();
    // The handle is borrowed from the connection, so nothing here closes it.
    sqlite3* h = LeagueConnection()->handle();
    const QByteArray user = Run.UserTeam.toUtf8();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            rawRows(h, "Select * From tblTeam Where Equipe <> ? Order By Equipe", {user});
            rawRows(h, "Select * From tblGMNeeds Where Equipe = ?", {"Dallas"});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And Ballot = 0 And Injury = 0 And TradeAvail = 1 "
                       "Order By OverallTrade Desc", {"Dallas"});
            rawRows(h, "Select * From tblGardiens Where Equipe = ? And Ballot = 0 And Injury = 0 And TradeAvail = 1 "
                       "Order By OverallTrade Desc", {"Dallas"});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And Position = ? And Injury = 0 And Ballot = 0 And "
                       "OverallTrade <= ? Order By OverallTrade Desc", {"Boston", "C"}, {70});
        }
        for (int pair = 0; pair < 15; ++pair) {
            // Two pairs share each rank: pairs 0 and 1 give rank 1, East 1 against West 15, and
            // pair 14 gives rank 8, East 8 against West 8.
            const int rank = pair / 2 + 1;
            rawRows(h, "Select * From tblTeam Where Conference = ? And RankConf = ?", {"East"}, {rank});
            rawRows(h, "Select * From tblTeam Where Conference = ? And RankConf = ?", {"West"}, {16 - rank});
            rawRows(h, "Select * From tblGMNeeds Where Equipe = ?", {"Dallas"});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And Position = ? And Age > 30 And Experience > 3 And "
                       "AnneeCont = 1 And Injury = 0 And Ballot = 0 And Overall > 40 Order By Overall Desc",
                    {"Montreal", "C"});
            rawRows(h, "Select rowid As PickRow, * From tblDraftChoice Where \"From\" = ? And ChoixRonde = ?", {"Dallas"},
                    {2});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And Position = ? And Age > 29 And Injury = 0 And "
                       "Ballot = 0 Order By Overall Desc", {"Montreal", "C"});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And Age < 25 And OverallTrade > ? And OverallTrade < ? "
                       "And Injury = 0 And Ballot = 0 Order By Overall Desc", {"Dallas"}, {56, 64});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And (Position = 'C' Or Position = 'D') And Age > 27 "
                       "And Injury = 0 And Ballot = 0 And Overall < 55 Order By Overall Desc", {"Montreal"});
            rawRows(h, "Select * From tblJoueurs Where Equipe = ? And OverallTrade > ? And OverallTrade < ? And "
                       "Injury = 0 And Ballot = 0 Order By Overall Desc", {"Dallas"}, {46, 54});
        }
        // Only the cost of this read counts. Its result is dropped, and the claims below use the
        // fixed limit 999.
        rawRows(h, "Select Max(Points) From tblTeam", {});
        for (const QString& nom : league.waived) {
            rawRows(h, "Select * From tblJoueurs Where Nom = ?", {nom.toUtf8()});
            rawRows(h, "Select * From tblTeam Where Equipe <> ? And Equipe <> ? And Points < ?", {user, "Dallas"}, {999});
        }
    }
}
BENCHMARK(TradeWeek_RawReads)->Unit(benchmark::kMillisecond);

}  // namespace

// What the main league-file operations cost on a full-size league, beside the same work done with
// raw prepared SQLCipher statements. The layer copies each row it selects (a value read is a copy),
// so the raw side runs the same SELECT * and reads the same fields.
#include "BenchLeague.h"

#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

namespace {

sqlite3_stmt* prepare(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(BenchLeague::instance().db().handle(), sql, -1, &st, nullptr);
    return st;
}

int columnIndex(sqlite3_stmt* st, const char* name)
{
    for (int i = 0; i < sqlite3_column_count(st); ++i)
        if (sqlite3_stricmp(sqlite3_column_name(st, i), name) == 0)
            return i;
    return -1;
}

void PointQuery_Layer(benchmark::State& state)
{
    auto& league = BenchLeague::instance();
    int i = 0;
    for (auto _ : state) {
        OpenLeagueQuery("SELECT * FROM tblJoueurs WHERE Nom = ?", {league.skaterName(i++ % league.skaterCount())});
        benchmark::DoNotOptimize(Run.MainRecordset["Overall"].toInt());
    }
}
BENCHMARK(PointQuery_Layer);

void PointQuery_Raw(benchmark::State& state)
{
    auto& league = BenchLeague::instance();
    sqlite3_stmt* st = prepare("SELECT * FROM tblJoueurs WHERE Nom = ?");
    const int overall = columnIndex(st, "Overall");
    int i = 0;
    for (auto _ : state) {
        const QByteArray name = league.skaterName(i++ % league.skaterCount()).toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(st, overall));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(PointQuery_Raw);

void RosterWalk_Layer(benchmark::State& state)
{
    auto& league = BenchLeague::instance();
    int t = 0;
    for (auto _ : state) {
        OpenLeagueQuery2("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY LineNormal", {league.teamKey(t++ % 30)});
        Recordset& rs = Run.SecondRecordset;
        qint64 sum = 0;
        for (int r = 0; r < rs.RecordCount(); ++r) {
            sum += rs["Overall"].toInt() + rs["Nom"].toString().size();
            rs.MoveNext();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(RosterWalk_Layer);

void RosterWalk_Raw(benchmark::State& state)
{
    auto& league = BenchLeague::instance();
    sqlite3_stmt* st = prepare("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY LineNormal");
    const int overall = columnIndex(st, "Overall");
    const int nom = columnIndex(st, "Nom");
    int t = 0;
    for (auto _ : state) {
        const QByteArray key = league.teamKey(t++ % 30).toUtf8();
        sqlite3_bind_text(st, 1, key.constData(), key.size(), SQLITE_TRANSIENT);
        qint64 sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += sqlite3_column_int(st, overall);
            sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, nom))).size();
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
}
BENCHMARK(RosterWalk_Raw);

// Edits run inside one transaction on both sides: in autocommit the disk sync dominates and hides
// what the layer itself costs.
void EditUpdate_Layer(benchmark::State& state)
{
    auto& league = BenchLeague::instance();
    OpenLeagueQuery2("SELECT * FROM tblJoueurs WHERE Equipe = ?", {league.teamKey(3)});
    Recordset& rs = Run.SecondRecordset;
    Transaction tx(league.db());
    int v = 0;
    for (auto _ : state) {
        rs.Edit();
        rs.Set("Overall", 50 + (v++ % 40));
        rs.Update();
    }
    tx.Rollback();
}
BENCHMARK(EditUpdate_Layer);

void EditUpdate_Raw(benchmark::State& state)
{
    auto& league = BenchLeague::instance();
    OpenLeagueQuery2("SELECT rowid AS r FROM tblJoueurs WHERE Equipe = ?", {league.teamKey(3)});
    const qint64 rowid = Run.SecondRecordset["r"].toLongLong();
    sqlite3_stmt* st = prepare("UPDATE \"tblJoueurs\" SET \"Overall\" = ? WHERE rowid = ?");
    Transaction tx(league.db());
    int v = 0;
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, 50 + (v++ % 40));
        sqlite3_bind_int64(st, 2, rowid);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    tx.Rollback();
}
BENCHMARK(EditUpdate_Raw);

}  // namespace

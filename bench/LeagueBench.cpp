// What the main league-file operations cost on the demo league, beside the same work done with
// raw prepared SQLCipher statements, twice: each statement in its own autocommit transaction,
// and every statement inside one open transaction (the engine's real limit). The layer copies
// each row it selects (a value read is a copy), so the raw sides run the same SELECT * and read
// the same fields.
#include "BenchDesk.h"

#include "data/LeagueQuery.h"
#include "data/LeagueSchema.h"
#include "data/RunState.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

namespace {

struct LeagueBenchData {
    QStringList skaters;
    QStringList teams;
};

const LeagueBenchData& leagueBenchData()
{
    static const LeagueBenchData data = [] {
        BenchDesk::Use(20);
        LeagueBenchData d;
        Recordset rs = LeagueConnection()->Query("SELECT Nom FROM tblJoueurs ORDER BY Nom");
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext())
            d.skaters << rs["Nom"].toString();
        d.teams = TeamKeys();
        return d;
    }();
    BenchDesk::Use(20);
    return data;
}

sqlite3_stmt* leagueBenchPrepare(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(LeagueConnection()->handle(), sql, -1, &st, nullptr);
    return st;
}

int leagueBenchColumn(sqlite3_stmt* st, const char* name)
{
    for (int i = 0; i < sqlite3_column_count(st); ++i)
        if (sqlite3_stricmp(sqlite3_column_name(st, i), name) == 0)
            return i;
    return -1;
}

// Raw sides: `held` runs the loop inside one open transaction.
class RawScope {
public:
    explicit RawScope(bool held) : m_held(held)
    {
        if (m_held)
            sqlite3_exec(LeagueConnection()->handle(), "BEGIN", nullptr, nullptr, nullptr);
    }
    ~RawScope()
    {
        if (m_held)
            sqlite3_exec(LeagueConnection()->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    bool m_held;
};

void PointQuery_Layer(benchmark::State& state)
{
    const auto& d = leagueBenchData();
    int i = 0;
    for (auto _ : state) {
        OpenLeagueQuery("SELECT * FROM tblJoueurs WHERE Nom = ?", {d.skaters[i++ % d.skaters.size()]});
        benchmark::DoNotOptimize(Run.MainRecordset["Overall"].toInt());
    }
}
BENCHMARK(PointQuery_Layer);

void pointQueryRaw(benchmark::State& state, bool held)
{
    const auto& d = leagueBenchData();
    RawScope scope(held);
    sqlite3_stmt* st = leagueBenchPrepare("SELECT * FROM tblJoueurs WHERE Nom = ?");
    const int overall = leagueBenchColumn(st, "Overall");
    int i = 0;
    for (auto _ : state) {
        const QByteArray name = d.skaters[i++ % d.skaters.size()].toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(st, overall));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
void PointQuery_Raw(benchmark::State& state) { pointQueryRaw(state, false); }
void PointQuery_RawHeld(benchmark::State& state) { pointQueryRaw(state, true); }
BENCHMARK(PointQuery_Raw);
BENCHMARK(PointQuery_RawHeld);

void RosterWalk_Layer(benchmark::State& state)
{
    const auto& d = leagueBenchData();
    int t = 0;
    for (auto _ : state) {
        OpenLeagueQuery2("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY LineNormal", {d.teams[t++ % 30]});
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

void rosterWalkRaw(benchmark::State& state, bool held)
{
    const auto& d = leagueBenchData();
    RawScope scope(held);
    sqlite3_stmt* st = leagueBenchPrepare("SELECT * FROM tblJoueurs WHERE Equipe = ? ORDER BY LineNormal");
    const int overall = leagueBenchColumn(st, "Overall");
    const int nom = leagueBenchColumn(st, "Nom");
    int t = 0;
    for (auto _ : state) {
        const QByteArray key = d.teams[t++ % 30].toUtf8();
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
void RosterWalk_Raw(benchmark::State& state) { rosterWalkRaw(state, false); }
void RosterWalk_RawHeld(benchmark::State& state) { rosterWalkRaw(state, true); }
BENCHMARK(RosterWalk_Raw);
BENCHMARK(RosterWalk_RawHeld);

// The layer's edits run inside one transaction, as a change of several rows does: the raw
// autocommit side shows what a durable commit per statement costs, the held side the engine's
// limit for the same write.
void EditUpdate_Layer(benchmark::State& state)
{
    const auto& d = leagueBenchData();
    OpenLeagueQuery2("SELECT * FROM tblJoueurs WHERE Equipe = ?", {d.teams[3]});
    Recordset& rs = Run.SecondRecordset;
    Transaction tx(LeagueConnection());
    int v = 0;
    for (auto _ : state) {
        rs.Edit();
        rs.Set("Overall", 50 + (v++ % 40));
        rs.Update();
    }
    tx.Rollback();
}
BENCHMARK(EditUpdate_Layer);

void editUpdateRaw(benchmark::State& state, bool held)
{
    const auto& d = leagueBenchData();
    OpenLeagueQuery2("SELECT rowid AS r, Overall FROM tblJoueurs WHERE Equipe = ?", {d.teams[3]});
    const qint64 rowid = Run.SecondRecordset["r"].toLongLong();
    const int original = Run.SecondRecordset["Overall"].toInt();
    RawScope scope(held);
    sqlite3_stmt* st = leagueBenchPrepare("UPDATE \"tblJoueurs\" SET \"Overall\" = ? WHERE rowid = ?");
    int v = 0;
    for (auto _ : state) {
        // Committed writes put the row back as it was.
        sqlite3_bind_int(st, 1, held ? 50 + (v++ % 40) : original);
        sqlite3_bind_int64(st, 2, rowid);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
void EditUpdate_Raw(benchmark::State& state) { editUpdateRaw(state, false); }
void EditUpdate_RawHeld(benchmark::State& state) { editUpdateRaw(state, true); }
BENCHMARK(EditUpdate_Raw);
BENCHMARK(EditUpdate_RawHeld);

}  // namespace

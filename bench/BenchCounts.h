#pragma once
#include <cstdint>

// What an operation asks of the disk and of the engine, counted over the whole process: the syncs
// (fsync and fdatasync, the engine's and the program's) and the SQL statements the engine starts
// (those run by sqlite3_exec included, trigger bodies not).
struct BenchCounts {
    std::uint64_t syncs = 0;
    std::uint64_t statements = 0;

    static BenchCounts Now();
    BenchCounts operator-(const BenchCounts& before) const
    {
        return {syncs - before.syncs, statements - before.statements};
    }
    BenchCounts& operator+=(const BenchCounts& more)
    {
        syncs += more.syncs;
        statements += more.statements;
        return *this;
    }
};

// The counts come from the calls themselves: the bench defines fsync, fdatasync and
// sqlite3_open_v2, so that the engine's library and the program reach these first; each forwards
// to the next definition. Every connection opened gets a statement trace.
#include "BenchCounts.h"

#include <sqlite3.h>

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<std::uint64_t> benchSyncs{0};
std::atomic<std::uint64_t> benchStatements{0};

template <typename F>
F benchNext(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int benchCountStatement(unsigned, void*, void*, void* text)
{
    // A trigger's statements are reported with a leading comment; they are part of the statement
    // that fired them.
    const char* sql = static_cast<const char*>(text);
    if (!(sql && sql[0] == '-' && sql[1] == '-'))
        benchStatements.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

}  // namespace

BenchCounts BenchCounts::Now() { return {benchSyncs.load(), benchStatements.load()}; }

extern "C" {

int fsync(int fd)
{
    static const auto next = benchNext<int (*)(int)>("fsync");
    benchSyncs.fetch_add(1, std::memory_order_relaxed);
    return next(fd);
}

int fdatasync(int fd)
{
    static const auto next = benchNext<int (*)(int)>("fdatasync");
    benchSyncs.fetch_add(1, std::memory_order_relaxed);
    return next(fd);
}

int sqlite3_open_v2(const char* file, sqlite3** db, int flags, const char* vfs)
{
    static const auto next = benchNext<int (*)(const char*, sqlite3**, int, const char*)>("sqlite3_open_v2");
    const int rc = next(file, db, flags, vfs);
    if (db && *db)
        sqlite3_trace_v2(*db, SQLITE_TRACE_STMT, &benchCountStatement, nullptr);
    return rc;
}
}

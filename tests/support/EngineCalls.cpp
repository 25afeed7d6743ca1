/*
 * Puts test functions into the system call table of SQLite's "unix" file layer, so that a test's
 * hooks run around the engine's opens, lstats, folder opens and writes. Each replacement runs
 * `before`, passes the call to the function it displaced, then hands the outcome to `after`. The
 * table holds plain function pointers, so hooks and displaced functions sit in one global while an
 * EngineCallWatch lives. LinkPutAt and PutAt build `before` hooks that act once.
 */
#include "EngineCalls.h"
#include "EngineSystemCalls.h"

#include "platform/EngineOpen.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

using EngineOpenCall = int (*)(const char*, int, int);
using EngineLstatCall = int (*)(const char*, struct stat*);
using EngineFolderCall = int (*)(const char*, int*);
using EngineWriteCall = ssize_t (*)(int, const void*, size_t);
using EnginePwriteCall = ssize_t (*)(int, const void*, size_t, off_t);

// The constructor fills the first five members by position, so their order must match its
// initialiser; the write calls stay null until taken.
struct EngineCallsWatched {
    EngineCallWatch::Before before;
    EngineCallWatch::After after;
    EngineOpenCall open = nullptr;
    EngineLstatCall lstat = nullptr;
    EngineFolderCall folder = nullptr;
    // Which of these the engine calls depends on how it was built: each is watched.
    EngineWriteCall write = nullptr;
    EnginePwriteCall pwrite = nullptr;
    EnginePwriteCall pwrite64 = nullptr;
};
// Null when no watch lives. The replacements use it unchecked, so it must be set while one of them
// is in the table.
EngineCallsWatched* engineCallsWatched = nullptr;

void engineCallBefore(EngineCallWatch::Call call, const char* name)
{
    if (engineCallsWatched->before)
        engineCallsWatched->before(call, name);
}

void engineCallAfter(EngineCallWatch::Call call, const char* name, int fd)
{
    if (engineCallsWatched->after)
        engineCallsWatched->after(call, name, fd);
}

int engineCallOpen(const char* name, int flags, int mode)
{
    engineCallBefore(EngineCallWatch::Call::Open, name);
    const int fd = engineCallsWatched->open(name, flags, mode);
    engineCallAfter(EngineCallWatch::Call::Open, name, fd);
    return fd;
}

int engineCallLstat(const char* name, struct stat* st)
{
    engineCallBefore(EngineCallWatch::Call::Lstat, name);
    const int rc = engineCallsWatched->lstat(name, st);
    // lstat gives no descriptor: `after` gets its result, 0 when it succeeds and -1 when it fails.
    engineCallAfter(EngineCallWatch::Call::Lstat, name, rc);
    return rc;
}

int engineCallFolder(const char* name, int* fd)
{
    engineCallBefore(EngineCallWatch::Call::OpenFolder, name);
    const int rc = engineCallsWatched->folder(name, fd);
    // openDirectory returns an SQLite code and gives the descriptor through `fd`, so both are
    // folded into the one value `after` expects.
    engineCallAfter(EngineCallWatch::Call::OpenFolder, name, rc == SQLITE_OK ? *fd : -1);
    return rc;
}

// `Args` is data and size for write, with the offset added for pwrite and pwrite64. `next` is not
// null here, since a replacement is installed only where the engine has the call.
template <typename Next, typename... Args>
ssize_t engineCallWrite(Next next, int fd, Args... args)
{
    const QByteArray name = EngineDescriptorFile(fd);
    engineCallBefore(EngineCallWatch::Call::Write, name.constData());
    const ssize_t n = next(fd, args...);
    // A partial write still counts as made: 100 bytes out of 4096 gives `after` the descriptor.
    engineCallAfter(EngineCallWatch::Call::Write, name.constData(), n < 0 ? -1 : fd);
    return n;
}

ssize_t engineCallPlainWrite(int fd, const void* data, size_t size)
{
    return engineCallWrite(engineCallsWatched->write, fd, data, size);
}

ssize_t engineCallPwrite(int fd, const void* data, size_t size, off_t at)
{
    return engineCallWrite(engineCallsWatched->pwrite, fd, data, size, at);
}

ssize_t engineCallPwrite64(int fd, const void* data, size_t size, off_t at)
{
    return engineCallWrite(engineCallsWatched->pwrite64, fd, data, size, at);
}

sqlite3_vfs* engineCallLayer() { return sqlite3_vfs_find("unix"); }

}  // namespace

EngineCallWatch::EngineCallWatch(Before before, After after)
{
    // Comes before the table is read, so that the functions saved below include the program's own
    // replacements.
    EXPECT_TRUE(GuardEngineFileCalls());
    EXPECT_EQ(engineCallsWatched, nullptr) << "one watch at a time";
    sqlite3_vfs* layer = engineCallLayer();
    auto* watched = new EngineCallsWatched{std::move(before), std::move(after), nullptr, nullptr, nullptr};
    watched->open = reinterpret_cast<EngineOpenCall>(layer->xGetSystemCall(layer, "open"));
    watched->lstat = reinterpret_cast<EngineLstatCall>(layer->xGetSystemCall(layer, "lstat"));
    watched->folder = reinterpret_cast<EngineFolderCall>(layer->xGetSystemCall(layer, "openDirectory"));
    // Set before the first swap, because a replacement may be called as soon as it is in the
    // table.
    engineCallsWatched = watched;
    EXPECT_EQ(layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&engineCallOpen)), SQLITE_OK);
    EXPECT_EQ(layer->xSetSystemCall(layer, "lstat", reinterpret_cast<sqlite3_syscall_ptr>(&engineCallLstat)), SQLITE_OK);
    EXPECT_EQ(layer->xSetSystemCall(layer, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&engineCallFolder)),
              SQLITE_OK);
    TakeEngineSystemCall(layer, "write", watched->write, &engineCallPlainWrite);
    TakeEngineSystemCall(layer, "pwrite", watched->pwrite, &engineCallPwrite);
    TakeEngineSystemCall(layer, "pwrite64", watched->pwrite64, &engineCallPwrite64);
}

EngineCallWatch::~EngineCallWatch()
{
    // The functions go back first and the state is deleted last, since a replacement left in the
    // table would still use it.
    sqlite3_vfs* layer = engineCallLayer();
    layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(engineCallsWatched->open));
    layer->xSetSystemCall(layer, "lstat", reinterpret_cast<sqlite3_syscall_ptr>(engineCallsWatched->lstat));
    layer->xSetSystemCall(layer, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(engineCallsWatched->folder));
    PutBackEngineSystemCall(layer, "write", engineCallsWatched->write);
    PutBackEngineSystemCall(layer, "pwrite", engineCallsWatched->pwrite);
    PutBackEngineSystemCall(layer, "pwrite64", engineCallsWatched->pwrite64);
    delete engineCallsWatched;
    engineCallsWatched = nullptr;
}

EngineCallWatch::Before LinkPutAt(EngineCallWatch::Call moment, const QByteArray& name, const QByteArray& target,
                                  bool& placed)
{
    // The hook holds `placed` by reference, so the caller's variable must outlive the watch.
    placed = false;
    return [moment, name, target, &placed](EngineCallWatch::Call call, const char* at) {
        if (placed || call != moment || name != at)
            return;
        placed = true;
        ::unlink(at);
        // symlink refuses a name that exists, hence the unlink, whose result is not checked
        // because the name may be free.
        ASSERT_EQ(::symlink(target.constData(), at), 0);
    };
}

EngineCallWatch::Before PutAt(EngineCallWatch::Call moment, const QByteArray& name,
                              std::function<void(const char* at)> put, bool& placed)
{
    placed = false;
    return [moment, name, put = std::move(put), &placed](EngineCallWatch::Call call, const char* at) {
        if (placed || call != moment || name != at)
            return;
        // Set before `put` runs, so an engine call that `put` itself causes on this name does not
        // run it again.
        placed = true;
        put(at);
    };
}

void RenameHardLinkOver(const QByteArray& target, const char* name)
{
    // link cannot replace an existing name but rename can, so the new name is made beside the old
    // one first. `target` must be on the same file system as `name`, or link fails.
    const QByteArray beside = QByteArray(name) + ".autre";
    ASSERT_EQ(::link(target.constData(), beside.constData()), 0) << name;
    ASSERT_EQ(::rename(beside.constData(), name), 0) << name;
}

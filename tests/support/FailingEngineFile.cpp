/*
 * Makes chosen reads or writes of one league file, or of its journal, fail inside SQLite's "unix"
 * file layer. The replacements put in its system call table all ask failingNow, which matches the
 * descriptor's file, counts the call and decides whether it fails; otherwise the call goes on to
 * the function displaced. The state is one global, since the table holds plain function pointers,
 * and it lives as long as the FailingEngineFile. A test can first run with Fault::None to learn
 * the counts, then arm a fault at a point within them.
 */
#include "FailingEngineFile.h"
#include "EngineSystemCalls.h"

#include "platform/EngineOpen.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <sys/types.h>
#include <unistd.h>

namespace {

using FailingReadCall = ssize_t (*)(int, void*, size_t);
using FailingPreadCall = ssize_t (*)(int, void*, size_t, off_t);
using FailingWriteCall = ssize_t (*)(int, const void*, size_t);
using FailingPwriteCall = ssize_t (*)(int, const void*, size_t, off_t);

// Which of these the engine calls depends on how it was built: all are replaced, each counts.
struct FailingCalls {
    QByteArray name;  // the file's whole path, as /proc names a descriptor's file
    FailingEngineFile::Fault fault = FailingEngineFile::Fault::None;
    // Compared with `reads` or `writes` according to the fault's kind, counting from 1.
    int at = 0;
    bool forGood = false;
    int reads = 0;
    int writes = 0;
    bool failed = false;
    FailingReadCall read = nullptr;
    FailingPreadCall pread = nullptr;
    FailingPreadCall pread64 = nullptr;
    FailingWriteCall write = nullptr;
    FailingPwriteCall pwrite = nullptr;
    FailingPwriteCall pwrite64 = nullptr;
};
// The replacements and the accessors use it unchecked, so it is set only while a FailingEngineFile
// lives.
FailingCalls* failingCalls = nullptr;

bool failingIsTheFile(int fd) { return EngineDescriptorFile(fd) == failingCalls->name; }

// Whether this call of the file is the one to fail; `write` says which count it is.
bool failingNow(int fd, bool write)
{
    if (!failingIsTheFile(fd))
        return false;
    // Counted before the fault is looked at, so a run with Fault::None still gives the totals from
    // which RunDemoFault's callers choose their points.
    const int count = write ? ++failingCalls->writes : ++failingCalls->reads;
    const FailingEngineFile::Fault fault = failingCalls->fault;
    const bool ofKind = write ? (fault == FailingEngineFile::Fault::Write || fault == FailingEngineFile::Fault::Full
                                 || fault == FailingEngineFile::Fault::Quota)
                              : (fault == FailingEngineFile::Fault::Read || fault == FailingEngineFile::Fault::Short);
    // With `at` 3, failAt lets calls 1 and 2 through, fails 3 and lets 4 through, while failFrom
    // fails 3, 4 and on. With failAt and `at` 0 none fails, as the count is already 1 at the first
    // call.
    if (!ofKind || count < failingCalls->at
        || (!failingCalls->forGood && (failingCalls->failed || count != failingCalls->at)))
        return false;
    failingCalls->failed = true;
    // SQLite reports ENOSPC as SQLITE_FULL and EIO as an I/O error, the two causes
    // ExpectDemoFaultSweep looks for. errno is set after the descriptor's name was looked up, so
    // that lookup cannot overwrite it.
    if (fault != FailingEngineFile::Fault::Short)
        errno = fault == FailingEngineFile::Fault::Full ? ENOSPC : fault == FailingEngineFile::Fault::Quota ? EDQUOT : EIO;
    return true;
}

// A read the disk fails says so, or ends as at the file's end, with no byte and no error.
bool failingCutShort() { return failingCalls->fault == FailingEngineFile::Fault::Short; }

ssize_t failingRead(int fd, void* buf, size_t n)
{
    if (!failingNow(fd, false))
        return failingCalls->read(fd, buf, n);
    // A short read leaves errno alone, as 0 is not an error; only -1 sends the engine to errno.
    return failingCutShort() ? 0 : -1;
}
ssize_t failingPread(int fd, void* buf, size_t n, off_t at)
{
    if (!failingNow(fd, false))
        return failingCalls->pread(fd, buf, n, at);
    return failingCutShort() ? 0 : -1;
}
ssize_t failingPread64(int fd, void* buf, size_t n, off_t at)
{
    if (!failingNow(fd, false))
        return failingCalls->pread64(fd, buf, n, at);
    return failingCutShort() ? 0 : -1;
}
ssize_t failingWrite(int fd, const void* buf, size_t n)
{
    // A failed write is not passed on, so none of its bytes reach the file.
    return failingNow(fd, true) ? -1 : failingCalls->write(fd, buf, n);
}
ssize_t failingPwrite(int fd, const void* buf, size_t n, off_t at)
{
    return failingNow(fd, true) ? -1 : failingCalls->pwrite(fd, buf, n, at);
}
ssize_t failingPwrite64(int fd, const void* buf, size_t n, off_t at)
{
    return failingNow(fd, true) ? -1 : failingCalls->pwrite64(fd, buf, n, at);
}

sqlite3_vfs* failingLayer() { return sqlite3_vfs_find("unix"); }

}  // namespace

FailingEngineFile::FailingEngineFile(const QString& league, Target target)
{
    // Comes before the calls are taken, so that the program's own replacements stay beneath these.
    EXPECT_TRUE(GuardEngineFileCalls());
    EXPECT_EQ(failingCalls, nullptr) << "one at a time";
    const QFileInfo file(league);
    const QString whole = QDir(file.canonicalPath()).filePath(file.fileName());
    auto* calls = new FailingCalls;
    // SQLite names its rollback journal after the database with "-journal" added. Only the folder
    // is resolved, as /proc would show it, so the journal need not exist yet; the league's folder
    // must.
    calls->name = QFile::encodeName(target == Target::Journal ? whole + QStringLiteral("-journal") : whole);
    // Set before the first swap, because the replacements read it; each Take call then stores the
    // displaced function in it before putting its own in the table.
    failingCalls = calls;
    sqlite3_vfs* layer = failingLayer();
    TakeEngineSystemCall(layer, "read", calls->read, &failingRead);
    TakeEngineSystemCall(layer, "pread", calls->pread, &failingPread);
    TakeEngineSystemCall(layer, "pread64", calls->pread64, &failingPread64);
    TakeEngineSystemCall(layer, "write", calls->write, &failingWrite);
    TakeEngineSystemCall(layer, "pwrite", calls->pwrite, &failingPwrite);
    TakeEngineSystemCall(layer, "pwrite64", calls->pwrite64, &failingPwrite64);
}

FailingEngineFile::~FailingEngineFile()
{
    // The table is restored before the state goes. The counts go with it, so they must be read
    // while the object lives, as RunDemoFault does.
    sqlite3_vfs* layer = failingLayer();
    PutBackEngineSystemCall(layer, "read", failingCalls->read);
    PutBackEngineSystemCall(layer, "pread", failingCalls->pread);
    PutBackEngineSystemCall(layer, "pread64", failingCalls->pread64);
    PutBackEngineSystemCall(layer, "write", failingCalls->write);
    PutBackEngineSystemCall(layer, "pwrite", failingCalls->pwrite);
    PutBackEngineSystemCall(layer, "pwrite64", failingCalls->pwrite64);
    delete failingCalls;
    failingCalls = nullptr;
}

void FailingEngineFile::failAt(Fault fault, int n)
{
    // The counts restart here, so `n` is relative to this call and not to the object's creation.
    failingCalls->fault = fault;
    failingCalls->at = n;
    failingCalls->forGood = false;
    failingCalls->reads = 0;
    failingCalls->writes = 0;
    failingCalls->failed = false;
}

void FailingEngineFile::failFrom(Fault fault, int n)
{
    // failAt clears `forGood`, so it has to run first.
    failAt(fault, n);
    failingCalls->forGood = true;
}

int FailingEngineFile::reads() const { return failingCalls->reads; }
int FailingEngineFile::writes() const { return failingCalls->writes; }
bool FailingEngineFile::failed() const { return failingCalls->failed; }

const char* FailingEngineFaultName(FailingEngineFile::Fault fault)
{
    switch (fault) {
    case FailingEngineFile::Fault::None: return "None";
    case FailingEngineFile::Fault::Read: return "Read";
    case FailingEngineFile::Fault::Short: return "Short";
    case FailingEngineFile::Fault::Write: return "Write";
    case FailingEngineFile::Fault::Full: return "Full";
    case FailingEngineFile::Fault::Quota: return "Quota";
    }
    return "";
}

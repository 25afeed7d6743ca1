#include "platform/EngineJournal.h"

#include "platform/FileLayer.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr unsigned char kEngineJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// A header's fields: the magic, the count of records, the check sum's start, the database's size,
// the sector's size and the page's size, four bytes each after the magic.
constexpr off_t kEngineJournalHeaderBytes = 28;
// A count that leaves the number of records to the file's size (a journal written without sync).
constexpr std::uint32_t kEngineJournalCountFromSize = 0xffffffff;

std::uint32_t engineJournalBig32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

bool engineJournalPowerOfTwo(std::uint32_t v, std::uint32_t low, std::uint32_t high)
{
    return v >= low && v <= high && (v & (v - 1)) == 0;
}

// How many of a segment's records, from `start`, are whole, up to `count`: each names a page and
// passes the check sum the engine checks before it plays a record back, where it stops otherwise.
// The records lie inside the file: a read that fails sets `unread` and stops.
std::int64_t engineJournalWholeRecords(int fd, off_t start, std::int64_t count, std::uint32_t pageSize,
                                       std::uint32_t checksumStart, const EngineJournalRecordRead& each, int* unread)
{
    std::vector<unsigned char> record(pageSize + 8);
    for (std::int64_t i = 0; i < count; ++i) {
        if ((*unread = ReadWholeAt(fd, record.data(), record.size(), start + off_t(i) * off_t(record.size()))))
            return i;
        std::uint32_t checksum = checksumStart;
        for (std::int64_t b = std::int64_t(pageSize) - 200; b > 0; b -= 200)
            checksum += record[4 + size_t(b)];
        const std::uint32_t page = engineJournalBig32(record.data());
        if (page == 0 || checksum != engineJournalBig32(record.data() + 4 + pageSize))
            return i;
        if (each)
            each(page, record.data() + 4, pageSize);
    }
    return count;
}

}  // namespace

EngineJournalContent ReadEngineJournal(int fd, const EngineJournalRecordRead& each)
{
    EngineJournalContent content;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return content;
    const off_t size = st.st_size;
    if (size == 0) {
        content.enginesOwn = true;
        return content;
    }
    unsigned char head[kEngineJournalHeaderBytes];
    if (size < kEngineJournalHeaderBytes) {
        // A journal the engine synced begins with its magic: one that stops before its header is
        // whole was cut there (a copy that stopped), the transaction it held lost with the rest.
        // Neither another's nor nothing: judged by no one, played back by no one.
        const size_t begun = std::min(size_t(size), sizeof kEngineJournalMagic);
        if ((content.unread = ReadWholeAt(fd, head, begun, 0)))
            return content;
        content.cutShort = std::memcmp(head, kEngineJournalMagic, begun) == 0;
        content.transaction = content.cutShort;
        content.synced = content.cutShort && begun == sizeof kEngineJournalMagic;
        return content;
    }
    if ((content.unread = ReadWholeAt(fd, head, sizeof head, 0)))
        return content;
    if (std::all_of(head, head + sizeof head, [](unsigned char c) { return c == 0; })) {
        content.enginesOwn = true;
        return content;
    }
    const std::uint32_t sector = engineJournalBig32(head + 20);
    const std::uint32_t pageSize = engineJournalBig32(head + 24);
    // The engine plays back no journal whose sizes are not these.
    const bool sizes = engineJournalPowerOfTwo(pageSize, 512, 65536) && engineJournalPowerOfTwo(sector, 32, 65536);
    if (std::memcmp(head, kEngineJournalMagic, sizeof kEngineJournalMagic) != 0) {
        // A header the engine wrote and has not synced yet: its magic and count still zero, before
        // its sizes. A crash then leaves it, holding nothing to play back.
        content.enginesOwn = sizes && std::all_of(head, head + 12, [](unsigned char c) { return c == 0; });
        return content;
    }
    content.enginesOwn = true;
    content.synced = true;
    if (!sizes)
        return content;
    content.pageSize = pageSize;
    const off_t recordSize = off_t(pageSize) + 8;
    off_t header = 0;
    for (;;) {
        // The header read is one the engine synced: its magic is written only once its records are.
        const std::uint32_t count = engineJournalBig32(head + 8);
        const std::uint32_t checksumStart = engineJournalBig32(head + 12);
        const off_t start = header + off_t(sector);
        if (start > size) {
            // The engine would stop there; records it counted are lost with the header's end.
            content.cutShort = count != 0;
            break;
        }
        const bool fromSize = count == kEngineJournalCountFromSize;
        std::int64_t records = fromSize ? std::int64_t((size - start) / recordSize) : std::int64_t(count);
        if (start + off_t(records) * recordSize > size) {
            content.cutShort = true;
            break;
        }
        const std::int64_t whole =
            engineJournalWholeRecords(fd, start, records, pageSize, checksumStart, each, &content.unread);
        if (content.unread)
            return EngineJournalContent{.unread = content.unread};
        // Records counted from the size are those that are whole; a count the header gives is kept.
        if (whole < records && !fromSize) {
            content.cutShort = true;
            break;
        }
        records = whole;
        content.transaction = content.transaction || records > 0;
        const off_t end = start + off_t(records) * recordSize;
        // Records counted from the size run to the file's end: no header follows them.
        if (fromSize || size <= end)
            break;
        header = ((end - 1) / off_t(sector) + 1) * off_t(sector);
        // Between the journal's segments nothing is written but the next header: a file that ends
        // past a segment and before the next header's fields was cut there, the rest of the
        // transaction with it. The engine empties its journal between transactions, so nothing
        // older lies past the last segment either.
        if (size < header + kEngineJournalHeaderBytes) {
            content.cutShort = true;
            break;
        }
        if ((content.unread = ReadWholeAt(fd, head, sizeof head, header)))
            return EngineJournalContent{.unread = content.unread};
        if (std::memcmp(head, kEngineJournalMagic, sizeof kEngineJournalMagic) != 0)
            break;
    }
    content.transaction = content.transaction || content.cutShort;
    return content;
}

namespace {

// A journal the engine writes through, or last wrote through at its name (`fd` -1 once closed).
struct EngineJournalWatched {
    int fd = -1;
    std::string name;
    FileId id;
};

// What stood at a held league's journal's name when it was opened (`present` false: nothing).
struct EngineJournalFound {
    std::string name;
    bool present = false;
    FileId id;
};

// The engine's bookkeeping of its journals. A connection may close in the exit handlers, after
// every object of static duration made after the first journal has gone: this is never destroyed.
struct EngineJournalState {
    std::mutex lock;
    std::vector<EngineJournalWatched> watched;
    std::vector<EngineJournalFound> found;
};
EngineJournalState& engineJournalState()
{
    static EngineJournalState* const state = new EngineJournalState;
    return *state;
}
std::vector<EngineJournalWatched>& engineJournalWatched() { return engineJournalState().watched; }
std::mutex& engineJournalLock() { return engineJournalState().lock; }

// Whether any descriptor is watched: the engine's writes to other files pass without a look.
std::atomic<int> engineJournalOpen{0};

using EngineJournalPwrite = ssize_t (*)(int, const void*, size_t, off_t);
using EngineJournalWrite = ssize_t (*)(int, const void*, size_t);
using EngineJournalClose = int (*)(int);
EngineJournalPwrite engineJournalPwriteNext = nullptr;
EngineJournalPwrite engineJournalPwrite64Next = nullptr;
EngineJournalWrite engineJournalWriteNext = nullptr;
EngineJournalClose engineJournalCloseNext = nullptr;

// The moments a write of the engine's to its journal starts something that needs the journal at
// its name: the header a transaction starts with, written at the start of the file, and the count
// of a segment's records, written with the magic once they are synced, after which pages of the
// league are written.
enum class EngineJournalMoment { None, TransactionStarts, RecordsCount };

EngineJournalMoment engineJournalMoment(const void* data, size_t size, off_t at)
{
    if (at == 0 && size > size_t(kEngineJournalHeaderBytes))
        return EngineJournalMoment::TransactionStarts;
    if (size == 12 && std::memcmp(data, kEngineJournalMagic, sizeof kEngineJournalMagic) == 0)
        return EngineJournalMoment::RecordsCount;
    return EngineJournalMoment::None;
}

bool engineJournalWatchedName(int fd, std::string* name)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    for (const EngineJournalWatched& w : engineJournalWatched())
        if (w.fd == fd) {
            *name = w.name;
            return true;
        }
    return false;
}

void engineJournalRefuse(EngineRefusal::Why why, const std::string& name, int error, const struct stat* st)
{
    EngineRefusal refusal;
    refusal.why = why;
    refusal.error = error;
    refusal.name = name;
    refusal.transaction = true;
    if (st) {
        refusal.mode = st->st_mode;
        refusal.links = static_cast<unsigned long long>(st->st_nlink);
    }
    EngineSetRefusal(refusal);
}

// What the journal held so far, copied into the file made afresh at its name (new, written from its
// start): its records are what a crash would need played back. 0, else the error of the failing
// call; a journal that ends before its size said is read short (EIO).
int engineJournalCopy(int from, int to)
{
    struct stat st {};
    if (::fstat(from, &st) != 0)
        return errno;
    std::vector<char> buffer(64 * 1024);
    for (off_t at = 0; at < st.st_size;) {
        const qsizetype n = qsizetype(std::min<off_t>(off_t(buffer.size()), st.st_size - at));
        if (const int error = ReadWholeAt(from, buffer.data(), size_t(n), at))
            return error;
        if (const int error = WriteWhole(to, buffer.data(), n))
            return error;
        at += n;
    }
    return SyncFile(to);
}

// The folder of `name`, as the engine names it.
QByteArray engineJournalFolder(const std::string& name)
{
    const std::string::size_type slash = name.rfind('/');
    return slash == std::string::npos ? QByteArrayLiteral(".")
           : slash == 0               ? QByteArrayLiteral("/")
                                      : QByteArray(name.data(), qsizetype(slash));
}

// The journal's name checked before the moment's write goes on: true to go on. The name gone, the
// journal is made afresh there (exclusively, never through a link), holding what the old one held
// when its records are about to count, and takes the old one's place behind the engine's
// descriptor. Anything else there refuses the write (errno set): the engine's transaction then
// ends with nothing of it in the league.
bool engineJournalKeepAtName(int fd, EngineJournalMoment moment)
{
    std::string name;
    if (!engineJournalWatchedName(fd, &name))
        return true;
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0)
        return true;
    if (EngineCallLookAtName(name.c_str(), &named) == 0) {
        if (SameFile(FileIdOf(held), FileIdOf(named))) {
            // A transaction refused before is over: the next error is not told by it.
            if (EngineRefused().transaction)
                EngineSetRefusal({});
            return true;
        }
        engineJournalRefuse(EngineRefusal::Why::Taken, name, 0, &named);
        errno = EPERM;
        return false;
    }
    if (const int error = errno; error != ENOENT) {
        // A look the disk failed is told as the disk's failed read: nothing was opened or written.
        engineJournalRefuse(EngineRefusal::Why::Unread, name, error, nullptr);
        errno = error;
        return false;
    }
    const int made = EngineCallOpen(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                                    int(held.st_mode & 0777));
    if (made < 0) {
        const int error = errno;
        if (error == EEXIST && EngineCallLookAtName(name.c_str(), &named) == 0)
            engineJournalRefuse(EngineRefusal::Why::Taken, name, 0, &named);
        else
            engineJournalRefuse(EngineRefusal::Why::System, name, error, nullptr);
        errno = error == EEXIST ? EPERM : error;
        return false;
    }
    struct stat fresh {};
    const bool noted = ::fstat(made, &fresh) == 0;
    const int error = moment != EngineJournalMoment::RecordsCount ? 0 : engineJournalCopy(fd, made);
    const bool copied = error == 0;
    const bool atName = noted && EngineCallLookAtName(name.c_str(), &named) == 0
                        && SameFile(FileIdOf(fresh), FileIdOf(named));
    if (!copied || !atName) {
        // Its own file goes, while it still bears the name; anything put there meanwhile stays.
        if (atName)
            RemoveFileIfSame(AT_FDCWD, QByteArray::fromStdString(name), FileIdOf(fresh));
        ::close(made);
        engineJournalRefuse(copied ? EngineRefusal::Why::Changed : EngineRefusal::Why::System, name, error, nullptr);
        errno = copied ? EPERM : error;
        return false;
    }
    // The new name outlives a power cut only once its folder is synced: a journal whose name a
    // power cut could take away lets no page of the league be written. Its own file goes, while
    // the descriptor still holds it. A folder that cannot be opened is synced by no one, the
    // engine included.
    const int folder = OpenFileAt(AT_FDCWD, engineJournalFolder(name), O_RDONLY | O_DIRECTORY | O_NONBLOCK);
    const int unsynced = folder < 0 ? 0 : SyncOpenedFolder(folder);
    if (folder >= 0)
        ::close(folder);
    if (unsynced) {
        RemoveFileIfSame(AT_FDCWD, QByteArray::fromStdString(name), FileIdOf(fresh));
        ::close(made);
        engineJournalRefuse(EngineRefusal::Why::System, name, unsynced, nullptr);
        errno = unsynced;
        return false;
    }
    if (::dup3(made, fd, O_CLOEXEC) < 0) {
        const int failed = errno;
        RemoveFileIfSame(AT_FDCWD, QByteArray::fromStdString(name), FileIdOf(fresh));
        ::close(made);
        engineJournalRefuse(EngineRefusal::Why::System, name, failed, nullptr);
        errno = failed;
        return false;
    }
    ::close(made);
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    for (EngineJournalWatched& w : engineJournalWatched())
        if (w.fd == fd)
            w.id = FileIdOf(fresh);
    return true;
}

ssize_t engineJournalPwriteChecked(EngineJournalPwrite next, int fd, const void* data, size_t size, off_t at)
{
    if (engineJournalOpen.load(std::memory_order_relaxed) > 0) {
        const EngineJournalMoment moment = engineJournalMoment(data, size, at);
        if (moment != EngineJournalMoment::None && !engineJournalKeepAtName(fd, moment))
            return -1;
    }
    return next(fd, data, size, at);
}

ssize_t engineJournalPwrite(int fd, const void* data, size_t size, off_t at)
{
    return engineJournalPwriteChecked(engineJournalPwriteNext, fd, data, size, at);
}

ssize_t engineJournalPwrite64(int fd, const void* data, size_t size, off_t at)
{
    return engineJournalPwriteChecked(engineJournalPwrite64Next, fd, data, size, at);
}

// A layer built without positioned writes seeks, then writes.
ssize_t engineJournalWrite(int fd, const void* data, size_t size)
{
    if (engineJournalOpen.load(std::memory_order_relaxed) > 0
        && (size > size_t(kEngineJournalHeaderBytes) || size == 12)) {
        std::string name;
        if (engineJournalWatchedName(fd, &name)) {
            const EngineJournalMoment moment = engineJournalMoment(data, size, ::lseek(fd, 0, SEEK_CUR));
            if (moment != EngineJournalMoment::None && !engineJournalKeepAtName(fd, moment))
                return -1;
        }
    }
    return engineJournalWriteNext(fd, data, size);
}

int engineJournalClose(int fd)
{
    if (engineJournalOpen.load(std::memory_order_relaxed) > 0)
        EngineJournalClosed(fd);
    return engineJournalCloseNext(fd);
}

}  // namespace

void EngineJournalWatch(int fd, const char* name, const struct stat& st)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    auto& watched = engineJournalWatched();
    // One journal at a name: the newest. A descriptor number reused is another file.
    watched.erase(std::remove_if(watched.begin(), watched.end(),
                                 [&](const EngineJournalWatched& w) { return w.name == name || w.fd == fd; }),
                  watched.end());
    watched.push_back({fd, name, FileIdOf(st)});
    engineJournalOpen.store(int(std::count_if(watched.begin(), watched.end(),
                                              [](const EngineJournalWatched& w) { return w.fd >= 0; })));
}

void EngineJournalClosed(int fd)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    auto& watched = engineJournalWatched();
    for (EngineJournalWatched& w : watched)
        if (w.fd == fd)
            w.fd = -1;
    engineJournalOpen.store(int(std::count_if(watched.begin(), watched.end(),
                                              [](const EngineJournalWatched& w) { return w.fd >= 0; })));
}

void EngineJournalForget(const char* name)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    auto& watched = engineJournalWatched();
    watched.erase(std::remove_if(watched.begin(), watched.end(),
                                 [&](const EngineJournalWatched& w) { return w.fd < 0 && w.name == name; }),
                  watched.end());
}

EngineJournalWhose EngineJournalWhoseFile(const char* name, const struct stat& st)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    const EngineJournalState& state = engineJournalState();
    const FileId id = FileIdOf(st);
    bool held = false;
    for (const EngineJournalWatched& w : state.watched)
        if (w.name == name) {
            if (SameFile(w.id, id))
                return EngineJournalWhose::Written;
            held = true;
        }
    for (const EngineJournalFound& f : state.found)
        if (f.name == name) {
            if (f.present && SameFile(f.id, id))
                return EngineJournalWhose::FoundAtOpening;
            held = true;
        }
    return held ? EngineJournalWhose::Another : EngineJournalWhose::Unknown;
}

void EngineJournalFoundAtOpening(const char* name, const struct stat* st)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    auto& found = engineJournalState().found;
    found.erase(std::remove_if(found.begin(), found.end(), [&](const EngineJournalFound& f) { return f.name == name; }),
                found.end());
    EngineJournalFound f;
    f.name = name;
    if (st) {
        f.present = true;
        f.id = FileIdOf(*st);
    }
    found.push_back(std::move(f));
}

void EngineJournalNameEmptied(const char* name)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    for (EngineJournalFound& f : engineJournalState().found)
        if (f.name == name)
            f.present = false;
}

void EngineJournalHoldEnds(const char* name)
{
    const std::lock_guard<std::mutex> lock(engineJournalLock());
    EngineJournalState& state = engineJournalState();
    state.found.erase(std::remove_if(state.found.begin(), state.found.end(),
                                     [&](const EngineJournalFound& f) { return f.name == name; }),
                      state.found.end());
    state.watched.erase(std::remove_if(state.watched.begin(), state.watched.end(),
                                       [&](const EngineJournalWatched& w) { return w.fd < 0 && w.name == name; }),
                        state.watched.end());
}

EngineRefusal EngineJournalTakenAt(const char* name)
{
    const FileLook look = LookAtName(AT_FDCWD, QByteArray(name));
    if (!look.found() || EngineJournalWhoseFile(name, look.st) != EngineJournalWhose::Another)
        return {};
    EngineRefusal refusal;
    refusal.why = EngineRefusal::Why::Taken;
    refusal.name = name;
    refusal.transaction = true;
    refusal.mode = look.st.st_mode;
    refusal.links = static_cast<unsigned long long>(look.st.st_nlink);
    return refusal;
}

namespace {

// The engine plays a crash's journal back reading it through its own file layer, and takes a read
// that gives fewer bytes than asked for the journal's end: played back that far and no further, the
// league would be left half put back, its journal done with. A read the system gives short of
// what the file's size says it holds is the disk's failure, and is told to the engine as one.
using EngineJournalReadCall = int (*)(sqlite3_file*, void*, int, sqlite3_int64);
using EngineJournalSizeCall = int (*)(sqlite3_file*, sqlite3_int64*);
using EngineJournalOpenCall = int (*)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*);

struct EngineJournalReads {
    std::mutex lock;
    // The layers whose openings are watched, with their own opening.
    std::vector<std::pair<sqlite3_vfs*, EngineJournalOpenCall>> layers;
    // The engine's methods for a journal, and ours in their place; never freed, a journal opened
    // under them may close at the exit.
    std::vector<std::pair<const sqlite3_io_methods*, sqlite3_io_methods*>> methods;
    // The engine's read and size of a file: one pair for every method set of its layer.
    EngineJournalReadCall read = nullptr;
    EngineJournalSizeCall size = nullptr;
};
EngineJournalReads& engineJournalReads()
{
    static EngineJournalReads* const reads = new EngineJournalReads;
    return *reads;
}

int engineJournalReadChecked(sqlite3_file* file, void* into, int amount, sqlite3_int64 at)
{
    const EngineJournalReads& reads = engineJournalReads();
    const int rc = reads.read(file, into, amount, at);
    sqlite3_int64 size = 0;
    if (rc == SQLITE_IOERR_SHORT_READ && reads.size(file, &size) == SQLITE_OK && size >= at + amount)
        return SQLITE_IOERR_READ;
    return rc;
}

int engineJournalOpenWatched(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out)
{
    EngineJournalReads& reads = engineJournalReads();
    EngineJournalOpenCall open = nullptr;
    {
        const std::lock_guard<std::mutex> lock(reads.lock);
        // A layer copied from one of these (a test's) opens as the one it was copied from.
        open = reads.layers.front().second;
        for (const auto& [layer, call] : reads.layers)
            if (layer == vfs)
                open = call;
    }
    const int rc = open(vfs, name, file, flags, out);
    if (rc != SQLITE_OK || !(flags & SQLITE_OPEN_MAIN_JOURNAL) || !file->pMethods)
        return rc;
    const std::lock_guard<std::mutex> lock(reads.lock);
    const sqlite3_io_methods* engine = file->pMethods;
    // Only methods whose read and size are the layer's own are checked: anything else passes.
    if (!reads.read) {
        reads.read = engine->xRead;
        reads.size = engine->xFileSize;
    }
    if (engine->xRead != reads.read || engine->xFileSize != reads.size)
        return rc;
    for (const auto& [theirs, ours] : reads.methods)
        if (theirs == engine) {
            file->pMethods = ours;
            return rc;
        }
    auto* ours = new sqlite3_io_methods(*engine);
    ours->xRead = &engineJournalReadChecked;
    reads.methods.emplace_back(engine, ours);
    file->pMethods = ours;
    return rc;
}

}  // namespace

bool EngineJournalGuardReads()
{
    // Once for the whole process: a second time would take its own opening for the layer's.
    static const bool done = [] {
        EngineJournalReads& reads = engineJournalReads();
        // The layers a league is opened through: the default, and the one of a disk without file locks.
        for (const char* name : {"unix", "unix-none"}) {
            sqlite3_vfs* layer = sqlite3_vfs_find(name);
            if (!layer || layer->xOpen == &engineJournalOpenWatched)
                continue;
            const std::lock_guard<std::mutex> lock(reads.lock);
            reads.layers.emplace_back(layer, layer->xOpen);
            layer->xOpen = &engineJournalOpenWatched;
        }
        return !reads.layers.empty();
    }();
    return done;
}

bool EngineJournalGuardWrites()
{
    sqlite3_vfs* layer = sqlite3_vfs_find("unix");
    if (!layer)
        return false;
    auto replace = [layer](const char* call, auto& next, auto with) {
        const sqlite3_syscall_ptr current = layer->xGetSystemCall(layer, call);
        // A call the layer does not make needs no check.
        if (!current)
            return true;
        next = reinterpret_cast<std::remove_reference_t<decltype(next)>>(current);
        return layer->xSetSystemCall(layer, call, reinterpret_cast<sqlite3_syscall_ptr>(with)) == SQLITE_OK;
    };
    return replace("pwrite", engineJournalPwriteNext, &engineJournalPwrite)
           && replace("pwrite64", engineJournalPwrite64Next, &engineJournalPwrite64)
           && replace("write", engineJournalWriteNext, &engineJournalWrite)
           && replace("close", engineJournalCloseNext, &engineJournalClose);
}

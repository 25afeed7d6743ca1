// Loaded into the demo maker by its tests (LD_PRELOAD) to stop its replacement part-way, as a
// failing disk or a kill would. ORVALIS_MAKER_FAULT is one fault or several, separated by ",",
// each "<n>:<kind>", each kind counting its own calls:
//   fail          the n-th rename that gives a new file waiting under its ".orvalis-part" name its own fails
//                 (from that name, or from another name of that file)
//   kill          the process is killed just before that rename
//   kill-cleanup  killed just before the n-th old file kept aside (".ancien") is removed
//   fail-cleanup  that removal fails, as a failing disk refuses it
//   dirsync       from the n-th rename on, whatever it renames, every sync of a folder fails with
//                 EIO, as a disk failing late (a new file's waiting name given by a second link, and
//                 a name given to the record through a descriptor, count as a rename)
//   record-fail   the n-th name given to the replacement's record (a rename or an exchange over it, a
//                 link) fails with EIO
//   record-read   from the n-th on, every opening of the record for reading fails with EIO
//   kill-op       killed just before the n-th rename, link or removal made once the record named
//                 by ORVALIS_MAKER_RECORD exists, or that gives it its name: every step of a
//                 replacement and of the run that finishes or undoes it (a whole write's temporary
//                 name, given or removed, is none)
//   nolock        (n is 0) every flock fails with ENOLCK, as on a disk that refuses such locks
//   record-fifo   the n-th opening of the record for reading finds a FIFO put in its place just
//                 before, after the record was looked at
//   part-stuck    from the n-th on, every removal of a new file's waiting name (".orvalis-part")
//                 fails with EPERM, as an immutable file's
//   site-locked   from the n-th on, every removal or rename in a folder named Site fails with
//                 EACCES, as in a folder the user may not write
//   fail-remove   the n-th removal of a name that exists, once the record exists, other than a
//                 waiting name, a name kept aside, a temporary name or the record itself, fails with EIO
//   picture-full  from the n-th on, every name given to a new picture (".jpg") fails with ENOSPC,
//                 as on a full disk
//   place-link    (n is 1) at the first opening of a name that ends with ORVALIS_MAKER_LINK_AFTER,
//                 a link to ORVALIS_MAKER_LINK_TO is put at ORVALIS_MAKER_LINK_AT: something put
//                 at a name after every check of it, before the maker writes there
//   unlistable    (n is 1) every opening for a listing of the folder ORVALIS_MAKER_UNLISTABLE fails
//                 with EACCES, as a folder one may not read (which the tests, run as root, cannot
//                 otherwise make)
//   listing-eio   (n is 1) every listing of that folder fails with EIO after its first entry, as
//                 on a failing disk
//   no-noreplace  from the n-th on, every rename asked to replace nothing (renameat2 with
//                 RENAME_NOREPLACE) fails with EINVAL, as on a disk that does not know such a rename
//   no-links      from the n-th on, every second name asked by link() fails with EPERM, as on a disk
//                 without second names
//   no-exchange   from the n-th on, every exchange of two names (renameat2 with RENAME_EXCHANGE)
//                 fails with EINVAL, as on a disk that does not know one
//   put-before    just before the n-th rename or exchange whose target is ORVALIS_MAKER_PUT_AT, the
//                 file ORVALIS_MAKER_PUT_FROM is renamed over that name, as another program would
//                 put its own file there in that moment
//   put-after     (n is 1) the same, right after the first name given by a second link (linkat)
//                 that ends with ORVALIS_MAKER_PUT_AFTER
//   full-at       every name given by a second link (linkat) that ends with ORVALIS_MAKER_FULL_AT
//                 fails with ENOSPC, as on a disk just filled
//   kill-call     killed just before the n-th call, from the process's start, that creates a file
//                 (an opening that may create one, an unnamed file's included), gives a name (a
//                 second link, a rename), syncs a file or a folder, or removes a name, whether it
//                 would succeed or not: a power cut or a kill at any such moment
//   put-aside     just before the n-th second name asked at ORVALIS_MAKER_PUT_AT ".ancien" (a link, or
//                 a rename to it where the disk has no second names), the file ORVALIS_MAKER_PUT_FROM
//                 is renamed over ORVALIS_MAKER_PUT_AT, as another program would put its own file at
//                 the old file's name as the old file is set aside
//   put-at-removal (n is 1) just before the first removal of a name that ends with
//                 ORVALIS_MAKER_PUT_AFTER, the file ORVALIS_MAKER_PUT_FROM is renamed over
//                 ORVALIS_MAKER_PUT_AT
//   no-tmpfile    (n is 1) every opening of an unnamed file (O_TMPFILE) fails with EOPNOTSUPP, as
//                 on a disk that makes none (vfat, exFAT)
//   kill-lock-write killed just before the n-th write into the maker's lock file (CreateurLigue-verrou):
//                 a kill between its making and its writing
//   kill-token    killed just before the n-th removal of a take-over token (a name with
//                 "-verrou-reprise-" in it): a taker killed as it lets its token go
//   put-on        just before the n-th call, from the process's start, on the name ORVALIS_MAKER_PUT_AT
//                 made while its folder stands (a look, an opening, a link read, a name given,
//                 exchanged or removed there, from or to it), whatever ORVALIS_MAKER_PUT_FROM is (a
//                 file, a link) is renamed over that name, as another program would put its own
//                 there in that moment
//   put-on-judged the same, counting only the calls made once the record named by
//                 ORVALIS_MAKER_RECORD exists: once the run has judged the old league
//                 (A removal itself is no such call: what takes a name in the instant between the
//                 last look and the removal is beyond any check, see the file layer.)
//   read-eio      the n-th reading (read, pread), once the record named by ORVALIS_MAKER_RECORD
//                 exists, of a file whose name ends with ORVALIS_MAKER_FAIL_AT, by whatever
//                 descriptor, fails with EIO, as a disk that fails one read
//   read-eio-from the same, every such reading from the n-th on: a disk that fails there for good
//   write-eio     the n-th writing (write, pwrite), from the process's start, into a file whose name
//                 ends with ORVALIS_MAKER_FAIL_AT fails with EIO
//   write-full    the same, failing with ENOSPC, as a disk just filled
// Each reading or writing one of these fails is added to the trace ("read-eio <name>", …), so that
// a test sees that its fault was met.
// A name given through a descriptor (a link of "/proc/self/fd/<n>") counts as the name given to the
// file the descriptor holds: a new file's own, from its waiting name, is such a rename for "fail",
// "kill" and "put-before"; a name given to the record, for "record-fail"; a second name of a file
// that has one, for "no-links".
// A rename is one whichever call asks it (rename, or renameat2 between names of the current folder's
// reckoning), for every kind above that counts renames.
// ORVALIS_MAKER_TRACE, a file: each fsync is added to it ("fsync <device>:<inode>"), each rename
// that succeeds ("rename <file's device>:<inode> <its folder's device>:<inode>"), each new
// file's waiting name given by a second link ("wait <file> <folder>", alike), each old file's
// second name (".ancien") given by a link ("aside <file> <folder>") and every other name given by
// a link to a path ("link <file> <folder>"), so that a test can see what reached the disk before
// and after each name was given.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool makerFaultEndsWith(const char* text, const char* end)
{
    const size_t n = std::strlen(text), m = std::strlen(end);
    return n >= m && std::strcmp(text + n - m, end) == 0;
}

// The fault of this kind as asked ("<n>:<kind>"), null when none is.
const char* makerFaultAsk(const char* kind)
{
    const char* fault = std::getenv("ORVALIS_MAKER_FAULT");
    const size_t length = std::strlen(kind);
    for (const char* at = fault; at && *at; at = std::strchr(at, ',') ? std::strchr(at, ',') + 1 : nullptr) {
        const char* colon = std::strchr(at, ':');
        const char* end = std::strchr(at, ',');
        if (colon && (!end || colon < end) && size_t((end ? end : colon + std::strlen(colon)) - colon - 1) == length
            && std::strncmp(colon + 1, kind, length) == 0)
            return at;
    }
    return nullptr;
}

// The n of the fault of this kind, 0 when none is asked.
int makerFaultNumber(const char* kind)
{
    const char* ask = makerFaultAsk(kind);
    return ask ? std::atoi(ask) : 0;
}

// Whether a fault of this kind is asked, whatever its n.
bool makerFaultAsked(const char* kind) { return makerFaultAsk(kind) != nullptr; }

// The calls seen of each kind.
struct MakerFaultCount {
    const char* kind;
    int seen;
};
MakerFaultCount makerFaultCounts[] = {{"fail", 0},         {"kill", 0},        {"kill-cleanup", 0}, {"fail-cleanup", 0},
                                      {"record-fail", 0},  {"record-read", 0}, {"kill-op", 0},
                                      {"record-fifo", 0},  {"part-stuck", 0},  {"site-locked", 0},
                                      {"fail-remove", 0},  {"picture-full", 0}, {"no-noreplace", 0},
                                      {"no-links", 0},     {"no-exchange", 0},  {"put-before", 0},
                                      {"kill-call", 0},    {"put-aside", 0},    {"kill-lock-write", 0},
                                      {"kill-token", 0},   {"put-on", 0},       {"put-on-judged", 0},
                                      {"read-eio", 0},     {"read-eio-from", 0}, {"write-eio", 0},
                                      {"write-full", 0}};

int makerFaultSeen(const char* kind)
{
    for (MakerFaultCount& c : makerFaultCounts)
        if (std::strcmp(c.kind, kind) == 0)
            return ++c.seen;
    return 0;
}

// Whether this call is the one the fault names, counting the calls of its kind.
bool makerFaultHere(const char* kind)
{
    const int n = makerFaultNumber(kind);
    return n > 0 && makerFaultSeen(kind) == n;
}

// Whether this call is the n-th of its kind or a later one.
bool makerFaultFrom(const char* kind)
{
    const int n = makerFaultNumber(kind);
    return n > 0 && makerFaultSeen(kind) >= n;
}

// The fault library's own calls (its trace) are none of the maker's.
bool makerInOwnCall = false;

// A call that creates, names, syncs or removes: the process is killed before it when it is the one.
void makerCall()
{
    if (!makerInOwnCall && makerFaultHere("kill-call"))
        ::raise(SIGKILL);
}

// Whether an opening with these flags may create a file.
bool makerCreates(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

bool makerIsRecord(const char* path)
{
    return path && makerFaultEndsWith(path, "/Sauvegarde/RemplacementLigue.en-cours");
}

// A step of the replacement (see kill-op), which changes the disk (a removal of a name that
// exists, a rename of one file over another or over no file, a second name where there is
// none): the process is killed before it when it is the one. A call that would change nothing
// is no step, so that each run killed after one step has moved on by one.
// The record's name, or a temporary name of a whole write of it.
bool makerIsRecordName(const char* path)
{
    return makerIsRecord(path) || (path && std::strstr(path, "/Sauvegarde/.RemplacementLigue.en-cours.") != nullptr);
}

void makerStep(const char* from, const char* to, const char* named = nullptr)
{
    const char* record = std::getenv("ORVALIS_MAKER_RECORD");
    if (!record || makerFaultNumber("kill-op") == 0)
        return;
    // A temporary name of a whole write (the record's, a new file's for its exchange) is none of
    // the replacement's steps: the next run removes it once the run has ended.
    const char* changed = to ? to : named ? named : from;
    if (std::strstr(changed, ".orvalis-tmp-"))
        return;
    // From the record's first sight on, to the end of the run: what a run does once it dropped
    // the record is a step too.
    static bool sawRecord = false;
    sawRecord = sawRecord || (to && std::strcmp(to, record) == 0) || (named && std::strcmp(named, record) == 0)
                || ::access(record, F_OK) == 0;
    if (!sawRecord)
        return;
    struct stat a {}, b {};
    if (::lstat(from, &a) != 0)
        return;
    if (to && ::lstat(to, &b) == 0 && (a.st_dev == b.st_dev && a.st_ino == b.st_ino))
        return;
    if (makerFaultHere("kill-op"))
        ::raise(SIGKILL);
}

// A second name is a step only where there is none yet.
void makerLinkStep(const char* from, const char* to)
{
    struct stat st {};
    if (::lstat(to, &st) != 0)
        makerStep(from, nullptr, to);
}

// "<device>:<inode>" of what the stat describes.
void makerTraceId(const struct stat& st, char* out, size_t size)
{
    std::snprintf(out, size, "%llu:%llu", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
}

void makerTrace(const char* line)
{
    const char* trace = std::getenv("ORVALIS_MAKER_TRACE");
    if (!trace)
        return;
    makerInOwnCall = true;
    const int fd = ::open(trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    makerInOwnCall = false;
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, line, std::strlen(line));
    (void)written;
    ::close(fd);
}

// A name given to the file `file` in the folder `folder`: "<how> <file> <folder>".
void makerTraceRename(const struct stat& file, const struct stat& folder, const char* how = "rename")
{
    char fileId[64], folderId[64], line[160];
    makerTraceId(file, fileId, sizeof fileId);
    makerTraceId(folder, folderId, sizeof folderId);
    std::snprintf(line, sizeof line, "%s %s %s\n", how, fileId, folderId);
    makerTrace(line);
}

// Another program's file, renamed over `at` by the system's own call (never one of these
// replacements, which would count it).
void makerPutOver(const char* at)
{
    const char* from = std::getenv("ORVALIS_MAKER_PUT_FROM");
    if (from && ::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, at, 0) != 0)
        std::fprintf(stderr, "put: %s: %s\n", at, std::strerror(errno));
}

// The folder of a path, "." for a name alone.
struct MakerFolder {
    char path[4096];
};
MakerFolder makerFolderOf(const char* name)
{
    MakerFolder folder;
    std::snprintf(folder.path, sizeof folder.path, "%s", name);
    char* slash = std::strrchr(folder.path, '/');
    if (!slash)
        std::snprintf(folder.path, sizeof folder.path, ".");
    else if (slash == folder.path)
        slash[1] = '\0';
    else
        *slash = '\0';
    return folder;
}

// Whether the record named by ORVALIS_MAKER_RECORD has been seen (by a raw call, no fault's).
bool makerRecordSeen()
{
    static bool seen = false;
    const char* record = std::getenv("ORVALIS_MAKER_RECORD");
    seen = seen || (record && ::syscall(SYS_faccessat, AT_FDCWD, record, F_OK, 0) == 0);
    return seen;
}

// A call on `path` (and `other`, for a call on two names): put-on's and put-on-judged's count.
void makerPutOn(const char* path, const char* other = nullptr)
{
    const char* at = std::getenv("ORVALIS_MAKER_PUT_AT");
    if (!at || makerInOwnCall || !((path && std::strcmp(path, at) == 0) || (other && std::strcmp(other, at) == 0)))
        return;
    // Only while its folder stands: nothing can be put there before.
    if (::syscall(SYS_faccessat, AT_FDCWD, makerFolderOf(at).path, F_OK, 0) != 0)
        return;
    const bool early = makerFaultAsked("put-on"), judged = makerFaultAsked("put-on-judged");
    if ((early && makerFaultHere("put-on")) || (judged && makerRecordSeen() && makerFaultHere("put-on-judged")))
        makerPutOver(at);
}

bool makerInSite(const char* path) { return path && std::strstr(path, "/Site/") != nullptr; }

// A second name given at `to`: when it is the one put-aside names, another's file takes the name
// of the file set aside first.
void makerPutAside(const char* to)
{
    const char* at = std::getenv("ORVALIS_MAKER_PUT_AT");
    if (!at || !to || !makerFaultAsked("put-aside"))
        return;
    char aside[4096];
    std::snprintf(aside, sizeof aside, "%s.ancien", at);
    if (std::strcmp(to, aside) == 0 && makerFaultHere("put-aside"))
        makerPutOver(at);
}

// Renames asked for so far, whatever they rename.
int makerRenames = 0;

bool makerFolderSyncFails(int fd)
{
    const int from = makerFaultNumber("dirsync");
    if (from == 0 || makerRenames < from)
        return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    makerCall();
    struct stat st {};
    if (std::getenv("ORVALIS_MAKER_TRACE") && ::fstat(fd, &st) == 0) {
        char id[64], line[96];
        makerTraceId(st, id, sizeof id);
        std::snprintf(line, sizeof line, "fsync %s\n", id);
        makerTrace(line);
    }
    if (makerFolderSyncFails(fd)) {
        errno = EIO;
        return -1;
    }
    return next(fd);
}

extern "C" int fdatasync(int fd)
{
    using Fdatasync = int (*)(int);
    static const auto next = reinterpret_cast<Fdatasync>(dlsym(RTLD_NEXT, "fdatasync"));
    makerCall();
    return next(fd);
}

namespace {

// What a rename of `from` to `to` meets before it is made, whichever call asks it: 0 when it goes
// on, else -1 with errno set (the process may be killed instead).
int makerRenameFaults(const char* from, const char* to)
{
    makerPutOn(from, to);
    makerCall();
    ++makerRenames;
    makerPutAside(to);
    makerStep(from, to);
    const char* putAt = std::getenv("ORVALIS_MAKER_PUT_AT");
    if (putAt && to && std::strcmp(to, putAt) == 0 && makerFaultHere("put-before"))
        makerPutOver(to);
    // A rename of a name over another of the same file changes nothing, and is let be.
    struct stat a {}, b {};
    const bool sameFile = ::lstat(from, &a) == 0 && ::lstat(to, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if ((makerInSite(from) || makerInSite(to)) && !sameFile && makerFaultFrom("site-locked")) {
        errno = EACCES;
        return -1;
    }
    if (makerIsRecord(to) && makerFaultHere("record-fail")) {
        errno = EIO;
        return -1;
    }
    // A new file takes its own name from its waiting name, or from a temporary name it was given
    // beside it (the same file as its waiting name's).
    char waitingOfTo[4096];
    std::snprintf(waitingOfTo, sizeof waitingOfTo, "%s.orvalis-part", to ? to : "");
    struct stat fromSt {}, waitingSt {};
    const bool fromWaitingFile = to && !makerFaultEndsWith(to, ".orvalis-part") && ::lstat(from, &fromSt) == 0
                                 && ::lstat(waitingOfTo, &waitingSt) == 0 && fromSt.st_dev == waitingSt.st_dev
                                 && fromSt.st_ino == waitingSt.st_ino;
    if ((makerFaultEndsWith(from, ".orvalis-part") && !makerFaultEndsWith(to, ".orvalis-part")) || fromWaitingFile) {
        if (makerFaultHere("kill"))
            ::raise(SIGKILL);
        if (makerFaultHere("fail")) {
            errno = EIO;
            return -1;
        }
    }
    return 0;
}

// Makes the rename with `made` (which returns what the system's call returns), traced when asked.
template <typename Made>
int makerRenameTraced(const char* from, const char* to, Made made)
{
    struct stat file {}, folder {};
    char folderName[4096];
    std::snprintf(folderName, sizeof folderName, "%s", to);
    char* slash = std::strrchr(folderName, '/');
    if (slash)
        *slash = '\0';
    const bool traced = std::getenv("ORVALIS_MAKER_TRACE") && ::lstat(from, &file) == 0
                        && ::stat(slash ? folderName : ".", &folder) == 0;
    const int renamed = made();
    if (renamed == 0 && traced)
        makerTraceRename(file, folder);
    return renamed;
}

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (makerRenameFaults(from, to) != 0)
        return -1;
    return makerRenameTraced(from, to, [&] { return next(from, to); });
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    using Renameat2 = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto next = reinterpret_cast<Renameat2>(dlsym(RTLD_NEXT, "renameat2"));
    if (fromFolder != AT_FDCWD || toFolder != AT_FDCWD) {
        makerPutOn(from, to);
        makerCall();
        return next(fromFolder, from, toFolder, to, flags);
    }
    if ((flags & RENAME_NOREPLACE) && makerFaultFrom("no-noreplace")) {
        errno = EINVAL;
        return -1;
    }
    if ((flags & RENAME_EXCHANGE) && makerFaultFrom("no-exchange")) {
        errno = EINVAL;
        return -1;
    }
    if (makerRenameFaults(from, to) != 0)
        return -1;
    return makerRenameTraced(from, to, [&] { return next(fromFolder, from, toFolder, to, flags); });
}

extern "C" int unlink(const char* path)
{
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    makerCall();
    static bool putAtRemoval = false;
    const char* removed = std::getenv("ORVALIS_MAKER_PUT_AFTER");
    if (!putAtRemoval && removed && makerFaultAsked("put-at-removal") && makerFaultEndsWith(path, removed)) {
        putAtRemoval = true;
        if (const char* at = std::getenv("ORVALIS_MAKER_PUT_AT"))
            makerPutOver(at);
    }
    if (std::strstr(path, "-verrou-reprise-") && makerFaultHere("kill-token"))
        ::raise(SIGKILL);
    makerStep(path, nullptr);
    const char* record = std::getenv("ORVALIS_MAKER_RECORD");
    if (makerFaultAsked("fail-remove") && record && ::access(record, F_OK) == 0 && ::access(path, F_OK) == 0
        && std::strcmp(path, record) != 0 && !makerFaultEndsWith(path, ".orvalis-part") && !std::strstr(path, ".orvalis-tmp-")
        && !makerFaultEndsWith(path, ".ancien") && makerFaultHere("fail-remove")) {
        errno = EIO;
        return -1;
    }
    if (makerFaultEndsWith(path, ".orvalis-part") && ::access(path, F_OK) == 0 && makerFaultFrom("part-stuck")) {
        errno = EPERM;
        return -1;
    }
    if (makerInSite(path) && ::access(path, F_OK) == 0 && makerFaultFrom("site-locked")) {
        errno = EACCES;
        return -1;
    }
    if (makerFaultEndsWith(path, ".ancien") && ::access(path, F_OK) == 0) {
        if (makerFaultHere("kill-cleanup"))
            ::raise(SIGKILL);
        if (makerFaultHere("fail-cleanup")) {
            errno = EIO;
            return -1;
        }
    }
    return next(path);
}

extern "C" int flock(int fd, int operation)
{
    using Flock = int (*)(int, int);
    static const auto next = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    if (makerFaultAsked("nolock")) {
        errno = ENOLCK;
        return -1;
    }
    return next(fd, operation);
}

extern "C" int link(const char* from, const char* to)
{
    using Link = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Link>(dlsym(RTLD_NEXT, "link"));
    makerPutOn(from, to);
    makerCall();
    if (makerIsRecord(to) && makerFaultHere("record-fail")) {
        errno = EIO;
        return -1;
    }
    if (makerFaultFrom("no-links")) {
        errno = EPERM;
        return -1;
    }
    makerPutAside(to);
    makerLinkStep(from, to);
    return next(from, to);
}

namespace {

// The file layer asks a second name by path through linkat, as link asks it.
bool makerIsPlainLink(int fromFolder, int toFolder, int flags)
{
    return fromFolder == AT_FDCWD && toFolder == AT_FDCWD && flags == 0;
}

}  // namespace

// The file a descriptor's entry in /proc leads to ("/proc/self/fd/<n>"), into `out`: its path, with
// " (deleted)" after it when it has no name left (an unnamed file). False for any other name.
bool makerDescriptorFile(const char* from, char* out, size_t size)
{
    if (!from || std::strncmp(from, "/proc/self/fd/", 14) != 0)
        return false;
    const ssize_t n = ::readlink(from, out, size - 1);
    if (n < 0)
        return false;
    out[n] = '\0';
    return true;
}

// A new file takes its waiting name by a second link: a name given, as a rename gives one.
extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    using Linkat = int (*)(int, const char*, int, const char*, int);
    static const auto next = reinterpret_cast<Linkat>(dlsym(RTLD_NEXT, "linkat"));
    // The same step and faults as link.
    if (makerIsPlainLink(fromFolder, toFolder, flags))
        return link(from, to);
    makerPutOn(from, to);
    makerCall();
    if (makerFaultEndsWith(to, ".jpg") && makerFaultFrom("picture-full")) {
        errno = ENOSPC;
        return -1;
    }
    const char* full = std::getenv("ORVALIS_MAKER_FULL_AT");
    if (full && makerFaultAsked("full-at") && makerFaultEndsWith(to, full)) {
        errno = ENOSPC;
        return -1;
    }
    // A name given through a descriptor: to the file it holds.
    char held[4096];
    const bool byDescriptor = makerDescriptorFile(from, held, sizeof held);
    const bool named = byDescriptor && !makerFaultEndsWith(held, " (deleted)");
    if (makerFaultEndsWith(to, ".ancien")) {
        if (makerFaultFrom("no-links")) {
            errno = EPERM;
            return -1;
        }
        if (toFolder == AT_FDCWD) {
            makerPutAside(to);
            // An old file's second name, given through its descriptor: a step as a link is.
            makerLinkStep(from, to);
        }
    } else if (named && !makerFaultEndsWith(to, ".orvalis-part") && toFolder == AT_FDCWD) {
        // A second name of a file that has one: none on a disk without second names.
        if (makerFaultFrom("no-links")) {
            errno = EPERM;
            return -1;
        }
        // A new file's own name, from its waiting name: the rename's faults.
        char own[4096];
        std::snprintf(own, sizeof own, "%s.orvalis-part", to);
        if (std::strcmp(held, own) == 0) {
            if (makerRenameFaults(held, to) != 0)
                return -1;
        } else {
            makerLinkStep(from, to);
            makerRenames += makerIsRecordName(to);
        }
    } else if (byDescriptor && toFolder == AT_FDCWD && !makerFaultEndsWith(to, ".orvalis-part")) {
        // An unnamed file's first name: a step, and the record's (or its temporary name's), a
        // name given as a rename gives one.
        makerLinkStep(from, to);
        makerRenames += makerIsRecordName(to);
    }
    if (makerIsRecord(to) && toFolder == AT_FDCWD && makerFaultHere("record-fail")) {
        errno = EIO;
        return -1;
    }
    struct stat file {}, folder {};
    const bool traced = std::getenv("ORVALIS_MAKER_TRACE")
                        && ::fstatat(fromFolder, from, &file,
                                     (flags & AT_EMPTY_PATH) ? AT_EMPTY_PATH
                                     : (flags & AT_SYMLINK_FOLLOW) ? 0
                                                                   : AT_SYMLINK_NOFOLLOW)
                               == 0
                        && (toFolder == AT_FDCWD ? ::stat(makerFolderOf(to).path, &folder) : ::fstat(toFolder, &folder)) == 0;
    const bool waiting = makerFaultEndsWith(to, ".orvalis-part");
    if (waiting)
        ++makerRenames;
    const int linked = next(fromFolder, from, toFolder, to, flags);
    // Names given by a path (the pictures' are given within their folder's descriptor: not traced).
    if (linked == 0 && traced && (waiting || toFolder == AT_FDCWD))
        makerTraceRename(file, folder, waiting ? "wait" : makerFaultEndsWith(to, ".ancien") ? "aside" : "link");
    if (!waiting)
        return linked;
    static bool put = false;
    const char* after = std::getenv("ORVALIS_MAKER_PUT_AFTER");
    if (linked == 0 && !put && after && makerFaultAsked("put-after") && makerFaultEndsWith(to, after)) {
        put = true;
        if (const char* at = std::getenv("ORVALIS_MAKER_PUT_AT"))
            makerPutOver(at);
    }
    return linked;
}

namespace {

// An opening of the record for reading that the fault refuses.
bool makerRecordReadFails(const char* path, int flags)
{
    return makerIsRecord(path) && (flags & O_ACCMODE) == O_RDONLY && makerFaultFrom("record-read");
}

// Both entry points of an opening (open64 where the caller asked for large files).
using MakerOpenCall = int (*)(const char*, int, ...);

// What an opening by a path meets, whichever call asks it: 0 when it goes on, else -1 with errno set.
int makerOpenFaults(const char* path, int flags)
{
    makerPutOn(path);
    if (makerRecordReadFails(path, flags)) {
        errno = EIO;
        return -1;
    }
    static bool linkPlaced = false;
    const char* after = std::getenv("ORVALIS_MAKER_LINK_AFTER");
    if (!linkPlaced && after && makerFaultEndsWith(path, after) && makerFaultAsked("place-link")) {
        linkPlaced = true;
        const char* at = std::getenv("ORVALIS_MAKER_LINK_AT");
        const char* to = std::getenv("ORVALIS_MAKER_LINK_TO");
        if (at && to && ::symlink(to, at) != 0)
            std::fprintf(stderr, "place-link: %s: %s\n", at, std::strerror(errno));
    }
    // Whatever stood there was looked at by name already: a FIFO now takes its place.
    if (makerIsRecord(path) && (flags & O_ACCMODE) == O_RDONLY && makerFaultHere("record-fifo")) {
        ::unlink(path);
        ::mkfifo(path, 0644);
    }
    return 0;
}

int makerOpen(MakerOpenCall next, const char* path, int flags, va_list args)
{
    const mode_t mode = makerCreates(flags) ? va_arg(args, mode_t) : 0;
    if (makerCreates(flags))
        makerCall();
    if ((flags & O_TMPFILE) == O_TMPFILE && makerFaultAsked("no-tmpfile")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (makerOpenFaults(path, flags) != 0)
        return -1;
    return next(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<MakerOpenCall>(dlsym(RTLD_NEXT, "open"));
    va_list args;
    va_start(args, flags);
    const int fd = makerOpen(next, path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<MakerOpenCall>(dlsym(RTLD_NEXT, "open64"));
    va_list args;
    va_start(args, flags);
    const int fd = makerOpen(next, path, flags, args);
    va_end(args);
    return fd;
}

// Openings relative to a folder: the maker's unnamed files are made so.
namespace {

using MakerOpenatCall = int (*)(int, const char*, int, ...);

int makerOpenat(MakerOpenatCall next, int folder, const char* path, int flags, va_list args)
{
    const mode_t mode = makerCreates(flags) ? va_arg(args, mode_t) : 0;
    if (makerCreates(flags))
        makerCall();
    if ((flags & O_TMPFILE) == O_TMPFILE && makerFaultAsked("no-tmpfile")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    // The file layer opens a path through openat: the same faults as open.
    if ((folder == AT_FDCWD || path[0] == '/') && makerOpenFaults(path, flags) != 0)
        return -1;
    return next(folder, path, flags, mode);
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<MakerOpenatCall>(dlsym(RTLD_NEXT, "openat"));
    va_list args;
    va_start(args, flags);
    const int fd = makerOpenat(next, folder, path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int openat64(int folder, const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<MakerOpenatCall>(dlsym(RTLD_NEXT, "openat64"));
    va_list args;
    va_start(args, flags);
    const int fd = makerOpenat(next, folder, path, flags, args);
    va_end(args);
    return fd;
}

namespace {

// A removal by a path the folder does not change (the working folder's, or a whole path).
bool makerIsPlainUnlink(int folder, const char* path, int flags)
{
    return (folder == AT_FDCWD || path[0] == '/') && flags == 0;
}

}  // namespace

extern "C" int unlinkat(int folder, const char* path, int flags)
{
    using Unlinkat = int (*)(int, const char*, int);
    static const auto next = reinterpret_cast<Unlinkat>(dlsym(RTLD_NEXT, "unlinkat"));
    // The file layer removes a name by its path through unlinkat: the same step and faults as unlink.
    if (makerIsPlainUnlink(folder, path, flags))
        return unlink(path);
    makerCall();
    return next(folder, path, flags);
}

extern "C" int rmdir(const char* path)
{
    using Rmdir = int (*)(const char*);
    static const auto next = reinterpret_cast<Rmdir>(dlsym(RTLD_NEXT, "rmdir"));
    makerCall();
    return next(path);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    using Renameat = int (*)(int, const char*, int, const char*);
    static const auto next = reinterpret_cast<Renameat>(dlsym(RTLD_NEXT, "renameat"));
    // The file layer renames by path through renameat: the same step and faults as rename.
    if (fromFolder == AT_FDCWD && toFolder == AT_FDCWD)
        return rename(from, to);
    makerCall();
    return next(fromFolder, from, toFolder, to);
}

namespace {

// The listing of ORVALIS_MAKER_UNLISTABLE under way, and how many entries it gave.
DIR* makerListing = nullptr;
int makerListed = 0;

bool makerIsUnlistable(const char* path)
{
    const char* folder = std::getenv("ORVALIS_MAKER_UNLISTABLE");
    return folder && path && std::strcmp(path, folder) == 0;
}

// Whether this reading of a listing fails, its first entry given.
bool makerListingFails(DIR* dir)
{
    if (dir == nullptr || dir != makerListing || !makerFaultAsked("listing-eio") || makerListed++ < 1)
        return false;
    errno = EIO;
    return true;
}

}  // namespace

extern "C" DIR* opendir(const char* path)
{
    using Opendir = DIR* (*)(const char*);
    static const auto next = reinterpret_cast<Opendir>(dlsym(RTLD_NEXT, "opendir"));
    if (makerIsUnlistable(path) && makerFaultAsked("unlistable")) {
        errno = EACCES;
        return nullptr;
    }
    DIR* dir = next(path);
    if (dir && makerIsUnlistable(path)) {
        makerListing = dir;
        makerListed = 0;
    }
    return dir;
}

// The file layer lists a folder it opened by name through its descriptor: the same faults as
// opendir for the folder ORVALIS_MAKER_UNLISTABLE, known by what the descriptor holds.
extern "C" DIR* fdopendir(int fd)
{
    using Fdopendir = DIR* (*)(int);
    static const auto next = reinterpret_cast<Fdopendir>(dlsym(RTLD_NEXT, "fdopendir"));
    const char* folder = std::getenv("ORVALIS_MAKER_UNLISTABLE");
    struct stat opened {}, unlistable {};
    const bool isUnlistable = folder && ::fstat(fd, &opened) == 0 && ::stat(folder, &unlistable) == 0
                              && opened.st_dev == unlistable.st_dev && opened.st_ino == unlistable.st_ino;
    if (isUnlistable && makerFaultAsked("unlistable")) {
        errno = EACCES;
        return nullptr;
    }
    DIR* dir = next(fd);
    if (dir && isUnlistable) {
        makerListing = dir;
        makerListed = 0;
    }
    return dir;
}

extern "C" struct dirent* readdir(DIR* dir)
{
    using Readdir = struct dirent* (*)(DIR*);
    static const auto next = reinterpret_cast<Readdir>(dlsym(RTLD_NEXT, "readdir"));
    return makerListingFails(dir) ? nullptr : next(dir);
}

extern "C" struct dirent64* readdir64(DIR* dir)
{
    using Readdir = struct dirent64* (*)(DIR*);
    static const auto next = reinterpret_cast<Readdir>(dlsym(RTLD_NEXT, "readdir64"));
    return makerListingFails(dir) ? nullptr : next(dir);
}

extern "C" int closedir(DIR* dir)
{
    using Closedir = int (*)(DIR*);
    static const auto next = reinterpret_cast<Closedir>(dlsym(RTLD_NEXT, "closedir"));
    if (dir == makerListing)
        makerListing = nullptr;
    return next(dir);
}

namespace {

// The name of the file the descriptor holds, when it ends with ORVALIS_MAKER_FAIL_AT; else null.
const char* makerFailAtName(int fd)
{
    static char named[4096];
    const char* at = std::getenv("ORVALIS_MAKER_FAIL_AT");
    if (!at || makerInOwnCall)
        return nullptr;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, named, sizeof named - 1);
    if (n <= 0)
        return nullptr;
    named[n] = '\0';
    return makerFaultEndsWith(named, at) ? named : nullptr;
}

// A reading or writing failed with `error`, traced as `kind`.
bool makerFailed(const char* kind, const char* name, int error)
{
    char line[4200];
    std::snprintf(line, sizeof line, "%s %s\n", kind, name);
    makerTrace(line);
    errno = error;
    return true;
}

// Whether this reading is one read-eio or read-eio-from fails.
bool makerReadFails(int fd)
{
    static const bool once = makerFaultAsked("read-eio"), from = makerFaultAsked("read-eio-from");
    if (!once && !from)
        return false;
    const char* name = makerFailAtName(fd);
    if (!name || !makerRecordSeen())
        return false;
    if ((once && makerFaultHere("read-eio")) || (from && makerFaultFrom("read-eio-from")))
        return makerFailed("read-eio", name, EIO);
    return false;
}

// Whether this writing is the one write-eio or write-full fails.
bool makerWriteFails(int fd)
{
    static const bool eio = makerFaultAsked("write-eio"), full = makerFaultAsked("write-full");
    if (!eio && !full)
        return false;
    const char* name = makerFailAtName(fd);
    if (!name)
        return false;
    if (eio && makerFaultHere("write-eio"))
        return makerFailed("write-eio", name, EIO);
    if (full && makerFaultHere("write-full"))
        return makerFailed("write-full", name, ENOSPC);
    return false;
}

}  // namespace

extern "C" ssize_t read(int fd, void* data, size_t size)
{
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    return makerReadFails(fd) ? -1 : next(fd, data, size);
}

extern "C" ssize_t pread(int fd, void* data, size_t size, off_t at)
{
    using Pread = ssize_t (*)(int, void*, size_t, off_t);
    static const auto next = reinterpret_cast<Pread>(dlsym(RTLD_NEXT, "pread"));
    return makerReadFails(fd) ? -1 : next(fd, data, size, at);
}

extern "C" ssize_t pread64(int fd, void* data, size_t size, off64_t at)
{
    using Pread = ssize_t (*)(int, void*, size_t, off64_t);
    static const auto next = reinterpret_cast<Pread>(dlsym(RTLD_NEXT, "pread64"));
    return makerReadFails(fd) ? -1 : next(fd, data, size, at);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t at)
{
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto next = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, "pwrite"));
    return makerWriteFails(fd) ? -1 : next(fd, data, size, at);
}

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at)
{
    using Pwrite = ssize_t (*)(int, const void*, size_t, off64_t);
    static const auto next = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, "pwrite64"));
    return makerWriteFails(fd) ? -1 : next(fd, data, size, at);
}

// Writes into the maker's lock file, known by what its descriptor names.
extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (makerWriteFails(fd))
        return -1;
    static const bool asked = makerFaultAsked("kill-lock-write");
    if (asked && !makerInOwnCall) {
        char link[64], named[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(link, named, sizeof named - 1);
        if (n > 0) {
            named[n] = '\0';
            if (makerFaultEndsWith(named, "/CreateurLigue-verrou") && makerFaultHere("kill-lock-write"))
                ::raise(SIGKILL);
        }
    }
    return next(fd, data, size);
}

// The looks the file layer takes at a name: each a call on it, for put-on.
extern "C" int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* out)
{
    using Statx = int (*)(int, const char*, int, unsigned int, struct statx*);
    static const auto next = reinterpret_cast<Statx>(dlsym(RTLD_NEXT, "statx"));
    if (!(flags & AT_EMPTY_PATH) && (folder == AT_FDCWD || path[0] == '/'))
        makerPutOn(path);
    return next(folder, path, flags, mask, out);
}

extern "C" ssize_t readlinkat(int folder, const char* path, char* buffer, size_t size)
{
    using Readlinkat = ssize_t (*)(int, const char*, char*, size_t);
    static const auto next = reinterpret_cast<Readlinkat>(dlsym(RTLD_NEXT, "readlinkat"));
    if (folder == AT_FDCWD || path[0] == '/')
        makerPutOn(path);
    return next(folder, path, buffer, size);
}

extern "C" int faccessat(int folder, const char* path, int mode, int flags)
{
    using Faccessat = int (*)(int, const char*, int, int);
    static const auto next = reinterpret_cast<Faccessat>(dlsym(RTLD_NEXT, "faccessat"));
    if (folder == AT_FDCWD || path[0] == '/')
        makerPutOn(path);
    return next(folder, path, mode, flags);
}

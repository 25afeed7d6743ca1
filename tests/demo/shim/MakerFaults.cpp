// Loaded into the demo maker by its tests (LD_PRELOAD) to stop its replacement part-way, as a
// failing disk or a kill would. ORVALIS_MAKER_FAULT is "<n>:fail" (the n-th rename that gives a
// ".part" file its name fails), "<n>:kill" (the process is killed just before that rename) or
// "<n>:kill-cleanup" (killed just before the n-th old file kept aside is removed) or
// "<n>:fail-cleanup" (that removal fails, as a failing disk refuses it) or "<n>:dirsync" (from the
// n-th rename on, whatever it renames, every sync of a folder fails with EIO, as a disk failing
// late) or "0:nolock" (every flock fails with ENOLCK, as on a disk that refuses such locks).
// ORVALIS_MAKER_TRACE, a file: each fsync is added to it ("fsync <device>:<inode>"), and each
// rename that succeeds ("rename <file's device>:<inode> <its folder's device>:<inode>"), so that
// a test can see what reached the disk before and after each name was given.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Whether this call is the one the fault names, counting the calls of its kind.
bool makerFaultHere(const char* kind)
{
    const char* fault = std::getenv("ORVALIS_MAKER_FAULT");
    if (!fault)
        return false;
    const char* colon = std::strchr(fault, ':');
    if (!colon || std::strcmp(colon + 1, kind) != 0)
        return false;
    static int seen = 0;
    return ++seen == std::atoi(fault);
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
    const int fd = ::open(trace, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, line, std::strlen(line));
    (void)written;
    ::close(fd);
}

// Renames asked for so far, whatever they rename.
int makerRenames = 0;

bool makerFolderSyncFails(int fd)
{
    const char* fault = std::getenv("ORVALIS_MAKER_FAULT");
    const char* colon = fault ? std::strchr(fault, ':') : nullptr;
    if (!colon || std::strcmp(colon + 1, "dirsync") != 0 || makerRenames < std::atoi(fault))
        return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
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

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    ++makerRenames;
    if (makerFaultEndsWith(from, ".part") && !makerFaultEndsWith(to, ".part")) {
        if (makerFaultHere("kill"))
            ::raise(SIGKILL);
        if (makerFaultHere("fail")) {
            errno = EIO;
            return -1;
        }
    }
    struct stat file {}, folder {};
    char folderName[4096];
    std::snprintf(folderName, sizeof folderName, "%s", to);
    char* slash = std::strrchr(folderName, '/');
    if (slash)
        *slash = '\0';
    const bool traced = std::getenv("ORVALIS_MAKER_TRACE") && ::lstat(from, &file) == 0
                        && ::stat(slash ? folderName : ".", &folder) == 0;
    const int renamed = next(from, to);
    if (renamed == 0 && traced) {
        char fileId[64], folderId[64], line[160];
        makerTraceId(file, fileId, sizeof fileId);
        makerTraceId(folder, folderId, sizeof folderId);
        std::snprintf(line, sizeof line, "rename %s %s\n", fileId, folderId);
        makerTrace(line);
    }
    return renamed;
}

extern "C" int unlink(const char* path)
{
    using Unlink = int (*)(const char*);
    static const auto next = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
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
    const char* fault = std::getenv("ORVALIS_MAKER_FAULT");
    const char* colon = fault ? std::strchr(fault, ':') : nullptr;
    if (colon && std::strcmp(colon + 1, "nolock") == 0) {
        errno = ENOLCK;
        return -1;
    }
    return next(fd, operation);
}

// Loaded into the demo maker by its tests (LD_PRELOAD) to stop its replacement part-way, as a
// failing disk or a kill would. ORVALIS_MAKER_FAULT is "<n>:fail" (the n-th rename that gives a
// ".part" file its name fails), "<n>:kill" (the process is killed just before that rename) or
// "<n>:kill-cleanup" (killed just before the n-th old file kept aside is removed) or
// "<n>:fail-cleanup" (that removal fails, as a failing disk refuses it).
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (makerFaultEndsWith(from, ".part") && !makerFaultEndsWith(to, ".part")) {
        if (makerFaultHere("kill"))
            ::raise(SIGKILL);
        if (makerFaultHere("fail")) {
            errno = EIO;
            return -1;
        }
    }
    return next(from, to);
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

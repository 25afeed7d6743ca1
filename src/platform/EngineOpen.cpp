#include "platform/EngineOpen.h"

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/types.h>

namespace {

using EngineOpenCall = int (*)(const char*, int, int);

// The layer's own `open`, which the replacement hands every opening to.
EngineOpenCall engineOpenNext = nullptr;

thread_local int engineOpenRefused = 0;

int engineOpenNoLink(const char* name, int flags, int mode)
{
    const int fd = engineOpenNext(name, flags | O_NOFOLLOW, mode);
    if ((flags & O_CREAT) || (flags & O_ACCMODE) != O_RDONLY)
        engineOpenRefused = fd < 0 ? errno : 0;
    return fd;
}

// The engine resolves a link at a database's name before it opens it: the file it leads to would
// be opened, by its own name, wherever it lies.
ssize_t engineReadNoLink(const char*, char*, size_t)
{
    errno = engineOpenRefused = ELOOP;
    return -1;
}

// The folder of `file` as the engine names it, opened to sync it: a link there is followed when it
// leads to a folder, and to nothing else. Refused only where no folder can be opened there: the
// engine then skips the sync without a word, as on a system that cannot open folders.
int engineOpenFolder(const char* file, int* fd)
{
    std::string folder(file);
    const std::string::size_type slash = folder.rfind('/');
    if (slash == std::string::npos)
        folder = ".";
    else if (slash == 0)
        folder = "/";
    else
        folder.resize(slash);
    *fd = engineOpenNext(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    return *fd >= 0 ? SQLITE_OK : SQLITE_CANTOPEN;
}

bool engineOpenReplace(sqlite3_vfs* layer, const char* call, sqlite3_syscall_ptr with)
{
    return layer->xSetSystemCall(layer, call, with) == SQLITE_OK;
}

}  // namespace

bool EngineOpensNoLink()
{
    // The calls are the layer's, shared by every file layer of its family ("unix-none" included).
    static const bool done = [] {
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall || !layer->xGetSystemCall)
            return false;
        engineOpenNext = reinterpret_cast<EngineOpenCall>(layer->xGetSystemCall(layer, "open"));
        if (!engineOpenNext)
            return false;
        // The folder's opening first: once `open` refuses links, the layer's own would refuse the
        // folder's. A layer built without link resolution has no readlink to replace.
        if (!engineOpenReplace(layer, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&engineOpenFolder)))
            return false;
        if (layer->xGetSystemCall(layer, "readlink")
            && !engineOpenReplace(layer, "readlink", reinterpret_cast<sqlite3_syscall_ptr>(&engineReadNoLink)))
            return false;
        return engineOpenReplace(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&engineOpenNoLink));
    }();
    return done;
}

int EngineOpenRefusal() { return engineOpenRefused; }

#pragma once
// A test's replacement of one of the engine's system calls, in its file layer's table, and the
// file a descriptor the engine writes or reads names: what the watches of its calls share.
#include <sqlcipher/sqlite3.h>

#include <QByteArray>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include <unistd.h>

// Puts `with` in place of the engine's call `name`, keeping the one it replaces in `next`. A call the
// engine was built without stays out (`next` null).
template <typename Call>
void TakeEngineSystemCall(sqlite3_vfs* layer, const char* name, Call& next, Call with)
{
    next = reinterpret_cast<Call>(layer->xGetSystemCall(layer, name));
    if (next) {
        EXPECT_EQ(layer->xSetSystemCall(layer, name, reinterpret_cast<sqlite3_syscall_ptr>(with)), SQLITE_OK) << name;
    }
}

// Puts back `next`, taken by TakeEngineSystemCall.
template <typename Call>
void PutBackEngineSystemCall(sqlite3_vfs* layer, const char* name, Call next)
{
    if (next)
        layer->xSetSystemCall(layer, name, reinterpret_cast<sqlite3_syscall_ptr>(next));
}

// The file `fd` has open, as the system names it: whole, the links in its folders resolved.
inline QByteArray EngineDescriptorFile(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char to[PATH_MAX];
    const ssize_t n = ::readlink(link, to, sizeof to);
    return n > 0 ? QByteArray(to, int(n)) : QByteArray();
}

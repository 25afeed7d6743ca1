#pragma once
#include <QString>

// The protections a file or a folder can carry against change.
enum class FileFlag {
    Immutable,   // no change at all, not even by its owner
    AppendOnly,  // a file only grows; a folder takes new names but lets none go
};

// Sets or clears one of them: false where the disk keeps none or the user may not set it (the
// tests that need one then say so and skip).
bool SetFileFlag(const QString& path, FileFlag flag, bool on);

// Leaves a socket's name at `path` (its folder must exist), as a server that ended would: false
// when the name is too long for a socket or the system refused.
bool MakeSocketAt(const QString& path);

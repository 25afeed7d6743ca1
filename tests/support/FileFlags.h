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

// Whether the disk of `folder` gives a freed inode at once to the next file made there: where it
// does, a file another makes after a removal can carry the inode a closed file let go, and only a
// look made while the descriptor still holds the file tells the two apart.
bool FreedInodesGivenAtOnce(const QString& folder);

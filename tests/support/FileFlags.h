#pragma once
#include <QString>

// Sets or clears a file's immutable flag: false where the disk keeps none or the user may not set
// it (the tests that need one then say so and skip).
bool SetImmutable(const QString& path, bool on);

// Leaves a socket's name at `path` (its folder must exist), as a server that ended would: false
// when the name is too long for a socket or the system refused.
bool MakeSocketAt(const QString& path);

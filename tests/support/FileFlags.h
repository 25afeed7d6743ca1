#pragma once
#include <QString>

// Sets or clears a file's immutable flag: false where the disk keeps none or the user may not set
// it (the tests that need one then say so and skip).
bool SetImmutable(const QString& path, bool on);

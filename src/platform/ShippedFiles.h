#pragma once
#include <QString>

// Writes the files under a resource prefix (":/art/") that the program folder lacks, at the same
// relative path, writable by their owner; returns how many were written.
int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder);

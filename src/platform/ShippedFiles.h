#pragma once
#include <QString>
#include <QStringList>

// Writes the files under a resource prefix (":/art/") that the program folder lacks, at the same
// relative path, writable by their owner; returns how many were written. The files that could
// not be written (a full disk, a folder refused) are added to *failed, relative to the folder,
// and leave nothing behind: a file is there whole or not at all.
int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder, QStringList* failed = nullptr);
// Copies one resource to `target` the same way; false when it is not there whole.
bool InstallShippedFile(const QString& resource, const QString& target);

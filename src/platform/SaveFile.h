#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces the file with `bytes` all at once: the file changes only when everything was written
// and committed, else it is left as it was. True only after the commit.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes);

// A file read by people rather than by the commissioner's programs: each line followed by "\n", in
// UTF-8, written as SaveFileAtomically writes.
bool WriteUtf8Lines(const QString& path, const QStringList& lines);

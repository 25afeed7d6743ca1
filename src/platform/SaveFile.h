#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces the file with `bytes` all at once: the file changes only when everything was written
// and committed, else it is left as it was (a full disk included). True only after the commit; on
// failure `error`, when given, gets the system's words.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A file read by people rather than by the commissioner's programs: each line followed by "\n", in
// UTF-8, written as SaveFileAtomically writes.
bool WriteUtf8Lines(const QString& path, const QStringList& lines);

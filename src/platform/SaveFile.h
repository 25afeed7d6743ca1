#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces the file with `bytes` all at once: the file changes only when everything was written,
// synced and renamed into place, else it is left as it was (a full disk included). True only
// then; on failure `error`, when given, gets the reason in French (SaveFileErrorText).
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Why a whole-file write failed, in French, from the system's error number: a sentence that fits
// inside parentheses after "… n'a pas pu être enregistré". Never the library's English words.
QString SaveFileErrorText(int error);

// A file read by people rather than by the commissioner's programs: each line followed by "\n", in
// UTF-8, written as SaveFileAtomically writes.
bool WriteUtf8Lines(const QString& path, const QStringList& lines);

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Single-byte Windows-1252 text files with CR LF line ends, as the desk's own files are.
// Latin-1 would not do: œ, ’ and € live in 0x80–0x9F.

// The bytes of a text, or nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> EncodeCp1252(const QString& text);
QString DecodeCp1252(const QByteArray& bytes);

// The file's lines without their ends (CR LF, LF or CR); nothing when it cannot be read.
std::optional<QStringList> ReadCp1252Lines(const QString& path);
// Whether every character of the text has a Windows-1252 byte.
bool FitsCp1252(const QString& text);
// The text as close as the code page can hold it: a character it lacks becomes its accented
// form the code page has, else its base letter, else "?". A name never stops a file.
QString FoldToCp1252(const QString& text);
// The bytes of the folded text.
QByteArray EncodeCp1252Folded(const QString& text);
// Writes each line (folded) followed by CR LF, all at once: the file is replaced only when
// everything was written and committed, else it is left as it was. True once the file holds the
// new lines (as SaveFileInPlace: a folder left unsynced after the rename is noted in the log, and
// `notSynced`, when given, gets the sentence that says so).
bool WriteCp1252Lines(const QString& path, const QStringList& lines, QString* notSynced = nullptr);

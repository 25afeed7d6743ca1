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
// Writes each line followed by CR LF, all at once: the file is replaced only when everything
// was written and committed. A character with no Windows-1252 byte refuses the whole write and
// leaves the file as it was. True only after the commit.
bool WriteCp1252Lines(const QString& path, const QStringList& lines);

#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The desk's log: one line per error of the league file's engine, with the statement and the
// engine's own words, which the message box leaves out. It is the file Orvalis.log in the
// program's folder; without a program's folder nothing is written.

// Where the program's folder is read from at each error (the run state's, installed once);
// returns the previous source.
std::function<QString()> SetDeskLogFolderSource(std::function<QString()> source);
// The log's path, or an empty text without a program's folder.
QString DeskLogPath();
// Appends one line: the time, then the fields separated by tabs (line breaks inside a field
// become blanks). A log that cannot be written is left alone: the box has already said enough.
void AppendDeskLog(const QStringList& fields);
// The log's name as the messages and the README give it.
inline const QString kDeskLogName = QStringLiteral("Orvalis.log");

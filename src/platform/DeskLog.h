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
// become blanks, and what a listing hides is shown as ShownText shows it). A name from outside is
// given shown (ShownName, ShownPath), as a message shows it. Returns whether the
// whole line reached the file; a line that could not be written whole (a full disk) is taken
// back, so the log never ends in half a line. Anything but a regular file at the log's name is
// left as it is and nothing is written, without waiting on it.
bool AppendDeskLog(const QStringList& fields);
// The same in the log of the program's folder `folder`: for what the desk notes before the run
// has its folder.
bool AppendDeskLogAt(const QString& folder, const QStringList& fields);
// Appends the line and returns the sentence a message box ends with: where the detail is noted
// when the line was written, else the detail given. A box never sends the manager to a log that
// does not hold the line.
QString NoteInDeskLog(const QStringList& fields, const QString& detail);
// The log's name as the messages and the README give it.
inline const QString kDeskLogName = QStringLiteral("Orvalis.log");

#pragma once
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The identity file binds the desk to one club of one league and carries the manager's turn
// state between runs: one scrambled Windows-1252 line of seven fields, each opened by "@@@" and
// the last one closed by it. The commissioner creates it; the desk only rewrites it.
//   1 club   2 manager's e-mail   3 first turn   4 league identifier   5 turn identifier
//   6 actions generated   7 turn events pending
inline constexpr int kIdentityFieldCount = 7;
// Longer first lines are not identity lines: the reader never holds more than this.
inline constexpr qint64 kIdentityLineMaxBytes = 64 * 1024;

// AppFolder\Sauvegarde\<league>_<club>.Idt as a local path; empty when either name is refused.
QString IdentityFilePath(const QString& league, const QString& team);

// Fields 1..count of a plain line. Each field runs to the next "@@@" (in a longer run of "@",
// its last three); a field still open at the end of the line ends there and the fields after
// it are empty.
QStringList ParseIdentityFields(const QString& plainLine, int count = kIdentityFieldCount);
// Whether the line opens with the mark and holds every field (the last may lack its closing
// mark): a shorter line is a damaged file.
bool IsCompleteIdentityLine(const QString& plainLine);
// Whether the fields, written and read again, come back unchanged (no field holds the mark or
// starts with "@").
bool IdentityFieldsRoundTrip(const QStringList& fields);
// The plain line of the given fields: "@@@" before each and after the last.
QString BuildIdentityLine(const QStringList& fields);

// The file's bytes to its plain line (first line only, unscrambled, from Windows-1252) and back
// (scrambled line followed by CR LF; a character the code page lacks in its closest form).
QString DecodeIdentityBytes(const QByteArray& stored);
std::optional<QByteArray> EncodeIdentityBytes(const QString& plainLine);  // always a value

// What a read of the file found: its plain line (its first line only), or nothing where the file
// is missing, is no regular file or holds no complete identity line; `error`, the system's error
// where a file that stands there could not be read, which tells nothing of what it holds.
struct IdentityFileRead {
    std::optional<QString> line;
    int error = 0;
    bool failed() const { return error != 0; }
};
IdentityFileRead ReadIdentityFile(const QString& path);
// What a read the disk failed says of the file: « Le fichier Idt « … » n'a pas pu être lu (…) »,
// the sentence's end and its advice the caller's.
QString IdentityFileUnreadText(const QString& path, int error);
// The plain line alone, nothing as well where the file could not be read.
std::optional<QString> ReadIdentityLine(const QString& path);
// Replaces the file atomically; false when the new content could not be committed, and then
// the result tells whether the file holds it all the same (its folder not synced).
SaveFileResult WriteIdentityLine(const QString& path, const QString& plainLine);

// The fields a writing mode stores, from the fields read and the league's current TurnID.
// Modes: "ActionsFileFinish", "UpdateNewTurn" (ProcessIdentityFile), "CreateGM",
// "DisableFirstTurn" (RewriteIdentityFile). Empty for any other word.
QStringList IdentityFieldsToWrite(const QString& mode, const QStringList& read, const QString& userTeam,
                                  const QString& turnId);

// Reads the identity file for the run: "Start", "UpdateNewTurn", "ActionsFile",
// "ActionsFileFinish"; any other word does nothing. A missing file in the modes after "Start"
// is reported and ends the run, as does, in every mode, a file the disk could not read, nothing
// written. DbError passes to the caller, which abandons the operation.
void ProcessIdentityFile(const QString& mode);
// Whether the user's identity file, as it lies now, says this turn's actions file was written. A
// file the disk could not read is reported and ends the run (false).
bool IdentityFileSaysActionsGenerated();
// Rewrites the user's identity file during start-up: "CreateGM" or "DisableFirstTurn". Only where
// the league holds the mark of its current turn (LeagueTurnStartDone), so that the file never says
// a turn is done that the league does not; elsewhere the file is left as it is.
void RewriteIdentityFile(const QString& mode);
// The modes in turn, in one write of the file: the file goes from what it was to what the last
// mode leaves, with nothing in between for a stop to leave behind.
void RewriteIdentityFile(const QStringList& modes);

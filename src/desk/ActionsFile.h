#pragma once
#include "data/LeagueSchema.h"
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <optional>

// The actions file a manager sends back to the commissioner: one record per line, each field
// followed by the line's three-character marker, which also opens the line. Lines are built
// here in plain form; writing scrambles them (FileScramble) and ends each with CR LF.

inline constexpr int kActionsFileMaxLines = 5000;

// A value's text in the file, as the French (Canada) regional settings give it. The one place
// that decides it: null → empty; a boolean → "Vrai" or "Faux"; a whole number → its digits; a
// decimal number → up to 15 significant digits with a comma ("2,5"), no grouping; text as is.
QString ActionsFieldText(FieldKind kind, const Value& value);
// The same, the kind taken from the league schema (a field it does not know is written by its
// stored value's own type).
QString ActionsFieldText(const QString& table, const QString& field, const Value& value);

// A field as it stands in a line of that marker. The commissioner's program splits a line at
// its marker, so a value never holds it: where the marker occurs in the value (or begins at its
// end and runs into the closing marker), a blank is put before the occurrence's last character
// ("Jean***Roy" gives "Jean** *Roy", "Roy**" gives "Roy** "); a marker holding a blank is broken
// with "." instead. A character that scrambles into a line end becomes a blank. The value is
// taken in its Windows-1252 form first; anything else is kept as it was.
QString ActionsFieldInLine(const QString& marker, const QString& field);
// marker, field 1, marker, …, field n, marker (each field through ActionsFieldInLine); a bare
// marker without fields. Every line splits back at its marker into exactly its fields.
QString ActionsLine(const QString& marker, const QStringList& fields);

// "<league>_<club without its blanks>.act"; empty when either name could leave the folder.
QString ActionsFileName(const QString& league, const QString& team);
// AppFolder\ActionsFile\<name> as a local path; empty when the name is refused.
QString ActionsFilePath(const QString& appFolder, const QString& league, const QString& team);

// The two team lines ("(((") from the user's tblTeam row. A source row that is missing gives
// its line with empty fields, so that the file keeps its layout.
QStringList TeamActionLines(const QString& userTeam);
// One line per row of tblMultiGMActions, in the order they were added.
QStringList ActionRecordLines();

// The club's two dressed goalies (BenchPos below 3), first two rows; an empty text stands for
// a missing one.
std::pair<QString, QString> DressedGoalies(const QString& userTeam);
// Before week 91, a game still to play whose plan names a goalie who is no longer dressed is
// set back to "NA" (the coach's choice). Returns the rows changed.
int ResetStaleGoaliePlan(const QString& userTeam, const QString& goalie1, const QString& goalie2);
// "JJJ" followed by the club's planned goalie of each of its next unplayed games (at most 8).
QString GoaliePlanLine(const QString& userTeam);

// Every line of the actions screen's file, in order (the goalie plan reset is the caller's).
QStringList ActionsScreenLines(qint16 round, const QString& userTeam);
// The automatic end-of-season file: the action lines, then the two team lines.
QStringList AutoActionsLines(const QString& userTeam);

// Writes the lines scrambled, each followed by CR LF, atomically; creates the folder when it
// is missing. Nothing is left behind on failure; the reason goes to *error. A write whose file
// took the new lines but whose folder could not be synced fails too, with *inPlace set and, in
// *error, what follows the file's name to say so (SaveFileNotSyncedText).
bool WriteActionsFileLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                           bool* inPlace = nullptr);
// The plain lines of a written file (unscrambled), for tests and checks.
std::optional<QStringList> ReadActionsFileLines(const QString& path);

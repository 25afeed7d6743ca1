#pragma once
#include <QString>
#include <memory>
#include <optional>

class LeagueDb;

// A league file's rollback journal is played back into whatever file sits under the league's
// name at the next opening. The manager replaces that file with each turn's new one, so a
// journal left by a crash must be checked against the file it was written for.

// What identifies the league file the desk has opened (its cipher salt, league identifier and
// turn identifier), kept beside it in "<file>-ident". Called once the connection is open; reads
// through it only. Nothing is written for a file that is no readable league. The record is
// replaced whole or not at all; when it cannot be written, none is left.
void RecordLeagueFileIdentity(const std::shared_ptr<LeagueDb>& db);

// Called before the connection is opened. When a leftover journal was written for another file
// than the one now in its place, renames it aside ("<file>-journal.ecarte-<date>") so that the
// new file opens untouched, and returns the new name of the journal; nothing otherwise (no
// journal, a journal of this file, or no whole record to compare with, an empty or torn one
// included: the journal is then played back, as the engine does).
std::optional<QString> SetAsideForeignJournal(const QString& path, const QString& key);

// The journal the last opening set aside, once: the start screen tells the manager.
std::optional<QString> TakeSetAsideJournal();

// Whether the opened league file's schema or club table cannot be read: a damaged league file
// (cut short, overwritten), not a file of another kind. Reads through the connection and
// changes nothing. A file opened as it lay after its journal was set aside, and not recorded
// since, is read whole (every page checked).
bool LeagueFileDamaged(LeagueDb& db);

#pragma once
#include "platform/DbError.h"

#include <QString>
#include <memory>
#include <optional>

class LeagueDb;

// A league file's rollback journal is played back into whatever file sits under the league's
// name at the next opening. The manager replaces that file with each turn's new one, or puts
// back a copy, so a journal left by a crash goes back only into the file as this desk last left
// it, and is set aside otherwise.
//
// The record beside the league ("<file>-ident") names that file: its cipher salt, a random token
// the desk puts in the file's header (PRAGMA user_version) at the first write of each opening,
// the value the header held before, and whether the token is already in the file (confirmed) or
// about to be (pending). The record is written whole, synced, before that first write; where it
// cannot be, nothing is written to the league (LeagueFileNotRecorded). So a journal with no whole
// record beside it is never the desk's own. What an interrupted transaction half-wrote (its
// turn, its rows) decides nothing.

// The record beside the league cannot be written: the league is left unwritten. The message says
// why in French (a full disk) and what to do.
class LeagueFileNotRecorded : public DbError {
public:
    using DbError::DbError;
};

// Called once the connection is open: makes sure the record is whole before the connection's
// first write, and writes the token then. A readable, sound league is recorded (as pending) at
// once, so that a full disk is told at the opening; nothing is written now beside a file the
// desk refuses. Throws LeagueFileNotRecorded, here or at the first write.
void GuardLeagueFileWrites(const std::shared_ptr<LeagueDb>& db);

// Called while this process holds the file (LeagueFileHold) and before the engine opens it.
// Renames a hot journal aside ("<file>-journal.ecarte-<date>") unless all of these hold: a whole
// record is beside the file; the salt the file begins with is the record's; the journal's image
// of page 1, when it holds one, begins with that salt; and the file as it lies (read without the
// journal) holds the record's token, or the record is pending, the file still holds the value
// from before and the journal holds page 1 only (the token's own write). A file whose first page
// does not read as it lies was torn by the crash while it was being written: its journal is played
// back when it holds the image of page 1 with the file's salt, and set aside otherwise. Returns
// the new name of a journal set aside.
std::optional<QString> SetAsideForeignJournal(const QString& path, const QString& key);

// The journal the last opening set aside, once: the start screen tells the manager.
std::optional<QString> TakeSetAsideJournal();

// Whether the opened league file's schema or club table cannot be read: a damaged league file
// (cut short, overwritten), not a file of another kind. Reads through the connection and
// changes nothing. A file opened as it lay after its journal was set aside, and not written by
// the desk since, is read whole (every page checked).
bool LeagueFileDamaged(LeagueDb& db);

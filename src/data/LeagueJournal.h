#pragma once
#include "platform/DbError.h"

#include <QString>
#include <memory>
#include <optional>

class LeagueDb;

// A league file's rollback journal is played back into whatever file sits under the league's
// name at the next opening. The manager replaces that file with each turn's new one, or puts
// back a copy, so a journal left by a crash goes back only into the file in the very state this
// desk left it, and the file itself must show it: every write transaction of the desk changes
// the file's header first (LeagueDb::openWrite), so its journal begins with the image of page 1
// naming the state the transaction started from, and the file as it lies holds that state or
// the one the transaction was writing. Any other journal is set aside.
//
// The record beside the league ("<file>-ident") names that file: its cipher salt, a random token
// the desk puts in the file's header (PRAGMA user_version) at the first write of each opening,
// the value the header held before, and whether the token is already in the file (confirmed) or
// about to be (pending). It is written whole, synced, before that first write; where it cannot
// be, nothing is written to the league (LeagueFileNotRecorded). It takes its name only where
// nothing stands, or over the desk's own earlier record in one checked exchange: another's file
// at that name (anything that is not a regular file reading as a record) stays as it is, and the
// write is refused, naming it. It can be lost or copied like any
// file beside the league: it may stop a write, and tells whether the desk has written the file
// since a journal was set aside, but never vouches for a journal.

// The record beside the league cannot be written: the league is left unwritten. The message says
// why in French (a full disk) and what to do.
class LeagueFileNotRecorded : public DbError {
public:
    using DbError::DbError;
};

// Called once the connection is open: has every write transaction of the connection counted in
// the file's header (LeagueDb::CountWriteTransactions), makes sure the record is whole before
// the connection's first write, and writes the token then. A readable, sound league is recorded (as pending) at
// once, so that a full disk is told at the opening; nothing is written now beside a file the
// desk refuses. Throws LeagueFileNotRecorded, here or at the first write.
void GuardLeagueFileWrites(const std::shared_ptr<LeagueDb>& db);

// Called while this process holds the file (LeagueFileHold) and before the engine opens it; a
// league that is a link is its target (LeagueFileRealPath). Renames a hot journal aside
// ("<file>-journal.ecarte-<date>"), leaving the file as it lies, unless the journal begins with
// the image of page 1, holds other pages too, and that image has the file's cipher salt and the
// header the file holds as it lies, or the one just before it in the same opening (the same
// token, a count one lower). A file whose first page does not read as it lies shows nothing: its
// journal is set aside too. Setting a journal aside first drops the record beside the file, so
// that the file is read whole until the desk writes it again: only while it is the desk's record
// (a regular file that reads as one), anything else at that name staying; a record that cannot be
// removed refuses the opening (DbError), the journal left at its name. Returns the new name of a
// journal set aside. The journal of an opening's first write, page 1 alone, killed before that page reached
// the file (its header as the journal's image has it) or once it had (a new token, the count one
// higher, the rest of the header the same), leaves the file whole: it is set aside the same way,
// with a line in the desk's log and nothing for the start screen to tell (TakeSetAsideJournal).
std::optional<QString> SetAsideForeignJournal(const QString& path, const QString& key);

// The journal the last opening set aside, once: the start screen tells the manager.
std::optional<QString> TakeSetAsideJournal();

// Whether the opened league file's schema or club table cannot be read: a damaged league file
// (cut short, overwritten), not a file of another kind. Reads through the connection and
// changes nothing. A file opened as it lay after its journal was set aside, and not written by
// the desk since, is read whole (every page checked, LeagueFileCheck). A read the disk (or the
// memory) could not make is thrown as the disk's failure (DbError, diskFailed()), never taken for
// damage.
bool LeagueFileDamaged(LeagueDb& db);
// The same, saying what was found: nothing, a schema or club table that cannot be read, or a file
// that does not read whole (the whole-file check, which singles out no table).
enum class LeagueFileDamage { None, Clubs, Whole };
LeagueFileDamage LeagueFileDamageFound(LeagueDb& db);

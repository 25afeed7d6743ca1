#pragma once
#include "platform/DbError.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// The record beside a league ("<file>-ident") that names the file as the desk last wrote it
// (LeagueJournal.h says what it is for and how a journal is judged by the file): read, written
// whole before anything else is written to the league, and dropped when a journal is set aside.

// What the record says.
struct LeagueFileRecord {
    QByteArray salt;  // hex
    quint32 token = 0;
    quint32 before = 0;  // the file's header value when the token was drawn
    bool confirmed = false;
};

// The record's name beside the league at `path`.
QString LeagueFileRecordPath(const QString& path);
// The record as it is written.
QByteArray LeagueFileRecordText(const LeagueFileRecord& record);
// The record on file beside the league, when there is a whole one. `*unread`: the system's error of
// a look at it or a read of it that the disk could not make (EIO for fewer bytes than its size);
// nothing is then given, and nothing may be decided on that reading.
std::optional<LeagueFileRecord> LeagueFileRecorded(const QString& path, int* unread);
// Removes the record at `record` while it is the desk's, while its descriptor still holds it.
// Anything else there stays. 0, else the system's error of the removal; `*unread` as
// LeagueFileRecorded says, and nothing is then removed.
int DropLeagueFileRecord(const QString& record, int* unread);

// What has been written to the league when its record cannot be.
enum class LeagueFileWritten {
    Nothing,
    Stamp,  // the opening's token, in the file's header (PRAGMA user_version)
};

// The record beside the league at `path` that the disk could not read (`error`): the disk's
// failure (DbError, diskFailed()), naming it, with what has been written to the league in this
// process (as WriteLeagueFileRecord's refusals say it); nothing decided, moved or removed.
DbError LeagueFileRecordUnread(const QString& path, int error, bool playedBack,
                               LeagueFileWritten before = LeagueFileWritten::Nothing);

// Writes the record whole, and the folder's entry for it, before anything else is written to the
// league. It takes its name only where nothing stands, or in one checked exchange with the desk's
// own earlier record (which then goes): another's file there is never written over nor moved, and
// refuses the write. An older record is left as it was when the disk refuses. `playedBack`: a
// crash's journal was played back at the connection's opening; `before`: what the connection
// wrote before. LeagueFileNotRecorded (LeagueJournal.h) when it cannot be written.
void WriteLeagueFileRecord(const QString& path, const LeagueFileRecord& record, bool playedBack,
                           LeagueFileWritten before = LeagueFileWritten::Nothing);

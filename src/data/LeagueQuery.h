#pragma once
#include "platform/LeagueDb.h"
#include "platform/Value.h"

#include <QString>
#include <memory>

// The league file named by Run.DatabasePath, opened once for the run with the key of
// Run.ConnectSuffix; throws DbError when it cannot be opened.
std::shared_ptr<LeagueDb> LeagueConnection();

// The four query slots. The source is an SQL text (values bound with '?') or the bare name of a
// table, which selects all its rows. A failed query on the main slot leaves it empty, with the
// error kept in Run.LastQueryError; the three others throw DbError to the caller.
// Makes an already open connection the run's connection for its file (no second keying).
void AdoptLeagueConnection(const std::shared_ptr<LeagueDb>& db);
// The run's one connection to another file (the program's own database): the one already open for
// it, else a new one keyed with `key`. The file is held while the run keeps it.
std::shared_ptr<LeagueDb> LeagueFileConnection(const QString& path, const QString& key);
// Forgets the run's connection to a file, so that the file is let go once nobody holds it.
void ReleaseLeagueConnection(const QString& path);

void OpenLeagueQuery(const QString& source, const Params& params = {});
void OpenLeagueQuery2(const QString& source, const Params& params = {});
void OpenLeagueQuery3(const QString& source, const Params& params = {});
void OpenLeagueQuery4(const QString& source, const Params& params = {});
void CloseDatabases();

// The SQL a source stands for ("tblSettings" → "SELECT * FROM \"tblSettings\"").
QString LeagueQuerySql(const QString& source);

// A transaction on the run's league file.
class LeagueTransaction : public Transaction {
public:
    LeagueTransaction() : Transaction(LeagueConnection()) {}
};

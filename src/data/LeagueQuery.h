#pragma once
#include "platform/LeagueDb.h"
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The league file named by Run.DatabasePath, opened once for the run with the key of
// Run.ConnectSuffix; throws DbError when it cannot be opened.
std::shared_ptr<LeagueDb> LeagueConnection();
// That connection when the file is already open, else nothing: never opens it.
std::shared_ptr<LeagueDb> OpenedLeagueConnection();

// The four query slots. The source is an SQL text (values bound with '?') or the bare name of a
// table, which selects all its rows. A failed query on the main slot leaves it empty, with the
// error kept in Run.LastQueryError; the three others throw DbError to the caller.
// Makes an already open connection the run's connection for its file (no second keying).
void AdoptLeagueConnection(const std::shared_ptr<LeagueDb>& db);

void OpenLeagueQuery(const QString& source, const Params& params = {});
// As OpenLeagueQuery, but a read the disk (or the memory) could not make is thrown (DbError,
// diskFailed()), for a caller that must never take a failing disk for an empty answer.
void OpenLeagueQueryOrDiskFailure(const QString& source, const Params& params = {});
// What a commit the disk failed left in the league: past its commit point (the journal's last
// sync) it is written all the same, which only the league read again tells. `holds` reads it
// again; nothing where that read failed too.
std::optional<bool> LeagueHoldsAfterFailedCommit(const std::function<bool()>& holds);
void OpenLeagueQuery2(const QString& source, const Params& params = {});
void OpenLeagueQuery3(const QString& source, const Params& params = {});
void OpenLeagueQuery4(const QString& source, const Params& params = {});
void CloseDatabases();

// Every club's key, in order (the query slots are left as they are).
QStringList LeagueClubKeys();
// Runs `source` on the main slot and makes one line of each row it returns, in order.
QStringList LeagueQueryLines(const QString& source, const Params& params,
                             const std::function<QString(Recordset& row)>& line);

// The SQL a source stands for ("tblSettings" → "SELECT * FROM \"tblSettings\"").
QString LeagueQuerySql(const QString& source);

// A transaction on the run's league file.
class LeagueTransaction : public Transaction {
public:
    LeagueTransaction() : Transaction(LeagueConnection()) {}
};

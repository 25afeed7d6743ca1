#pragma once
#include "platform/Value.h"

#include <QString>
#include <functional>
#include <vector>

class LeagueDb;
struct sqlite3_stmt;
typedef struct Mem sqlite3_value;  // as the engine's header declares it

// A cell as the query slots hold it (Recordset): a null, a whole number, a real, or a text made
// of its UTF-8 bytes (a blob read as a text). Every reader that steps a statement takes its cells
// through it, so that a number or a text converts as it does everywhere else (the query slots,
// which keep a text's bytes as they are, through QueryCellViewOf of platform/QueryCellView.h).
Value QueryCell(sqlite3_value* cell);
Value QueryCell(sqlite3_stmt* st, int column);

// The rows of a query that only reads, each as its values in the order of the select list: for
// a caller that walks a whole table once to rank it in memory, with no cursor and no lookup of
// a field by its name. The values are those a Recordset of the same query holds.
std::vector<std::vector<Value>> QueryRows(LeagueDb& db, const QString& sql, const Params& params = {});

// Steps the rows of a query that only reads through `row`, each as the engine holds it, for a
// caller that reads a few cells of many rows without copying them. The cached statement is left
// reset for its next user, whatever happens.
void WalkQuery(LeagueDb& db, const QByteArray& sql, const Params& params, const std::function<void(sqlite3_stmt*)>& row);

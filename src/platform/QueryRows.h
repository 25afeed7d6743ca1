#pragma once
#include "platform/Value.h"

#include <QString>
#include <vector>

class LeagueDb;

// The rows of a query that only reads, each as its values in the order of the select list: for
// a caller that walks a whole table once to rank it in memory, with no cursor and no lookup of
// a field by its name. The values are those a Recordset of the same query holds.
std::vector<std::vector<Value>> QueryRows(LeagueDb& db, const QString& sql, const Params& params = {});

#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstddef>
#include <functional>

struct sqlite3_stmt;

// What the whole-league sums need to read rows straight off a statement and still agree with the
// query slots and with the engine's key comparison: cells through QueryCell (platform/QueryRows.h),
// orders and keys through platform/EngineOrder.h.

// Club keys as EngineNoCaseKey makes them of a text's bytes, each with the positions of its rows
// among the clubs.
using LeagueClubIndex = QHash<QByteArray, QList<int>>;
// Walks every row of `sql` once, in the order the engine gives them (one statement for the whole
// league instead of one per club); column 0 is the row's club. A row of a club in the index goes
// to `row` with each position of that club; a row without a club, or of another, goes nowhere.
void WalkClubRows(const QByteArray& sql, const LeagueClubIndex& clubsByKey,
                  const std::function<void(sqlite3_stmt* st, size_t club)>& row);

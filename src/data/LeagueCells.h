#pragma once
#include "platform/Value.h"

#include <QByteArray>

struct sqlite3_stmt;

// What the whole-league sums need to read rows straight off a statement and still agree with the
// query slots and with the engine's own ordering and key comparison.

// A cell read as the query slots would read it, so that numbers convert the same way.
Value LeagueCell(sqlite3_stmt* st, int i);
// The engine's order of values in one column: nulls, then numbers, then texts.
bool LeagueValueBefore(const Value& a, const Value& b);
// Club keys compare as the league file's text columns do: ASCII letters without case.
void FoldLeagueKey(const char* text, int size, QByteArray& folded);

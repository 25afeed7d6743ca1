/*
 * Hands the rows of one league-wide query to the clubs they belong to, matching column 0 by its
 * folded key.
 */
#include "data/LeagueCells.h"
#include "platform/EngineOrder.h"
#include "platform/QueryRows.h"

#include "data/LeagueQuery.h"

#include <sqlcipher/sqlite3.h>

void WalkClubRows(const QByteArray& sql, const LeagueClubIndex& clubsByKey,
                  const std::function<void(sqlite3_stmt* st, size_t club)>& row)
{
    QByteArray folded;
    WalkQuery(*LeagueConnection(), sql, {}, [&](sqlite3_stmt* st) {
        if (sqlite3_column_type(st, 0) == SQLITE_NULL)
            return;
        EngineNoCaseKey(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0), folded);
        const auto it = clubsByKey.constFind(folded);
        if (it == clubsByKey.constEnd())
            return;
        // Clubs sharing a key each get the row: positions {3, 7} mean two calls on the same
        // statement.
        for (int club : *it)
            row(st, static_cast<size_t>(club));
    });
}

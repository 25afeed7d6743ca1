#include "platform/QueryRows.h"

#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

std::vector<std::vector<Value>> QueryRows(LeagueDb& db, const QString& sql, const Params& params)
{
    sqlite3_stmt* st = db.Prepare(sql.toUtf8());
    // A cached statement: left reset for its next user, whatever happens here.
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() { sqlite3_reset(st); }
    } reset{st};
    if (!sqlite3_stmt_readonly(st))
        throw DbError(QStringLiteral("Requête refusée : %1 n'est pas une lecture.").arg(sql));
    db.Bind(st, params);
    const int n = sqlite3_column_count(st);
    std::vector<std::vector<Value>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_NULL: row.emplace_back(); break;
            case SQLITE_INTEGER: row.emplace_back(static_cast<qint64>(sqlite3_column_int64(st, i))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, i)); break;
            default: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                row.emplace_back(QString::fromUtf8(t, sqlite3_column_bytes(st, i)));
                break;
            }
            }
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        db.Fail(QStringLiteral("Requête interrompue"), sql);
    return rows;
}

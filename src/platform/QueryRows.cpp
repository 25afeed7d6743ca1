#include "platform/QueryRows.h"

#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

void WalkQuery(LeagueDb& db, const QByteArray& sql, const Params& params, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* st = db.Prepare(sql);
    // A cached statement: left reset for its next user, whatever happens here.
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() { sqlite3_reset(st); }
    } reset{st};
    if (!sqlite3_stmt_readonly(st))
        throw DbError(QStringLiteral("Requête refusée : %1 n'est pas une lecture.").arg(QString::fromUtf8(sql)));
    db.Bind(st, params);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        row(st);
    if (rc != SQLITE_DONE)
        db.Fail(QStringLiteral("Requête interrompue"), QString::fromUtf8(sql));
}

std::vector<std::vector<Value>> QueryRows(LeagueDb& db, const QString& sql, const Params& params)
{
    std::vector<std::vector<Value>> rows;
    WalkQuery(db, sql.toUtf8(), params, [&rows](sqlite3_stmt* st) {
        const int n = sqlite3_column_count(st);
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
    });
    return rows;
}

/*
 * Runs reading queries and turns the engine's cells into Value. WalkQuery prepares, checks, binds
 * and steps the statement, handing it to a callback at each row; QueryRows is that walk with a
 * callback that copies the cells out, so both share the refusal of writes and the error handling.
 */
#include "platform/QueryRows.h"

#include "platform/LeagueDb.h"
#include "platform/QueryCellView.h"

#include <sqlcipher/sqlite3.h>

Value QueryCell(sqlite3_value* cell)
{
    const QueryCellView view = QueryCellViewOf(cell);
    switch (view.type) {
    case Value::Type::Null: return Value();
    case Value::Type::Int: return Value(view.i);
    case Value::Type::Real: return Value(view.d);
    case Value::Type::Text: return Value(QString::fromUtf8(view.text, view.bytes));
    }
    return Value();
}

Value QueryCell(sqlite3_stmt* st, int column) { return QueryCell(sqlite3_column_value(st, column)); }

void WalkQuery(LeagueDb& db, const QByteArray& sql, const Params& params, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* st = db.Prepare(sql);
    // A cached statement: left reset for its next user, whatever happens here.
    struct Reset {
        sqlite3_stmt* st;
        ~Reset() { sqlite3_reset(st); }
    } reset{st};
    // Checked before the first step, so that a refused statement has changed nothing.
    if (!sqlite3_stmt_readonly(st))
        throw DbError(QStringLiteral("Requête refusée : %1 n'est pas une lecture.").arg(QString::fromUtf8(sql)));
    db.Bind(st, params);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        row(st);
    // The loop ends on any code but a row: SQLITE_DONE is the normal end, the rest are errors,
    // reported even when rows were already handed out.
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
        for (int i = 0; i < n; ++i)
            row.push_back(QueryCell(st, i));
        rows.push_back(std::move(row));
    });
    return rows;
}

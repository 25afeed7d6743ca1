#include "platform/LeagueDb.h"

#include "platform/QueryCellView.h"
#include "platform/QueryRows.h"

#include <sqlcipher/sqlite3.h>

#include <memory>

// The statements of a league connection: the cache of prepared statements and of the shapes of
// query results, the first write's gate, and how a query, a statement and a schema change run.

namespace {

const char* const kRowidColumn = "__orv_rowid__";
const int kStatementCacheLimit = 400;

bool leagueDbIsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Words of the text outside quotes and parentheses, upper-cased.
QStringList leagueDbTopLevelWords(const QString& sql)
{
    QStringList words;
    int depth = 0;
    QChar quote;
    QString word;
    auto flush = [&] {
        if (!word.isEmpty() && depth == 0)
            words << word.toUpper();
        word.clear();
    };
    for (QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            flush();
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            continue;
        }
        if (c == QLatin1Char('(')) {
            flush();
            ++depth;
            continue;
        }
        if (c == QLatin1Char(')')) {
            flush();
            --depth;
            continue;
        }
        if (leagueDbIsWordChar(c))
            word += c;
        else
            flush();
    }
    flush();
    return words;
}

// "Select ..." with the row's rowid put in front, so the rows can be written back; empty when
// the text is not a plain selection from one table.
QString leagueDbWithRowid(const QString& sql)
{
    const QStringList words = leagueDbTopLevelWords(sql);
    if (words.isEmpty() || words.first() != QLatin1String("SELECT"))
        return QString();
    if (words.size() > 1 && (words[1] == QLatin1String("DISTINCT") || words[1] == QLatin1String("ALL")))
        return QString();
    for (const QString& w : words) {
        if (w == QLatin1String("UNION") || w == QLatin1String("INTERSECT") || w == QLatin1String("EXCEPT")
            || w == QLatin1String("GROUP") || w == QLatin1String("JOIN") || w == QLatin1String("HAVING"))
            return QString();
    }
    int start = 0;
    while (start < sql.size() && sql[start].isSpace())
        ++start;
    const int after = start + 6;
    return sql.left(after) + QStringLiteral(" rowid AS \"%1\", ").arg(QLatin1String(kRowidColumn)) + sql.mid(after);
}

// How a statement changes the schema: not at all, by something new (CREATE), or by changing or
// taking away what stands (ALTER, DROP). Every write asks, so the common case, a statement opening
// with a plain word, is read without splitting the text.
enum class LeagueDbSchemaChange { None, Create, Change };

LeagueDbSchemaChange leagueDbSchemaChange(const QString& sql)
{
    int start = 0;
    while (start < sql.size() && sql[start].isSpace())
        ++start;
    QString first;
    if (start < sql.size() && sql[start].isLetter()) {
        int end = start;
        while (end < sql.size() && leagueDbIsWordChar(sql[end]))
            ++end;
        first = sql.mid(start, end - start).toUpper();
    } else {
        const QStringList words = leagueDbTopLevelWords(sql);
        if (!words.isEmpty())
            first = words.first();
    }
    if (first == QLatin1String("CREATE"))
        return LeagueDbSchemaChange::Create;
    if (first == QLatin1String("ALTER") || first == QLatin1String("DROP"))
        return LeagueDbSchemaChange::Change;
    return LeagueDbSchemaChange::None;
}

// Whether the statement undoes a transaction or a savepoint.
bool leagueDbIsRollback(const QByteArray& sql) { return sql.trimmed().left(8).toUpper() == "ROLLBACK"; }

// Whether the connection's temporary schema holds anything: a temporary object hides the file's
// of its name from every query that names it unqualified.
bool leagueDbHasTemporary(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool any = true;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_temp_master LIMIT 1", -1, &st, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        any = rc != SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return any;
}

QString leagueDbQuoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Whether running the statement may write the file: a transaction's start counts, since the
// writes inside it cannot wait for a commit of their own.
bool leagueDbMayWrite(sqlite3_stmt* st, const QByteArray& sql)
{
    if (!sqlite3_stmt_readonly(st))
        return true;
    const QByteArray head = sql.trimmed().left(9).toUpper();
    return head.startsWith("BEGIN") || head.startsWith("SAVEPOINT");
}

}  // namespace

void LeagueDb::GuardFirstWrite(std::function<void(LeagueDb&)> gate)
{
    m_writeGate = std::move(gate);
}

void LeagueDb::passWriteGate()
{
    // Taken out while it runs: its own statements pass freely.
    std::function<void(LeagueDb&)> gate = std::move(m_writeGate);
    m_writeGate = nullptr;
    try {
        gate(*this);
    } catch (...) {
        m_writeGate = std::move(gate);
        throw;
    }
}

sqlite3_stmt* LeagueDb::Prepare(const QByteArray& sql)
{
    // Every statement comes here before it runs: the one place a lost transaction refuses it.
    refuseIfLost(sql);
    // Seen outside any transaction, the one that created something has ended, and not by a
    // rollback (its hook would have said so): what it created stands.
    if (m_schemaMade && sqlite3_get_autocommit(m_db))
        m_schemaMade = false;
    dropStaleCaches();
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd()) {
        // The gate may close every cached statement: the statement is looked up again after it.
        if (m_writeGate && leagueDbMayWrite(*it, sql)) {
            passWriteGate();
            return Prepare(sql);
        }
        sqlite3_reset(*it);
        sqlite3_clear_bindings(*it);
        return *it;
    }
    if (m_statements.size() >= kStatementCacheLimit) {
        for (sqlite3_stmt* st : std::as_const(m_statements))
            sqlite3_finalize(st);
        m_statements.clear();
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        Fail(QStringLiteral("Requête refusée"), QString::fromUtf8(sql));
    }
    m_statements.insert(sql, st);
    if (m_writeGate && leagueDbMayWrite(st, sql)) {
        passWriteGate();
        return Prepare(sql);
    }
    return st;
}

void LeagueDb::Bind(sqlite3_stmt* st, const Params& params)
{
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
        throw DbError(QStringLiteral("La requête attend %1 valeur(s) et en reçoit %2.").arg(expected).arg(params.size()));
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Value::Type::Null: rc = sqlite3_bind_null(st, i + 1); break;
        case Value::Type::Int: rc = sqlite3_bind_int64(st, i + 1, v.toLongLong()); break;
        case Value::Type::Real: rc = sqlite3_bind_double(st, i + 1, v.toDouble()); break;
        case Value::Type::Text: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            Fail(QStringLiteral("Valeur refusée"));
    }
}

const LeagueDb::QueryPlan& LeagueDb::plan(const QString& sql)
{
    dropStaleCaches();
    auto it = m_plans.constFind(sql);
    if (it != m_plans.constEnd())
        return *it;

    QueryPlan p;
    sqlite3_stmt* st = nullptr;
    const QString rewritten = leagueDbWithRowid(sql);
    if (!rewritten.isEmpty()) {
        const QByteArray text = rewritten.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &st, nullptr) == SQLITE_OK && st) {
            p.sql = text;
            p.hasRowid = true;
        } else {
            sqlite3_finalize(st);
            st = nullptr;
        }
    }
    if (!st) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &st, nullptr) != SQLITE_OK || !st) {
            sqlite3_finalize(st);
            Fail(QStringLiteral("Requête refusée"), sql);
        }
        p.sql = text;
    }

    auto shape = std::make_shared<RecordsetShape>();
    const int first = p.hasRowid ? 1 : 0;
    const int n = sqlite3_column_count(st);
    bool updatable = p.hasRowid;
    QString table;
    for (int i = first; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
        const char* origin = sqlite3_column_origin_name(st, i);
        const char* tab = sqlite3_column_table_name(st, i);
        shape->names << name;
        shape->origins << (origin ? QString::fromUtf8(origin) : QString());
        if (!origin || !tab) {
            updatable = false;
        } else if (table.isEmpty()) {
            table = QString::fromUtf8(tab);
        } else if (table != QString::fromUtf8(tab)) {
            updatable = false;
        }
        const int idx = i - first;
        if (!shape->exact.contains(name))
            shape->exact.insert(name, idx);
        if (!shape->folded.contains(name.toLower()))
            shape->folded.insert(name.toLower(), idx);
    }
    shape->updatable = updatable && !table.isEmpty();
    shape->table = shape->updatable ? table : QString();
    p.shape = shape;

    if (m_statements.size() >= kStatementCacheLimit) {
        for (sqlite3_stmt* s : std::as_const(m_statements))
            sqlite3_finalize(s);
        m_statements.clear();
    }
    // A statement cached under that text while its plan was dropped is replaced, not lost.
    if (sqlite3_stmt* old = m_statements.take(p.sql))
        sqlite3_finalize(old);
    m_statements.insert(p.sql, st);
    if (m_plans.size() >= kStatementCacheLimit)
        m_plans.clear();
    return *m_plans.insert(sql, p);
}

Recordset LeagueDb::Query(const QString& sql, const Params& params)
{
    // A copy: the first write's gate, run from Prepare, may change the plans.
    const QueryPlan p = plan(sql);
    sqlite3_stmt* st = Prepare(p.sql);
    Bind(st, params);
    OwnWrite write(*this, st);

    Recordset rs;
    rs.m_db = shared_from_this();
    rs.m_shape = p.shape;
    const int first = p.hasRowid ? 1 : 0;
    const int n = static_cast<int>(p.shape->names.size());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Recordset::Row row;
        row.rowid = p.hasRowid ? sqlite3_column_int64(st, 0) : 0;
        row.cells.resize(static_cast<size_t>(n));
        row.text.reserve(256);
        for (int i = 0; i < n; ++i) {
            Recordset::Cell& c = row.cells[static_cast<size_t>(i)];
            const QueryCellView v = QueryCellViewOf(sqlite3_column_value(st, i + first));
            c.type = v.type;
            if (v.type == Value::Type::Int) {
                c.i = v.i;
            } else if (v.type == Value::Type::Real) {
                c.d = v.d;
            } else if (v.type == Value::Type::Text) {
                c.len = static_cast<quint32>(v.bytes);
                c.off = row.text.size();
                row.text.append(v.text, c.len);
            }
        }
        rs.m_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        sqlite3_reset(st);
        Fail(QStringLiteral("Requête interrompue"), sql);
    }
    sqlite3_reset(st);
    write.commit(sql);
    rs.m_live = static_cast<int>(rs.m_rows.size());
    rs.m_pos = rs.m_rows.empty() ? -1 : 0;
    return rs;
}

int LeagueDb::Exec(const QString& sql, const Params& params)
{
    const QByteArray text = sql.toUtf8();
    const LeagueDbSchemaChange change = leagueDbSchemaChange(sql);
    // The shapes of cached queries may change with the tables.
    if (change == LeagueDbSchemaChange::Change)
        clearCaches();
    sqlite3_stmt* st = Prepare(text);
    // A schema statement runs once: it is not kept among those the queries reuse.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> once(nullptr, sqlite3_finalize);
    if (change != LeagueDbSchemaChange::None) {
        m_statements.remove(text);
        once.reset(st);
    }
    Bind(st, params);
    OwnWrite write(*this, st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        Fail(QStringLiteral("Instruction refusée"), sql);
    const int changed = change == LeagueDbSchemaChange::None ? sqlite3_changes(m_db) : 0;
    if (change == LeagueDbSchemaChange::Create)
        keepCachesAfterCreate();
    // Undone to a savepoint, the transaction may have lost what it created: the hook of a whole
    // rollback does not run for that.
    else if (m_schemaMade && leagueDbIsRollback(text))
        m_cachesStale = true;
    write.commit(sql);
    return changed;
}

Value LeagueDb::Scalar(const QString& sql, const Params& params)
{
    sqlite3_stmt* st = Prepare(sql.toUtf8());
    Bind(st, params);
    OwnWrite write(*this, st);
    Value v;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        v = QueryCell(st, 0);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail(QStringLiteral("Requête refusée"), sql);
    write.commit(sql);
    return v;
}

bool LeagueDb::HasTable(const QString& table)
{
    return Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  {table}).toInt() > 0;
}

QStringList LeagueDb::Columns(const QString& table)
{
    dropStaleCaches();
    auto it = m_columns.constFind(table.toLower());
    if (it != m_columns.constEnd())
        return *it;
    QStringList cols;
    if (HasTable(table)) {
        const QByteArray text = QStringLiteral("PRAGMA table_info(%1)").arg(leagueDbQuoted(table)).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, text.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        }
        sqlite3_finalize(st);
    }
    m_columns.insert(table.toLower(), cols);
    return cols;
}

void LeagueDb::keepCachesAfterCreate()
{
    if (leagueDbHasTemporary(m_db)) {
        clearCaches();
        return;
    }
    for (auto it = m_columns.begin(); it != m_columns.end();) {
        if (it->isEmpty())
            it = m_columns.erase(it);
        else
            ++it;
    }
    m_schemaMade = true;
}

void LeagueDb::clearCaches()
{
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    m_statements.clear();
    m_plans.clear();
    m_columns.clear();
}

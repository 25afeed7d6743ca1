/*
 * Keeps a query's rows in memory behind a cursor, and writes changes back to the one table they
 * came from, by rowid. A change goes Edit or AddNew, then Set, then Update; stepping the cursor,
 * searching or deleting drops one still pending. A deleted row stays in m_rows with a flag, so
 * indexes hold: m_live counts the others, and m_pos runs from -1 (before the first) to the row
 * count (past the last). Field names go through small static caches shared by the results.
 */
#include "platform/Recordset.h"
#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <unordered_set>

namespace {
// A quote inside the name is doubled, so that it cannot end the identifier: a"b gives "a""b".
QString recordsetQuoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
}  // namespace

Recordset Recordset::failed(const QString& error)
{
    Recordset rs;
    rs.m_error = error;
    return rs;
}

// A text cell is an offset and a length into the row's one text buffer; idx is not checked here.
Value Recordset::Row::value(size_t idx) const
{
    const Cell& c = cells[idx];
    switch (c.type) {
    case Value::Type::Null: return Value();
    case Value::Type::Int: return Value(c.i);
    case Value::Type::Real: return Value(c.d);
    case Value::Type::Text: return Value(QString::fromUtf8(text.data() + c.off, static_cast<qsizetype>(c.len)));
    }
    return Value();
}

// New text is appended and the cell pointed at it: with 3 bytes in the buffer, setting "de" gives
// offset 3 and length 2.
void Recordset::Row::set(size_t idx, const Value& v)
{
    Cell& c = cells[idx];
    c = Cell();
    c.type = v.type();
    switch (v.type()) {
    case Value::Type::Null: break;
    case Value::Type::Int: c.i = v.toLongLong(); break;
    case Value::Type::Real: c.d = v.toDouble(); break;
    case Value::Type::Text: {
        // The old bytes stay in the buffer unused; rows are short-lived.
        const QByteArray t = v.toString().toUtf8();
        c.off = text.size();
        c.len = static_cast<quint32>(t.size());
        text.append(t.constData(), static_cast<size_t>(t.size()));
        break;
    }
    }
}

void Recordset::Row::assign(const std::vector<Value>& values)
{
    cells.assign(values.size(), Cell());
    text.clear();
    for (size_t k = 0; k < values.size(); ++k)
        set(k, values[k]);
}

// With no live row left, IsEOF and IsBOF are both true, wherever m_pos stands.
bool Recordset::IsEOF() const { return m_live == 0 || m_pos >= static_cast<int>(m_rows.size()); }

bool Recordset::IsBOF() const { return m_live == 0 || m_pos < 0; }

// False also right after Delete, which leaves the cursor on the deleted row.
bool Recordset::HasCurrent() const
{
    return m_pos >= 0 && m_pos < static_cast<int>(m_rows.size()) && !m_rows[static_cast<size_t>(m_pos)].deleted;
}

// Deleted rows are not counted: at index 3 with row 1 deleted, the position is 2. It walks the
// rows before the cursor at each call.
int Recordset::AbsolutePosition() const
{
    if (!HasCurrent())
        return -1;
    int n = 0;
    for (int i = 0; i < m_pos; ++i)
        if (!m_rows[static_cast<size_t>(i)].deleted)
            ++n;
    return n;
}

// The search starts after `from`, so -1 looks from the first row; -1 comes back when no live row
// follows.
int Recordset::nextLive(int from) const
{
    for (int i = from + 1; i < static_cast<int>(m_rows.size()); ++i)
        if (!m_rows[static_cast<size_t>(i)].deleted)
            return i;
    return -1;
}

// The search starts before `from`, so the row count looks from the last row.
int Recordset::prevLive(int from) const
{
    for (int i = from - 1; i >= 0; --i)
        if (!m_rows[static_cast<size_t>(i)].deleted)
            return i;
    return -1;
}

void Recordset::MoveFirst()
{
    // Tested before CancelUpdate: a move that throws leaves the pending change as it was.
    if (m_live == 0)
        throw DbError(QStringLiteral("Aucun enregistrement."));
    CancelUpdate();
    m_pos = nextLive(-1);
}

void Recordset::MoveLast()
{
    if (m_live == 0)
        throw DbError(QStringLiteral("Aucun enregistrement."));
    CancelUpdate();
    m_pos = prevLive(static_cast<int>(m_rows.size()));
}

void Recordset::MoveNext()
{
    // A deleted current row is accepted, unlike in Move, so that a loop can delete a row and step
    // on. Past the last live row the cursor takes the row count, and a further call throws.
    if (m_pos >= static_cast<int>(m_rows.size()) || m_live == 0)
        throw DbError(QStringLiteral("Aucun enregistrement courant."));
    CancelUpdate();
    const int n = nextLive(m_pos);
    m_pos = n < 0 ? static_cast<int>(m_rows.size()) : n;
}

void Recordset::MovePrevious()
{
    // From past the end this goes to the last live row; from the first live row it goes to -1.
    if (m_pos < 0 || m_live == 0)
        throw DbError(QStringLiteral("Aucun enregistrement courant."));
    CancelUpdate();
    m_pos = prevLive(m_pos);
}

// Steps over live rows and stops at either end: in 5 live rows, Move(4) from index 3 passes 4 and
// ends at 5, past the last. Move(0) returns at once and keeps a pending change.
void Recordset::Move(int n)
{
    if (n == 0)
        return;
    if (!HasCurrent())
        throw DbError(QStringLiteral("Aucun enregistrement courant."));
    CancelUpdate();
    int pos = m_pos;
    for (; n > 0 && pos >= 0 && pos < static_cast<int>(m_rows.size()); --n) {
        const int next = nextLive(pos);
        pos = next < 0 ? static_cast<int>(m_rows.size()) : next;
    }
    for (; n < 0 && pos >= 0; ++n)
        pos = prevLive(pos);
    m_pos = pos;
}

// After a failed query the message gives the query's own error rather than the mere absence of a
// row.
void Recordset::requireCurrent(const char* what) const
{
    if (!HasCurrent()) {
        QString why = m_error.isEmpty() ? QStringLiteral("aucun enregistrement courant")
                                        : QStringLiteral("la requête a échoué : %1").arg(m_error);
        throw DbError(QStringLiteral("%1 impossible : %2.").arg(QLatin1String(what), why));
    }
}

void Recordset::requireUpdatable(const char* what) const
{
    if (!IsUpdatable())
        throw DbError(QStringLiteral("%1 impossible : ce résultat ne vient pas d'une seule table.").arg(QLatin1String(what)));
}

namespace {
// Field names are looked up on every read; hashing the name each time cost more than the read.
// A small direct-mapped table remembers recent (result shape, name) pairs; the hash here only
// picks a slot, and the slot is trusted only when its shape and name are equal. The slot keeps
// its shape's allocation alive (weak reference), so a later shape never takes its place.
struct RecordsetFieldSlot {
    std::weak_ptr<const RecordsetShape> shape;
    QString name;
    int index = -1;
};

// The UPDATE text of a result's table for the columns written, kept by (shape, columns): an edit
// loop writes the same columns row after row, and building the text each time cost as much as
// the write. The same weak reference as above keeps a slot's shape from being mistaken.
struct RecordsetUpdateSlot {
    std::weak_ptr<const RecordsetShape> shape;
    std::vector<int> columns;
    QByteArray sql;
};

// The reference points into the slot, and a later call that lands there overwrites it: use or copy
// the text at once.
const QByteArray& recordsetUpdateText(const std::shared_ptr<const RecordsetShape>& shape, const std::vector<int>& columns)
{
    static RecordsetUpdateSlot recordsetUpdateSlots[64];
    size_t h = reinterpret_cast<quintptr>(shape.get()) >> 4;
    for (int c : columns)
        h = h * 31 + static_cast<size_t>(c);
    RecordsetUpdateSlot& slot = recordsetUpdateSlots[h & 63u];
    // Neither pointer ordering before the other means the same shared allocation. A slot never
    // filled counts as expired and cannot match.
    if (slot.columns == columns && !slot.shape.owner_before(shape) && !shape.owner_before(slot.shape)
        && !slot.shape.expired())
        return slot.sql;
    QString sql = QStringLiteral("UPDATE %1 SET ").arg(recordsetQuoted(shape->table));
    // For the columns Nom and Age: SET "Nom" = ?, "Age" = ? WHERE rowid = ?. The caller must bind
    // the values in the order of `columns`, then the rowid.
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + recordsetQuoted(shape->origins[columns[i]]) + QStringLiteral(" = ?");
    sql += QStringLiteral(" WHERE rowid = ?");
    slot = {shape, columns, sql.toUtf8()};
    return slot.sql;
}

int recordsetCachedIndex(const std::shared_ptr<const RecordsetShape>& shape, const QString& name)
{
    static RecordsetFieldSlot recordsetFieldSlots[256];
    const qsizetype n = name.size();
    size_t h = reinterpret_cast<quintptr>(shape.get()) >> 4;
    h = h * 31 + static_cast<size_t>(n);
    // Only the first, last and middle characters are sampled (N, m and o for "Nom"), and none for
    // an empty name. Names that fall together merely evict each other.
    if (n > 0)
        h = h * 31 + name.at(0).unicode() + 131u * name.at(n - 1).unicode() + 7u * name.at(n / 2).unicode();
    RecordsetFieldSlot& slot = recordsetFieldSlots[h & 255u];
    if (slot.name == name && !slot.shape.owner_before(shape) && !shape.owner_before(slot.shape) && !slot.shape.expired())
        return slot.index;
    const int idx = shape->indexOf(name);
    // An unknown name is not kept, so it is searched for again at each call.
    if (idx >= 0)
        slot = {shape, name, idx};
    return idx;
}
}  // namespace

// A result without a shape knows no field: any name throws.
int Recordset::fieldIndex(const QString& name) const
{
    const int idx = m_shape ? recordsetCachedIndex(m_shape, name) : -1;
    if (idx < 0)
        throw DbError(QStringLiteral("Champ inconnu : %1").arg(name));
    return idx;
}

// A pending change is read before the row: under AddNew the new record's values, null where
// nothing was set; under Edit the values set so far, then the row's own for the other fields.
Value Recordset::Field(const QString& name) const
{
    if (m_mode == Mode::Add)
        return m_buffer[static_cast<size_t>(fieldIndex(name))];
    if (m_mode == Mode::Edit) {
        const int idx = fieldIndex(name);
        for (const auto& [k, v] : m_edits)
            if (k == idx)
                return v;
    }
    // Comes before the name lookup, so that a failed query is reported as such and not as an
    // unknown field.
    requireCurrent("Lecture de champ");
    return m_rows[static_cast<size_t>(m_pos)].value(static_cast<size_t>(fieldIndex(name)));
}

void Recordset::Set(const QString& name, const Value& value)
{
    if (m_mode == Mode::None)
        throw DbError(QStringLiteral("Écriture du champ %1 sans Edit ni AddNew.").arg(name));
    const int idx = fieldIndex(name);
    // A field with no column of the table behind it has an empty origin.
    if (m_shape->origins[idx].isEmpty())
        throw DbError(QStringLiteral("Le champ %1 ne peut pas être écrit.").arg(name));
    if (m_mode == Mode::Edit) {
        // Setting a field again replaces its value, so m_edits holds a field once at most.
        for (auto& [k, v] : m_edits) {
            if (k == idx) {
                v = value;
                return;
            }
        }
        m_edits.emplace_back(idx, value);
        return;
    }
    m_buffer[static_cast<size_t>(idx)] = value;
    // Tells a field set to null from one never set: Update leaves the latter out of the INSERT,
    // and the table's default applies.
    m_dirty[static_cast<size_t>(idx)] = true;
}

void Recordset::Edit()
{
    requireUpdatable("Modification");
    requireCurrent("Modification");
    m_edits.clear();
    m_mode = Mode::Edit;
}

// Needs no current row, so it works on an empty result.
void Recordset::AddNew()
{
    requireUpdatable("Ajout");
    m_buffer.assign(static_cast<size_t>(FieldCount()), Value());
    m_dirty.assign(m_buffer.size(), false);
    m_mode = Mode::Add;
}

void Recordset::CancelUpdate()
{
    m_mode = Mode::None;
    m_buffer.clear();
    m_dirty.clear();
    m_edits.clear();
}

// The rows in memory change after the table does: should the write throw, they stay as they were
// and the change is still pending.
void Recordset::Update()
{
    if (m_mode == Mode::None)
        throw DbError(QStringLiteral("Update sans Edit ni AddNew."));
    LeagueDb& db = *m_db;

    if (m_mode == Mode::Edit) {
        // An Edit with nothing set writes nothing.
        if (!m_edits.empty()) {
            Params values;
            std::vector<int> written;
            for (const auto& [idx, v] : m_edits) {
                // A result may show one column under two names ("Select *, Nom"): write it once.
                bool twice = false;
                for (int w : written)
                    twice = twice || m_shape->origins[w] == m_shape->origins[idx];
                if (twice)
                    continue;
                written.push_back(idx);
                values.push_back(v);
            }
            Row& row = m_rows[static_cast<size_t>(m_pos)];
            // Last, for the WHERE that follows the columns in the UPDATE text.
            values.push_back(Value(row.rowid));
            // Through Exec: a write outside a transaction runs in one that counts itself first.
            db.Exec(QString::fromUtf8(recordsetUpdateText(m_shape, written)), values);
            // A column shown under two names changes under both, so that they read the same.
            for (const auto& [idx, v] : m_edits)
                for (int j = 0; j < FieldCount(); ++j)
                    if (j == idx || m_shape->origins[j] == m_shape->origins[idx])
                        row.set(static_cast<size_t>(j), v);
        }
        CancelUpdate();
        return;
    }

    const QString table = recordsetQuoted(m_shape->table);
    Params values;
    QStringList cols;
    for (size_t i = 0; i < m_dirty.size(); ++i) {
        if (!m_dirty[i])
            continue;
        const QString col = recordsetQuoted(m_shape->origins[static_cast<int>(i)]);
        // A column shown under two names is inserted once, with the value of the first such field
        // set.
        if (cols.contains(col))
            continue;
        cols << col;
        values.push_back(m_buffer[i]);
    }
    QString sql;
    // SQL has no INSERT with an empty column list, hence the separate form. In the other, one arg
    // call fills all three places, so that a %1 within a name is not filled in turn.
    if (cols.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, cols.join(QStringLiteral(", ")),
                       QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    }
    db.Exec(sql, values);
    // Taken before anything else is inserted on this connection, which would replace it.
    const qint64 rowid = sqlite3_last_insert_rowid(db.handle());

    // Read the new row back so that the fields left unwritten show the table's defaults.
    QStringList origins;
    // Selected in the result's field order, so that the cells read back line up with the shape.
    for (const QString& o : m_shape->origins)
        origins << recordsetQuoted(o);
    const QString back = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(origins.join(QStringLiteral(", ")), table);
    Recordset fresh = db.Query(back, {Value(rowid)});
    Row row;
    row.rowid = rowid;
    if (!fresh.m_rows.empty()) {
        // Cells and text move together: the cells' offsets mean nothing without their buffer.
        row.cells = std::move(fresh.m_rows.front().cells);
        row.text = std::move(fresh.m_rows.front().text);
    } else {
        row.assign(m_buffer);
    }
    // The new row goes last, whatever the query's order, and m_pos is not changed: with 3 rows and
    // the cursor past the end at 3, the new row becomes the current one.
    m_rows.push_back(std::move(row));
    ++m_live;
    CancelUpdate();
}

void Recordset::Delete()
{
    requireUpdatable("Suppression");
    requireCurrent("Suppression");
    CancelUpdate();
    Row& row = m_rows[static_cast<size_t>(m_pos)];
    m_db->Exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(recordsetQuoted(m_shape->table)), {Value(row.rowid)});
    // Marked once the DELETE has returned; the row keeps its place, so the indexes of the others
    // and m_pos still hold.
    row.deleted = true;
    --m_live;
}

void Recordset::FindFirst(const QString& criteria, const Params& params) { find(-1, criteria, params); }

// Starts after the current row, which is not tested again.
void Recordset::FindNext(const QString& criteria, const Params& params) { find(m_pos, criteria, params); }

// Moves to the first live row after `from` that meets the criteria; without one the cursor stays
// and m_noMatch is true. The criteria are put into the SQL as written, and `params` fill their
// placeholders.
void Recordset::find(int from, const QString& criteria, const Params& params)
{
    if (!m_shape)
        throw DbError(QStringLiteral("Recherche impossible : aucun résultat."));
    CancelUpdate();
    m_noMatch = true;
    if (m_live == 0)
        return;
    LeagueDb& db = *m_db;
    if (m_shape->updatable) {
        // Evaluated on the table itself so that comparisons keep the columns' collation.
        Recordset hits = db.Query(QStringLiteral("SELECT rowid FROM %1 WHERE (%2)").arg(recordsetQuoted(m_shape->table), criteria),
                                  params);
        // The query gives the matches of the whole table; the walk below keeps the result's own
        // rows and order. The match rests on what the table holds now, not on the values in
        // memory.
        std::unordered_set<qint64> ids;
        for (const Row& r : hits.m_rows)
            if (!r.cells.empty())
                ids.insert(r.cells.front().i);
        for (int i = nextLive(from); i >= 0; i = nextLive(i)) {
            if (ids.count(m_rows[static_cast<size_t>(i)].rowid)) {
                m_pos = i;
                m_noMatch = false;
                return;
            }
        }
        return;
    }
    // A computed result: test each row's values.
    QStringList cols;
    for (int i = 0; i < FieldCount(); ++i)
        cols << QStringLiteral("? AS %1").arg(recordsetQuoted(m_shape->names[i]));
    // For fields Nom and Total: SELECT 1 FROM (SELECT ? AS "Nom", ? AS "Total") WHERE (Total >
    // 10). The criteria can so use the result's names, at the cost of one query per row tried.
    const QString sql = QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE (%2)").arg(cols.join(QStringLiteral(", ")), criteria);
    for (int i = nextLive(from); i >= 0; i = nextLive(i)) {
        Params all;
        const Row& row = m_rows[static_cast<size_t>(i)];
        for (size_t k = 0; k < row.cells.size(); ++k)
            all.push_back(row.value(k));
        // The row's values come first because their placeholders stand before those of the
        // criteria in the text.
        all.insert(all.end(), params.begin(), params.end());
        if (db.Scalar(sql, all).toInt() == 1) {
            m_pos = i;
            m_noMatch = false;
            return;
        }
    }
}

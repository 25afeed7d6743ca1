#pragma once
#include "platform/DbError.h"
#include "platform/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class LeagueDb;

// The columns of a result, shared by every result of the same query text.
struct RecordsetShape {
    QStringList names;      // as the result names them
    QStringList origins;    // the table's column behind each result column (empty when computed)
    QString table;          // the one table the rows come from, when updatable
    bool updatable = false;
    QHash<QString, int> exact;
    QHash<QString, int> folded;  // field names are matched without case, as the original engine did

    int indexOf(const QString& name) const
    {
        auto it = exact.constFind(name);
        if (it != exact.constEnd())
            return *it;
        auto jt = folded.constFind(name.toLower());
        return jt != folded.constEnd() ? *jt : -1;
    }
};

// A query's result: its rows copied at query time with the rowid of the row they came from,
// so that edit, add new and delete write that row of the table at once.
class Recordset {
public:
    Recordset() = default;
    static Recordset failed(const QString& error);

    int RecordCount() const { return m_live; }
    bool IsEOF() const;
    bool IsBOF() const;
    bool HasCurrent() const;
    int AbsolutePosition() const;  // 0-based among the rows, -1 without a current row

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int n);

    // The criteria is an SQL condition on the result's table; values are bound with '?'.
    void FindFirst(const QString& criteria, const Params& params = {});
    void FindNext(const QString& criteria, const Params& params = {});
    bool NoMatch() const { return m_noMatch; }

    Value Field(const QString& name) const;
    Value operator[](const QString& name) const { return Field(name); }
    void Set(const QString& name, const Value& value);

    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    bool IsEditing() const { return m_mode != Mode::None; }

    int FieldCount() const { return m_shape ? static_cast<int>(m_shape->names.size()) : 0; }
    QString FieldName(int i) const { return m_shape ? m_shape->names.value(i) : QString(); }
    bool HasField(const QString& name) const { return m_shape && m_shape->indexOf(name) >= 0; }
    bool IsUpdatable() const { return m_shape && m_shape->updatable; }
    QString TableName() const { return m_shape ? m_shape->table : QString(); }
    // The error of the query that left this result empty (main slot), empty otherwise.
    const QString& Error() const { return m_error; }

private:
    friend class LeagueDb;
    // A row is kept compact: its texts share one buffer, each cell pointing into it.
    struct Cell {
        Value::Type type = Value::Type::Null;
        quint32 len = 0;
        union {
            qint64 i = 0;
            double d;
            quint64 off;
        };
    };
    struct Row {
        qint64 rowid = 0;
        bool deleted = false;
        std::vector<Cell> cells;
        std::string text;
        Value value(size_t idx) const;
        void assign(const std::vector<Value>& values);
        void set(size_t idx, const Value& v);
    };
    enum class Mode { None, Edit, Add };

    int fieldIndex(const QString& name) const;
    void requireCurrent(const char* what) const;
    void requireUpdatable(const char* what) const;
    void find(int from, const QString& criteria, const Params& params);
    int nextLive(int from) const;
    int prevLive(int from) const;

    std::shared_ptr<LeagueDb> m_db;
    std::shared_ptr<const RecordsetShape> m_shape;
    std::vector<Row> m_rows;
    int m_pos = -1;   // index into m_rows; -1 before the first, size() after the last
    int m_live = 0;
    Mode m_mode = Mode::None;
    std::vector<Value> m_buffer;  // AddNew: every field
    std::vector<bool> m_dirty;
    std::vector<std::pair<int, Value>> m_edits;  // Edit: only the fields written
    bool m_noMatch = false;
    QString m_error;
};

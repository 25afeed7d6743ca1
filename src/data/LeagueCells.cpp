#include "data/LeagueCells.h"
#include "platform/QueryRows.h"

#include "data/LeagueQuery.h"

#include <QString>

#include <sqlcipher/sqlite3.h>

Value LeagueCell(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return Value();
    case SQLITE_INTEGER: return Value(static_cast<qint64>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(st, i));
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return Value(QString::fromUtf8(t, sqlite3_column_bytes(st, i)));
    }
    }
}

bool LeagueValueBefore(const Value& a, const Value& b)
{
    const auto rank = [](const Value& v) {
        return v.isNull() ? 0 : v.type() == Value::Type::Text ? 2 : 1;
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb;
    if (ra == 1)
        return a.toDouble() < b.toDouble();
    return ra == 2 && a.toString().toUtf8() < b.toString().toUtf8();
}

void FoldLeagueKey(const char* text, int size, QByteArray& folded)
{
    folded.resize(size);
    for (int i = 0; i < size; ++i) {
        const char c = text[i];
        folded[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
}

void WalkClubRows(const QByteArray& sql, const LeagueClubIndex& clubsByKey,
                  const std::function<void(sqlite3_stmt* st, size_t club)>& row)
{
    QByteArray folded;
    WalkQuery(*LeagueConnection(), sql, {}, [&](sqlite3_stmt* st) {
        if (sqlite3_column_type(st, 0) == SQLITE_NULL)
            return;
        FoldLeagueKey(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0), folded);
        const auto it = clubsByKey.constFind(folded);
        if (it == clubsByKey.constEnd())
            return;
        for (int club : *it)
            row(st, static_cast<size_t>(club));
    });
}

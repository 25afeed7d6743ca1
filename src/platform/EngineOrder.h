#pragma once
#include "platform/Value.h"

#include <QString>

// How the league file's engine orders and matches the values of a column, for the lists that
// rank rows in memory instead of sorting the table once per list.

// A value made ready to be compared many times.
class EngineKey {
public:
    EngineKey() = default;
    explicit EngineKey(const Value& v);
    // Below zero, zero or above zero as this value sorts before, with or after `other` in an
    // ascending ORDER BY: nulls first, then numbers by value (a whole number against a real as
    // reals), then texts by their UTF-8 bytes (that is, by code points); `noCase` reads A to Z as
    // a to z, as a column
    // declared COLLATE NOCASE does (every text column of the league).
    int compare(const EngineKey& other, bool noCase) const;

private:
    int m_class = 0;  // null, number, text
    bool m_whole = false;
    qint64 m_int = 0;
    double m_real = 0.0;
    QString m_text;
};

inline int EngineCompare(const Value& a, const Value& b, bool noCase)
{
    return EngineKey(a).compare(EngineKey(b), noCase);
}

// Whether a text column's value equals `text` as `column = ?` finds it; a null equals nothing.
bool EngineTextEquals(const Value& column, const QString& text, bool noCase);

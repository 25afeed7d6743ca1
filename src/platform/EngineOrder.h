#pragma once
#include "platform/Value.h"

#include <QByteArray>
#include <QString>
#include <optional>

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

// Whether two club keys (or any two texts) are one key as a NOCASE column's `=` finds them: A to Z
// read as a to z, every other letter as it is ("Montreal" is "MONTREAL", "Québec" is not
// "QUÉBEC"). Where the engine looks a club up by its key, the desk matches it in memory with this,
// never with Qt's case folding, which folds every letter.
bool EngineSameKey(const QString& a, const QString& b);

// What `column = ?` compares of a text without case (A to Z read as a to z): a value matches a
// text when their keys are equal. A null or a number matches no text and has no key. For lists
// that group many rows by one column instead of comparing each row with each name.
std::optional<QString> EngineNoCaseKey(const Value& column);
QString EngineNoCaseKey(const QString& text);
// The same key made of a text's UTF-8 bytes as the engine hands them over, for a walk that groups
// every row of a table without making a text of each: the bytes of EngineNoCaseKey(text).toUtf8().
void EngineNoCaseKey(const char* utf8, int size, QByteArray& key);

// Below zero, zero or above zero as a whole number column's value compares with `number` in
// `column = ?` or `column > ?` (a text is above every number); nullopt for a null, which passes
// no comparison.
std::optional<int> EngineCompareNumber(const Value& column, qint64 number);

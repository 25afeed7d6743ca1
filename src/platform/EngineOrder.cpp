#include "platform/EngineOrder.h"

namespace {

// The code point at `i` (a surrogate pair read whole), `i` moved past it.
char32_t engineOrderCodePoint(const QString& text, qsizetype& i)
{
    const char16_t c = text.at(i++).unicode();
    if (QChar::isHighSurrogate(c) && i < text.size() && QChar::isLowSurrogate(text.at(i).unicode()))
        return QChar::surrogateToUcs4(c, text.at(i++).unicode());
    return c;
}

// What NOCASE folds: A to Z only. A UTF-8 byte below 0x80 is its own code point and every byte
// of a longer one lies above, so the text's bytes fold as its code points do.
constexpr char32_t engineOrderFold(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

}  // namespace

EngineKey::EngineKey(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null: break;
    case Value::Type::Int:
        m_class = 1;
        m_whole = true;
        m_int = v.toLongLong();
        m_real = static_cast<double>(m_int);
        break;
    case Value::Type::Real:
        m_class = 1;
        m_real = v.toDouble();
        break;
    case Value::Type::Text:
        m_class = 2;
        m_text = v.toString();
        break;
    }
}

int EngineKey::compare(const EngineKey& other, bool noCase) const
{
    if (m_class != other.m_class)
        return m_class < other.m_class ? -1 : 1;
    if (m_class == 0)
        return 0;
    if (m_class == 1) {
        if (m_whole && other.m_whole)
            return m_int < other.m_int ? -1 : (m_int > other.m_int ? 1 : 0);
        return m_real < other.m_real ? -1 : (m_real > other.m_real ? 1 : 0);
    }
    // UTF-8 bytes sort as the code points they spell.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < m_text.size() && j < other.m_text.size()) {
        char32_t x = engineOrderCodePoint(m_text, i);
        char32_t y = engineOrderCodePoint(other.m_text, j);
        if (noCase) {
            x = engineOrderFold(x);
            y = engineOrderFold(y);
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < m_text.size())
        return 1;
    return j < other.m_text.size() ? -1 : 0;
}

bool EngineTextEquals(const Value& column, const QString& text, bool noCase)
{
    return !column.isNull() && EngineCompare(column, Value(text), noCase) == 0;
}

std::optional<int> EngineCompareNumber(const Value& column, qint64 number)
{
    if (column.isNull())
        return std::nullopt;
    return EngineCompare(column, Value(number), false);
}

bool EngineSameKey(const QString& a, const QString& b)
{
    // The fold touches A to Z only, so the texts match unit by unit as their code points do.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (engineOrderFold(a.at(i).unicode()) != engineOrderFold(b.at(i).unicode()))
            return false;
    return true;
}

QString EngineNoCaseKey(const QString& text)
{
    QString key = text;
    for (QChar& c : key)
        c = QChar(char16_t(engineOrderFold(c.unicode())));
    return key;
}

void EngineNoCaseKey(const char* utf8, int size, QByteArray& key)
{
    key.resize(size);
    for (int i = 0; i < size; ++i)
        key[i] = static_cast<char>(engineOrderFold(static_cast<unsigned char>(utf8[i])));
}

std::optional<QString> EngineNoCaseKey(const Value& column)
{
    if (column.type() != Value::Type::Text)
        return std::nullopt;
    return EngineNoCaseKey(column.toString());
}

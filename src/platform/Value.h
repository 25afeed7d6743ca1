#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// A field's value as the league file holds it: null, a whole number, a real or a text.
// Conversions follow the original's implicit ones: a real stored into an integer rounds half
// to even, a null reads as 0 or "".
class Value {
public:
    enum class Type : std::uint8_t { Null, Int, Real, Text };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_type(Type::Int), m_int(b ? 1 : 0) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Value(T v) : m_type(Type::Int), m_int(static_cast<qint64>(v)) {}
    Value(double d) : m_type(Type::Real), m_real(d) {}
    Value(float f) : m_type(Type::Real), m_real(static_cast<double>(f)) {}
    Value(const QString& s) : m_type(Type::Text), m_text(s) {}
    Value(const char* s) : m_type(Type::Text), m_text(QString::fromUtf8(s)) {}
    Value(const QVariant& v);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    qint64 toLongLong() const;
    int toInt() const;
    qint16 toShort() const;
    double toDouble() const;
    float toFloat() const;
    bool toBool() const;
    QString toString() const;
    QVariant toVariant() const;

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Type m_type = Type::Null;
    qint64 m_int = 0;
    double m_real = 0.0;
    QString m_text;
};

using Params = std::vector<Value>;

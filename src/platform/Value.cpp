#include "platform/Value.h"

#include <cmath>
#include <limits>

Value::Value(const QVariant& v)
{
    // Returning here leaves the member defaults in place, which are those of a null.
    if (!v.isValid() || v.isNull())
        return;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        m_type = Type::Int;
        m_int = v.toBool() ? 1 : 0;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        m_type = Type::Int;
        m_int = v.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        m_type = Type::Real;
        m_real = v.toDouble();
        break;
    // Whatever is neither boolean nor numeric is kept as its text form, so a date becomes text.
    default:
        m_type = Type::Text;
        m_text = v.toString();
        break;
    }
}

static qint64 roundHalfEven(double d)
{
    // Casting NaN or an infinity to an integer is undefined in C++, so both read as 0.
    if (!std::isfinite(d))
        return 0;
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2, 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(d));
}

qint64 Value::toLongLong() const
{
    switch (m_type) {
    case Type::Null: return 0;
    case Type::Int: return m_int;
    case Type::Real: return roundHalfEven(m_real);
    case Type::Text: {
        bool ok = false;
        const QString t = m_text.trimmed();
        // Whole numbers are parsed directly first, because a double cannot hold all integers above
        // 2^53. Only then is the text tried as a real: "2.5" gives 2 and "1e3" gives 1000.
        qint64 i = t.toLongLong(&ok);
        if (ok)
            return i;
        double d = t.toDouble(&ok);
        return ok ? roundHalfEven(d) : 0;
    }
    }
    return 0;
}

int Value::toInt() const { return static_cast<int>(toLongLong()); }
qint16 Value::toShort() const { return static_cast<qint16>(toLongLong()); }

double Value::toDouble() const
{
    switch (m_type) {
    case Type::Null: return 0.0;
    case Type::Int: return static_cast<double>(m_int);
    case Type::Real: return m_real;
    case Type::Text: {
        bool ok = false;
        double d = m_text.trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    }
    return 0.0;
}

float Value::toFloat() const { return static_cast<float>(toDouble()); }

bool Value::toBool() const
{
    switch (m_type) {
    case Type::Null: return false;
    case Type::Int: return m_int != 0;
    case Type::Real: return m_real != 0.0;
    case Type::Text: {
        const QString t = m_text.trimmed();
        // Either word counts as true in any letter case. Other text goes by its number: "-1" is
        // true, while "0" and "Faux" are false.
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("Vrai"), Qt::CaseInsensitive) == 0)
            return true;
        return toDouble() != 0.0;
    }
    }
    return false;
}

QString Value::toString() const
{
    switch (m_type) {
    case Type::Null: return QString();
    case Type::Int: return QString::number(m_int);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    case Type::Real: return QString::number(m_real, 'g', 15);
    case Type::Text: return m_text;
    }
    return QString();
}

QVariant Value::toVariant() const
{
    // A null becomes an invalid QVariant, which the constructor reads back as null.
    switch (m_type) {
    case Type::Null: return QVariant();
    case Type::Int: return QVariant(m_int);
    case Type::Real: return QVariant(m_real);
    case Type::Text: return QVariant(m_text);
    }
    return QVariant();
}

bool Value::operator==(const Value& o) const
{
    // A null equals only another null, although it converts to 0 and to an empty text.
    if (m_type == Type::Null || o.m_type == Type::Null)
        return m_type == o.m_type;
    // One text operand makes this a comparison of texts: 1 equals "1" but not "1.0".
    if (m_type == Type::Text || o.m_type == Type::Text)
        return toString() == o.toString();
    if (m_type == Type::Int && o.m_type == Type::Int)
        return m_int == o.m_int;
    return toDouble() == o.toDouble();
}

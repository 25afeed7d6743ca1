#include "data/StatsQuery.h"

#include <charconv>
#include <cmath>

QString PlainFigure(const Value& v)
{
    if (v.type() != Value::Type::Real)
        return v.toString();
    // The figures were kept in single precision: print the shortest text that reads back the
    // same single, not the double's long tail.
    const float f = v.toFloat();
    if (f == std::trunc(f) && std::fabs(f) < 1e15f)
        return QString::number(static_cast<qint64>(f));
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

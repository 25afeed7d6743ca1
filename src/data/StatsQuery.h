#pragma once
#include "platform/Value.h"

#include <QString>

// A query of the statistics screens: its SQL text and the values bound to its '?'.
struct StatsQuery {
    QString text;
    Params params;
};

// A field's value as the lists show it: whole numbers as they are, a single-precision figure in
// its shortest form with a literal dot ("42.5"), a null as nothing.
QString PlainFigure(const Value& v);

#pragma once
#include <QString>
#include <QStringList>

// A list as a French sentence says it: "a", "a et b", "a, b et c"; empty for none.
QString FrenchList(QStringList items);

// The same, past `most` items the first `most - 1` and how many more ("a, b, c, d, e et 3 autres").
QString FrenchListCut(QStringList items, qsizetype most);

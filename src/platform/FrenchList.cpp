/*
 * Joins strings into one French phrase, first replacing an overlong tail with a count when a limit
 * is given.
 */
#include "platform/FrenchList.h"

QString FrenchList(QStringList items)
{
    if (items.size() < 2)
        return items.value(0);
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

QString FrenchListCut(QStringList items, qsizetype most)
{
    if (items.size() > most) {
        // At least 2, so the plural fits: 7 items with most 6 keep 5 and say "2 autres".
        const qsizetype more = items.size() - (most - 1);
        items = items.mid(0, most - 1);
        items << QStringLiteral("%1 autres").arg(more);
    }
    return FrenchList(std::move(items));
}

#pragma once
#include <QString>
#include <QStringList>

// Where each draft pick a club holds should fall, from the standings of the club the pick first
// belonged to, and the prospect of the class who stands at that number.

// One line per pick of `team`, by round: "<round>e", "Original" or the club of origin, the
// place in the round, the overall number, the prospect in the sights and "Oui"/"Non" for the
// report of `userTeam`, TAB-separated. A pick whose origin is "NA" or empty is the holder's own.
QStringList PickProfileLines(const QString& team, const QString& userTeam);

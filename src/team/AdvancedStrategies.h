#pragma once
#include <QString>
#include <QStringList>

// The situational strategies of a club (behind or ahead by two and by three goals) and its
// goals in the five game segments.

// The four strategy fields of tblTeam, in the order of the screen's lists.
const QStringList& SituationStrategyFields();
// The six stored words: "Same" keeps the line editor's game plan.
const QStringList& SituationStrategyValues();
// The list entry shown for each stored word, in the same order.
const QStringList& SituationStrategyEntries();
// The entry shown for a stored value (0 to 5): any value outside the first five shows as the sixth.
int SituationStrategyEntry(const QString& stored);

// Writes the stored word of entry `entry` into the club's field (one of SituationStrategyFields()).
// False, and nothing written, for an unknown field or entry.
bool WriteSituationStrategy(const QString& club, const QString& field, int entry);

// The club's place (from 1) among all clubs by goal difference of segment k (1 to 5), highest
// first and ties by club name; 0 when the club is not found.
int SegmentRank(const QString& club, int segment);
// "<BP> BP, <BC> BC, différentiel de <±diff> (<rank>e rang)"; empty when the club is not found.
QString SegmentLine(const QString& club, int segment);

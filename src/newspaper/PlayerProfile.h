#pragma once
#include <QString>

// A scouting profile of one skater: his level by age and Overall, his market value by age and
// OverallTrade, and a skater of the same age and value for comparison.

// Playoff weeks: queues for page 1 the profile of the club's skater of the week (row
// CurrentRound − 91 by games played).
void QueuePlayoffPlayerProfile();
// The profile of a skater drawn among those under contract, into slot `slot` (1..3).
void EditPlayerProfileSlot(int slot);

// The bands of a profile: age 0 (under 22) .. 3 (35 and above); level and market 1 (best) .. 10.
int ProfileAgeBand(int age);
int ProfileOverallBand(int overall, bool defenceman);
int ProfileTradeBand(int trade, bool defenceman, int age);
QString ProfileLevelSentence(const QString& nom, bool defenceman, int age, int overall);
QString ProfileMarketSentence(const QString& nom, bool defenceman, int age, int band);

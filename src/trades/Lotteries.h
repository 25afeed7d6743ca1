#pragma once
#include <QString>
#include <QStringList>

// The two draft lotteries. Both keep their order in the run state's lottery arrays (index i-1 for
// place i) and write nothing to the league file.

// From the standings, weakest first: each place swaps with the next on a PercentRoll above 50 (a
// team moves at most one place). Returns the 30 label texts "<i>.<club> (<change>)", the change
// being its standings place minus its draft place, "+" unless negative.
QStringList DrawDraftLottery();
// A weighted order of all clubs, alphabetical places weighing 3 × k: each PercentRoll takes the
// highest undrawn place k whose weight is below it. Returns the labels "<n>.<club>".
QStringList DrawInitialDraftLottery();

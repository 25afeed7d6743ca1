#include "column/ColumnWriters.h"
void WriteColumnEarlySeason(int) {}
void WriteColumnAutumn(int) {}
void WriteColumnWinter(int) {}
void WriteColumnMidSeason() {}
void WriteColumnLateSeason() {}
void WriteColumnSeasonEnd() {}
ColumnVerdict ColumnSeriesVerdict(int gap) { return gap > 30 ? ColumnVerdict::Easy : ColumnVerdict::Upset; }

/*
 * Supplies an empty late-season writer and a verdict that is Easy only for gaps above 30.
 */
#include "column/ColumnWriters.h"
void WriteColumnLateSeason() {}
ColumnVerdict ColumnSeriesVerdict(int gap) { return gap > 30 ? ColumnVerdict::Easy : ColumnVerdict::Upset; }

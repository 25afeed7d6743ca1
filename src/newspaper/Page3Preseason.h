#pragma once
#include <QString>

// Page 3 in the camp weeks: the career leaders (week 1), three prospect analyses (weeks 2 and 3,
// and odd weeks after the season), the camp leaders (weeks 4 to 7). Any other week leaves the
// page's rows blank.
void WritePreseasonPage3();
// Writes one analysis of a prospect drawn from the draft class into page-3 row `row` (1..3).
void WriteProspectAnalysis(int row);
// The two parts of an analysis after the prospect's name.
QString ProspectTalentSentence(const QString& position, const QString& talent);
QString ProspectRankRemark(const QString& talent, int rank);

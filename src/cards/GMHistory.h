#pragma once
#include <QStringList>
#include <vector>

// The general manager's career, one line per season from tblDGHistory, oldest first: the year
// the season ended, points, conference rank, playoff run, best scorer, defenceman, goalie,
// rookie and the coach, separated by tabs.
QStringList GMHistoryLines();

// The tab stops of the history list (dialog units; negative ones right-align their column).
const std::vector<int>& GMHistoryTabStops();

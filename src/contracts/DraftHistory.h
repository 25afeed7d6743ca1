#pragma once
#include <QString>
#include <QStringList>

// The players one club drafted in one year, with where they play now and what they produced.

// The draft years offered, newest first: from the season's year (when it is 2006 or later)
// down to 2006, then 2005 down to 1980.
QStringList DraftHistoryYears(int seasonYear);

// One line per player drafted by `team` in `year`, skaters and goalies mixed by round then
// overall rank: Nom, year, round, rank in the round, overall rank, current club (a prospect's
// club without "Prospect "), career and season points (wins for a goalie), TAB-separated.
QStringList DraftHistoryLines(const QString& team, int year);

// The list's height for a number of lines: 16.5 pixels a line plus one, at most 132.
int DraftHistoryListHeight(int lines);

#pragma once
#include <QDate>
#include <QString>

// Players of the week and of the month, and the stand-alone game's publication of the news queue.

// The dates the honours are named after: the honoured week's and the current game week's, set by
// the calling batch. Both start unset; the honours of the week then take the last game of the
// current week for that call (the date stays unset), those of the month fill CurrentGameDate
// from the schedule.
extern QDate WeekAwardDate;
extern QDate CurrentGameDate;

// French month names: 1 "Janvier" … 12 "Décembre".
QString FrenchMonthName(int month);

// The skater and the goalie with the most star points of the week: an honour row and a story each,
// then the week's statistics are cleared. A ranking of fewer than three gives no honour.
void AwardPlayersOfWeek();
// The offensive, defensive and rookie players of the month, named after the month before the
// current game date (its year included), then the month's statistics are cleared.
void AwardPlayersOfMonth();
// Queued items take the lowest-priority row of their page below their own; the queue is emptied
// and blank page-2 rows get stories on the league's stars.
void PublishNewsQueue();

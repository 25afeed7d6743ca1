#pragma once

#include <QSet>
#include <QString>

// What a new season, week or month starts without, and a week's share of each club's expenses.
// Each step visits the rows that exist and writes them in one transaction.

void ResetStandings();
void ResetWeekStats();
void ResetMonthStats();
void StartSeasonFinances();
void SplitRoundExpenses();
void ClearGameLog();
void ClearFASignings();
void ResetScouts();

// For a caller that writes the week's and the month's figures of the players who played itself,
// before anything reads them: while one lives, ResetWeekStats and ResetMonthStats clear the clubs'
// figures at once and leave the players' due; release() then clears the rows of every player but
// those the caller writes, so that a row is not written twice (nor once a period). The league ends
// as the resets at once leave it.
class HeldWeekReset {
public:
    HeldWeekReset();
    ~HeldWeekReset();
    HeldWeekReset(const HeldWeekReset&) = delete;
    HeldWeekReset& operator=(const HeldWeekReset&) = delete;

    // Stops holding; runs the reset asked for meanwhile, if one was.
    void release(const QSet<QString>& skatersWritten, const QSet<QString>& goaliesWritten);

private:
    friend void ResetWeekStats();
    friend void ResetMonthStats();
    HeldWeekReset* m_outer;
    bool m_due = false;       // the players' week
    bool m_monthDue = false;  // the players' month
};

#pragma once

#include "platform/Value.h"

#include <QSet>
#include <QString>

#include <utility>
#include <vector>

// What a new season, week or month starts without, and a week's share of each club's expenses.
// Each step visits the rows that exist and writes them in one transaction.

void ResetStandings();
void ResetWeekStats();
void ResetMonthStats();

// The rows of a players' table whose figures of a period are not all at zero, each with its
// player's name, as a caller reading the whole table anyway found them.
struct PeriodFigureRows {
    bool goalies = false;
    std::vector<std::pair<qint64, QString>> rows;  // rowid, Nom
};
// What such a caller puts in its select list to find them: an expression giving 1 for such a row,
// else 0; the values it binds are appended to `values`.
QString PeriodFiguresTest(bool goalies, const QString& period, Params& values);
// ResetWeekStats and ResetMonthStats told the rows of the players' tables their reset has to clear,
// read by the caller in its transaction with nothing written to them since: under a hold, the
// release clears those rows without reading the tables again.
void ResetWeekStats(const std::vector<PeriodFigureRows>& known);
void ResetMonthStats(const std::vector<PeriodFigureRows>& known);

void StartSeasonFinances();
void SplitRoundExpenses();
void ClearGameLog();
void ClearFASignings();
void ResetScouts();

// For a caller that writes the week's and the month's figures of the players who played itself,
// before anything reads them: while one lives, ResetWeekStats and ResetMonthStats clear the clubs'
// figures at once and leave the players' due; release() then clears the rows of every player but
// those the caller writes (named as when the reset was asked for, when the caller gave the rows),
// so that a row is not written twice (nor once a period). The league ends as the resets at once
// leave it.
class HeldWeekReset {
public:
    HeldWeekReset();
    ~HeldWeekReset();
    HeldWeekReset(const HeldWeekReset&) = delete;
    HeldWeekReset& operator=(const HeldWeekReset&) = delete;

    // Stops holding; runs the reset asked for meanwhile, if one was.
    void release(const QSet<QString>& skatersWritten, const QSet<QString>& goaliesWritten);

private:
    friend struct HeldWeekResetAccess;
    // A period's reset of the players, due at the release.
    struct Held {
        bool due = false;
        bool unread[2] = {false, false};  // skaters, goalies: asked for without the rows to clear
        std::vector<std::pair<qint64, QString>> rows[2];
    };
    HeldWeekReset* m_outer;
    Held m_held[2];  // the week, the month
};

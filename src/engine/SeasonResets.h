#pragma once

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

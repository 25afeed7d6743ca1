#pragma once
#include "data/StatsQuery.h"

// The leader list's query, kept for the card opened from the list, which runs it again as it
// closes.

// Makes `query` the list's query: QueryText and LeaderListQuery hold its text and its values
// are kept beside it.
void SetLeaderListQuery(const StatsQuery& query);
const Params& LeaderListParams();
// Runs the list's query again on the main slot (a card opened from the list does so when it
// closes) and puts its text back in QueryText.
void RerunLeaderListQuery();

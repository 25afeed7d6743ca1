#pragma once
#include "data/LeagueQuery.h"

// Whether the engine lost a transaction its caller still holds on `db` (LeagueDb::TransactionLost);
// false without a connection. A caller that goes on after a DbError inside a transaction goes on
// only while this is false, and otherwise rethrows.
inline bool LeagueChangeLost(const std::shared_ptr<LeagueDb>& db) { return db && db->TransactionLost(); }

// The same on the run's league file; false when the file is not open, which asking never opens.
inline bool LeagueChangeLost() { return LeagueChangeLost(OpenedLeagueConnection()); }

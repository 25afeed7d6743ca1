#pragma once
#include "data/LeagueQuery.h"

// Whether the engine lost a transaction its caller still holds on the run's league file
// (LeagueDb::TransactionLost); false when the file is not open. A caller that goes on after a
// DbError inside a transaction goes on only while this is false, and otherwise rethrows.
inline bool LeagueChangeLost()
{
    try {
        return LeagueConnection()->TransactionLost();
    } catch (const DbError&) {
        // No connection: no transaction held on it.
        return false;
    }
}

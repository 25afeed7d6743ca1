#pragma once
#include "TestLeague.h"

#include <QStringList>

// One full-size league for every benchmark: 30 clubs, 1,500 skaters, 100 goalies, a season's schedule.
class BenchLeague {
public:
    static BenchLeague& instance();
    LeagueDb& db() { return m_league.db(); }
    TestLeague& league() { return m_league; }
    QString skaterName(int i) const { return m_skaters[i]; }
    int skaterCount() const { return static_cast<int>(m_skaters.size()); }
    QString teamKey(int i) const { return m_teams[i]; }

private:
    BenchLeague();
    TestLeague m_league;
    QStringList m_skaters;
    QStringList m_teams;
};

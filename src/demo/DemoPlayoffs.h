#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class LeagueDb;

// Plays a demo league's playoffs up to the chosen week with the playoff procedures: the season
// history and the coaches' steps when the regular season is over, each round filled in its first
// week; each turn after the first opens with the league's step (the injuries and returns, the
// computer clubs' lines) and the picked club's manager's turn, as the season's turns do; every
// game of the weeks before `week` reported and marked played, hurting a man now and then as a
// game of the season does, the games a series no longer needs marked done without a score as soon
// as it is decided, the latest items on the league page.
// Results come from generators seeded by `seed`, so a league is the same every time. Nothing
// happens before week 91. The run state and the screens' hooks are put back as they were.
struct DemoPlayoffOptions {
    QString folder;    // the program folder
    QString team;      // the user's club
    int week = 0;      // the league's week
    qint16 seasonYear = 0;
    quint32 seed = 0;
};
void PlayDemoPlayoffs(const std::shared_ptr<LeagueDb>& db, const DemoPlayoffOptions& options);

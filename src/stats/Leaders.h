#pragma once
#include "data/StatsQuery.h"
#include "desk/LeaderListQuery.h"

#include <QString>
#include <QStringList>

class Recordset;

// The skater and goalie leader lists: filters, the order of each column heading, the numbered
// lines, and the query the list shows (kept for the card opened from it).

// The five periods of the period list: "Cette saison" Cur, "Saison dernière" Last, "Carrière"
// Car, "Éliminatoires" PlayOffs, "Mineurs" Min.
const QStringList& LeaderPeriods();
const QStringList& LeaderPeriodPrefixes();
// The period the list opens on: last season during the camps (before week 8), this season up
// to week 91, the playoffs from week 92.
int DefaultLeaderPeriod(int round);

const QStringList& LeaderPositions();  // "Toutes les positions", "C", "LW", "RW", "D"
const QStringList& LeaderRookieChoices();  // "Tous", "Recrues", "Non-Recrues"

struct LeaderFilter {
    QString team;      // empty: every club
    QString position;  // empty: every position (skaters only)
    int rookies = 0;   // 0 all, 1 rookies (Experience 0), 2 the others
    int period = 0;    // index of LeaderPeriods
};

// The columns, left to right, as their heading labels stand on both screens.
enum class LeaderColumn {
    Name, Team, Position, Games,
    C5, C6, C7, C8, C9, C10, C11, C12, C13, C14,
};
// Skaters: C5 goals, C6 assists, C7 points, C8 plus-minus, C9 penalty minutes, C10 power-play,
// C11 short-handed, C12 shoot-out, C13 game-winning goals, C14 shots.
StatsQuery SkaterLeaderQuery(const LeaderFilter& filter, LeaderColumn column);
// Goalies: C5 minutes, C6 goals-against average (lowest first, only goalies who played in the
// period), C7 goals against, C8 wins, C9 losses, C10 DF, C11 DP, C12 save percentage, C13
// shutouts, C14 shots faced. Name and position both sort by name.
StatsQuery GoalieLeaderQuery(const LeaderFilter& filter, LeaderColumn column);

// The order a filter change applies: points for the skaters, goals against for the goalies;
// the goalie list opens on wins.
constexpr LeaderColumn SkaterDefaultColumn = LeaderColumn::C7;
constexpr LeaderColumn GoalieFilterColumn = LeaderColumn::C7;
constexpr LeaderColumn GoalieOpeningColumn = LeaderColumn::C8;

// A numbered line: "n. Nom", the club without "Prospect ", the position and the period's
// figures, joined by tabs.
QString SkaterLeaderLine(const Recordset& rs, int number, int period);
QString GoalieLeaderLine(const Recordset& rs, int number, int period);

// Runs the list's query and builds its lines; prospects whose rights are held (ProspectTime not
// 0) take no line and no number.
QStringList LeaderListLines(bool goalies, int period);
// The player of a line: the text after the first blank, up to the first tab.
QString LeaderLineName(const QString& line);
// Height of the list in pixels: 264 above 19 lines, else 13.2 a line.
int LeaderListHeight(int lines);

// Puts the prospect-rights counters right before the lists read them: a negative counter
// becomes 1 for a player of a "Pros…" club and 0 otherwise; a player outside the prospects
// with a positive counter gets 0. One transaction.
void NormalizeProspectTime();

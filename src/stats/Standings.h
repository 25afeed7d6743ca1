#pragma once
#include "data/StatsQuery.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Recordset;

// The standings grid: the columns a click can sort by, left to right, and the default order.
enum class StandingsSort {
    Default,
    Team,
    Games,
    Wins,
    Losses,
    OvertimeLosses,  // DP
    ShootoutLosses,  // DF
    Points,
    GoalsFor,
    GoalsAgainst,
    Home,
    Road,
    LastTen,
};

constexpr int StandingsColumnCount = 13;
constexpr int ConferenceRows = 15;
constexpr int DivisionRows = 5;

// The conference a menu word names: "Est" is the East, any other word the West.
QString ConferenceKey(const QString& selectedConference);
QString ConferenceTitle(const QString& selectedConference);

// A division word of the menus ("Nord Est") as tblTeam stores it ("NorthEast") and its title
// ("Division Nord-Est"); nothing for a word that names no division (compared exactly).
struct DivisionName {
    QString key;
    QString title;
};
std::optional<DivisionName> DivisionFromWord(const QString& word);
// The same from the key stored in tblTeam ("NorthEast").
std::optional<DivisionName> DivisionFromKey(const QString& key);

// The conference sorts by the league file's own rank by default; the division ranks its clubs
// itself (points, fewer games, wins, goal difference).
StatsQuery ConferenceStandingsQuery(const QString& conferenceKey, StandingsSort sort);
StatsQuery DivisionStandingsQuery(const QString& divisionKey, StandingsSort sort);

// The thirteen texts of the grid's row for a club, as stored, the home and road records built
// as "(V-D-DP-DF)".
QStringList StandingsRow(const Recordset& rs);
// Up to `rows` rows from the current record on; the recordset is left on the last row read.
std::vector<QStringList> StandingsRows(Recordset& rs, int rows);

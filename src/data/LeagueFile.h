#pragma once
#include "platform/LeagueDb.h"

#include <QString>
#include <memory>
#include <vector>

// A new league file holding every table of the league, empty.
std::shared_ptr<LeagueDb> CreateLeagueFile(const QString& path, const QString& key);
// Every table of the league, empty, written into a new league file in one transaction.
void WriteLeagueSchema(LeagueDb& db);

// The clubs' conferences and divisions as new leagues start with them.
struct ClubAlignment {
    QString Equipe;
    QString Conference;  // "East" or "West"
    QString Division;    // "Atlantic", "Central", "NorthEast", "NorthWest", "Pacific", "SouthEast"
};
const std::vector<ClubAlignment>& DefaultAlignment();

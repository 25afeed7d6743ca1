#pragma once
#include "platform/LeagueDb.h"

#include <QString>
#include <memory>
#include <vector>

// A new league file holding every table of the league, empty.
std::shared_ptr<LeagueDb> CreateLeagueFile(const QString& path, const QString& key);

// The clubs' conferences and divisions as new leagues start with them.
struct ClubAlignment {
    QString Equipe;
    QString Conference;  // "East" or "West"
    QString Division;    // "Atlantic", "Central", "NorthEast", "NorthWest", "Pacific", "SouthEast"
};
const std::vector<ClubAlignment>& DefaultAlignment();

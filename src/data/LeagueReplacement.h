#pragma once
#include "platform/LeagueDb.h"

#include <QString>

// The demo maker replaces a program folder's league files (the league, its copy under Database,
// the identity file, the site's pages) as one: while it renames them, a record in the league
// folder lists them, and a replacement cut short (the maker killed) is finished or undone by the
// maker's next run. Until then the folder mixes two leagues, and the desk opens none of its files.

// The record of the replacement in progress in a program folder.
QString LeagueReplacementRecordPath(const QString& programFolder);

// A league file of a program folder whose replacement was cut short. Told to the manager as a
// held file is, with what to do.
class LeagueReplacementCutShort : public LeagueFileInUse {
public:
    using LeagueFileInUse::LeagueFileInUse;
};

// Throws LeagueReplacementCutShort when `leagueFile` (under Sauvegarde or Database) belongs to a
// program folder whose replacement was cut short; does nothing otherwise.
void RefuseCutShortReplacement(const QString& leagueFile);

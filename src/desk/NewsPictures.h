#pragma once
#include "data/DeskUtilities.h"

#include <QString>

// Pictures of the newspaper. The rows of tblHeadlines hold full stored paths: the program's
// folder followed by a "\"-separated tail under it ("\Images\Logos\Boston.gif"); AppPath turns
// them into native paths when a screen opens them.

// The name a stored picture stands for: the text between its last "\" and its last four
// characters (the dot and the extension). A path without "\" is read from its start.
QString PictureBaseName(const QString& picture);


// Run.AppFolder + "\Images\" + folder + "\" + file; a file name that is not safe gives the
// league's logo instead.
QString NewsImagePath(const QString& folder, const QString& file);

// The league's logo, the picture of news about nobody in particular.
QString LeagueLogoPath();

// Whether a club of tblTeam, or a skater or goalie, has that name.
bool IsTeamKey(const QString& name);
bool IsSkaterOrGoalie(const QString& name);

// The picture of a story about a club, a player, a goalie or a coach named by `base`, as the
// league file names them: a club gives its own logo, anyone else the logo of his club; a name
// that matches nothing gives "DUV.gif". Returns the logo's file name under \Images\Logos\.
QString LogoFileFor(const QString& base);

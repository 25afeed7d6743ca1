#pragma once
#include "platform/DbError.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class LeagueDb;

// The league's web site, offline: the pages the desk's menus name, written as static UTF-8 HTML
// under the program folder's Site folder from what the league file holds: "CalendrierComplet.html"
// (every game by day, the anchor "Current" at the week's games), "CalendrierEquipe.html" (each
// club's games) and "AllStarGame.html" (the all-star game's summary, or word that it is still to
// come). `Site` of tblMultiLeagueInfos becomes that folder's path under the program folder,
// "Site/", ending with the separator the desk puts the page names after, so that the league opens
// its own pages wherever its folder is moved or copied. In a playoff week the paper's pages of the
// league file are brought up to the games played as well. A page (or the site's folder) that
// cannot be written throws DemoSiteNotWritten, which names it and says what to do. `waiting`: each
// page is written as a new file under its waiting name (DemoWriteWaiting), only where nothing
// stands, and the maker gives the pages their names together with the league's other files; else
// each page replaces the one in place.
class DemoSiteNotWritten : public DbError {
public:
    using DbError::DbError;
};

void WriteDemoSite(LeagueDb& db, const QString& programFolder, quint32 seed, bool waiting = false);

// The pages' names, in the order above.
QStringList DemoSitePages();

// The folder the pages go into.
QString DemoSiteFolder(const QString& programFolder);

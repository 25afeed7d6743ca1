#pragma once
#include <QString>
#include <QStringList>

// The names of a league's set in a program folder, as the desk looks for them: the league, its copy
// under Database, a club's identity file and the site's pages. The maker writes them and the
// season fills them; both take the names from here.

// "Sauvegarde/<league>.mdb" under `folder`.
QString ProgramFolderLeaguePath(const QString& folder, const QString& leagueName);
// "Sauvegarde/<league>_<club>.Idt" under `folder`.
QString ProgramFolderIdentityPath(const QString& folder, const QString& leagueName, const QString& club);
// "Database/Vespra.mdb": every league's of the folder, whatever its name.
QString ProgramFolderCopyPath(const QString& folder);
// The folder the site's pages go into.
QString ProgramFolderSiteFolder(const QString& folder);
// The site's pages: "CalendrierComplet.html", "CalendrierEquipe.html", "AllStarGame.html".
QStringList ProgramFolderSitePages();

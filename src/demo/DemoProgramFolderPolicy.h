#pragma once
#include <QString>

// Which folders the demo maker fills. A program folder is known by what only the program writes
// there, at its place, never by a name a desktop or a user gives his own folders: a home in any
// language holds "Images", "Musique", "Documents" (and a user may well have "Aide", "Site" or
// "Sauvegarde"), so no bare folder name counts. What counts, each anything but a folder:
//   - a league's set and the maker's own: a league "Sauvegarde/<name>.mdb", an identity file
//     "Sauvegarde/<name>_<club>.Idt", the league's copy "Database/Vespra.mdb", the record of a
//     replacement under way "Sauvegarde/RemplacementLigue.en-cours", a name of Sauvegarde,
//     Database or Site that bears the maker's waiting mark (".orvalis-part", whatever stands
//     there: what a run cut short left must not keep the maker out), the maker's lock file
//     "CreateurLigue-verrou" at the top and its take-over tokens, named after it;
//   - the program's settings and notes at the top: "Orvalis.ini", "Orvalis.log",
//     "LocalSettings.mlt";
//   - the desk's own files as it installs them, as a set: at least half of its help page
//     ("Aide/GMAide.htm"), its picture set and its music, each at its own path. The desk makes
//     its folder so, and the maker may be pointed at it; one file of the set at its name could be
//     chance (a "Logos/Montreal.gif" of the user's own), half of them cannot.

// Empty when `folder` may be filled as a program folder: it is missing, empty, or holds what only
// the program writes (above). Else a French refusal: what it holds, naming a few entries, or, when
// it cannot be listed, the system's reason, for a folder not seen whole could hide anything. A
// folder of the manager's (his home, the disk's root) is never filled with a program folder.
QString DemoNotAProgramFolder(const QString& folder);

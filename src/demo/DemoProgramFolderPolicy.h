#pragma once
#include <QString>

// Which folders the demo maker fills. A program folder is known by what only the program writes
// there, each at its own place, never by a name a desktop or a user gives his own folders: a home
// in any language holds "Images", "Musique", "Documents", and a user may well keep an "Aide", a
// "Site" or a "Sauvegarde" of his own, so no folder's name counts, empty or not. What counts:
//   - a league's set: a league "Sauvegarde/<name>.mdb", an identity file
//     "Sauvegarde/<name>_<club>.Idt", the league's copy "Database/Vespra.mdb";
//   - the maker's own: the record of a replacement under way ("Sauvegarde/RemplacementLigue.en-cours"),
//     its lock file "CreateurLigue-verrou" at the top and the take-over tokens named after it (a
//     maker killed leaves them), and any name of Sauvegarde, Database or Site that bears its waiting
//     mark (".orvalis-part"), whatever stands there: what a run cut short left never keeps the
//     maker out of its own folder;
//   - the program's settings and notes at the top: "Orvalis.ini", "Orvalis.log",
//     "LocalSettings.mlt";
//   - the desk's own files as it installs them, as a set: at least half of its help page
//     ("Aide/GMAide.htm"), its pictures and its music, each at its own path. The desk makes its
//     program folder so, and the maker may be pointed at it; one file of the set under its name
//     could be chance (a "Logos/Montreal.gif" of the user's own), half of them cannot.
// Each but a waiting name counts when anything but a folder stands there.

// Empty when `folder` may be filled as a program folder: it is missing, empty, or holds what only
// the program writes (above). Else a French refusal: what it holds, naming a few entries, or, when
// it cannot be listed whole, the system's reason: a folder not seen whole could hold anything. A
// folder of the manager's (his home, the disk's root) is never filled with a program folder.
QString DemoNotAProgramFolder(const QString& folder);

#pragma once
#include <QString>

// Which folders the demo maker fills. A program folder is known by what only the program writes
// there, each under its own exact name, never by a name a desktop or a user gives his own folders
// nor by a file's ending: a home in any language holds "Images", "Musique", "Documents", and a
// user may well keep an "Aide", a "Site" or a "Sauvegarde" of his own, with "compta.mdb" (another
// program's database) or "notes.Idt" in it, so no folder's name counts, empty or not, and no
// ending. What counts:
//   - the league's own names as the maker forms them: the league "Sauvegarde/Quillmere.mdb", an
//     identity file "Sauvegarde/Quillmere_<club>.Idt" for a club the maker knows, the league's
//     copy "Database/Vespra.mdb";
//   - the maker's own: the record of a replacement under way ("Sauvegarde/RemplacementLigue.en-cours"),
//     its lock file "CreateurLigue-verrou" at the top and the take-over tokens the lock files name
//     after it ("CreateurLigue-verrou-reprise-<16 hexadecimal digits>"; a maker killed leaves
//     them), and the waiting name of each file it writes ("<file>.orvalis-part", the engine's
//     "-journal" beside the league's), whatever stands there: what a run cut short left never
//     keeps the maker out of its own folder;
//   - the program's settings and notes at the top: "Orvalis.ini", "Orvalis.log",
//     "LocalSettings.mlt";
//   - the desk's own files as it installs them, as a set: at least half of its help page
//     ("Aide/GMAide.htm"), its pictures and its music, each at its own path. The desk makes its
//     program folder so, and the maker may be pointed at it; one file of the set under its name
//     could be chance (a "Logos/Montreal.gif" of the user's own), half of them cannot.
// Each but a waiting name counts when anything but a folder stands there: a league that is a link
// is the manager's arrangement, and what the maker cannot replace at a name of its set it refuses
// later, naming it. Names are compared, and shown, as the bytes the system gives.

// Empty when `folder` may be filled as a program folder: it is missing, empty, or holds what only
// the program writes (above). Else a French refusal: what it holds, naming a few entries from
// their bytes (ShownBytes: « caf\xe9 » and « caf\xe8 » show apart), or, when it cannot be listed
// whole, the system's reason: a folder not seen whole could hold anything. A folder of the
// manager's (his home, the disk's root) is never filled with a program folder.
QString DemoNotAProgramFolder(const QString& folder);

#pragma once
#include <QByteArray>
#include <QString>

// What a test puts at a name the program will meet: anything a manager, a copy or a crash may
// have left there.
enum class Standing {
    File,         // a regular file holding kPlacedFileBytes
    HardLinkOut,  // a second name of a file out of the folder
    LinkOut,      // a link to a file out of the folder
    LinkIn,       // a link to a file of the folder (or to whatever the test names)
    LinkNowhere,  // a link that leads nowhere
    Fifo,
    Socket,
    Folder,
};

// What a File placed holds, and what the file out of the folder holds when PlaceAtName made it.
inline const QByteArray kPlacedFileBytes = QByteArrayLiteral("fichier du gérant");
inline const QByteArray kPlacedOutsideBytes = QByteArrayLiteral("précieux");

// Puts `what` at `path`, its folder made when missing. A link out or a second name leads to
// "victime.txt" of the folder `outside` (written with kPlacedOutsideBytes when it is not there
// yet), a link that leads nowhere to "absente.txt" there, which is never made; LinkIn leads to
// `in`. Fails the test (fatally, for this call) when the system refuses.
void PlaceAtName(Standing what, const QString& path, const QString& outside, const QString& in = QString());

// What stands there, as the program's messages word it ("c'est un tube nommé"); a file, or a
// second name of one, is "c'est un fichier".
const char* StandingKind(Standing what);

#pragma once
#include "platform/ShippedFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

// Writes into the program's folder what it lacks of the desk's own files (the help page, the
// picture set, the music), never over a file already there. The copying runs on a worker thread
// while the interface keeps answering; when it takes more than a moment (a new program folder)
// a progress window says what the desk is doing. Returns once everything is written, or once a
// box has said what could not be, and why: the desk then goes on without it, and the box shows
// once a run for a folder, however often the folder is prepared. Each folder at fault is noted in
// the folder's Orvalis.log too.
void PrepareProgramFolder(const QString& appFolder);

// The desk's own files still missing from the program folder, by kind, each with why.
struct ProgramFolderMissing {
    QList<ShippedFileMissing> pictures, sounds, help;
    bool empty() const { return pictures.isEmpty() && sounds.isEmpty() && help.isEmpty(); }
};

// One sentence for each folder at fault, in French: what stands where a folder should (a link
// that leads nowhere, to a file...), or the folders that refused their files, with the system's
// reason. Names are those of the program folder's own folders ("Images/Logos"), shown as
// ShownPath shows them.
QStringList ProgramFolderFaults(const QString& appFolder, const ProgramFolderMissing& missing);

// What the box says when files are missing: how many of each kind, why (ProgramFolderFaults), and
// what to do. Empty when nothing is missing.
QString ProgramFolderShortfall(const QString& appFolder, const ProgramFolderMissing& missing);

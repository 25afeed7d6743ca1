#pragma once
#include <QString>

// Writes into the program's folder what it lacks of the desk's own files (the help page, the
// picture set, the music), never over a file already there. The copying runs on a worker thread
// while the interface keeps answering; when it takes more than a moment (a new program folder)
// a progress window says what the desk is doing. Returns once everything is written, or once a
// box has said what could not be (a full disk): the desk then goes on without it, and the box
// shows once a run for a folder, however often the folder is prepared.
void PrepareProgramFolder(const QString& appFolder);

// What the box says when files could not be written: how many of each kind are missing, and
// what to do. Empty when nothing is missing.
QString ProgramFolderShortfall(const QString& appFolder, int pictures, int sounds, bool helpPage);

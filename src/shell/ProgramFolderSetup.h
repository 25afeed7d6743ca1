#pragma once
#include <QString>

// Writes into the program's folder what it lacks of the desk's own files (the help page, the
// picture set, the music), never over a file already there. The copying runs on a worker thread
// while the interface keeps answering; when it takes more than a moment (a new program folder)
// a progress window says what the desk is doing. Returns once everything is written.
void PrepareProgramFolder(const QString& appFolder);

#pragma once
#include "platform/DbError.h"

#include <QString>
#include <QStringList>

class DemoFoldersMade;

// Simple drawn pictures for a demo program folder: a logo per club, the generic portraits, the
// empty slot, the managers' portraits and the portraits of the named coaches. Letters are drawn
// only when a QGuiApplication exists (text needs the font database). A picture is written only
// where nothing stands (InstallNewFile): a manager's picture is kept, and anything else there (a
// link, a FIFO, a folder) is left untouched and noted (TakeDemoPictureNotes). A picture that
// cannot be written (a folder that refuses files) is no part of the league: it is noted with the
// system's reason, and the pictures go on. Only a full disk stops them: false, with a French
// message naming the picture and the system's error.
bool WriteDemoPictures(const QString& folder, const QStringList& coachNames, QString* error);

// The portraits of players the league's own pages name ("Images/Joueurs/<Nom>.jpg"); a name
// that cannot be a file name is left to the desk's generic portrait.
bool WriteDemoPortraits(const QString& folder, const QStringList& noms, QString* error);

// A picture that could not be written for want of room, thrown where pictures are written in the
// middle of the league's making, so that it is told as the picture's and not the league file's.
class DemoPictureNotWritten : public DbError {
public:
    using DbError::DbError;
};

// Makes the pictures' folders and the desk's under Images where they are missing, each noted in
// `made`. What stands on the way is told with the pictures; a folder the system refuses is noted
// with its reason, and no picture of it is tried. False, with a French message, only on a full
// disk.
bool MakeDemoPictureFolders(const QString& folder, DemoFoldersMade& made, QString* error);

// What the pictures written since the last call found in their place and left there, other than a
// manager's picture (a FIFO, a link, a folder on the way), and those that could not be written
// and why: one French sentence each, naming it.
QStringList TakeDemoPictureNotes();

// The pictures written since the last call: removed, each while it is still the file written, for
// a run refused leaves none; or kept, the run done. Either way forgotten.
void RemoveDemoPicturesWritten();
void KeepDemoPicturesWritten();

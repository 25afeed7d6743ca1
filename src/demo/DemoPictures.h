#pragma once
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Simple drawn pictures for a demo program folder: a logo per club, the generic portraits, the
// empty slot, the managers' portraits and the portraits of the named coaches. Letters are drawn
// only when a QGuiApplication exists (text needs the font database). A picture is written only
// where nothing stands (InstallNewFile): a manager's picture is kept, and anything else there (a
// link, a FIFO, a folder) is left untouched and noted (TakeDemoPictureNotes). False, with a French
// message naming the picture and the system's error, when one could not be written.
bool WriteDemoPictures(const QString& folder, const QStringList& coachNames, QString* error);

// The portraits of players the league's own pages name ("Images/Joueurs/<Nom>.jpg"); a name
// that cannot be a file name is left to the desk's generic portrait.
bool WriteDemoPortraits(const QString& folder, const QStringList& noms, QString* error);

// What the pictures written since the last call found in their place and left there, other than a
// manager's picture (a FIFO, a link, a folder on the way): one French sentence each, naming it.
QStringList TakeDemoPictureNotes();

// What stands under a name, from its mode, in French ("c'est un fichier", "c'est un tube nommé").
QString DemoStandingText(mode_t mode);

// Makes the folder `sub` of the program folder `folder` where it is missing, as every folder of
// the program folder is made (MakeFoldersWithin: a link at one followed when it leads to a
// folder). Empty when it stands; else why not, in French: what stands on the way and what it is,
// or the system's error, and what to do.
QString DemoFolderMade(const QString& folder, const QString& sub);

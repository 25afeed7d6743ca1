#pragma once
#include "platform/ShippedFiles.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>
#include <vector>

// The program folder as the demo maker fills it: which folders are its own, how each is made (a
// link at one is the manager's arrangement, followed when it leads to a folder), and the waiting
// names the maker's new files are written under before they take their own.

// A path as the maker's messages show it: the system's separators, and what a listing hides made
// visible (ShownName), so that a folder given with a control character never reaches the terminal
// raw.
QString DemoShownPath(const QString& path);

// What stands under a name, from its mode, in French ("c'est un fichier", "c'est un tube nommé").
QString DemoStandingText(mode_t mode);

// Empty when `folder` may be filled as a program folder: it is missing, empty, or holds at least
// one of the names the desk and the maker give at its top (Sauvegarde, Database, Images, ...).
// Else a French refusal naming a few of what it holds: a folder of the manager's (his home, the
// disk's root) is never filled with a program folder.
QString DemoNotAProgramFolder(const QString& folder);

// What stands in the way of the folders `sub` of the program folder `folder`, looked at without
// making anything: empty when each stands or is missing; else what DemoFolderMade would say.
QString DemoFolderInTheWay(const QString& folder, const QString& sub);

// Makes the folder `sub` of the program folder `folder` where it is missing, as every folder of
// the program folder is made (MakeFoldersWithin). Empty when it stands; else why not, in French:
// what stands on the way and what it is, or the system's error, and what to do.
QString DemoFolderMade(const QString& folder, const QString& sub);

// The folders a run made, so that a run refused leaves the folder as it found it.
class DemoFoldersMade {
public:
    // As MakeFoldersWithin, noting each folder it made.
    NewFileInstall make(const QString& folder, const QString& relative);
    // As DemoFolderMade, noting each folder it made.
    QString made(const QString& folder, const QString& sub);
    // Removes the folders made, the last first, each only while it is the one made and empty.
    void remove();

private:
    struct Made {
        QString path;
        dev_t device;
        ino_t inode;
    };
    std::vector<Made> m_made;
};

// Where a new file's content waits for its name: the name with this after it. A mark no one but
// the maker gives: a manager's own "<file>.part" (a download under way) is never taken for one, and
// the maker, holding its folder, knows any file under such a name for its own.
QString DemoWaitingSuffix();
QString DemoWaitingPath(const QString& path);

// Why what stands at the waiting name `path` (of the kind `mode`) keeps the maker's file out, in
// French.
QString DemoWaitingNameTakenText(const QString& path, mode_t mode);

// Writes `bytes` as the new content of the file `relative` of the program folder `folder` under
// its waiting name, as every new file of the maker's is written: created where nothing stands
// (anything there, a link that leads nowhere included, is kept as it is, never opened nor
// followed), its folders reached as every folder of the program folder is. Neither the file nor
// its folder is synced: the replacement syncs both before the file takes its name. Empty when
// written; else a French message: what stood in the way, or `refused` (naming the file with %1,
// as the manager knows it) followed by the system's error and what to do.
QString DemoWriteWaiting(const QString& folder, const QString& relative, const QByteArray& bytes, const QString& refused);

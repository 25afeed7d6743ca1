#pragma once
#include "platform/FileLayer.h"
#include "platform/ShippedFiles.h"

#include <QString>
#include <QStringList>

#include <vector>

// How the demo maker makes the folders of a program folder: a link at one is the manager's
// arrangement, followed when it leads to a folder, and a run refused removes the folders it made.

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
    // Removes the folders made, the last first, each only while it is the one made and empty, but
    // those of `kept` and the folders that hold them: what a record that stays needs. Empty when
    // no other stays, or only for what the run's message `said` names already (its own files it
    // could not remove, another's); else a French sentence for each made folder that stays for
    // anything else it holds (the log a failure was noted in) or for the system's refusal.
    QString remove(const QStringList& kept = {}, const QString& said = {});

private:
    struct Made {
        QString path;
        FileId id;
    };
    std::vector<Made> m_made;
};

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// What became of a file put where nothing stood.
struct NewFileInstall {
    enum State {
        Written,  // the file is there, whole
        Kept,     // something stands in the way, left as it is: `blocking` and `mode` say what
        Failed,   // the system refused (a full disk): `error` says why
    };
    State state = Failed;
    QString blocking;  // what stands in the way: the file's own name, or a folder's on its way
    mode_t mode = 0;   // its type, as the name itself has it (a link as a link)
    int error = 0;
    bool written() const { return state == Written; }
};

// Writes `bytes` as the file `relative` of the program folder `folder`, only where nothing stands:
// no file, no link (even one that leads nowhere), nothing else. Its folders are made where no name
// stands; a link at one of them is the manager's arrangement (a folder on another disk), followed
// when it leads to a folder, kept as it is otherwise (it leads nowhere, or to a file). What stands
// at the file's name, or on its way, is neither opened nor followed nor replaced: it is kept. The
// file takes its name whole or not at all; it is not synced (a picture the next start installs
// again when it is missing; a file whose caller syncs it before it takes its final name).
NewFileInstall InstallNewFile(const QString& folder, const QString& relative, const QByteArray& bytes);

// The folders `relative` of the program folder `folder`, made where missing, as InstallNewFile
// makes a file's (a link at a folder followed when it leads to one): Written when they all stand,
// else Kept (something else stands on the way) or Failed.
NewFileInstall MakeFoldersWithin(const QString& folder, const QString& relative);

// Writes the files under a resource prefix (":/art/") that the program folder lacks, at the same
// relative path, as InstallNewFile writes them; returns how many were written. The files that
// could not be written (a full disk, a folder refused) are added to *failed, relative to the
// folder, and leave nothing behind. Where anything stands already (the commissioner's own
// picture, a link, a folder), nothing is written and nothing is missing.
int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder, QStringList* failed = nullptr);
// Copies one resource to `target` the same way (its folder, and the folder that holds it, made when
// missing); false only when it could not be written.
bool InstallShippedFile(const QString& resource, const QString& target);

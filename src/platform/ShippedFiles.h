#pragma once
#include "platform/FileLayer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <utility>

// What became of a file put where nothing stood.
struct NewFileInstall {
    enum State {
        Written,  // the file is there, whole
        Kept,     // something stands in the way, left as it is: `blocking` and `mode` say what
        Failed,   // the system refused: `error` says why, `blocking` which folder refused
    };
    NewFileInstall() = default;
    NewFileInstall(State state, QString blocking, mode_t mode, int error)
        : state(state), blocking(std::move(blocking)), mode(mode), error(error)
    {
    }
    State state = Failed;
    // Kept: what stands in the way, the file's own name or a folder's on its way. Failed: the folder
    // that refused (the one asked for a new name, or the one that could not be opened), when known.
    QString blocking;
    mode_t mode = 0;  // its type, as the name itself has it (a link as a link)
    int error = 0;
    // Kept: what stands is a folder's name on the file's way, not the file's own: the file is missing.
    bool onTheWay = false;
    // Written: the new file's identity, from the descriptor it was written through.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birth = 0;
    FileId id() const { return FileId{device, inode, birth}; }
    // In French, true of the disk when it was looked at: Kept, what stands ("c'est un lien qui ne
    // mène nulle part"); Failed, the system's reason (SystemErrorText).
    QString why;
    bool written() const { return state == Written; }
    // The file is not there: the system refused it, or something other than a folder stands on its
    // way. Something kept at the file's own name takes its place, and nothing is missing.
    bool missing() const { return state == Failed || (state == Kept && onTheWay); }
};

// A file of the program folder's own that could not be put there: its name relative to the folder,
// and why.
struct ShippedFileMissing {
    QString relative;
    NewFileInstall install;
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
// relative path, as InstallNewFile writes them; returns how many were written. The files that are
// still missing (the system refused them, or a folder on their way is anything but a folder or a
// link to one) are added to *missing, and leave nothing behind. Where anything stands at a file's
// own name already (the commissioner's own picture, a link, a folder), nothing is written and
// nothing is missing.
int InstallShippedFiles(const QString& resourcePrefix, const QString& appFolder,
                        QList<ShippedFileMissing>* missing = nullptr);
// Copies one resource to `target` the same way (the folder that holds its folder made when
// missing): the file is missing only when the result says so (NewFileInstall::missing).
NewFileInstall InstallShippedFile(const QString& resource, const QString& target);

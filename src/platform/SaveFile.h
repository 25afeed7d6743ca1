#pragma once
#include "platform/FileLayer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// What a whole-file write came to. `error` 0: the file holds the new bytes, on the disk with its
// folder. Else the system's error number, and either the file is as it was (`inPlace` false: it
// was never renamed over), or the new bytes took its name and only the folder's sync failed
// (`inPlace` true: the file holds the new bytes, which a power cut before the disk recovers
// could still take back). `fileRefused`: the file itself refused the write (read-only for this
// user, immutable), not its folder; `file` is then the file that refused (a link's target), or,
// for EISDIR, the folder that stands under the file's name.
struct SaveFileResult {
    int error = 0;
    bool inPlace = false;
    bool fileRefused = false;
    QString file;
    // The new file written: its device and inode, from the descriptor it was written through, so
    // that its writer can tell it from anything later put under its name (RemoveFileIfSame).
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birth = 0;  // when the disk made it, where it says (FileId)
    FileId id() const { return FileId{device, inode, birth}; }
    bool written() const { return error == 0; }
    explicit operator bool() const { return written(); }
};

// Replaces the file with `bytes` all at once: the file changes only when everything was written,
// synced and renamed into place, and its folder is synced after the rename (see SaveFileResult).
// - The new bytes wait in a file with no name (O_TMPFILE), so that a kill leaves none behind; they
//   get a name of their own only for the instant before the rename, or, where the system has no
//   such files, while they are written. That name is the writer's alone
//   (".<file>.orvalis-tmp-<process>-<its start>-<its system>-<n>"): the next write in that folder
//   removes such a name once its process has provably ended (RemoveSaveFileLeftovers).
// - A name that is a link is written through: the file it leads to gets the bytes, the link stays.
// - A file the user may not write is refused (EACCES, EPERM for an immutable file), though its
//   folder would let a new file take its name.
SaveFileResult SaveFileAtomicallyOrError(const QString& path, const QByteArray& bytes);

// As SaveFileAtomicallyOrError; true only when written, and on failure `error`, when given, gets
// the reason in French (SaveFileErrorText of the result). A write left in place but not synced
// counts as failed here: a caller that tells the two apart uses SaveFileAtomicallyOrError.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes `bytes` as a new file `name` of the folder open as `folder` (a descriptor), only where
// nothing stands under that name: no file, no link (even one that leads nowhere), nothing else.
// What stands there is never opened, followed or replaced: the result is then EEXIST. The file
// takes its name whole (a kill leaves it whole or absent); neither it nor its folder is synced,
// which is the caller's to do where a power cut matters. 0 in `error` when written.
SaveFileResult SaveNewFileAt(int folder, const QString& name, const QByteArray& bytes);

// Removes from `folder` the temporary names this writer gave (never any other name, whatever it
// looks like) once the process that gave them has provably ended: a process of this boot of this
// machine that is gone, or whose number now belongs to a process started later. Another machine's
// write in progress on a shared folder, or a live process's, keeps its name.
void RemoveSaveFileLeftovers(const QString& folder);

// Whether `name` (a file name, no folder) is one of this writer's temporary names.
bool IsSaveFileTemporaryName(const QString& name);

// Why a whole-file write failed, in French, from the system's error number: a sentence that fits
// inside parentheses after "… n'a pas pu être enregistré" (SystemErrorText for a writing). Never the
// library's English words. The refusals by rights (EACCES, EPERM) are the folder's here.
QString SaveFileErrorText(int error);
// The same for a result: a file that refused the write itself is named, as the one that refuses;
// a write left in place says that the file was written and only its folder's sync failed, which
// is true only of a file left in place: a caller that then removes the file, or that puts this
// after "could not be written", tells what it did instead (SaveFileSyncErrorText).
QString SaveFileErrorText(const SaveFileResult& result);

// Why a folder could not be synced, in French, from the system's error number: a sentence that
// fits inside parentheses (SystemErrorText for a sync). A failing disk's error is not told as a
// write that failed.
QString SaveFileSyncErrorText(int error);

// What the manager can do about a write refused for `error`, in French: the start of a sentence
// that the caller ends with what comes next (", puis réessayez.").
QString SaveFileAdvice(int error);
QString SaveFileAdvice(const SaveFileResult& result);

// As SaveFileErrorText and SaveFileAdvice for a write of `path` (the file, or a folder made), its
// file and folder looked at: a refusal where either is protected against change (immutable,
// append-only) is told as that protection, with whom to ask to lift it, naming which; a missing
// right stays told as one.
QString SaveFileErrorText(int error, const QString& path);
QString SaveFileAdvice(int error, const QString& path);

// For a write left in place whose folder could not be synced: what that means, in French, a
// sentence that follows the file's name ("Le fichier X" + this): it holds the new content, the
// folder could not be synced, and why.
QString SaveFileNotSyncedText(const SaveFileResult& result);

// For a file the desk writes again whenever it is asked (a setting, a text for the manager): true
// when the file holds the new bytes, its folder synced or not, since the file itself reads as
// written. A folder left unsynced is noted in the desk's log, and told: `notSynced`, when given,
// gets the sentence ("Le fichier « X » contient son nouveau contenu, mais …."), else empty; without
// it, a sentence the log could not take goes to the error output.
bool SaveFileInPlace(const QString& path, const QByteArray& bytes, QString* notSynced = nullptr);

// A file read by people rather than by the commissioner's programs: each line followed by "\n", in
// UTF-8, written as SaveFileInPlace writes.
bool WriteUtf8Lines(const QString& path, const QStringList& lines, QString* notSynced = nullptr);

// A temporary name beside `target` (a path), as the whole-file writes make theirs: marked with
// this process, so that once it has ended a later RemoveSaveFileLeftovers of that folder removes
// whatever it left there.
QString SaveFileTemporaryName(const QString& target);

// For tests: where a whole-file write stands when `hook` is called, so that a test can end the
// process there as a kill would. Null: no hook.
enum class SaveFileStep {
    Synced,   // the bytes written and synced, under no name yet where the system allows it
    Named,    // the file under its temporary name, not yet renamed over the target
    Renamed,  // renamed over the target, the folder not yet synced
};
void SetSaveFileStepHook(void (*hook)(SaveFileStep));

// For tests: the writes go as on a disk without unnamed files (network and user-space file
// systems), the system's O_TMPFILE refused with `unnamedRefusal` (EOPNOTSUPP, EISDIR), so that the
// new bytes wait under a temporary name; `named`, when given, is called with each temporary name
// just before it is created (a path for a whole-file write, a name within the folder for a new
// file), so that a test can put something there. 0 and no hook: the system's.
void SetSaveFileNamedTemporaries(int unnamedRefusal, std::function<void(const QString&)> named = {});

// For tests: every folder sync after a rename fails with `error` (EIO), as a failing disk's, or
// only that of `folder` when given; 0 asks the system again.
void SetSaveFileFolderSyncFault(int error, const QString& folder = QString());

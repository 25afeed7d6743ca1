#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces the file with `bytes` all at once: the file changes only when everything was written,
// synced and renamed into place, and its folder synced after the rename, else it is left as it was
// (a full disk included). True only then; on failure `error`, when given, gets the reason in
// French (SaveFileErrorText).
// - The new bytes wait in a file with no name (O_TMPFILE), so that a kill leaves none behind; they
//   get a name of their own only for the instant before the rename ("<file>.tmp-<pid>-<n>"), or,
//   where the system has no such files, while they are written. The next write in that folder
//   removes such a name a process that has ended left.
// - A name that is a link is written through: the file it leads to gets the bytes, the link stays.
// - A file the user may not write is refused (EACCES), though its folder would let a new file take
//   its name.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// As SaveFileAtomically, for a caller that says what to do about a failure: 0 when written, else
// the system's error number (for SaveFileErrorText and SaveFileAdvice).
int SaveFileAtomicallyOrError(const QString& path, const QByteArray& bytes);

// Removes from `folder` the temporary names whole-file writes of ended processes left (a kill
// between a file's link and its rename, or on a system without unnamed files).
void RemoveSaveFileLeftovers(const QString& folder);

// Syncs a file, or a folder (the names it holds), to the disk: 0, else the system's error number.
// A system that cannot sync a folder (EINVAL) counts as done.
int SyncToDisk(const QString& path);

// Why a whole-file write failed, in French, from the system's error number: a sentence that fits
// inside parentheses after "… n'a pas pu être enregistré". Never the library's English words.
QString SaveFileErrorText(int error);

// What the manager can do about a write refused for `error`, in French: the start of a sentence
// that the caller ends with what comes next (", puis réessayez.").
QString SaveFileAdvice(int error);

// A file read by people rather than by the commissioner's programs: each line followed by "\n", in
// UTF-8, written as SaveFileAtomically writes.
bool WriteUtf8Lines(const QString& path, const QStringList& lines);

// For tests: where a whole-file write stands when `hook` is called, so that a test can end the
// process there as a kill would. Null: no hook.
enum class SaveFileStep {
    Synced,   // the bytes written and synced, under no name yet where the system allows it
    Named,    // the file under its temporary name, not yet renamed over the target
    Renamed,  // renamed over the target, the folder not yet synced
};
void SetSaveFileStepHook(void (*hook)(SaveFileStep));

#pragma once
#include "platform/FileLayer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class LeagueDb;

// The files a run of the demo maker wrote under their waiting names, each known by its identity on
// the disk (device and inode) as the descriptor it was written through gave it, never as a name
// gives it later: a second writer may rename anything over a waiting name meanwhile. A waiting
// file is synced, copied, renamed or removed only while its name is still that file.

// A written file's identity is the file layer's, compared by its one rule (SameFile).
using DemoWrittenFile = FileId;

// The file the descriptor `fd` is, as the disk gives it; nothing when it cannot be asked.
std::optional<DemoWrittenFile> DemoWrittenFileOf(int fd);
// What stands at `path`, looked at without following a link: the regular file's identity, nothing
// for anything else or nothing at all.
std::optional<DemoWrittenFile> DemoWrittenFileAt(const QString& path);
// Notes that `waitingPath` (absolute) is the file this run wrote there.
void NoteDemoWaitingWritten(const QString& waitingPath, const DemoWrittenFile& file);
// What this run wrote at `waitingPath`, when it wrote there.
std::optional<DemoWrittenFile> DemoWaitingWritten(const QString& waitingPath);
// A new run writes nothing yet.
void ForgetDemoWaitingWritten();

// For tests: called with each waiting path just noted, as a second writer would learn of it.
void SetDemoWaitingWrittenHook(std::function<void(const QString&)> hook);

// Whether what the look `found` found at `waitingPath` (without following a link) is the very file this
// run wrote there: a regular file of the device and inode noted, whatever other names it has (a
// name of it removed loses nothing of anyone's).
bool IsDemoWaitingWritten(const QString& waitingPath, const FileLook& found);

// Why what stands at `waitingPath`, looked at without following a link, is not the file this run
// wrote there under that one name (a regular file, the device and inode noted, a single link), in
// French, as a sentence's part in parentheses ("c'est un tube nommé", "c'est un autre fichier",
// "ce fichier porte aussi un autre nom"); empty when it is that file. Only such a file is the
// run's own to sync, copy, rename or remove.
QString DemoWaitingNotWrittenReason(const QString& waitingPath);
// The same for what the look `found` found at `waitingPath` (of the name, or of a descriptor opened
// there without following a link).
QString DemoWaitingNotWrittenReason(const QString& waitingPath, const FileLook& found);

// The refusal of a run that finds at `waitingPath` something other than what it wrote there
// (`what`, from DemoWaitingNotWrittenReason): it is named and left as it stands.
QString DemoWaitingForeignText(const QString& waitingPath, const QString& what);

// The whole league file as the engine's connection `db` reads it, through its own descriptor (no
// name opened again): empty when it cannot be read.
QByteArray DemoLeagueFileBytes(LeagueDb& db);

#pragma once
#include <QString>
#include <vector>

// How the demo maker puts a new league in place of an old one: every new file is written whole
// beside its name first ("<file>.part"), then all take their names as one replacement, which a
// record in the league folder (data/LeagueReplacement.h) follows from the first rename to the
// last clean-up. Each old file keeps a second name ("<file>.ancien") until the new files all
// have theirs, so that a failure, or the next run after a kill, can put it back.
namespace demo {

// One file of a replacement, relative to the program folder: its new content waits under
// DemoPartPath(path), or, when `removed`, it goes with the old league (an identity file of
// another club, the old files' crash journals).
struct DemoReplacedFile {
    QString path;
    bool removed = false;
};

QString DemoPartPath(const QString& path);

// A league's name the maker takes into its file names: no path separator, "..", ":" or wildcard.
bool SafeFileName(const QString& name);

// What the maker replaces in a program folder when it writes the league `leagueName` for `team`:
// the league, its copy under Database, the club's identity file, the site's pages, and what goes
// with the old league (the league's and the copy's crash journals and their records, the other
// clubs' identity files).
std::vector<DemoReplacedFile> DemoReplacedFiles(const QString& leagueName, const QString& team);

// Whether `relative` (a path inside the program folder) is a file a replacement may name: one of
// DemoReplacedFiles for a league of any safe name. The record of a replacement names no other.
bool DemoReplacesFile(const QString& relative);

// Gives each file its new content, or removes it, as one: an empty result when all is done; else
// a French message that says which league is in place: every old file as it was (the new ones
// are left under their ".part" names for the caller to remove), or the new league in place and
// the record left for the next run to finish (the old files' removal failed, or the record that
// says the new files have their names could not be synced with its folder). A replacement whose
// record may say so is never undone. Each file is synced before it takes its name, and its
// folder after. A file in place that is not a file (a folder, a link) is refused before anything.
QString ReplaceDemoFiles(const QString& folder, const std::vector<DemoReplacedFile>& files);

// Finishes the replacement a killed maker left in the folder when all its new files had their
// names, else puts the old files back, and removes what it left (its ".part" files included).
// Empty when done or when there was none, and `told`, when given, gets what was done, in French
// (empty when there was none); else a French message, and the record stays for the next run. A
// record that does not read whole, or that names any file but those a replacement touches
// (DemoReplacesFile), is refused with a message naming it, and nothing is touched.
QString FinishCutShortDemoReplacement(const QString& folder, QString* told = nullptr);

}  // namespace demo

#pragma once
#include <QString>
#include <vector>

class QMenuBar;
class TabListBox;

// Small services of every screen, acting on the run state: the two sound channels, the file
// test, list tab stops and the lock of the main window's menus.

// The music channel plays Run.MusicPath; the caller sets it before PlayMusic, and StopMusic
// stops whatever file it names at that moment. Nothing is sent while Run.SoundOn is False, and a
// missing file plays nothing, silently.
void PlayMusic();
void StopMusic();
// The effects channel, the same way over Run.EffectPath; it plays over the music.
void PlaySoundEffect();
void StopSoundEffect();

// Run.FileFound = whether the file (a stored or native path) can be opened for reading. A
// folder, an empty text or any error give False; the file is never created or changed.
void FileExists(const QString& path);

// Sets the list's tab stops, in dialog units; a negative stop right-aligns its column.
void SetListTabStops(TabListBox* list, const std::vector<int>& stops);

// The menu bar whose eight top menus HideMainMenus and ShowMainMenus act on (the main window
// registers its own; nullptr forgets it). Menus are found by objectName.
void SetMainMenuBar(QMenuBar* menuBar);
// Hides the top menus and sets Run.BusyFlag, which keeps the user from closing the main window.
void HideMainMenus();
// Shows the top menus again and clears Run.BusyFlag.
void ShowMainMenus();
// The objectNames of the eight top menus, in the order they are shown and hidden.
const std::vector<QString>& MainMenuNames();

// The native path of a stored path under Run.AppFolder (see platform/Paths.h).
QString AppPath(const QString& stored);

// Whether a name taken from the league file may be a file's name in a picture folder: it holds no
// path separator, no drive colon, no ".." and no wildcard, so it cannot lead out of its folder.
bool IsSafePictureName(const QString& name);
// Every picture path built from a value of the league file goes through here: the stored path
// "\Images\<folder>\<name><ending>" when the name is safe, else the folder's generic picture:
// the letter portrait for "Joueurs", the league's logo for "Logos", the unknown coach for
// "Coaches", and no picture (an empty text) in any other folder.
QString LeaguePicture(const QString& folder, const QString& name, const QString& ending);

// A player's portrait, as a stored path: "\Images\Joueurs\<Nom>.jpg" when that file exists,
// else the generic "\Images\CustomJoueurs\Joueur<n>.jpg", n being the Windows-1252 code of the
// name's first character minus 64 (1 for "A"). A name holding a path separator, ":" or ".."
// never names a file and gets the generic picture. Leaves Run.FileFound as the test of the
// player's own picture left it.
QString PortraitFallback(const QString& nom);
// A name as typed names are compared: without case and without accents ("Émile" and "emile"
// compare equal). Every match of a typed name goes through it.
QString FoldedName(const QString& name);
// The SQL function that folds a column the same way, and its registration on a connection
// (repeatable; cheap).
inline const QString kNameFoldFunction = QStringLiteral("desk_fold");
class LeagueDb;
void RegisterNameFolding(LeagueDb& db);

// The generic picture of a name's initial, "\Images\CustomJoueurs\Joueur<n>.jpg" with n its place
// in the alphabet (an accented initial counts as its base letter); the default portrait
// "\Images\Joueurs\Player.jpg" when the name opens with no letter. Every screen uses it.
QString LetterPortrait(const QString& nom);

#pragma once
#include <QString>
#include <functional>

class Recordset;
class Value;

// Small pieces shared by the analysis, archive and chart screens.

// A league rank as the reports write it: "(1er dans la Ligue)", "(2e dans la Ligue)",
// "(n" + "ème dans la Ligue)". The suffix, when given, goes before the closing parenthesis
// (" parmi les joueurs actifs").
QString LeagueRankText(int rank, const QString& suffix = QString());

// A whole-number field as text: a null reads as 0, as the original engine's numbers did.
QString NumberText(const Value& v);

// Whether a name taken from the league file may stand in a picture's file name: no path
// separator, no "..", no ":" and no wildcard. Others get the generic picture.
bool SafePictureName(const QString& name);

// A club's logo as a stored path ("\Images\Logos\<club>.gif"); the league's logo for a key that
// cannot be a file name.
QString ClubLogoPath(const QString& club);

// The generic portrait of a name: "\Images\CustomJoueurs\Joueur<n>.jpg", n being the
// Windows-1252 code of the name's first character minus 64.
QString LetterPortraitPath(const QString& nom);


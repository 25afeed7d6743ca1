#pragma once
#include <QString>

// A name that becomes part of a file name (a league's name, a club's key, whether read from the
// league file or given to the demo maker), and travels in file names to the commissioner's
// system. Refused:
// - an empty name;
// - what could leave its folder or match other files: a path separator ("/", "\"), "..", ":", a
//   wildcard ("*?[]");
// - what the commissioner's system refuses in a name or takes for something else: "<>|\"", a
//   trailing dot or space (it drops them, so " " and "." name nothing), and a device's name
//   (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9, LPT1 to LPT9, and COM and LPT with ¹ ² ³),
//   in any case, alone or before a dot;
// - what a listing does not show or the system's calls cut: a control character (U+0000 stops
//   them), a format character (U+200B, U+202E, U+FEFF, U+00AD...), a line or paragraph separator
//   (U+2028, U+2029), a letter that draws nothing (the fillers U+115F, U+1160, U+3164, U+FFA0 and
//   the blank Braille pattern U+2800), and a lone half of a UTF-16 pair, which no file name can
//   hold. A whole pair (an emoji, a letter above the first plane) is a character like any other,
//   refused only as one of those.
bool IsSafeFileNamePart(const QString& part);

// A name as a message shows it (one given on the command line, one read from a file), with what a
// listing does not show made visible: each control character, format character, line or paragraph
// separator, letter that draws nothing and lone half of a UTF-16 pair as "\xHH" (two hexadecimal
// digits up to U+00FF, four or more above), so that « Mont\x200breal » never reads as a club's
// name. A whole pair is one character, shown as it is unless it is one of those ("Ligue 🏒").
QString ShownName(const QString& name);
// A path as a message shows it: the system's separators, and ShownName's escapes.
QString ShownPath(const QString& path);

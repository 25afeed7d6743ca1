#pragma once
#include <QByteArray>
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
// - every character ShownName escapes: what a listing does not show or the system's calls cut.
bool IsSafeFileNamePart(const QString& part);

// A name as a message shows it (one given on the command line, one read from a file), so that no
// two different names ever show alike. Escaped, as "\x" and hexadecimal digits:
// - every character that shows nothing or changes how others show: the controls (U+0000 stops
//   the system's calls), the default-ignorable characters of Unicode (U+00AD, U+034F, U+200B to
//   U+200F, the bidirectional marks and overrides, U+2060 to U+206F, the variation selectors,
//   U+FEFF, the tags U+E0000 to U+E0FFF...), the other format characters, the line and paragraph
//   separators (U+2028, U+2029), the letters that draw nothing (U+115F, U+1160, U+3164, U+FFA0 and
//   the blank Braille pattern U+2800), and a lone half of a UTF-16 pair, which no file name can
//   hold;
// - a backslash ("\x5c"), so that a name holding the text "\x200b" never reads as one holding
//   U+200B;
// - a hexadecimal digit that follows an escape ("\x200b\x62" for U+200B then "b"), so that an
//   escape ends where its digits end.
// Two digits stand for a character up to U+007F (and, in ShownBytes, for a byte that is not
// UTF-8), four for one up to U+FFFF, five or six above: « Mont\x200breal » never reads as a club's
// name. A whole pair is one character, shown as it is unless it is one of those ("Ligue 🏒").
QString ShownName(const QString& name);
// A path as a message shows it: the system's separators, and ShownName's escapes.
QString ShownPath(const QString& path);
// A name as the system gave it, in bytes (an argument, an environment variable): what is UTF-8
// shown as ShownName shows it, each byte that is not as "\xHH" ("caf\xe9").
QString ShownBytes(const QByteArray& name);
// A text that may already hold shown names (a sentence of a message, a field of the log): what a
// listing does not show escaped as ShownName escapes it, but its backslashes left as they are,
// since they start the escapes of the names it holds. A name from outside goes through ShownName
// first; this only keeps a text that holds one from hiding anything.
QString ShownText(const QString& text);

// Whether a name the system gave in bytes (an argument, an environment variable) is carried whole
// by the toolkit's text: the file name made of that text is the very bytes given. Only then may
// the name reach the disk through the toolkit; any other name is refused (ShownBytes), never
// turned into another file's or folder's name.
bool IsFileNameKeptByToolkitText(const QByteArray& name);

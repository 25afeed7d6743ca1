#pragma once
#include <QString>

// A name that becomes part of a file name (a league's name, a club's key, whether read from the
// league file or given to the demo maker): refused when empty, when it could leave its folder or
// match other files (a path separator, "..", ":", a wildcard "*?[]", and "<>|\"", which the
// commissioner's system refuses in a name), or when it holds a control character, at which the
// system's calls would stop (U+0000) and which a listing would not show, or half a UTF-16 pair,
// which no file name can hold.
bool IsSafeFileNamePart(const QString& part);

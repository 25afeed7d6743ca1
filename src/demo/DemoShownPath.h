#pragma once
#include <QString>

#include <sys/types.h>

// How the demo maker's messages show what they name.

// A path as the maker's messages show it: the system's separators, and what a listing hides made
// visible (ShownName), so that a folder given with a control character never reaches the terminal
// raw.
QString DemoShownPath(const QString& path);

// What stands under a name, from its mode, in French ("c'est un fichier", "c'est un tube nommé").
QString DemoStandingText(mode_t mode);

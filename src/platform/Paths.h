#pragma once
#include <QString>

// The native path of a file named the way the desk stores paths: "\"-separated under the
// program's folder ("\Images\Joueurs\X.jpg", "Images\Joueurs\X.jpg", or the program's folder
// followed by such a tail). A native absolute path stays as it is. A path that climbs out of
// the program's folder with ".." gives an empty text, which no file matches. Without a
// program's folder the path stays relative (to the working folder).
QString AppPath(const QString& stored, const QString& appFolder);

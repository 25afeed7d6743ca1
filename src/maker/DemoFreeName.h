#pragma once
#include <QString>

// A step that gives `path` (or a name of it) a name where none of the maker's own stood, refused:
// `what` ("Impossible de … %1") followed by why, in French, and what to do. EEXIST at `to`: what took
// that name, named with what it is and left as it stands; kFileNoFreeName, kFileNoExchange: what the
// disk cannot do (the file layer's sentence); else the system's error. The names themselves are
// given by the file layer (GiveFreeName, GiveSecondFreeName, ExchangeNames).
QString DemoFreeNameRefused(const QString& what, const QString& path, const QString& to, int error);

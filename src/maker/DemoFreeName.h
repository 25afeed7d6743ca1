#pragma once
#include <QString>

// How the demo maker gives one of its files a name where none of its own stood: only while nothing
// stands there. A name something else took meanwhile is never taken over, whatever the disk knows
// of renames and second names.

// What a disk that gives a name only by a rename that may replace what stands there answers: no
// system error, and no name given.
inline constexpr int kDemoNoFreeName = -1;
// What a disk that cannot swap two names in one step answers: no system error, and nothing swapped.
inline constexpr int kDemoNoExchange = -2;

// Moves the file at `from` to `to` only while nothing stands there: a rename that replaces nothing,
// or where the disk does not know one, a second name and the first removed. 0, the system's error
// (EEXIST: something took the name), or kDemoNoFreeName.
int DemoMoveToFreeName(const QString& from, const QString& to);

// Gives the file at `from` the second name `to` only while nothing stands there; where the disk has
// no second names, it is moved there the same way. As DemoMoveToFreeName.
int DemoSecondFreeName(const QString& from, const QString& to);

// Swaps the files at `a` and `b` in one step, whatever each is: 0, the system's error, or
// kDemoNoExchange. Its caller looks afterwards at what left the name it gave: a name never lies
// empty, and what took it meanwhile is found and put back.
int DemoExchangeNames(const QString& a, const QString& b);

// A step that gives `path` (or a name of it) a name, refused: `what` ("Impossible de … %1") followed
// by why, in French, and what to do. EEXIST at `to`: what took that name, named with what it is and
// left as it stands; kDemoNoFreeName, kDemoNoExchange: what the disk cannot do; else the system's error.
QString DemoFreeNameRefused(const QString& what, const QString& path, const QString& to, int error);

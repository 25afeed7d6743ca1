#pragma once
#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The waiting names the demo maker's new files are written under before they take their own.

// Where a new file's content waits for its name: the name with this after it. A mark no one but
// the maker gives: a manager's own "<file>.part" (a download under way) is never taken for one, and
// the maker, holding its folder, knows any file under such a name for its own.
QString DemoWaitingSuffix();
QString DemoWaitingPath(const QString& path);

// Why what stands at the waiting name `path` (of the kind `mode`) keeps the maker's file out, in
// French.
QString DemoWaitingNameTakenText(const QString& path, mode_t mode);

// Writes `bytes` as the new content of the file `relative` of the program folder `folder` under
// its waiting name, as every new file of the maker's is written: created where nothing stands
// (anything there, a link that leads nowhere included, is kept as it is, never opened nor
// followed), its folders reached as every folder of the program folder is. Neither the file nor
// its folder is synced: the replacement syncs both before the file takes its name. Empty when
// written; else a French message: what stood in the way, or `refused` (naming the file with %1,
// as the manager knows it) followed by the system's error and what to do.
// The system's error told as such (`Plain`), or naming the folder or file it concerns (`Named`).
enum class DemoWaitingError { Plain, Named };
QString DemoWriteWaiting(const QString& folder, const QString& relative, const QByteArray& bytes, const QString& refused,
                         DemoWaitingError told = DemoWaitingError::Plain);

#pragma once
// What the replacement's steps share: how a name of it is made, shown, removed, and how what stands
// there is told apart from what the record says.
#include "maker/DemoFreeName.h"
#include "maker/DemoReplacementRecord.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>

namespace demo::replacement {

inline QString Backup(const QString& path) { return path + QStringLiteral(".ancien"); }

inline QByteArray Name(const QString& path) { return QFile::encodeName(path); }

// A path as the maker's messages show it.
inline QString Shown(const QString& path) { return ShownPath(path); }

// Removes `path` only while it is still the file `id`, looked at last just before: 0 when nothing of
// it stays there, EEXIST when another file stands there (left as it stands), else the system's error.
inline int Remove(const QString& path, const FileId& id)
{
    const FileRemoval removal = RemoveFileIfSame(path, id);
    if (removal.noneLeft())
        return 0;
    return removal.state == FileRemoval::Another ? EEXIST : removal.error;
}

// Why a name could not be removed: another file took it, and was left as it stands.
inline QString AnotherText() { return QStringLiteral("un autre fichier porte ce nom"); }

// Whether what stands at an old file's second name is another entry that took that name, not the
// old file (changed or not): another file, or anything but a file. The replacement leaves it.
inline bool OtherAside(const DemoFileOnDisk& aside, const DemoFileIdentity& old)
{
    return aside.state == DemoFileOnDisk::NotAFile
           || (aside.state == DemoFileOnDisk::File && !SameFile(old.file(), aside.identity.file()));
}

// Whether the file at `path`, looked at without following a link, is the file `id`: what a check
// after an exchange asks of the name the old file (or the new one) left.
inline bool Holds(const QString& path, const FileId& id)
{
    const FileLook found = LookAtName(path);
    return found.isFile() && SameFile(id, found.id);
}

// Quoted paths joined as French joins them, past six the first five and how many more.
QString QuotedList(const QStringList& paths);

}  // namespace demo::replacement

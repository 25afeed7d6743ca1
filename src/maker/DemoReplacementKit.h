#pragma once
// What the replacement's steps share: how a name of it is made, shown, removed, and how what stands
// there is told apart from what the record says.
#include "maker/DemoFreeName.h"
#include "maker/DemoReplacementRecord.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace demo::replacement {

inline QString Backup(const QString& path) { return path + QStringLiteral(".ancien"); }

inline QByteArray Name(const QString& path) { return QFile::encodeName(path); }

// A path as the maker's messages show it.
inline QString Shown(const QString& path) { return ShownPath(path); }

inline bool Unlink(const QString& path) { return ::unlink(Name(path).constData()) == 0 || errno == ENOENT; }

// Why a name could not be removed or given back, in French, to follow it in parentheses.
inline QString RefusedText(int error)
{
    if (error == kDemoNoFreeName)
        return QStringLiteral("ce disque ne donne un nom qu'en remplaçant ce qui le porte peut-être");
    if (error == kDemoNoExchange)
        return QStringLiteral("ce disque ne sait pas échanger les noms de deux fichiers d'un seul coup");
    return SystemErrorText(error, SystemAct::Removing);
}

// Whether what stands at an old file's second name is another entry that took that name, not the
// old file (changed or not): another file, or anything but a file. The replacement leaves it.
inline bool OtherAside(const DemoFileOnDisk& aside, const DemoFileIdentity& old)
{
    return aside.state == DemoFileOnDisk::NotAFile || (aside.state == DemoFileOnDisk::File && aside.identity.inode != old.inode);
}

// Whether the file at `path`, looked at without following a link, is the one of that inode: what a
// check after an exchange asks of the name the old file (or the new one) left.
inline bool HoldsInode(const QString& path, quint64 inode)
{
    struct stat st {};
    return ::lstat(Name(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && quint64(st.st_ino) == inode;
}

// Quoted paths joined as French joins them, past six the first five and how many more.
QString QuotedList(const QStringList& paths);

}  // namespace demo::replacement

/*
 * Asks Linux directly for file states that tests need: protection flags, a socket's leftover name,
 * and whether a freed inode number is reused. Each function closes its own descriptors and reports
 * the outcome as a bool.
 */
#include "FileFlags.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/ioctl.h>
#include <unistd.h>

bool SetFileFlag(const QString& path, FileFlag flag, bool on)
{
    const int bit = flag == FileFlag::Immutable ? FS_IMMUTABLE_FL : FS_APPEND_FL;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The flags just read are the base, so the file's other flags survive the change.
    flags = on ? flags | bit : flags & ~bit;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

bool MakeSocketAt(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un at {};
    // An equal length is refused too, which leaves room for the ending zero.
    if (size_t(name.size()) >= sizeof at.sun_path)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    at.sun_family = AF_UNIX;
    std::memcpy(at.sun_path, name.constData(), size_t(name.size()));
    // Closing the socket does not remove the name that bind made.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    ::close(fd);
    return bound;
}

bool FreedInodesGivenAtOnce(const QString& folder)
{
    const QByteArray a = QFile::encodeName(QDir(folder).filePath(QStringLiteral("essai-a")));
    const QByteArray b = QFile::encodeName(QDir(folder).filePath(QStringLiteral("essai-b")));
    struct stat first {}, second {};
    int fd = ::open(a.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool made = fd >= 0 && ::fstat(fd, &first) == 0;
    ::close(fd);
    ::unlink(a.constData());
    // The first file has lost both its name and its descriptor by now, so its inode is free to be
    // given again.
    fd = ::open(b.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool again = fd >= 0 && ::fstat(fd, &second) == 0;
    ::close(fd);
    ::unlink(b.constData());
    return made && again && first.st_ino == second.st_ino;
}

// A new file's temporary name goes while the descriptor still holds the file: on a disk that keeps
// no birth, a file another makes at the inode a closed file let go, put at that name, is left.
#include "platform/FileLayer.h"
#include "support/TestLeague.h"

#include "FileFlags.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// A new file under a temporary name, another's file renamed over that name, then, at the layer's
// look at the name as the new file is closed, files made by the other until one takes the new
// file's inode, if it is free, and put at the name: what stands there stays.
TEST(NewFile, ItsTemporaryNameGoesOnlyWhileItsDescriptorHoldsIt)
{
    QTemporaryDir dir;
    if (!FreedInodesGivenAtOnce(dir.path()))
        GTEST_SKIP() << "this disk does not give a freed inode at once to the next file made";
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    NewFile file = OpenNewFile(folder, QByteArrayLiteral("."), 0644, false, [] { return QByteArrayLiteral(".neuf-tmp"); });
    ASSERT_TRUE(file.opened());
    ASSERT_EQ(file.temporary, QByteArrayLiteral(".neuf-tmp"));
    struct stat own {};
    ASSERT_EQ(::fstat(file.fd, &own), 0);
    const QByteArray temporary = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral(".neuf-tmp")));
    const QByteArray first = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("premier")));
    {
        const int fd = ::open(first.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "le premier", 10), 10);
        ::close(fd);
    }
    ASSERT_EQ(::rename(first.constData(), temporary.constData()), 0);
    // A disk without births: the layer looks through the system's plain stat.
    bool looked = false, put = false;
    FileLayerCalls().statx = [](int, const char*, int, unsigned, struct statx*) {
        errno = ENOSYS;
        return -1;
    };
    FileLayerCalls().fstatat = [&](int at, const char* name, struct stat* out, int flags) {
        const bool atTemporary = at == folder && QByteArray(name) == ".neuf-tmp";
        for (int n = 0; !looked && !put && atTemporary && n < 64; ++n) {
            const QByteArray made = QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("autre-%1").arg(n)));
            const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            struct stat st {};
            put = fd >= 0 && ::fstat(fd, &st) == 0 && st.st_ino == own.st_ino && ::write(fd, "le second", 9) == 9
                  && ::rename(made.constData(), temporary.constData()) == 0;
            ::close(fd);
        }
        looked = looked || atTemporary;
        return FileSystemCallsOfSystem().fstatat(at, name, out, flags);
    };
    EXPECT_EQ(CloseNewFile(file, folder), 0);
    FileLayerCalls() = FileSystemCallsOfSystem();
    ::close(folder);
    EXPECT_TRUE(looked);
    EXPECT_EQ(FileBytes(QFile::decodeName(temporary)), QByteArray(put ? "le second" : "le premier"))
        << "the other's file at the temporary name was removed";
}

}  // namespace

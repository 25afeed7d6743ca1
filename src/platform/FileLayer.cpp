/*
 * Does file work through a table of system calls that can be replaced at run time. A form that
 * takes a path encodes it and passes it on with AT_FDCWD, often to a form that takes an open
 * folder; failures come back as errno values, with 0 for done, or as a state beside one. Looking
 * at a file gives its identity, which removals and exchanges compare so as to act on the file the
 * caller noted. A new file is opened without its final name, filled, and named last, so an
 * unfinished one does not stand at that name. Closing, listing and resolving paths go straight to
 * the system.
 */
#include "platform/FileLayer.h"

#include "platform/LaunchValues.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

FileSystemCalls fileLayerSystemCalls()
{
    FileSystemCalls calls;
    // The C function takes the mode as an optional argument; this gives it one fixed signature.
    // The mode has no effect unless the flags create a file.
    calls.openat = [](int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); };
    calls.statx = [](int folder, const char* name, int flags, unsigned mask, struct statx* out) {
        return ::statx(folder, name, flags, mask, out);
    };
    calls.fstatat = [](int folder, const char* name, struct stat* out, int flags) {
        return ::fstatat(folder, name, out, flags);
    };
    calls.renameat2 = [](int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
        return ::renameat2(fromFolder, from, toFolder, to, flags);
    };
    calls.linkat = [](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
        return ::linkat(fromFolder, from, toFolder, to, flags);
    };
    calls.unlinkat = [](int folder, const char* name, int flags) { return ::unlinkat(folder, name, flags); };
    calls.mkdirat = [](int folder, const char* name, mode_t mode) { return ::mkdirat(folder, name, mode); };
    calls.symlinkat = [](const char* text, int folder, const char* name) { return ::symlinkat(text, folder, name); };
    calls.readlinkat = [](int folder, const char* name, char* buffer, size_t size) {
        return ::readlinkat(folder, name, buffer, size);
    };
    calls.faccessat = [](int folder, const char* name, int mode, int flags) {
        return ::faccessat(folder, name, mode, flags);
    };
    calls.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
    calls.fsync = [](int fd) { return ::fsync(fd); };
    calls.read = [](int fd, void* data, size_t size) { return ::read(fd, data, size); };
    calls.pread = [](int fd, void* data, size_t size, off_t at) { return ::pread(fd, data, size, at); };
    return calls;
}

// The one table the functions here call through. No lock guards it, so entries are to be replaced
// while no other thread does file work.
FileSystemCalls& fileLayerLive()
{
    // Built on first use, so static objects of other files can call it during start-up, and not
    // destroyed, so their destructors can too.
    static auto* calls = new FileSystemCalls(fileLayerSystemCalls());
    return *calls;
}
// Undoes replacements made through FileLayerCalls(). The assignment copies into the same object,
// so references handed out earlier stay good.
const LaunchReset fileLayerCallsAtLaunch([] { fileLayerLive() = FileSystemCallsOfSystem(); });

FileSystemCalls& fileLayerSys() { return fileLayerLive(); }

QByteArray fileLayerName(const QString& path) { return QFile::encodeName(path); }

// The identity and the look statx gives, as a stat; where the system has no statx (an old kernel,
// a filter that refuses it), the stat itself with no birth.
FileLook fileLayerLook(int folder, const char* name, int flags)
{
    FileLook look;
    struct statx sx {};
    if (fileLayerSys().statx(folder, name, flags | AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0) {
        look.error = 0;
        // Joined from its two halves into the same number a stat holds, so that an identity taken
        // here can be compared with one from FileIdOf.
        look.st.st_dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        look.st.st_ino = sx.stx_ino;
        look.st.st_mode = sx.stx_mode;
        look.st.st_nlink = sx.stx_nlink;
        look.st.st_uid = sx.stx_uid;
        look.st.st_gid = sx.stx_gid;
        look.st.st_rdev = makedev(sx.stx_rdev_major, sx.stx_rdev_minor);
        look.st.st_size = off_t(sx.stx_size);
        look.st.st_blksize = blksize_t(sx.stx_blksize);
        look.st.st_blocks = blkcnt_t(sx.stx_blocks);
        look.st.st_atim = {time_t(sx.stx_atime.tv_sec), long(sx.stx_atime.tv_nsec)};
        look.st.st_mtim = {time_t(sx.stx_mtime.tv_sec), long(sx.stx_mtime.tv_nsec)};
        look.st.st_ctim = {time_t(sx.stx_ctime.tv_sec), long(sx.stx_ctime.tv_nsec)};
        look.id = {quint64(look.st.st_dev), quint64(sx.stx_ino), 0};
        look.attributes = sx.stx_attributes;
        look.attributesKnown = sx.stx_attributes_mask;
        // A disk may not record a birth; the mask tells whether it was given. In nanoseconds, 2 s
        // and 5 ns make 2000000005. Without it the birth stays 0, which SameFile reads as unknown.
        if (sx.stx_mask & STATX_BTIME)
            look.id.birth = qint64(sx.stx_btime.tv_sec) * 1000000000 + sx.stx_btime.tv_nsec;
        return look;
    }
    // ENOSYS alone leads to the older call. Any other error, such as ENOENT, is the answer about
    // the file itself, and asking again would add nothing.
    if (errno != ENOSYS) {
        look.error = errno;
        return look;
    }
    if (fileLayerSys().fstatat(folder, name, &look.st, flags) != 0) {
        look.error = errno;
        return look;
    }
    look.error = 0;
    look.id = {quint64(look.st.st_dev), quint64(look.st.st_ino), 0};
    return look;
}

// Concerns the last part of the name; links among the folders before it are followed in both
// cases.
int fileLayerFollow(FileLink link) { return link == FileLink::Followed ? 0 : AT_SYMLINK_NOFOLLOW; }

// Whether a name removed is all `names` allow of the file found.
bool fileLayerNamesAllow(const FileLook& found, FileNames names)
{
    // A count of 1 means the name found is the file's last. With 2, the removal goes on under
    // FileNames::Any alone.
    return names == FileNames::Any || found.st.st_nlink == 1;
}

// What a disk without second names answers a link.
bool fileLayerNoSecondNames(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS; }

}  // namespace

// A table apart from the live one, so a replaced entry can still reach the system's own call, and
// the reset has something unchanged to copy from.
const FileSystemCalls& FileSystemCallsOfSystem()
{
    static const FileSystemCalls* calls = new FileSystemCalls(fileLayerSystemCalls());
    return *calls;
}

// The live table itself, open to change: an entry set here serves from the next call of the
// functions in this layer.
FileSystemCalls& FileLayerCalls() { return fileLayerLive(); }

// Inode 12 with the births 900 and 900 is one file even on the devices 5 and 6; inode 12 with a
// birth missing on either side needs the same device. An inode used again for a newer file is told
// apart by its birth.
bool SameFile(const FileId& noted, const FileId& found)
{
    // An identity not known on either side matches nothing, so a look that failed cannot pass for
    // the noted file, nor two failures for each other.
    if (!noted.known() || !found.known() || noted.inode != found.inode)
        return false;
    // A birth both know settles it, whatever the device number: a disk mounted again under another
    // keeps its files (a record read back after a restart).
    if (noted.birth != 0 && found.birth != 0)
        return noted.birth == found.birth;
    // Each disk numbers its own inodes, so without two births the number means something only
    // within one device.
    return noted.device == found.device;
}

// A stat carries no birth, so the 0 leaves SameFile to go by device and inode.
FileId FileIdOf(const struct stat& st) { return {quint64(st.st_dev), quint64(st.st_ino), 0}; }

// Wraps a stat the caller has already made. After an error its contents mean nothing, so neither
// they nor an identity are taken over.
FileLook FileLookOf(int error, const struct stat& st)
{
    FileLook look;
    look.error = error;
    if (error == 0) {
        look.st = st;
        look.id = FileIdOf(st);
    }
    return look;
}

// AT_FDCWD makes a relative path start at the working folder; an absolute path ignores it.
FileLook LookAtName(const QString& path, FileLink link) { return LookAtName(AT_FDCWD, fileLayerName(path), link); }

FileLook LookAtName(int folder, const QByteArray& name, FileLink link)
{
    if (name.isEmpty()) {
        FileLook look;
        return look;
    }
    return fileLayerLook(folder, name.constData(), fileLayerFollow(link));
}

// The empty name with AT_EMPTY_PATH asks about the descriptor itself, so the answer holds even if
// the name it was opened by now belongs to another file.
FileLook LookAtOpened(int fd) { return fileLayerLook(fd, "", AT_EMPTY_PATH); }

int OpenFile(const QString& path, int flags, mode_t mode) { return OpenFileAt(AT_FDCWD, fileLayerName(path), flags, mode); }

// Returns the descriptor, or a negative number with the reason left in errno. O_CLOEXEC is added
// to whatever flags come in, so that programs started later do not inherit the file; an open
// broken off by a signal is tried again.
int OpenFileAt(int folder, const QByteArray& name, int flags, mode_t mode)
{
    int fd;
    do
        fd = fileLayerSys().openat(folder, name.constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

FileRemoval RemoveFileIfSame(const QString& path, const FileId& id, FileNames names)
{
    return RemoveFileIfSame(AT_FDCWD, fileLayerName(path), id, names);
}

FileRemoval RemoveFileIfSame(int folder, const QByteArray& name, const FileId& id, FileNames names)
{
    return RemoveFileIfSame(
        id, names, [&] { return LookAtName(folder, name); },
        [&] { return fileLayerSys().unlinkat(folder, name.constData(), 0); });
}

// Judges for the forms above, with both steps passed in as functions. `remove` has to answer 0 or
// leave its reason in errno, which is read straight after it.
FileRemoval RemoveFileIfSame(const FileId& id, FileNames names, const std::function<FileLook()>& look,
                             const std::function<int()>& remove)
{
    FileRemoval removal;
    // The last look, just before the removal: what a caller saw many steps earlier proves nothing.
    removal.found = look();
    if (!removal.found.found()) {
        // ENOTDIR counts as gone too: a part of the path is not a folder, so nothing can stand at
        // the name.
        removal.state = removal.found.error == ENOENT || removal.found.error == ENOTDIR ? FileRemoval::Gone
                                                                                         : FileRemoval::Failed;
        removal.error = removal.found.error;
        return removal;
    }
    // A folder, another file or a file with more names than allowed is left where it is. This is a
    // judgement and not a failure, so `error` is not set.
    if (removal.found.isFolder() || !SameFile(id, removal.found.id) || !fileLayerNamesAllow(removal.found, names)) {
        removal.state = FileRemoval::Another;
        return removal;
    }
    if (remove() == 0) {
        removal.state = FileRemoval::Removed;
        return removal;
    }
    removal.error = errno;
    // ENOENT here means someone else removed the name after the look above, and the result the
    // caller wanted is reached.
    removal.state = removal.error == ENOENT ? FileRemoval::Gone : FileRemoval::Failed;
    return removal;
}

// Compares no identity: whatever stands at the name goes, except a folder, which unlink refuses.
int RemoveFileName(const QString& path) { return RemoveFileNameAt(AT_FDCWD, fileLayerName(path)); }

int RemoveFileNameAt(int folder, const QByteArray& name)
{
    return fileLayerSys().unlinkat(folder, name.constData(), 0) == 0 ? 0 : errno;
}

int GiveFreeName(const QString& from, const QString& to)
{
    return GiveFreeName(AT_FDCWD, fileLayerName(from), AT_FDCWD, fileLayerName(to));
}

// Moves a file without replacing anything. The system does it in one step where it can, and a
// taken name gives EEXIST. EINVAL and ENOSYS mean the disk or the kernel does not know that flag,
// and a link followed by a removal then does the same in two steps.
int GiveFreeName(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    if (fileLayerSys().renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A second name is refused over anything that stands (EEXIST); the first then goes, while it
    // is still the file that now has both.
    const FileLook moved = LookAtName(fromFolder, from);
    if (!moved.found())
        return moved.error;
    // With neither way open, the answer is a code of this layer's own: a plain rename would work
    // but could replace a file.
    if (fileLayerSys().linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) != 0)
        return fileLayerNoSecondNames(errno) ? kFileNoFreeName : errno;
    // The new name stands by now. If the old one has gone or holds another file, the move is still
    // done and 0 is returned; when its removal fails, both names remain and the error says so.
    const FileRemoval first = RemoveFileIfSame(fromFolder, from, moved.id);
    return first.state == FileRemoval::Failed ? first.error : 0;
}

int GiveSecondFreeName(const QString& from, const QString& to)
{
    return GiveSecondFreeName(AT_FDCWD, fileLayerName(from), AT_FDCWD, fileLayerName(to));
}

int GiveSecondName(const QString& from, const QString& to)
{
    // The encoded names are temporaries that last until the end of this whole expression, which is
    // long enough for the call that reads their pointers.
    return fileLayerSys().linkat(AT_FDCWD, fileLayerName(from).constData(), AT_FDCWD, fileLayerName(to).constData(), 0) == 0
               ? 0
               : errno;
}

// On a disk that refuses second names the file is moved instead, so after a 0 `from` may be gone:
// callers cannot count on both names.
int GiveSecondFreeName(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    if (fileLayerSys().linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) == 0)
        return 0;
    if (!fileLayerNoSecondNames(errno))
        return errno;
    return GiveFreeName(fromFolder, from, toFolder, to);
}

// Both names have to exist, and the system swaps them in one step, so neither is missing in
// between. A disk or kernel without that step gives kFileNoExchange.
int ExchangeNames(const QString& a, const QString& b)
{
    if (fileLayerSys().renameat2(AT_FDCWD, fileLayerName(a).constData(), AT_FDCWD, fileLayerName(b).constData(), RENAME_EXCHANGE) == 0)
        return 0;
    return errno == EINVAL || errno == ENOSYS ? kFileNoExchange : errno;
}

// Exchanges first and checks afterwards: what stood at `b` is then at `a`, where no later change
// of the name `b` can alter the answer.
FileExchange ExchangeChecked(const QString& a, const QString& b, const FileId& expectedAtB)
{
    FileExchange exchange;
    if (const int error = ExchangeNames(a, b)) {
        exchange.error = error;
        return exchange;
    }
    if (SameFile(expectedAtB, LookAtName(a).id)) {
        exchange.state = FileExchange::Exchanged;
        return exchange;
    }
    // Another took `b` before the exchange: it goes back to its name, and `a`'s file to `a`.
    exchange.error = ExchangeNames(a, b);
    // PutBack comes with error 0, since the second exchange worked, so a caller has to read the
    // state and not take 0 for an exchange done. NotPutBack means the two files still have each
    // other's names.
    exchange.state = exchange.error ? FileExchange::NotPutBack : FileExchange::PutBack;
    return exchange;
}

QString FileNamingErrorText(int error)
{
    // This code and the next belong to this layer and are not errno values, so they are answered
    // before the system's texts are asked.
    if (error == kFileNoFreeName)
        return QStringLiteral("ce disque ne donne un nom à un fichier qu'en remplaçant ce qui le porte peut-être");
    if (error == kFileNoExchange)
        return QStringLiteral("ce disque ne sait pas échanger les noms de deux fichiers d'un seul coup");
    return SystemErrorText(error, SystemAct::Removing);
}

int ReplaceName(const QString& from, const QString& to)
{
    return ReplaceNameAt(AT_FDCWD, fileLayerName(from), AT_FDCWD, fileLayerName(to));
}

// With no flags this is a plain rename: a file at `to` is replaced in one step, unlike
// GiveFreeName, which refuses.
int ReplaceNameAt(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    return fileLayerSys().renameat2(fromFolder, from.constData(), toFolder, to.constData(), 0) == 0 ? 0 : errno;
}

int MakeFolder(const QString& path, mode_t mode) { return MakeFolderAt(AT_FDCWD, fileLayerName(path), mode); }

int MakeFolderAt(int folder, const QByteArray& name, mode_t mode)
{
    return fileLayerSys().mkdirat(folder, name.constData(), mode) == 0 ? 0 : errno;
}

// For "/a/b/c" the search starts at index 1, past the root's slash, and tries "/a", then "/a/b",
// then the whole path once no slash is left. Folders made before a failure stay.
int MakeFolders(const QString& path)
{
    const QByteArray full = fileLayerName(path);
    if (full.isEmpty())
        return ENOENT;
    // Each folder on the way, from the first missing one; one made meanwhile by another is as good.
    for (qsizetype at = full.indexOf('/', 1);; at = full.indexOf('/', at + 1)) {
        const QByteArray part = at < 0 ? full : full.left(at);
        // A part that ends in a slash is skipped: it comes from "a//b" or from a slash at the end,
        // and the same folder was handled one step earlier. A link to a folder counts as a folder.
        if (!part.isEmpty() && !part.endsWith('/') && !LookAtName(AT_FDCWD, part, FileLink::Followed).isFolder()) {
            const int error = MakeFolderAt(AT_FDCWD, part);
            if (error && error != EEXIST)
                return error;
            // Something else has the name. If "/a/f" is a file, asking for "/a/f/c" gives ENOTDIR,
            // since it stands in the way, and asking for "/a/f" itself gives EEXIST.
            if (error == EEXIST && !LookAtName(AT_FDCWD, part, FileLink::Followed).isFolder())
                return at < 0 ? EEXIST : ENOTDIR;
        }
        if (at < 0)
            return 0;
    }
}

// Takes an empty folder alone; the system refuses one that still holds anything.
int RemoveFolder(const QString& path)
{
    return fileLayerSys().unlinkat(AT_FDCWD, fileLayerName(path).constData(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

QByteArray ReadLinkAt(int folder, const QByteArray& name, int* error)
{
    char text[4096];
    const ssize_t length = fileLayerSys().readlinkat(folder, name.constData(), text, sizeof text);
    // The system cuts a long text to the buffer without saying so. A length of 4096 may therefore
    // be a cut one and is refused; 4095 is the longest accepted.
    const int failed = length < 0 ? errno : length >= ssize_t(sizeof text) ? ENAMETOOLONG : 0;
    if (error)
        *error = failed;
    // The system puts no zero byte at the end, so the length has to be passed along.
    return failed ? QByteArray() : QByteArray(text, qsizetype(length));
}

QByteArray ReadLink(const QString& path, int* error) { return ReadLinkAt(AT_FDCWD, fileLayerName(path), error); }

// The text is stored byte for byte, with no encoding step, so what ReadLink gave can be put back
// unchanged. It need not lead to anything that exists.
int MakeLink(const QByteArray& text, const QString& path)
{
    return fileLayerSys().symlinkat(text.constData(), AT_FDCWD, fileLayerName(path).constData()) == 0 ? 0 : errno;
}

int AccessFile(const QString& path, int mode)
{
    // AT_EACCESS asks with the effective user, whose rights an open would go by, and not with the
    // real one.
    return fileLayerSys().faccessat(AT_FDCWD, fileLayerName(path).constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

int WriteWhole(int fd, const QByteArray& bytes) { return WriteWhole(fd, bytes.constData(), bytes.size()); }

// A write may take less than it was given: of 10 bytes it may take 4, and the next turn offers the
// 6 from offset 4. An empty input makes no call and returns 0. After an error, the bytes already
// taken stay in the file.
int WriteWhole(int fd, const char* data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = fileLayerSys().write(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing and says no error: the disk has no room left. Whatever errno
        // holds then is an earlier call's.
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

// Does not go on after a short write: the caller compares the count with the size, and finds the
// reason for a negative one in errno.
qint64 WriteOnce(int fd, const QByteArray& bytes)
{
    ssize_t n;
    do
        n = fileLayerSys().write(fd, bytes.constData(), size_t(bytes.size()));
    while (n < 0 && errno == EINTR);
    return n;
}

int SyncFile(int fd) { return fileLayerSys().fsync(fd) == 0 ? 0 : errno; }

int SyncFolder(const QString& path) { return SyncFolderAt(AT_FDCWD, fileLayerName(path)); }

// A name given or removed is sure to outlast a power cut once its folder is synced, which syncing
// the file alone does not promise. O_DIRECTORY makes the open fail on anything but a folder.
int SyncFolderAt(int folder, const QByteArray& name)
{
    const int fd = OpenFileAt(folder, name, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    const int error = SyncOpenedFolder(fd);
    ::close(fd);
    return error;
}

// Some file systems cannot sync a folder and answer EINVAL; that counts as done, since there is
// nothing more to ask of them.
int SyncOpenedFolder(int fd) { return fileLayerSys().fsync(fd) != 0 && errno != EINVAL ? errno : 0; }

// Calls `each` with the open folder's descriptor, so entries can be looked at relative to it even
// if the folder is renamed meanwhile. The descriptor is lent for the call: `each` must not close
// it or keep it.
int ListFolder(int folder, const QByteArray& name, const std::function<void(int fd, const QByteArray& entry)>& each)
{
    const int fd = OpenFileAt(folder, name, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    // From here the stream owns the descriptor and closedir closes both. If the stream cannot be
    // made, the descriptor is still this function's to close.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    // A listing the disk breaks off is told, never taken for a shorter one.
    int error = 0;
    for (;;) {
        // readdir gives null both at the end and on a failure, and errno alone tells them apart.
        // It is cleared on each turn because `each` may have left a value in it.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        // Copied before `each` runs, because the entry's memory belongs to the stream and the next
        // read may overwrite it.
        const QByteArray entryName(entry->d_name);
        if (entryName != "." && entryName != "..")
            each(fd, entryName);
    }
    ::closedir(dir);
    return error;
}

// Links that lead to a file are listed too. When the listing breaks off, the names read so far
// come back beside the error, so the error has to be checked before the list is taken for whole.
FolderFileNames FileNamesIn(const QString& path)
{
    FolderFileNames listed;
    listed.error = ListFolder(AT_FDCWD, QFile::encodeName(path), [&listed](int fd, const QByteArray& entry) {
        if (LookAtName(fd, entry, FileLink::Followed).isFile())
            listed.names << QFile::decodeName(entry);
    });
    // The system lists entries in no set order; sorting makes the result repeatable.
    listed.names.sort();
    return listed;
}

// Every part of the path has to exist, or the result is empty. The system allocates the text
// because no buffer is passed, and it is freed here once copied.
QString CanonicalPath(const QString& path)
{
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString canonical = QFile::decodeName(resolved);
    ::free(resolved);
    return canonical;
}

// For a file not made yet: the fallback gives an absolute path in which links are left unresolved.
QString CanonicalOrAbsolutePath(const QString& path)
{
    const QString canonical = CanonicalPath(path);
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// Whether an error means unnamed files are not to be had here, and not that the folder is at
// fault. EISDIR is what a kernel that does not know the flag answers, as it sees a folder opened
// for writing.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// An empty `temporary` in the result marks an unnamed file, and NameNewFile and CloseNewFile go by
// that. `temporaryName` may be called up to 16 times and has to vary its answer for the later
// tries to help.
NewFile OpenNewFile(int folder, const QByteArray& where, mode_t mode, bool unnamed,
                    const std::function<QByteArray()>& temporaryName,
                    const std::function<void(const QByteArray&)>& named)
{
    NewFile file;
    if (unnamed) {
        // A file without a name disappears with its last descriptor, so a crash leaves nothing
        // behind. O_EXCL is left out, as it would forbid giving the file a name later.
        file.fd = OpenFileAt(folder, where, O_TMPFILE | O_WRONLY, mode);
        if (file.fd >= 0)
            return file;
        file.error = errno;
        if (!NoUnnamedFiles(file.error))
            return file;
    }
    // Where nothing stands only: a file or a link put there by anyone is neither written through
    // nor replaced.
    file.error = EEXIST;
    for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
        file.temporary = temporaryName();
        // Told before the file is created, so the caller can note the name ahead of a crash. It is
        // also told names that then turn out to be taken.
        if (named)
            named(file.temporary);
        file.fd = OpenFileAt(folder, file.temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
        file.error = file.fd < 0 ? errno : 0;
        if (file.fd < 0 && file.error != EEXIST)
            break;
    }
    // The last name tried was not created here. Cleared, it cannot lead a caller to remove someone
    // else's file.
    if (file.fd < 0)
        file.temporary.clear();
    return file;
}

int NameNewFile(const NewFile& file, int folder, const QByteArray& name)
{
    // The temporary name may still stand beside the new one afterwards; WriteNewFile and
    // CloseNewFile take it away.
    if (!file.temporary.isEmpty())
        return GiveSecondFreeName(folder, file.temporary, folder, name);
    // The one place the program names an unnamed file: through its descriptor's entry in /proc,
    // where the system links any file its opener may read; else by the descriptor itself, which
    // asks a right few processes have.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
    // The entry in /proc is itself a link, so AT_SYMLINK_FOLLOW is needed to name the file behind
    // it.
    if (fileLayerSys().linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    // ENOENT has two meanings here: no /proc, or no such target folder. If /proc/self/fd can be
    // reached, the error concerns the target and is final.
    if (errno != ENOENT || fileLayerSys().faccessat(AT_FDCWD, "/proc/self/fd", X_OK, 0) == 0)
        return errno;
    if (fileLayerSys().linkat(file.fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    // A taken name is kept as EEXIST, since another try would meet it too. Other failures become
    // the code that makes WriteNewFile begin again with a temporary name.
    return errno == EEXIST ? EEXIST : kFileCannotNameUnnamed;
}

NewFileWritten WriteNewFile(int folder, const QByteArray& where, const QByteArray& name, mode_t mode,
                            const std::function<QByteArray()>& temporaryName,
                            const std::function<int(int fd, const FileId& id)>& fill, NewFileKept kept,
                            const std::function<void(const QByteArray&)>& named)
{
    NewFileWritten written;
    // The second pass runs when the file of the first could not be named. `fill` may therefore be
    // called twice, each time on a new empty file, and has to write everything from the start.
    for (const bool unnamed : {true, false}) {
        NewFile file = OpenNewFile(folder, where, mode, unnamed, temporaryName, named);
        if (!file.opened()) {
            written.error = file.error;
            return written;
        }
        // Looked at before it is filled, so `fill` gets the identity and can note it while the
        // file does not yet have its final name.
        const FileLook made = LookAtOpened(file.fd);
        written.id = made.id;
        written.error = made.found() ? fill(file.fd, made.id) : made.error;
        if (!written.error)
            written.error = NameNewFile(file, folder, name);
        if (written.error == kFileCannotNameUnnamed && unnamed) {
            CloseNewFile(file, folder);
            continue;
        }
        // The descriptor passes to the caller, who then has to close it. The temporary name goes
        // first; if naming had to move the file, that name is already gone and the removal finds
        // nothing.
        if (!written.error && kept == NewFileKept::Open) {
            if (!file.temporary.isEmpty())
                RemoveFileIfSame(folder, file.temporary, made.id);
            written.fd = file.fd;
            return written;
        }
        // Some disks report a failed write as late as the close, so its error counts even though
        // the file has its name by now. An earlier error is kept, being nearer the cause.
        if (const int closed = CloseNewFile(file, folder); closed && !written.error)
            written.error = closed;
        return written;
    }
    return written;
}

// Can be called again on the same file: the descriptor is set to -1 at the end, and a second call
// returns 0 at once.
int CloseNewFile(NewFile& file, int folder)
{
    if (file.fd < 0)
        return 0;
    // Removed while the descriptor holds the inode: no other file can have it meanwhile.
    if (!file.temporary.isEmpty())
        RemoveFileIfSame(folder, file.temporary, LookAtOpened(file.fd).id);
    file.temporary.clear();
    // Not tried again after an error: Linux has released the descriptor by then, and its number
    // may already belong to another file.
    const int error = ::close(file.fd) == 0 ? 0 : errno;
    file.fd = -1;
    return error;
}

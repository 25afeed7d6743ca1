#pragma once
// The one layer through which the program calls the system on a file by its name, and the one place
// that decides "this is the file we wrote". Everything else states what it wants in these words:
// - a file's identity (FileId), and the one rule that says two looks saw the same file (SameFile);
// - a name removed only while it is still this very file, looked at last just before the removal
//   (RemoveFileIfSame);
// - a name given only where nothing stands (GiveFreeName, GiveSecondFreeName), and two names
//   exchanged with what left them checked (ExchangeChecked);
// - a new file made unnamed and named once written (OpenNewFile, NameNewFile);
// - a folder's sync (SyncFolder);
// - the system's error read at the failing call, a short write told as a full disk (WriteWhole).
// Every call goes through one table (FileLayerCalls), so that a test can replace any of them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

// A file as the disk knows it: its device and inode, and, where the disk says, the moment it was
// made. An inode a removed file let go may be given to the next file made, never its birth.
struct FileId {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birth = 0;  // nanoseconds since the epoch; 0 where the disk does not say
    bool known() const { return inode != 0; }
};

// The one rule: the same inode, born at the same moment where both looks know when (a disk mounted
// again under another device number keeps its files), else on the same device. A file made at a
// reused inode is another file; a look that knows no birth (an old kernel, a disk that keeps none,
// the system's plain stat) falls back on device and inode alone.
bool SameFile(const FileId& noted, const FileId& found);

// What a look at a name, or at an opened file, found. `error` 0: `st` is the system's answer and
// `id` the file's identity; else the system's error (ENOENT: nothing there).
struct FileLook {
    int error = ENOENT;
    struct stat st {};
    FileId id;
    quint64 attributes = 0;       // statx's attributes (immutable, append-only...)
    quint64 attributesKnown = 0;  // those of them the disk says
    bool found() const { return error == 0; }
    bool isFile() const { return error == 0 && S_ISREG(st.st_mode); }
    bool isFolder() const { return error == 0 && S_ISDIR(st.st_mode); }
    bool isLink() const { return error == 0 && S_ISLNK(st.st_mode); }
};

// Whether a link at the name is looked through.
enum class FileLink { NotFollowed, Followed };

// The identity a look through the system's stat gives: no birth, so that SameFile falls back on
// device and inode.
FileId FileIdOf(const struct stat& st);
// What a look made through another's call found (the engine's own, which a test watches as the
// engine's): `st` when `error` is 0.
FileLook FileLookOf(int error, const struct stat& st);

FileLook LookAtName(const QString& path, FileLink link = FileLink::NotFollowed);
// `name` within the folder open as `folder` (AT_FDCWD: the working folder).
FileLook LookAtName(int folder, const QByteArray& name, FileLink link = FileLink::NotFollowed);
FileLook LookAtOpened(int fd);

// Opens `name` (flags as open takes them, O_CLOEXEC always added), again while interrupted: the
// descriptor, or -1 with errno set by the failing call.
int OpenFile(const QString& path, int flags, mode_t mode = 0);
int OpenFileAt(int folder, const QByteArray& name, int flags, mode_t mode = 0);

// What a removal came to.
struct FileRemoval {
    enum State {
        Removed,  // the name is gone, and it was the file asked for
        Gone,     // nothing stood there any more
        Another,  // something else stands there: left as it stands
        Failed,   // the system refused: `error`
    };
    State state = Gone;
    int error = 0;
    FileLook found;  // what the last look found at the name
    bool removed() const { return state == Removed; }
    // Nothing of the file asked for is left at that name (removed, or gone before).
    bool noneLeft() const { return state == Removed || state == Gone; }
};

// Which names of the file allow its removal.
enum class FileNames {
    Any,     // whatever other names it has
    OneName, // only while this is its one name: a file another name also holds is someone's
};

// Removes `name` only while it is still the file `id` (SameFile), a regular file or a link: the last
// look is taken just before the removal. There is no asking the system to remove a name only while
// it holds an inode, so what takes the name in the instant between the two is beyond any check.
FileRemoval RemoveFileIfSame(const QString& path, const FileId& id, FileNames names = FileNames::Any);
FileRemoval RemoveFileIfSame(int folder, const QByteArray& name, const FileId& id, FileNames names = FileNames::Any);
// The same rule for a caller whose look at the name and removal go through calls of its own (the
// engine's file layer, whose calls a test watches as the engine's): `look` looks at the name, no
// link followed; `remove` removes it, 0 or -1 with errno set.
FileRemoval RemoveFileIfSame(const FileId& id, FileNames names, const std::function<FileLook()>& look,
                             const std::function<int()>& remove);

// Removes the name of a file (never a folder) whoever made it, with no look at what stands there:
// only for names that hold nothing of another's, the desk's own files it clears by their names
// alone: the pages of a season gone (`Matchs/<league><year>…`) and the manager's identity file of
// the club he leaves. Any other name goes by RemoveFileIfSame. 0, ENOENT when nothing stood there,
// else the system's error.
int RemoveFileName(const QString& path);
int RemoveFileNameAt(int folder, const QByteArray& name);

// What a disk answers that gives a name only by a rename that may replace what stands there: no
// system error, and no name given.
inline constexpr int kFileNoFreeName = -1;
// What a disk answers that cannot exchange two names in one step: no system error, nothing moved.
inline constexpr int kFileNoExchange = -2;

// Moves `from` to `to` only while nothing stands at `to`, whatever could stand there (a file, a link
// even to nowhere, a folder): a rename that replaces nothing, or, where the disk knows none, a second
// name and the first removed while it is still the file moved. 0, the system's error (EEXIST:
// something stands there), or kFileNoFreeName.
int GiveFreeName(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);
int GiveFreeName(const QString& from, const QString& to);

// Gives the file at `from` the second name `to` only where nothing stands; where the disk has no
// second names, it is moved there as GiveFreeName moves it. As GiveFreeName.
int GiveSecondFreeName(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);
int GiveSecondFreeName(const QString& from, const QString& to);

// Gives the file at `from` the second name `to` only where nothing stands, and never moves it: 0,
// else the system's error (a disk without second names: its own). For a caller that copies the
// file instead, where GiveSecondFreeName would take it from its first name.
int GiveSecondName(const QString& from, const QString& to);

// Exchanges the names `a` and `b` in one step, whatever each holds: 0, the system's error, or
// kFileNoExchange.
int ExchangeNames(const QString& a, const QString& b);

// What a checked exchange came to.
struct FileExchange {
    enum State {
        Exchanged,   // `a`'s file is at `b`, and the file expected is at `a`
        PutBack,     // another than the file expected stood at `b`: the names are as they were
        NotPutBack,  // another stood at `b`, and the exchange back failed: it is now at `a` (`error`)
        Failed,      // nothing moved: `error` (kFileNoExchange on a disk that cannot)
    };
    State state = Failed;
    int error = 0;
    bool exchanged() const { return state == Exchanged; }
};
// Exchanges `a` and `b`, then checks that what left `b` for `a` is `expectedAtB`: if another file
// took `b` meanwhile, the exchange is undone, so that a name never lies empty and another's file is
// never moved away.
FileExchange ExchangeChecked(const QString& a, const QString& b, const FileId& expectedAtB);

// Why a name could not be given, removed or exchanged, in French, to follow in parentheses: what a
// disk cannot do (kFileNoFreeName, kFileNoExchange), else the system's words for a removal.
QString FileNamingErrorText(int error);

// Renames `from` over `to`, replacing what stands there: 0, else the system's error.
int ReplaceName(const QString& from, const QString& to);
int ReplaceNameAt(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to);

// Makes the folder `path` (0777 less the process's mask): 0, EEXIST where anything stands, else the
// system's error. MakeFolders makes each missing folder on the way, as `mkdir -p`: 0 when the last
// is a folder at the end.
int MakeFolder(const QString& path, mode_t mode = 0777);
int MakeFolderAt(int folder, const QByteArray& name, mode_t mode = 0777);
int MakeFolders(const QString& path);
// Removes an empty folder: 0, else the system's error.
int RemoveFolder(const QString& path);

// The text of the link at `path`: empty when nothing stands there, or not a link (`error`, when
// given, gets the system's error).
QByteArray ReadLinkAt(int folder, const QByteArray& name, int* error = nullptr);
QByteArray ReadLink(const QString& path, int* error = nullptr);

// Makes a link at `path` whose text is `text`, only where nothing stands: 0, else the system's error
// (EEXIST: something stands there).
int MakeLink(const QByteArray& text, const QString& path);

// Whether the effective user may do `mode` (R_OK, W_OK, X_OK) at `path`: 0, else the system's error.
int AccessFile(const QString& path, int mode);

// Writes all of `bytes` at the descriptor: 0, or the error of the failing write. A write that takes
// nothing without an error is a full disk (ENOSPC), never the last unrelated error.
int WriteWhole(int fd, const QByteArray& bytes);
int WriteWhole(int fd, const char* data, qsizetype size);

// One write of `bytes`, again while interrupted: how many bytes went in, or -1 with errno set by the
// write; for a writer whose one write must say whether the whole went in (a line of a log).
qint64 WriteOnce(int fd, const QByteArray& bytes);

// Syncs the file `fd` to the disk: 0, else the system's error.
int SyncFile(int fd);

// Syncs a folder (the names it holds) to the disk: 0, else the system's error. Opened without
// waiting, as a folder only: anything else under the name (a FIFO, a file) is refused (ENOTDIR),
// never waited on. A link at a folder is followed. A system that cannot sync a folder (EINVAL)
// counts as done.
int SyncFolder(const QString& path);
int SyncFolderAt(int folder, const QByteArray& name = QByteArrayLiteral("."));
// The same for a folder already open.
int SyncOpenedFolder(int fd);

// Calls `each` with every name of the folder `name` under `folder` but "." and "..", and the
// folder's descriptor to look at them by: 0, else the system's error opening or reading the folder
// (the names given before a read that failed were given).
int ListFolder(int folder, const QByteArray& name, const std::function<void(int fd, const QByteArray& entry)>& each);

// The names of the files in the folder `path` that are regular files, or links to one, and whether
// the listing went to its end: `error` the system's error opening or reading the folder (ENOENT: no
// folder there), the names given before a read that failed given. A caller that acts on what is
// not there learns that the list may be short.
struct FolderFileNames {
    QStringList names;
    int error = 0;
    bool whole() const { return error == 0; }
};
FolderFileNames FileNamesIn(const QString& path);

// The path with its links, "." and ".." resolved as the system resolves them: empty where it leads
// nowhere.
QString CanonicalPath(const QString& path);
// The same where the path leads somewhere, else the path made absolute: one key for a file, whether
// it is there yet or not.
QString CanonicalOrAbsolutePath(const QString& path);

// A new file being written: unnamed (O_TMPFILE) where the disk makes such files, so that a kill
// leaves nothing behind; else under a temporary name of the writer's where nothing stood.
struct NewFile {
    int fd = -1;
    int error = 0;          // when not opened (fd -1): the system's error
    QByteArray temporary;   // the name it was made under, within its folder; empty: unnamed
    bool opened() const { return fd >= 0; }
    bool unnamed() const { return fd >= 0 && temporary.isEmpty(); }
};
// What a disk without unnamed files answers O_TMPFILE: the errors OpenNewFile falls back on.
bool NoUnnamedFiles(int error);
// A new file for writing in the folder `where` (a path under `folder`, "." for `folder` itself),
// `mode` less the process's mask. `unnamed` false, or a disk that cannot make one: under the first
// free name `temporaryName` gives (within `folder`), tried a few times; `named`, when given, is told
// each such name before it is tried.
NewFile OpenNewFile(int folder, const QByteArray& where, mode_t mode, bool unnamed,
                    const std::function<QByteArray()>& temporaryName,
                    const std::function<void(const QByteArray&)>& named = {});

// What naming an unnamed file answers where the system links no unnamed file (no /proc, no right to
// link by descriptor): write the file again under a temporary name.
inline constexpr int kFileCannotNameUnnamed = -3;
// Gives the new file the name `name` within `folder` only where nothing stands (a second name is
// refused over anything, links included, and follows none): 0, the system's error, or, unnamed,
// kFileCannotNameUnnamed; named, kFileNoFreeName where the disk has no second names and no rename
// that replaces nothing. The temporary name, if any, stays: the caller removes it (CloseNewFile).
int NameNewFile(const NewFile& file, int folder, const QByteArray& name);
// Removes the new file's temporary name while it is still this file, then closes it: 0, or the
// close's error. The name goes while the descriptor still holds the file: once closed, its inode
// may be given at once to the next file made, which another could have put at that name.
int CloseNewFile(NewFile& file, int folder);

// What `fill` answers, in WriteNewFile, to end the file for a reason of its own (which it tells).
inline constexpr int kNewFileStopped = -4;
// Whether WriteNewFile hands the named file's descriptor back or closes it.
enum class NewFileKept { Closed, Open };
// What WriteNewFile came to.
struct NewFileWritten {
    int error = 0;  // 0: written and named; else the system's error, kFileNoFreeName, or what `fill` answered
    FileId id;      // the file made, from its descriptor
    int fd = -1;    // NewFileKept::Open and named: its descriptor, the caller's to close
};
// A new file, written, then named `name` within `folder` only where nothing stands, the one way:
// made unnamed (else under a temporary name, as OpenNewFile), `fill` given its descriptor and
// identity to write it (and sync or note it, before it has any name but a temporary one: 0 to go
// on, else an error that ends it), named (NameNewFile; an unnamed file the system cannot name is
// made again under a temporary name), its temporary name removed while the descriptor still holds
// it. What stands at `name` is never opened, followed nor replaced (EEXIST). A file that does not
// take its name is gone with its descriptor.
NewFileWritten WriteNewFile(int folder, const QByteArray& where, const QByteArray& name, mode_t mode,
                            const std::function<QByteArray()>& temporaryName,
                            const std::function<int(int fd, const FileId& id)>& fill,
                            NewFileKept kept = NewFileKept::Closed,
                            const std::function<void(const QByteArray&)>& named = {});

// The system calls the layer makes, each replaceable for a test; the program leaves them as the
// system's. Each is called as the system's own is, errno set on failure.
struct FileSystemCalls {
    std::function<int(int folder, const char* name, int flags, mode_t mode)> openat;
    std::function<int(int folder, const char* name, int flags, unsigned mask, struct statx* out)> statx;
    std::function<int(int folder, const char* name, struct stat* out, int flags)> fstatat;
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)> renameat2;
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to, int flags)> linkat;
    std::function<int(int folder, const char* name, int flags)> unlinkat;
    std::function<int(int folder, const char* name, mode_t mode)> mkdirat;
    std::function<int(const char* text, int folder, const char* name)> symlinkat;
    std::function<ssize_t(int folder, const char* name, char* buffer, size_t size)> readlinkat;
    std::function<int(int folder, const char* name, int mode, int flags)> faccessat;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<ssize_t(int fd, void* data, size_t size)> read;
    std::function<ssize_t(int fd, void* data, size_t size, off_t at)> pread;
};
// The live table. A test replaces an entry (wrapping the system's, kept in FileSystemCallsOfSystem)
// and the launch's values put it back.
FileSystemCalls& FileLayerCalls();
const FileSystemCalls& FileSystemCallsOfSystem();

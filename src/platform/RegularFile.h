#pragma once
#include "platform/FileLayer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/stat.h>

// A file of the program folder opened to be read: a manager, a copy or a crash may have left
// anything under its name, and nothing there may make the program wait or read elsewhere. So the
// name is looked at first (lstat) and only a regular file is opened, without waiting (a FIFO, a
// device is never opened) and never through a link; what was opened is looked at again (fstat), in
// case something else took the name meanwhile.
class RegularFile {
public:
    // A link at the name: refused as not a regular file, or followed (a settings file, which a
    // manager may keep elsewhere), the file it leads to then held to the same rules.
    enum class LinkAtName { Refused, Followed };

    enum State {
        Opened,           // fd() reads the file; info() is its fstat
        Missing,          // nothing under that name, or its folder is missing (ENOENT, ENOTDIR)
        NotARegularFile,  // something else stands there: kind() says what
        Failed,           // the system refused: error() says why
    };

    static RegularFile Open(const QString& path, LinkAtName link = LinkAtName::Refused);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    State state() const { return m_state; }
    bool opened() const { return m_state == Opened; }
    int fd() const { return m_fd; }
    int error() const { return m_error; }
    const struct stat& info() const { return m_info; }
    // The identity of the file opened (FileLayer.h), its birth included where the disk says.
    const FileId& id() const { return m_id; }
    // What stands under the name when it is not a regular file, in French ("c'est un tube nommé").
    QString kind() const;

    // Reads at most `limit` bytes from where the file stands, feeding `take`: the count read, or -1
    // (error() then says why; EIO for a read that ends before the size the file had when opened).
    qint64 read(qint64 limit, const std::function<void(const char*, qint64)>& take);

private:
    RegularFile() = default;
    void close();

    State m_state = Missing;
    int m_fd = -1;
    int m_error = 0;
    struct stat m_info {};
    FileId m_id;
};

// For tests: runs between the look at a name and its opening, with the path, so that a test can put
// something else under the name meanwhile; an empty hook runs nothing.
void SetRegularFileOpenHook(std::function<void(const QString&)> hook);

// A regular file of at most `limit` bytes read whole, as RegularFile opens it. `size`: what the
// system said of its size when it was opened (0 for the files of /proc, which fill as they are
// read). `tooLarge`: the file holds more than `limit` (bytes is then empty).
struct RegularFileBytes {
    RegularFile::State state = RegularFile::Missing;
    int error = 0;
    QString kind;
    qint64 size = 0;
    FileId id;  // the file read
    bool tooLarge = false;
    QByteArray bytes;
    bool read() const { return state == RegularFile::Opened && !tooLarge; }
};
RegularFileBytes ReadRegularFile(const QString& path, qint64 limit,
                                 RegularFile::LinkAtName link = RegularFile::LinkAtName::Refused);

// Why a file of the program folder was not read, in French, from what was found: what follows the
// file's name in a sentence, "n'est pas un fichier ordinaire (c'est un tube nommé)", "dépasse
// 64 Kio" (`limit`: the size allowed, as the sentence words it) or "n'a pas pu être lu (…)".
QString RegularFileRefusalText(const RegularFileBytes& read, const QString& limit = QString());
QString RegularFileRefusalText(const RegularFile& file);

// What stands under a name that is not a regular file, from its mode, in French: a sentence's
// second half ("c'est un tube nommé").
QString FileKindText(mode_t mode);
// What stands under a name, from its mode, in French, as a noun with its article ("un tube
// nommé", "un fichier"): what a link leads to.
QString FileKindNoun(mode_t mode);

// The system's error number in French, never the library's English words: "Le système a refusé
// <what> (erreur 5, EIO)" for the errors with no words of their own here. `what` is the act
// refused ("la lecture", "l'écriture").
QString SystemRefusalText(int error, const QString& what);

// What the system was asked when it refused, for the words its error number is told with.
enum class SystemAct {
    Reading,        // a file read
    Writing,        // a file written (rights refused are the folder's)
    Syncing,        // a file or folder synced to the disk, its bytes written
    Removing,       // a name removed or given by a rename
    OpeningFolder,  // a folder opened
    Creating,       // a new name asked of a folder that stands (a file or a folder made there)
};
// The system's error number in French, one table for every act, with a few words of an act's own
// where the same error means another thing to it: a sentence that fits inside parentheses after
// what failed. An error with no words here is told by SystemRefusalText.
QString SystemErrorText(int error, SystemAct act);

// Why a file could not be read (SystemErrorText for a reading): a sentence that fits inside
// parentheses after "… n'a pas pu être lu".
QString ReadErrorText(int error);
// The cause of a read the disk could not make, after "Le disque n'a pas pu lire <the file>": empty
// for the disk's own error (EIO, which that says already), else the error in parentheses after a
// blank.
QString DiskUnreadCause(int error);

// Whether the file or folder at `path` (a link at it followed) bears an attribute that bars any
// change whoever asks, immutable or append-only: what the system refuses there is no missing
// right, and no right given lifts it. Anything but a file or a folder is not looked into.
bool IsProtectedAgainstChange(const QString& path);

// What bars an act on `path` (the folder asked for a new name when Creating; else the file written
// or removed, or its folder): nothing, or the file's or the folder's protection against change.
enum class ChangeProtection { None, File, Folder };
ChangeProtection ProtectionAgainstChange(const QString& path, SystemAct act);

// SystemErrorText for an act on `path` (as ProtectionAgainstChange takes it): a refusal (EPERM,
// EACCES) where the file or its folder is protected against change is told as that protection
// (« protégé contre toute modification »); else a missing right (EACCES) as one, and EPERM as the
// system's refusal, never as a right. Without a path, SystemErrorText.
QString SystemErrorTextAt(int error, SystemAct act, const QString& path);

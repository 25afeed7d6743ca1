#include "platform/EngineOpen.h"

#include "platform/EngineJournal.h"
#include "platform/FileLayer.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using EngineOpenCall = int (*)(const char*, int, int);
using EngineUnlinkCall = int (*)(const char*);
using EngineLstatCall = int (*)(const char*, struct stat*);
using EngineStatCall = int (*)(const char*, struct stat*);

// The layer whose calls are replaced, and its own calls, which the replacements hand every opening
// and removal to.
sqlite3_vfs* engineLayer = nullptr;
EngineOpenCall engineOpenNext = nullptr;
EngineUnlinkCall engineUnlinkNext = nullptr;
EngineStatCall engineStatNext = nullptr;

// What the engine was refused last in a thread. A connection may close in the exit handlers, once
// the main thread's objects of thread duration have gone: this is never destroyed in the main
// thread, and goes with any other thread that ends.
struct EngineOpenThread {
    EngineRefusal refused;
    // The name whose opening to write was the last opening in this thread, refused.
    std::string writeRefused;
    // The journal whose last look (an opening to read) the disk could not read, and its error:
    // the engine then takes it for a journal to play back, and opens it to write.
    std::string lookUnread;
    int lookUnreadError = 0;
};
EngineOpenThread& engineOpenThread()
{
    static const pthread_key_t key = [] {
        pthread_key_t k{};
        ::pthread_key_create(&k, [](void* state) { delete static_cast<EngineOpenThread*>(state); });
        return k;
    }();
    thread_local EngineOpenThread* state = nullptr;
    if (!state) {
        state = new EngineOpenThread;
        ::pthread_setspecific(key, state);
    }
    return *state;
}
thread_local EngineOpensHeld* engineOpenHeld = nullptr;
thread_local unsigned engineOpenPlaybacks = 0;

// The engine's source of randomness, a device it only reads.
constexpr const char* kEngineOpenRandom = "/dev/urandom";
// What the engine puts on a descriptor below 3 before it opens a file there, so that nothing
// written to the standard outputs ever reaches a league: the null device, opened with the flags
// of the file it was opening.
constexpr const char* kEngineOpenNull = "/dev/null";

// A descriptor opened, or the refusal that stands instead.
struct EngineOpened {
    int fd = -1;
    EngineRefusal refusal;
};

EngineRefusal engineOpenRefusal(EngineRefusal::Why why, const char* name)
{
    EngineRefusal refusal;
    refusal.why = why;
    refusal.name = name;
    refusal.league = engineOpenHeld && refusal.name == engineOpenHeld->name();
    return refusal;
}

EngineOpened engineOpenSystemRefusal(const char* name, int error)
{
    EngineOpened opened;
    opened.refusal = engineOpenRefusal(EngineRefusal::Why::System, name);
    opened.refusal.error = error;
    return opened;
}

EngineOpened engineOpenRefusedAs(EngineRefusal::Why why, const char* name, int fd = -1)
{
    if (fd >= 0)
        ::close(fd);
    EngineOpened opened;
    opened.refusal = engineOpenRefusal(why, name);
    return opened;
}

EngineOpened engineOpenNotAFile(const char* name, const struct stat& st, int fd)
{
    EngineOpened opened = engineOpenRefusedAs(EngineRefusal::Why::NotAFile, name, fd);
    opened.refusal.mode = st.st_mode;
    return opened;
}

// A name looked at as the engine looks at names, through its layer's own call (which a test may
// watch as it watches the engine's).
int engineLookAtName(const char* name, struct stat* st)
{
    const auto call = reinterpret_cast<EngineLstatCall>(engineLayer->xGetSystemCall(engineLayer, "lstat"));
    if (call)
        return call(name, st);
    const FileLook look = LookAtName(AT_FDCWD, QByteArray(name));
    if (!look.found()) {
        errno = look.error;
        return -1;
    }
    *st = look.st;
    return 0;
}

// The same look, in the file layer's words.
FileLook engineLook(const char* name)
{
    struct stat st {};
    const int error = engineLookAtName(name, &st) == 0 ? 0 : errno;
    return FileLookOf(error, st);
}

// Whether the descriptor the engine opened as `name` is still the file at that name.
bool engineStillAtName(int fd, const char* name)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0 && engineLookAtName(name, &named) == 0
           && SameFile(FileIdOf(opened), FileIdOf(named));
}

// `name` removed through the engine's own calls, by the file layer's one rule: only while it is
// still the file `id`, looked at last just before the removal.
FileRemoval engineRemoveIfSame(const char* name, const FileId& id)
{
    return RemoveFileIfSame(
        id, FileNames::Any, [name] { return engineLook(name); }, [name] { return engineUnlinkNext(name); });
}

// The null device the engine puts on a descriptor below 3: accepted as that device only, with
// the access asked and nothing more (it is never created nor truncated).
int engineOpenNull(int flags)
{
    const int fd = engineOpenNext(kEngineOpenNull, (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NOFOLLOW, 0);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || major(st.st_rdev) != 1 || minor(st.st_rdev) != 3)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    return fd;
}

// The file `flags` ask for, never through a link at its name and never waiting. A file to create is
// created exclusively; where one stands already, it is opened as it is, for the look that follows
// to judge. `created`: this call made it.
int engineOpenFile(const char* name, int flags, int mode, bool* created)
{
    *created = false;
    const int plain = flags | O_NOFOLLOW | O_NONBLOCK;
    if (!(flags & O_CREAT) || (flags & O_EXCL))
        return engineOpenNext(name, plain, mode);
    // A name removed between the two tries is tried again: a few times, since each try is one
    // more race to lose for whoever plays with the name.
    for (int tries = 0; tries < 3; ++tries) {
        int fd = engineOpenNext(name, plain | O_EXCL, mode);
        if (fd >= 0) {
            *created = true;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        fd = engineOpenNext(name, plain & ~O_CREAT, mode);
        if (fd >= 0 || errno != ENOENT)
            return fd;
    }
    return -1;
}

// What the engine may not have of a file it opened as `name`, other than its journal: anything but
// a regular file, or one that bears another name too or none any more; for the league held,
// anything but that very file.
EngineRefusal engineOpenLook(int fd, const char* name)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::System, name);
        refusal.error = errno;
        return refusal;
    }
    if (engineOpenHeld && engineOpenHeld->name() == name)
        return engineOpenHeld->look(name, st);
    if (!S_ISREG(st.st_mode)) {
        EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::NotAFile, name);
        refusal.mode = st.st_mode;
        return refusal;
    }
    if (st.st_nlink == 0)
        return engineOpenRefusal(EngineRefusal::Why::Changed, name);
    if (st.st_nlink != 1) {
        EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::OtherNames, name);
        refusal.links = static_cast<unsigned long long>(st.st_nlink);
        return refusal;
    }
    return {};
}

// The league held and whatever else the engine opens but its journal, by the rules above.
EngineOpened engineOpenOwnFile(const char* name, int flags, int mode)
{
    bool created = false;
    EngineOpened opened;
    opened.fd = engineOpenFile(name, flags, mode, &created);
    if (opened.fd < 0)
        return engineOpenSystemRefusal(name, errno);
    opened.refusal = engineOpenLook(opened.fd, name);
    if (opened.refusal.why != EngineRefusal::Why::None) {
        // A file this call made is the engine's own, as it was made: it goes with the refusal.
        struct stat made {};
        if (created && ::fstat(opened.fd, &made) == 0 && made.st_nlink > 0)
            engineRemoveIfSame(name, FileIdOf(made));
        ::close(opened.fd);
        opened.fd = -1;
    }
    return opened;
}

bool engineJournalName(const char* name)
{
    constexpr std::string_view suffix = "-journal";
    const std::string_view whole(name);
    return whole.size() > suffix.size() && whole.substr(whole.size() - suffix.size()) == suffix;
}

// Whether a file at `name`, looked at as `st` and read through `fd`, is the engine's own to remove
// or write over. At a held league's journal's name its identity decides: the journal the engine
// writes through there (or last wrote through) is its own, anything that came there since the
// opening never is, whatever it holds. What stood there at the opening, or at a name no league
// holds, is judged by what it holds: a second name of a file (the other keeps it), or what only
// the engine writes at such a name (a journal's header, the header it zeroes, nothing; at its
// log's name, a log's header).
// A file whose content the disk could not give is judged neither way: `*unread` says the error.
bool engineOpenIsOwn(const char* name, int fd, const struct stat& st, int* unread)
{
    *unread = 0;
    switch (EngineJournalWhoseFile(name, st)) {
    case EngineJournalWhose::Written: return true;
    case EngineJournalWhose::Another: return false;
    case EngineJournalWhose::FoundAtOpening:
    case EngineJournalWhose::Unknown: break;
    }
    if (st.st_nlink >= 2)
        return true;
    const EngineJournalContent content = ReadEngineJournal(fd);
    if ((*unread = content.unread))
        return false;
    if (content.enginesOwn)
        return true;
    constexpr std::string_view log = "-wal";
    const std::string_view whole(name);
    unsigned char head[4];
    if (whole.size() <= log.size() || whole.substr(whole.size() - log.size()) != log || st.st_size < off_t(sizeof head))
        return false;
    if ((*unread = ReadWholeAt(fd, head, sizeof head, 0)))
        return false;
    return head[0] == 0x37 && head[1] == 0x7f && head[2] == 0x06 && (head[3] == 0x82 || head[3] == 0x83);
}

// A journal the disk could not read: refused, its error kept for the manager.
EngineOpened engineOpenUnread(const char* name, int error, int fd)
{
    EngineOpened opened = engineOpenRefusedAs(EngineRefusal::Why::Unread, name, fd);
    opened.refusal.error = error;
    return opened;
}

// Whether a look at or an opening of what a link leads to, failed with `error`, found nothing there
// (a link to nothing, or to itself): anything else is the disk's, and says nothing of what is there.
bool engineOpenLinkLeadsNowhere(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

// A link at a journal's name: where it leads, and whether a journal holding a transaction is there,
// read without waiting. What the disk could not give there is kept as its error: the file may hold
// the league's transaction, so the link is never to be removed on that reading.
void engineOpenLinkLeads(const char* name, EngineRefusal* refusal)
{
    if (!engineJournalName(name))
        return;
    // Where it leads, else (a link to nothing) its own text.
    const QString resolved = CanonicalPath(QFile::decodeName(name));
    refusal->leadsTo = !resolved.isEmpty() ? QFile::encodeName(resolved).toStdString()
                                           : ReadLinkAt(AT_FDCWD, QByteArray(name)).toStdString();
    // Only a regular file is opened where it leads: opening a device may do something.
    const FileLook look = LookAtName(AT_FDCWD, QByteArray(name), FileLink::Followed);
    if (!look.found() && !engineOpenLinkLeadsNowhere(look.error))
        refusal->leadsToUnread = look.error;
    if (!look.isFile())
        return;
    const int fd = engineOpenNext(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        if (!engineOpenLinkLeadsNowhere(errno))
            refusal->leadsToUnread = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        refusal->leadsToUnread = errno;
    } else if (S_ISREG(st.st_mode)) {
        const EngineJournalContent content = ReadEngineJournal(fd);
        refusal->leadsToUnread = content.unread;
        refusal->leadsToTransaction = !content.unread && content.transaction;
    }
    ::close(fd);
}

// A file at the journal's name that holds nothing to play back, as the engine's look at it for
// a crash's journal reads it: empty, so that it is taken for no journal and never played back.
EngineOpened engineJournalNothingToPlayBack(const char* name)
{
    EngineOpened opened;
    opened.fd = engineOpenNext(kEngineOpenNull, O_RDONLY | O_CLOEXEC, 0);
    if (opened.fd < 0)
        return engineOpenSystemRefusal(name, errno);
    return opened;
}

// The engine's journal at `name`, its content deciding, never its names. One the engine creates is
// created exclusively and must still be at its name. One that stands there already is judged by
// what it holds, read through the descriptor opened: a transaction to play back is the league's
// journal (the check beside the league has bound it to the league before the engine opens it)
// and is played back whatever names it has, but never written over by a new one, and never when
// its records stop short; a file that holds nothing to play back is never written: the engine
// reads it as no journal, and removes its name only when the file is its own (engineOpenIsOwn),
// to create its journal afresh. Anything else there is named and left, and a transaction that came
// there while the league is held is never played back. Every journal given to the engine to write
// is watched at its name.
EngineOpened engineOpenJournal(const char* name, int flags, int mode)
{
    const bool create = flags & O_CREAT;
    const bool toWrite = (flags & O_ACCMODE) != O_RDONLY;
    const int plain = (flags | O_NOFOLLOW | O_NONBLOCK) & ~(O_CREAT | O_EXCL);
    for (int tries = 0; tries < 3; ++tries) {
        if (create) {
            const int fd = engineOpenNext(name, plain | O_CREAT | O_EXCL, mode);
            if (fd >= 0) {
                struct stat st {};
                if (!engineStillAtName(fd, name) || ::fstat(fd, &st) != 0)
                    return engineOpenRefusedAs(EngineRefusal::Why::Changed, name, fd);
                EngineJournalWatch(fd, name, st);
                return {fd, {}};
            }
            if (errno != EEXIST)
                return engineOpenSystemRefusal(name, errno);
        }
        int fd = engineOpenNext(name, plain, mode);
        const int error = errno;
        // A file the system refuses to let the engine write is still looked at: what it holds
        // decides whether its name may go.
        bool lookedOnly = false;
        if (fd < 0 && toWrite && (error == EACCES || error == EPERM || error == EROFS)) {
            fd = engineOpenNext(name, (plain & ~O_ACCMODE) | O_RDONLY, 0);
            lookedOnly = fd >= 0;
        }
        if (fd < 0) {
            if (create && errno == ENOENT)
                continue;
            EngineOpened refused = engineOpenSystemRefusal(name, error);
            if (error == ELOOP)
                engineOpenLinkLeads(name, &refused.refusal);
            return refused;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return engineOpenSystemRefusal(name, errno);
        }
        if (!S_ISREG(st.st_mode))
            return engineOpenNotAFile(name, st, fd);
        const EngineJournalContent content = ReadEngineJournal(fd);
        // What the disk did not give says nothing of the file: it is neither played back, nor
        // taken for nothing to play back, nor removed.
        if (content.unread)
            return engineOpenUnread(name, content.unread, fd);
        // A transaction that came at the name while the league is held is never played back into
        // it: the next opening judges it.
        const bool another = EngineJournalWhoseFile(name, st) == EngineJournalWhose::Another;
        if (content.transaction) {
            if (create || (another && toWrite))
                return engineOpenRefusedAs(EngineRefusal::Why::HoldsTransaction, name, fd);
            if (another) {
                ::close(fd);
                return engineJournalNothingToPlayBack(name);
            }
            if (content.cutShort)
                return engineOpenRefusedAs(EngineRefusal::Why::CutShort, name, fd);
            if (lookedOnly) {
                ::close(fd);
                return engineOpenSystemRefusal(name, error);
            }
            if (toWrite) {
                EngineJournalWatch(fd, name, st);
                ++engineOpenPlaybacks;
            }
            return {fd, {}};
        }
        int unread = 0;
        const bool own = engineOpenIsOwn(name, fd, st, &unread);
        if (unread)
            return engineOpenUnread(name, unread, fd);
        if (!toWrite) {
            ::close(fd);
            return engineJournalNothingToPlayBack(name);
        }
        // The engine opens a journal to write without creating it only to play it back: what it
        // found to play back is there no more. Unless it found nothing: its look at the journal
        // was a read the disk could not make, told as such.
        if (!create) {
            const EngineOpenThread& thread = engineOpenThread();
            if (thread.lookUnread == name)
                return engineOpenUnread(name, thread.lookUnreadError, fd);
            return engineOpenRefusedAs(EngineRefusal::Why::Changed, name, fd);
        }
        if (!own)
            return engineOpenRefusedAs(EngineRefusal::Why::Foreign, name, fd);
        // Its name only, while it is still the file judged; another file put there meanwhile
        // is judged in its turn. The descriptor holds the file until then: an inode let go may be
        // given at once to the next file made, at that very name.
        const FileRemoval removal = engineRemoveIfSame(name, FileIdOf(st));
        ::close(fd);
        if (removal.removed())
            EngineJournalNameEmptied(name);
        else if (removal.state == FileRemoval::Failed && removal.found.found())
            return engineOpenSystemRefusal(name, removal.error);
    }
    return engineOpenRefusedAs(EngineRefusal::Why::Changed, name);
}

// What the refusal gives the engine: an error that means "cannot open" to it.
int engineOpenErrno(const EngineRefusal& refusal)
{
    switch (refusal.why) {
    case EngineRefusal::Why::System: return refusal.error;
    case EngineRefusal::Why::OtherNames: return EMLINK;
    case EngineRefusal::Why::NotAFile: return S_ISDIR(refusal.mode) ? EISDIR : ENXIO;
    case EngineRefusal::Why::HoldsTransaction: return EEXIST;
    case EngineRefusal::Why::Unread: return refusal.error;
    case EngineRefusal::Why::Foreign:
    case EngineRefusal::Why::Taken:
    case EngineRefusal::Why::CutShort:
    case EngineRefusal::Why::NotHeld:
    case EngineRefusal::Why::Changed:
    case EngineRefusal::Why::None: break;
    }
    return EPERM;
}

int engineOpenChecked(const char* name, int flags, int mode)
{
    if (std::strcmp(name, kEngineOpenRandom) == 0)
        return engineOpenNext(name, flags | O_NOFOLLOW, mode);
    if (std::strcmp(name, kEngineOpenNull) == 0)
        return engineOpenNull(flags);
    const bool writing = (flags & O_CREAT) || (flags & O_ACCMODE) != O_RDONLY;
    const bool held = engineOpenHeld && engineOpenHeld->name() == name;
    // The engine tries a file it could not open to write again for reading only, and would then
    // fail on its first write with a disk error that tells nothing. The league held is the
    // exception: a league the manager may only read is opened for reading.
    EngineOpenThread& thread = engineOpenThread();
    // A look the disk failed refuses the held league's second try too: read-only, it would open as
    // it lies beside a journal nobody judged.
    const bool retry = !writing && thread.writeRefused == name && (!held || thread.refused.look);
    thread.writeRefused.clear();
    if (retry) {
        errno = engineOpenErrno(thread.refused);
        return -1;
    }
    // What stands at a name whose look the disk failed in this opening is opened by no one: the
    // engine would take what it finds, or fails to find, for its verdict.
    if (thread.refused.look && thread.refused.name == name) {
        if (writing)
            thread.writeRefused = name;
        errno = engineOpenErrno(thread.refused);
        return -1;
    }
    const bool journal = !held && engineJournalName(name);
    const EngineOpened opened = journal ? engineOpenJournal(name, flags, mode) : engineOpenOwnFile(name, flags, mode);
    if (journal && !writing) {
        const bool unread = opened.refusal.why == EngineRefusal::Why::Unread;
        thread.lookUnread = unread ? name : std::string();
        thread.lookUnreadError = unread ? opened.refusal.error : 0;
    }
    // A transaction refused by its journal's name stays told until the next transaction's look at
    // that name: a file the engine opens meanwhile (to roll back, or a temporary one) says nothing of it.
    if (writing && (opened.fd < 0 || !thread.refused.transaction)) {
        thread.refused = opened.refusal;
        if (opened.fd < 0)
            thread.writeRefused = name;
    }
    if (opened.fd < 0)
        errno = engineOpenErrno(opened.refusal);
    return opened.fd;
}

// A name the engine removes as its own (a journal once its transactions are done, a stale journal
// or log of an empty league): only a regular file that is its own (engineOpenIsOwn) loses that
// name, and only that name. A link, anything but a regular file, or another's file is left as it
// stands and named. Between the look and the removal
// another may put something at the name: the removal waits for a last look, through the engine's
// own, that finds the file judged there still.
int engineUnlinkOwnName(const char* name)
{
    // Nor is anything removed at a name whose look the disk failed in this opening.
    if (const EngineRefusal& refused = engineOpenThread().refused; refused.look && refused.name == name) {
        errno = refused.error;
        return -1;
    }
    // The journal closed there is judged now, and never again.
    struct Forget {
        const char* name;
        ~Forget() { EngineJournalForget(name); }
    } forget{name};
    // Nothing at the name is nothing to remove: a file put there meanwhile is never removed unlooked.
    const FileLook look = LookAtName(AT_FDCWD, QByteArray(name));
    if (!look.found()) {
        errno = look.error;
        return -1;
    }
    const struct stat& st = look.st;
    auto refuse = [&](EngineRefusal::Why why) {
        EngineRefusal refusal = engineOpenRefusal(why, name);
        refusal.mode = st.st_mode;
        refusal.removal = true;
        if (S_ISLNK(st.st_mode))
            engineOpenLinkLeads(name, &refusal);
        engineOpenThread().refused = refusal;
        errno = EPERM;
        return -1;
    };
    if (!S_ISREG(st.st_mode))
        return refuse(EngineRefusal::Why::NotAFile);
    // Held open until the removal: an inode let go may be given at once to the next file made,
    // at that very name, which the removal's look would take for the file judged.
    struct Held {
        int fd;
        ~Held()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } held{engineOpenNext(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0)};
    const int fd = held.fd;
    int unread = fd < 0 && errno != ENOENT && errno != ELOOP ? errno : 0;
    struct stat opened {};
    if (fd >= 0 && ::fstat(fd, &opened) != 0)
        unread = errno;
    const bool judged = fd >= 0 && !unread && SameFile(look.id, FileIdOf(opened));
    const bool own = judged && engineOpenIsOwn(name, fd, opened, &unread);
    // A file the disk could not open or look at is no change made by another: its error is told.
    if (!judged && !unread)
        return refuse(EngineRefusal::Why::Changed);
    if (unread) {
        refuse(EngineRefusal::Why::Unread);
        engineOpenThread().refused.error = unread;
        return -1;
    }
    if (!own)
        return refuse(EngineRefusal::Why::Foreign);
    const FileRemoval removal = engineRemoveIfSame(name, look.id);
    if (removal.state == FileRemoval::Another)
        return refuse(EngineRefusal::Why::Changed);
    if (!removal.removed()) {
        errno = removal.error;
        return -1;
    }
    EngineJournalNameEmptied(name);
    return 0;
}

// The engine looks for a crash's journal by a stat of its name, twice in an opening (whether one
// is hot, then before it opens it to play it back), and takes any failure for no journal: the
// league would open as it lies, part of a commit in it. A look at a journal's name that the disk
// fails is the opening's verdict instead: recorded as the disk's refusal, and answered as a file
// that holds something, so that the engine goes on to open it, and that opening is refused
// (engineOpenChecked): the engine's opening fails, told by the refusal. Only a later look that
// finds nothing there lets the opening go on: there is nothing to judge, and nothing to refuse.
// Looked at through the file layer, which a test replaces apart from the desk's own looks; any
// other name, and any answer but a failure, is the system's, unchanged.
int engineStatChecked(const char* name, struct stat* st)
{
    if (!engineJournalName(name))
        return engineStatNext(name, st);
    const int rc = FileLayerCalls().fstatat(AT_FDCWD, name, st, 0);
    const int error = errno;
    EngineRefusal& refused = engineOpenThread().refused;
    if (rc == 0 || error == ENOENT) {
        if (rc != 0 && refused.look && refused.name == name)
            refused = {};
        errno = error;
        return rc;
    }
    refused = engineOpenRefusal(EngineRefusal::Why::Unread, name);
    refused.error = error;
    refused.look = true;
    *st = {};
    st->st_mode = S_IFREG | 0600;
    st->st_size = 1;
    return 0;
}

// The engine resolves a link at a database's name before it opens it: the file it leads to would
// be opened, by its own name, wherever it lies.
ssize_t engineReadNoLink(const char* name, char*, size_t)
{
    EngineRefusal& refused = engineOpenThread().refused;
    refused = engineOpenRefusal(EngineRefusal::Why::System, name);
    errno = refused.error = ELOOP;
    return -1;
}

// The folder of `file` as the engine names it, opened to sync it: a link there is followed when it
// leads to a folder, and to nothing else. Refused only where no folder can be opened there: the
// engine then skips the sync without a word, as on a system that cannot open folders.
int engineOpenFolder(const char* file, int* fd)
{
    std::string folder(file);
    const std::string::size_type slash = folder.rfind('/');
    if (slash == std::string::npos)
        folder = ".";
    else if (slash == 0)
        folder = "/";
    else
        folder.resize(slash);
    *fd = engineOpenNext(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    return *fd >= 0 ? SQLITE_OK : SQLITE_CANTOPEN;
}

bool engineOpenReplace(sqlite3_vfs* layer, const char* call, sqlite3_syscall_ptr with)
{
    return layer->xSetSystemCall(layer, call, with) == SQLITE_OK;
}

}  // namespace

bool GuardEngineFileCalls()
{
    // The calls are the layer's, shared by every file layer of its family ("unix-none" included).
    static const bool done = [] {
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall || !layer->xGetSystemCall)
            return false;
        engineLayer = layer;
        engineOpenNext = reinterpret_cast<EngineOpenCall>(layer->xGetSystemCall(layer, "open"));
        engineUnlinkNext = reinterpret_cast<EngineUnlinkCall>(layer->xGetSystemCall(layer, "unlink"));
        engineStatNext = reinterpret_cast<EngineStatCall>(layer->xGetSystemCall(layer, "stat"));
        if (!engineOpenNext || !engineUnlinkNext || !engineStatNext)
            return false;
        // The folder's opening first: once `open` refuses links, the layer's own would refuse the
        // folder's. A layer built without link resolution has no readlink to replace.
        if (!engineOpenReplace(layer, "openDirectory", reinterpret_cast<sqlite3_syscall_ptr>(&engineOpenFolder)))
            return false;
        if (layer->xGetSystemCall(layer, "readlink")
            && !engineOpenReplace(layer, "readlink", reinterpret_cast<sqlite3_syscall_ptr>(&engineReadNoLink)))
            return false;
        if (!engineOpenReplace(layer, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&engineUnlinkOwnName))
            || !engineOpenReplace(layer, "stat", reinterpret_cast<sqlite3_syscall_ptr>(&engineStatChecked))
            || !EngineJournalGuardWrites() || !EngineJournalGuardReads())
            return false;
        return engineOpenReplace(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&engineOpenChecked));
    }();
    return done;
}

EngineRefusal EngineRefused() { return engineOpenThread().refused; }

unsigned EngineJournalsOpenedForPlayback() { return engineOpenPlaybacks; }

namespace {

using EngineWatchedOpenCall = int (*)(const char*, int, int);
EngineWatchedOpenCall engineWatchedOpenNext = nullptr;
thread_local const EngineFileMade* engineFileMadeWatch = nullptr;

// The engine's `open`, above its own guards: a file it makes is told before the engine has its
// descriptor, and one refused is taken away again through the engine's own calls.
int engineWatchedOpen(const char* name, int flags, int mode)
{
    const int fd = engineWatchedOpenNext(name, flags, mode);
    if (fd < 0 || !(flags & O_CREAT) || !engineFileMadeWatch || (*engineFileMadeWatch)(name, fd))
        return fd;
    sqlite3_vfs* layer = sqlite3_vfs_find("unix");
    using CloseCall = int (*)(int);
    using UnlinkCall = int (*)(const char*);
    const auto close = reinterpret_cast<CloseCall>(layer->xGetSystemCall(layer, "close"));
    const auto unlink = reinterpret_cast<UnlinkCall>(layer->xGetSystemCall(layer, "unlink"));
    const FileId made = LookAtOpened(fd).id;
    // Removed while the descriptor still holds it: its inode is given to no other file meanwhile.
    const QString path = QFile::decodeName(name);
    RemoveFileIfSame(made, FileNames::OneName, [&] { return LookAtName(path); }, [&] { return unlink(name); });
    close(fd);
    errno = EIO;
    return -1;
}

// Put above the engine's guards once for the whole process.
bool engineOpenWatched()
{
    static const bool done = [] {
        if (!GuardEngineFileCalls())
            return false;
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall || !layer->xGetSystemCall)
            return false;
        engineWatchedOpenNext = reinterpret_cast<EngineWatchedOpenCall>(layer->xGetSystemCall(layer, "open"));
        return engineWatchedOpenNext
               && layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&engineWatchedOpen))
                      == SQLITE_OK;
    }();
    return done;
}

}  // namespace

const EngineFileMade* WatchEngineFilesMade(const EngineFileMade* watch, bool* watched)
{
    const bool can = engineOpenWatched();
    if (watched)
        *watched = can;
    const EngineFileMade* before = engineFileMadeWatch;
    engineFileMadeWatch = can ? watch : nullptr;
    return before;
}

int EngineCallOpen(const char* name, int flags, int mode) { return engineOpenNext(name, flags, mode); }

int EngineCallLookAtName(const char* name, struct stat* st) { return engineLookAtName(name, st); }

void EngineSetRefusal(const EngineRefusal& refusal) { engineOpenThread().refused = refusal; }

EngineOpensHeld::EngineOpensHeld(std::string name, unsigned long long device, unsigned long long inode, bool oneName)
    : m_name(std::move(name)), m_device(device), m_inode(inode), m_oneName(oneName)
{
    engineOpenHeld = this;
}

EngineOpensHeld::~EngineOpensHeld() { engineOpenHeld = nullptr; }

EngineRefusal EngineOpensHeld::look(const char* name, const struct stat& st)
{
    EngineRefusal refusal = engineOpenRefusal(EngineRefusal::Why::None, name);
    refusal.league = true;
    if (!SameFile(FileId{m_device, m_inode, 0}, FileIdOf(st))) {
        refusal.why = EngineRefusal::Why::NotHeld;
    } else if (m_oneName && st.st_nlink == 0) {
        refusal.why = EngineRefusal::Why::Changed;
    } else if (m_oneName && st.st_nlink != 1) {
        refusal.why = EngineRefusal::Why::OtherNames;
        refusal.links = static_cast<unsigned long long>(st.st_nlink);
    } else {
        // What stands at its journal's name now is the only file there judged by what it holds
        // while the league is held. Looked at beneath the engine's own look, which tests may watch.
        // A look the disk failed is no "nothing there": a crash's journal would be taken for
        // another's, and the league opened as it lies. The opening is refused, nothing noted.
        const std::string journal = m_name + "-journal";
        const FileLook standing = LookAtName(AT_FDCWD, QByteArray::fromStdString(journal));
        if (!standing.found() && standing.error != ENOENT) {
            refusal = engineOpenRefusal(EngineRefusal::Why::Unread, journal.c_str());
            refusal.error = standing.error;
            refusal.look = true;
            return refusal;
        }
        m_opened = true;
        EngineJournalFoundAtOpening(journal.c_str(), standing.found() ? &standing.st : nullptr);
        return {};
    }
    return refusal;
}

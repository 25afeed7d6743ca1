#pragma once
#include <QString>

#include <functional>

#include <string>

#include <sys/stat.h>
#include <sys/types.h>

// Puts its guards in the engine's file layer, on the calls it opens and removes files with.
// No file is opened through a link at its name: its `open` adds O_NOFOLLOW (the league, its
// journal, whatever the engine creates), and a link at a league's name is not resolved by the
// engine either: whoever opens a league resolves that link first, knowing what it is
// (LeagueFileRealPath). The folder the engine opens to sync the names it created or removed
// follows the one rule for folders: a link that leads to a folder is followed, so the sync of a
// folder reached through a link is never lost.
// The engine writes only into files of its own or the league held for it (checked as
// EngineOpensHeld says while an opening lasts): a file it asks to create is created exclusively
// and must still be at its name when looked at. What stands at its journal's name when a league
// is opened is judged by what it holds, read through the descriptor opened, never by its names: a
// transaction to play back (a crash's journal, which the check beside the league has bound to it)
// is played back whatever names it has, and never written over by a new journal; one whose
// records stop short, or whose header stops before its end (a copy cut off), is played back by no
// one, and left as it lies with its league. A file that holds nothing to play back is never
// written: the engine's look for a crash's journal reads it as none. While the league is held,
// identity decides: the engine removes a name at its journal only when the file there is the
// journal it writes through, or last wrote through there (same device and inode), or the file
// that stood there at the opening and is its own by content (a journal's header, the header it
// zeroes, nothing at all, or a second name of a file, which keeps its other). Anything else that
// takes the name while the league is held is never removed, renamed, written or played back,
// whatever it holds: it is named and left, and what needs the name is refused. Its journal
// bears its name whenever a page of the league is written: checked before each transaction and
// before its records count as written, made afresh where the name is gone, and the transaction
// refused where something else took it. Any other file it opens but the league is opened only
// when it is a regular file of one name. No link or anything but a regular file is removed. The
// null device it puts on a descriptor below 3 is the only device it opens besides its source of
// randomness. Nothing it opens makes it wait (a FIFO is refused, not waited on). Its look for a
// crash's journal (`stat`) that the disk fails is never taken for no journal: the opening is
// refused with the disk's cause (Why::Unread, `look`), and so is the held league's when its own
// look at the journal's name fails.
// Put in place once for the whole process, before the engine's first file: false when the
// engine's file layer does not let its calls be replaced, and no league may then be opened.
bool GuardEngineFileCalls();

// What is told of each file the engine makes in one thread (WatchEngineFilesMade): its name and
// descriptor, before the engine has the descriptor. False refuses it.
using EngineFileMade = std::function<bool(const char* name, int fd)>;
// Sets what is told, in this thread, of each file the engine makes (an opening that creates it);
// nullptr: nothing. A file refused is closed and its name removed through the engine's own calls,
// while it is still that very file under that one name, and the engine's opening fails (EIO).
// Returns what was set before. `watched`, when given, says whether the engine's openings can be
// watched at all (the guards in place, its calls replaceable): when not, nothing is ever told.
const EngineFileMade* WatchEngineFilesMade(const EngineFileMade* watch, bool* watched = nullptr);

// Why the engine's last opening or removal, in this thread, of a file it writes (or means to
// write) was refused; Why::None when that opening succeeded. What the engine's "cannot open" stands
// for: the engine tries a refused file again for reading only, and that second refusal (a journal
// that is not there) is not the reason.
struct EngineRefusal {
    enum class Why {
        None,
        System,            // the system's error: `error` (ELOOP: a link at the name)
        NotHeld,           // the league opened is not the file held for it: another took its name
        OtherNames,        // a second name of a file (a hard link): `links` names in all, 2 or more
        NotAFile,          // not a regular file: `mode` says what stands there
        Changed,           // replaced or changed while it was opened: a file it made lost its name
                           // to another, or the transaction it came to play back is there no more
        HoldsTransaction,  // a journal holding a transaction stands where it creates its journal
        Foreign,           // a file at the name of one of its files that is not its own (one name,
                           // neither its journal nor a journal by its content): never written or removed
        Taken,             // its journal's name taken by something else while the league is held:
                           // the transaction refused, `mode` saying what stands there
        CutShort,          // a crash's journal whose records stop short: played back by no one
        Unread,            // a journal the disk could not read (`error`): judged by no one, left as it lies
                           // (`look`: the look at its name failed, nothing known of what stands there)
    };
    Why why = Why::None;
    int error = 0;
    mode_t mode = 0;
    unsigned long long links = 0;
    bool removal = false;  // a stale name the engine meant to remove, left as it stands
    bool league = false;   // the league held (EngineOpensHeld), not a file beside it
    bool transaction = false;  // a transaction's write refused, not an opening
    bool look = false;     // Why::Unread of a look at the name: every opening or removal of it refused
                           // until the engine's next opening to write succeeds (the next transaction,
                           // or league), or a look of its own finds nothing there
    std::string name;      // as the engine named it
    // A link at a journal's name: where it leads, and whether that file holds a transaction (the
    // journal to put at the name itself, never to lose with the link). `leadsToUnread`: the error of
    // a look, an opening or a read there that the disk could not make; what is there is then not
    // known, and the link is never to be removed on that reading.
    std::string leadsTo;
    bool leadsToTransaction = false;
    int leadsToUnread = 0;
};
EngineRefusal EngineRefused();

// How many crash journals the engine opened in this thread to play them back: an opening that
// counts one more has changed its league, which is then checked before anyone uses it.
unsigned EngineJournalsOpenedForPlayback();

// The refusal above in French, naming the file (ShownPath), for the manager: what stands there,
// that it is left as it stands, and what to do; empty when the last opening succeeded.
QString EngineRefusalText(const EngineRefusal& refusal);

// A read the disk could not make as a league was opened, in French (the one text for the desk's
// reads and the engine's): the disk's cause, that nothing was judged on it, and that the league
// and `journal` (the journal being judged) stay as they lie, to be judged again on a mended disk.
// `unread` is the file the disk could not read: that journal, its league (`journal` less its
// "-journal"), or another file beside them (the league's record, what a link leads to).
QString LeagueUnreadText(const QString& unread, int error, const QString& journal);

// While it lasts, the engine's openings in this thread of `name` (the path as the engine makes it,
// whole from the working folder) must give the file of `device` and `inode` that the hold has,
// with that one name when `oneName` (a file the hold created): another file there is refused,
// never read or written, and the refusal names it. One at a time in a thread.
class EngineOpensHeld {
public:
    EngineOpensHeld(std::string name, unsigned long long device, unsigned long long inode, bool oneName);
    ~EngineOpensHeld();
    EngineOpensHeld(const EngineOpensHeld&) = delete;
    EngineOpensHeld& operator=(const EngineOpensHeld&) = delete;

    // Whether the engine opened that name meanwhile, and found there the file held.
    bool opened() const { return m_opened; }
    const std::string& name() const { return m_name; }

    // For the engine's `open`: the file it opened as `name`, refused or not (Why::None).
    EngineRefusal look(const char* name, const struct stat& st);

private:
    std::string m_name;
    unsigned long long m_device;
    unsigned long long m_inode;
    bool m_oneName;
    bool m_opened = false;
};

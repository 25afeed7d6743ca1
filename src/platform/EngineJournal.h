#pragma once
#include "platform/EngineOpen.h"

#include <cstdint>
#include <functional>
#include <string>

#include <sys/stat.h>

// What a file at a journal's name holds, read through a descriptor the way the engine reads a
// journal it plays back: headers of a sector, each counting the records that follow it (or
// leaving the count to the file's size), a record being a page number, the page and a check sum.
struct EngineJournalContent {
    // What the engine would play back: records, in a segment it reaches.
    bool transaction = false;
    // A transaction whose records stop short: a segment's records end past the file's end or
    // fail their check sum before its count, or a header the engine synced (its magic written)
    // lies cut, or what follows a segment stops before the next header. Played back, it would
    // leave the league half-changed; it is played back by no one.
    bool cutShort = false;
    // What only the engine writes at a journal's name: nothing (a journal just made, or emptied
    // between transactions), a journal's header, synced or not yet (its magic and count zero before
    // its sizes), or the header it zeroes between transactions.
    bool enginesOwn = false;
    // It begins with the journal's magic: a header the engine synced, whatever follows.
    bool synced = false;
    // The page's size its first header gives, where that header is whole and its sizes are the
    // engine's; 0 otherwise.
    std::uint32_t pageSize = 0;
    // The system's error of a read the disk could not make whole (EIO for one that gave fewer bytes
    // than the file's size says are there); 0 when every read was. The reading stops there, and
    // nothing above says anything of the file: neither nothing, nor cut short, nor another's.
    int unread = 0;
};
// A record the engine would play back, in the order it would: the page's number and its image as
// the journal holds it (`size` bytes, the page's size).
using EngineJournalRecordRead = std::function<void(std::uint32_t page, const unsigned char* image, std::uint32_t size)>;
// The one reading of the journal's format: `each`, when given, is told every record read whole
// (of a journal cut short, those before the cut).
EngineJournalContent ReadEngineJournal(int fd, const EngineJournalRecordRead& each = {});

// For the engine's file layer (EngineOpen.cpp): the journals it writes through, by descriptor,
// each checked against its name before each transaction and before the transaction's records
// count as written, so that no page of the league is written while its journal has no name.

// The journal the engine was given to write through at `name`.
void EngineJournalWatch(int fd, const char* name, const struct stat& st);
// The descriptor is closed: its journal's file is remembered by name, for the removal that follows.
void EngineJournalClosed(int fd);
// The engine has let the name go (removed, or left to another): a journal it closed there is
// forgotten, so that a file made later at that name, which may be given the same inode, is
// never taken for it.
void EngineJournalForget(const char* name);

// What the engine's bookkeeping knows of the file at a journal's name, looked at as `st`.
enum class EngineJournalWhose {
    Written,         // the journal the engine writes through there, or last wrote through
    FoundAtOpening,  // what stood there when the league was opened: a stale journal, judged by content
    Another,         // anything else that came while the league is held: never removed nor written
    Unknown,         // no league held at that name: judged by content
};
EngineJournalWhose EngineJournalWhoseFile(const char* name, const struct stat& st);
// The league whose journal is `name` is opened: what stands there now (nothing when `st` is
// null) is the one file there judged by its content until the league is closed.
void EngineJournalFoundAtOpening(const char* name, const struct stat* st);
// The engine removed the file at `name`: nothing of the opening stands there any more.
void EngineJournalNameEmptied(const char* name);
// The league whose journal is `name` is closed: the name is no longer held.
void EngineJournalHoldEnds(const char* name);
// What now stands at a held league's journal's name when it is another's (Why::Taken, as a
// transaction refused by it); Why::None otherwise.
EngineRefusal EngineJournalTakenAt(const char* name);

// Puts the checks on the engine's writes and closings; false when its layer refuses.
bool EngineJournalGuardWrites();
// Puts the check on the engine's reads of its journals: a read the system gives short of what the
// journal's size says it holds is told to the engine as the disk's failure (SQLITE_IOERR_READ),
// never taken for the journal's end.
bool EngineJournalGuardReads();

// Shared with EngineOpen.cpp: the engine's own calls, beneath the program's replacements.
int EngineCallOpen(const char* name, int flags, int mode);
int EngineCallLookAtName(const char* name, struct stat* st);
// Sets the refusal the engine's next error is told by.
void EngineSetRefusal(const EngineRefusal& refusal);

#pragma once
#include <QByteArray>
#include <QString>

// The engine's reads and writes of one file (the league, or its journal beside it) counted as they
// reach the disk, through the engine's own system calls, and one of them failed on demand: a read
// that the disk could not make (SQLITE_IOERR_READ), one it cut short without a word (no byte, as at
// the file's end: the engine takes the page for zeros), a write it could not make (SQLITE_IOERR_WRITE), a full
// disk (SQLITE_FULL) or a write past the user's quota (EDQUOT, which the engine calls a failed write). What the engine's page cache serves is no read: a test that wants
// reads shrinks the cache (PRAGMA cache_size). The program's own replacements stay beneath. One at
// a time; put back when it ends.
class FailingEngineFile {
public:
    enum class Fault { None, Read, Short, Write, Full, Quota };
    enum class Target { League, Journal };

    explicit FailingEngineFile(const QString& league, Target target = Target::League);
    ~FailingEngineFile();
    FailingEngineFile(const FailingEngineFile&) = delete;
    FailingEngineFile& operator=(const FailingEngineFile&) = delete;

    // Fails the `n`th read (Fault::Read, Short) or write (Write, Full, Quota) counted from now on, 1 the first;
    // the counts start again from 0. Every other call goes through.
    void failAt(Fault fault, int n);
    // The same, for good: every read (or write) of the kind from the `n`th on fails, as on a disk
    // that has stopped answering.
    void failFrom(Fault fault, int n);
    // The reads and writes of the file counted since the last failAt (or the start).
    int reads() const;
    int writes() const;
    // Whether the failure asked for came (the first of them, failing for good).
    bool failed() const;
};

// A fault's name, for a test case's name.
const char* FailingEngineFaultName(FailingEngineFile::Fault fault);

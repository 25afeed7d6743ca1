#pragma once
#include "data/LeagueFile.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Leaves `path` as a crash in the middle of a commit leaves it: the file with part of the new
// pages written and its rollback journal beside it. The change rewrites every club's name
// ("Equipe" stays) with long texts, more than the page cache holds, so pages reach the file. It
// is made through a plain connection, not the desk's: its journal is never one the desk plays
// back.
inline bool LeaveCrashedCommit(const QString& path, const QString& key)
{
    const QString journal = path + QStringLiteral("-journal");
    const QString fileCopy = path + QStringLiteral(".crash");
    const QString journalCopy = journal + QStringLiteral(".crash");
    {
        auto db = LeagueDb::Open(path, key);
        db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
        db->Begin();
        db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                 {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
        QFile::remove(fileCopy);
        QFile::remove(journalCopy);
        if (!QFile::exists(journal) || !QFile::copy(path, fileCopy) || !QFile::copy(journal, journalCopy))
            return false;
        db->Rollback();
    }
    QFile::remove(path);
    return QFile::rename(fileCopy, path) && QFile::rename(journalCopy, journal);
}

// Whether KillAtPageOneWrite kills as page 1 is written (before it reaches the file) or once it is.
inline constexpr bool kKillOncePageOneIsWritten = true;
inline constexpr bool kKillAsPageOneIsWritten = false;

// Kills this process at the n-th write of a database file's first page from now on, just before
// it reaches the file or just after (`after`): a process killed in the middle of a commit, its journal
// hot, page 1 old or new and the other pages not yet written. With `anyPage`, at the n-th write of
// any of its pages. For a child process: the engine's default file system is replaced for the rest
// of its life.
inline void KillAtPageOneWrite(int nth, bool after, bool anyPage = false)
{
    struct Shim {
        struct File {
            sqlite3_file base;
            bool mainDb;
            sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
        };
        static sqlite3_vfs*& real()
        {
            static sqlite3_vfs* vfs = nullptr;
            return vfs;
        }
        static int& left()
        {
            static int n = 0;
            return n;
        }
        static bool& killAfter()
        {
            static bool a = false;
            return a;
        }
        static bool& anyPage()
        {
            static bool a = false;
            return a;
        }
        static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner(); }
        static const sqlite3_io_methods* io(sqlite3_file* f) { return in(f)->pMethods; }
        static int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
        {
            const bool page1 = reinterpret_cast<File*>(f)->mainDb && (offset == 0 || anyPage()) && --left() == 0;
            if (page1 && !killAfter())
                ::kill(::getpid(), SIGKILL);
            const int rc = io(f)->xWrite(in(f), data, amount, offset);
            if (page1)
                ::kill(::getpid(), SIGKILL);
            return rc;
        }
        static const sqlite3_io_methods* methods()
        {
            static const sqlite3_io_methods m = {
                1,
                [](sqlite3_file* f) { return io(f)->xClose(in(f)); },
                [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return io(f)->xRead(in(f), b, n, o); },
                &write,
                [](sqlite3_file* f, sqlite3_int64 s) { return io(f)->xTruncate(in(f), s); },
                [](sqlite3_file* f, int flags) { return io(f)->xSync(in(f), flags); },
                [](sqlite3_file* f, sqlite3_int64* s) { return io(f)->xFileSize(in(f), s); },
                [](sqlite3_file* f, int l) { return io(f)->xLock(in(f), l); },
                [](sqlite3_file* f, int l) { return io(f)->xUnlock(in(f), l); },
                [](sqlite3_file* f, int* r) { return io(f)->xCheckReservedLock(in(f), r); },
                [](sqlite3_file* f, int op, void* a) { return io(f)->xFileControl(in(f), op, a); },
                [](sqlite3_file* f) { return io(f)->xSectorSize(in(f)); },
                [](sqlite3_file* f) { return io(f)->xDeviceCharacteristics(in(f)); },
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
            return &m;
        }
        static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
        {
            reinterpret_cast<File*>(f)->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
            const int rc = real()->xOpen(real(), name, in(f), flags, outFlags);
            f->pMethods = in(f)->pMethods ? methods() : nullptr;
            return rc;
        }
    };
    static sqlite3_vfs vfs;
    Shim::left() = nth;
    Shim::killAfter() = after;
    Shim::anyPage() = anyPage;
    // Installed once: a second call sets the count anew.
    if (sqlite3_vfs_find("kill-at-page-one"))
        return;
    Shim::real() = sqlite3_vfs_find(nullptr);
    vfs = *Shim::real();
    vfs.zName = "kill-at-page-one";
    vfs.szOsFile = static_cast<int>(sizeof(Shim::File)) + Shim::real()->szOsFile;
    vfs.xOpen = &Shim::open;
    sqlite3_vfs_register(&vfs, 1);
}

// Whether the engine would play the journal beside the league at `path` back (beside the file a
// link at `path` leads to): its header not zeroed.
inline bool CrashJournalIsHot(const QString& path)
{
    static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const QString file = QFileInfo(path).isSymLink() ? QFileInfo(path).canonicalFilePath() : path;
    QFile journal(file + QStringLiteral("-journal"));
    return journal.open(QIODevice::ReadOnly) && journal.read(magic.size()) == magic;
}

using DeskStatements = std::vector<std::pair<QString, Params>>;

// How a child desk is killed in the middle of a change.
struct DeskCrash {
    DeskStatements committed;  // changes committed first, each alone
    QString copy;              // a copy of the file taken once `copyAfter` of them are in
    size_t copyAfter = 0;
    DeskStatements first;      // the interrupted change's first statements
    int pageOneWrite = 0;      // killed at this write of page 1 in the opening, in the change's commit
    bool afterPageOne = false;
};

// Leaves `path` as a desk killed in the middle of a change leaves it: a child process opens the
// league through the desk's connection (the key of the run's connect suffix) and, in one
// transaction, runs the crash's first statements, then rewrites every club's name, more than its
// page cache holds so that pages reach the file. It is killed there, its journal hot, or at the
// write of page 1 its commit makes. Whether it was killed so.
inline bool KillDeskInChange(const QString& path, const DeskCrash& crash = {})
{
    CloseDatabases();
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            if (crash.pageOneWrite > 0)
                KillAtPageOneWrite(crash.pageOneWrite, crash.afterPageOne);
            ::Run.DatabasePath = path;
            auto db = LeagueConnection();
            for (size_t i = 0; i <= crash.committed.size(); ++i) {
                if (i == crash.copyAfter && !crash.copy.isEmpty() && !QFile::copy(path, crash.copy))
                    ::_exit(2);
                if (i < crash.committed.size())
                    db->Exec(crash.committed[i].first, crash.committed[i].second);
            }
            db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
            db->Begin();
            for (const auto& [sql, params] : crash.first)
                db->Exec(sql, params);
            db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                     {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
            if (crash.pageOneWrite > 0)
                db->Commit();
            else if (CrashJournalIsHot(path))
                ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

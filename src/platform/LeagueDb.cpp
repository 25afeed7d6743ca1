#include "platform/SafeFileName.h"
#include "platform/LeagueDb.h"

#include "platform/EngineJournal.h"
#include "platform/EngineOpen.h"
#include "platform/FileLayer.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the opened file holds any page of a database: the engine takes an empty or short file
// for a new database and would write its first page at the first transaction.
bool leagueDbHasPages(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool pages = false;
    if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        pages = sqlite3_column_int64(st, 0) > 0;
    sqlite3_finalize(st);
    return pages;
}

// Whether the engine's error stands for `refused`, a refusal of its file layer: a file it could not
// open (the league, or the journal it creates beside it), would not remove, or a transaction whose
// journal's name was taken.
bool leagueDbRefusedByEngine(int code, const EngineRefusal& refused = EngineRefused())
{
    return refused.why != EngineRefusal::Why::None
           && ((code & 0xff) == SQLITE_CANTOPEN || (code == SQLITE_IOERR_DELETE && refused.removal)
               || ((code & 0xff) == SQLITE_IOERR && refused.transaction));
}

// LeagueEngineFailureCode, judged by `refused`.
int leagueDbFailureCode(int code, int systemError, const EngineRefusal& refused)
{
    if (leagueDbRefusedByEngine(code, refused) && refused.why == EngineRefusal::Why::Unread)
        return SQLITE_IOERR_READ;
    // A write or a sync the disk refused for want of room is a full disk, whatever the engine calls it.
    if ((code & 0xff) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT))
        return SQLITE_FULL;
    return code;
}

// What the engine's error means for the manager; for a file it could not open (the league, or the
// journal it creates beside it) or would not remove, the system's reason or what stands there,
// naming the file, never the engine's guess at it.
QString leagueDbEngineAccount(int code, const QByteArray& journal)
{
    const EngineRefusal refused = EngineRefused();
    if (leagueDbRefusedByEngine(code))
        return EngineRefusalText(refused);
    // A write the disk refused while another's file holds the journal's name is told by that file:
    // the disk did not fail.
    if ((code & 0xff) == SQLITE_IOERR && !journal.isEmpty()) {
        const EngineRefusal taken = EngineJournalTakenAt(journal.constData());
        if (taken.why != EngineRefusal::Why::None)
            return EngineRefusalText(taken);
    }
    return LeagueEngineMessage(code);
}

// The main file of the connection as the engine's file layer has it; nullptr when it has none.
sqlite3_file* leagueDbMainFile(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

// The system's error of the last call on the league's file that failed since the engine opened it
// (a read or write the disk could not make), 0 when none did: whatever the engine made of it, an
// opening it met was stopped by the disk, not by the file. The key's check reads the file's first
// bytes and, where the disk cannot read them, goes on with others of its own: the file then looks
// like one its key does not open, and only this tells the two apart.
int leagueDbFileSystemError(sqlite3* db)
{
    sqlite3_file* file = leagueDbMainFile(db);
    int error = 0;
    if (!file || file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK)
        return 0;
    return error;
}

// One run of the engine's check: whether it said "ok" and nothing else, the code of a read the disk
// (or the memory) could not make that it told, 0 when it told none, and the layer's last error
// then, which may be older than the check.
struct LeagueDbVerdict {
    bool sound = false;
    int diskCode = 0;
    int fileError = 0;
};

LeagueDbVerdict leagueDbCheck(sqlite3* db)
{
    LeagueDbVerdict verdict;
    sqlite3_stmt* st = nullptr;
    int rows = 0;
    bool ok = false;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            ok = ++rows == 1 && text && std::strcmp(text, "ok") == 0;
            // A page the engine could not get: "unable to get the page. error code=N", among its lines.
            static constexpr char kCode[] = "error code=";
            for (const char* at = text; at && (at = std::strstr(at, kCode)); at += sizeof kCode - 1) {
                const int code = std::atoi(at + sizeof kCode - 1);
                if (verdict.diskCode == 0 && LeagueEngineDiskFailure(code))
                    verdict.diskCode = code;
            }
        }
    }
    if (rc != SQLITE_DONE)
        rc = sqlite3_extended_errcode(db);
    sqlite3_finalize(st);
    verdict.sound = rc == SQLITE_DONE && rows == 1 && ok;
    if (verdict.diskCode == 0 && LeagueEngineDiskFailure(rc))
        verdict.diskCode = rc;
    verdict.fileError = leagueDbFileSystemError(db);
    return verdict;
}

// Every byte of the file read again through the connection's own descriptor: the code of the first
// read the disk could not make whole (a page cut short inside the file is the disk's too), 0 when
// every one was. A last read at the file's end leaves the layer no error: the layer keeps none for
// a read that meets the end.
int leagueDbReadEveryPage(sqlite3* db)
{
    sqlite3_file* file = leagueDbMainFile(db);
    if (!file)
        return SQLITE_OK;
    sqlite3_int64 size = 0;
    int rc = file->pMethods->xFileSize(file, &size);
    QByteArray pages(65536, '\0');
    for (sqlite3_int64 at = 0; rc == SQLITE_OK && at < size; at += pages.size())
        rc = file->pMethods->xRead(file, pages.data(), int(std::min<sqlite3_int64>(pages.size(), size - at)), at);
    if (rc == SQLITE_OK) {
        rc = file->pMethods->xRead(file, pages.data(), 1, size);
        if (rc == SQLITE_IOERR_SHORT_READ)
            rc = SQLITE_OK;
    }
    return rc;
}

int leagueDbHoldForRun(sqlite3* db, bool create)
{
    // The desk is the file's only user while it runs: holding the file's lock for the whole run
    // keeps the decrypted page cache valid between statements, where each autocommit statement
    // would otherwise re-read and decrypt the first page. Commits still sync at once. Another
    // desk's lock is reported at once rather than waited for.
    sqlite3_busy_timeout(db, 0);
    char* err = nullptr;
    int rc = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, &err);
    sqlite3_free(err);
    err = nullptr;
    // The journal kept between transactions is emptied at each commit, not only its header zeroed:
    // nothing of an earlier transaction then lies past a crash's records, so a journal that a
    // copy cut off between two of its segments is known by its size.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA journal_size_limit = 0", nullptr, nullptr, &err);
    sqlite3_free(err);
    err = nullptr;
    // SQLCipher only notices a wrong key or a foreign file when it reads the first page.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
    sqlite3_free(err);
    err = nullptr;
    // An existing file must be refused before the write lock below, which would write into it.
    if (rc == SQLITE_OK && !create && !leagueDbHasPages(db))
        rc = SQLITE_NOTADB;
    // Reading took the shared lock; an empty exclusive transaction raises it to the write lock,
    // which exclusive locking mode then keeps, so a second desk is refused on opening rather than
    // on its first write. A read-only file stays readable under the shared lock.
    if (rc == SQLITE_OK && !sqlite3_db_readonly(db, "main")) {
        rc = sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

}  // namespace

QString LeagueFileRealPath(const QString& path)
{
    if (!LookAtName(path).isLink())
        return path;
    const QString real = QFileInfo(path).canonicalFilePath();
    // A link that leads nowhere is opened as given, and found missing.
    return real.isEmpty() ? path : real;
}

namespace {

// A name as the engine makes it whole: from the working folder; empty when that cannot be known.
QByteArray leagueDbWhole(const QByteArray& name)
{
    if (name.startsWith('/'))
        return name;
    char folder[4096];
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) + '/' + name : QByteArray();
}

// The path the engine opens for `path`, as it makes it: whole from the working folder, and while
// it names a link, where the link leads (beside the link when the link says a relative path).
// Links in its folders are the system's to follow, not the engine's. Empty when the working
// folder cannot be known.
QByteArray leagueDbEnginePath(const QString& path)
{
    QByteArray opened = leagueDbWhole(QFile::encodeName(path));
    // As many links as the engine follows before it gives up.
    for (int links = 0; links < 100 && !opened.isEmpty(); ++links) {
        const QByteArray to = ReadLinkAt(AT_FDCWD, opened);
        if (to.isEmpty())
            break;
        opened = to.startsWith('/') ? to : opened.left(opened.lastIndexOf('/') + 1) + to;
    }
    return opened;
}

// The journal's name of the league held at `file`, as the engine makes it.
QByteArray leagueDbJournalName(const QString& file)
{
    return leagueDbWhole(QFile::encodeName(file)) + "-journal";
}

// A connection to a held league closed before it was given to anyone: its journal's name is let go.
void leagueDbCloseHeld(sqlite3* raw, const QString& file)
{
    sqlite3_close(raw);
    EngineJournalHoldEnds(leagueDbJournalName(file).constData());
}

}  // namespace

int LeagueEnginePathLimit()
{
    const sqlite3_vfs* engine = sqlite3_vfs_find(nullptr);
    // Its journal's name is the file's and "-journal": the engine refuses a file whose journal's
    // name would pass its limit.
    return engine ? engine->mxPathname - int(sizeof "-journal" - 1) : 0;
}

QString LeaguePathTooLong(const QString& path)
{
    const int limit = LeagueEnginePathLimit();
    const QByteArray opened = leagueDbEnginePath(path);
    if (limit <= 0 || opened.isEmpty() || opened.size() <= limit)
        return QString();
    const QString to = QFile::decodeName(opened);
    if (LookAtName(path).isLink())
        return QStringLiteral("Le fichier ligue « %1 » est un lien vers « %2 », dont le chemin est trop long : il compte "
                              "%3 octets, et le moteur des ligues n'ouvre pas un fichier ligue dont le chemin en compte "
                              "plus de %4. Placez ce fichier plus près de la racine du disque et faites-y mener le lien, "
                              "puis réessayez.")
            .arg(ShownPath(path), ShownPath(to), QString::number(opened.size()), QString::number(limit));
    return QStringLiteral("Le chemin du fichier ligue « %1 » est trop long : il compte %2 octets, et le moteur des "
                          "ligues n'ouvre pas un fichier ligue dont le chemin en compte plus de %3. Placez le dossier "
                          "du programme plus près de la racine du disque, puis réessayez.")
        .arg(ShownPath(path), QString::number(opened.size()), QString::number(limit));
}

LeagueDb::LeagueDb(sqlite3* db, const QString& path, std::unique_ptr<LeagueFileHold> hold)
    : m_hold(std::move(hold)), m_db(db), m_path(path)
{
    // Whatever ends a transaction (a commit, a rollback, the engine's own after an error) ends
    // its count: the next write transaction counts itself again.
    sqlite3_commit_hook(
        m_db,
        [](void* self) {
            static_cast<LeagueDb*>(self)->m_counted = false;
            return 0;
        },
        this);
    // What the transaction created goes with it: the caches that may know it are dropped before
    // their next use (not here, where the engine may be running one of their statements).
    sqlite3_rollback_hook(
        m_db,
        [](void* self) {
            auto* db = static_cast<LeagueDb*>(self);
            db->m_counted = false;
            if (db->m_schemaMade) {
                db->m_schemaMade = false;
                db->m_cachesStale = true;
            }
        },
        this);
}

LeagueDb::~LeagueDb()
{
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    sqlite3_close(m_db);
    if (!m_journalName.isEmpty())
        EngineJournalHoldEnds(m_journalName.constData());
}

namespace {

// Whether an opening creates the league file or opens the one that stands.
constexpr bool kLeagueDbNew = true;
constexpr bool kLeagueDbExisting = false;

}  // namespace

std::shared_ptr<LeagueDb> LeagueDb::Open(const QString& path, const QString& key)
{
    return openOrCreate(path, key, kLeagueDbExisting);
}

std::shared_ptr<LeagueDb> LeagueDb::Open(const QString& path, const QString& key, std::unique_ptr<LeagueFileHold> hold)
{
    return openOrCreate(path, key, kLeagueDbExisting, std::move(hold));
}

std::shared_ptr<LeagueDb> LeagueDb::Create(const QString& path, const QString& key)
{
    return openOrCreate(path, key, kLeagueDbNew);
}

namespace {

QString leagueDbOpenFailedText(const QString& path, bool create, const QString& why)
{
    return (create ? QStringLiteral("Impossible de créer le fichier ligue « %1 » : %2")
                   : QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » : %2"))
        .arg(ShownPath(path), why);
}

// The engine refused a file beside the league, or what stands at the league's name: the message
// names it, with what to do. `refused` is the engine's refusal as the failure left it, taken before
// the connection closed: closing removes the journal, and a file put at its name refuses that too.
[[noreturn]] void leagueDbOpenRefused(const QString& path, bool create, int code, const EngineRefusal& refused)
{
    if (!leagueDbRefusedByEngine(code, refused))
        throw DbError(leagueDbOpenFailedText(path, create, LeagueEngineMessage(code)), code);
    const int told = leagueDbFailureCode(code, 0, refused);
    throw LeagueFileRefused(leagueDbOpenFailedText(path, create, EngineRefusalText(refused)), told != code ? told : 0);
}

// Before any league is opened: an engine whose file calls could not be guarded would follow a link
// at the league's name, and a path past the engine's limit could not hold its journal's name.
void leagueDbRefuseUnguardedOrTooLong(const QString& path)
{
    if (!GuardEngineFileCalls())
        throw DbError(QStringLiteral("Le moteur des ligues de ce programme suivrait un lien placé au nom du fichier "
                                     "ligue « %1 » : aucune ligue n'est ouverte. Installez le programme de nouveau, "
                                     "puis réessayez.")
                          .arg(ShownPath(path)));
    if (const QString tooLong = LeaguePathTooLong(path); !tooLong.isEmpty())
        throw DbError(tooLong);
}

}  // namespace

std::shared_ptr<LeagueDb> LeagueDb::CreateIn(const QString& path, const QString& key, unsigned long long device,
                                             unsigned long long inode)
{
    leagueDbRefuseUnguardedOrTooLong(path);
    auto hold = std::unique_ptr<LeagueFileHold>(new LeagueFileHold(path));
    // The hold opened the name afresh: what it holds must be the caller's file, still empty.
    const FileId made{device, inode, 0};
    const FileLook named = LookAtName(path);
    if (!SameFile(made, FileId{hold->m_device, hold->m_inode, 0}) || !named.found() || !SameFile(made, named.id)
        || named.st.st_nlink != 1 || named.st.st_size != 0) {
        EngineRefusal refusal;
        refusal.why = EngineRefusal::Why::NotHeld;
        refusal.league = true;
        refusal.name = leagueDbWhole(QFile::encodeName(path)).toStdString();
        // Refused by the hold, before the engine: its caller knows what it made there.
        throw DbError(leagueDbOpenFailedText(path, kLeagueDbNew, EngineRefusalText(refusal)));
    }
    hold->letEngineLock();
    return openWithHold(path, path, key, kLeagueDbNew, hold);
}

// The engine's connection to the very file `hold` has, opened by its name `file`: another file put
// under that name meanwhile (a second name of a file out of the folder, renamed over it) is refused
// before the engine reads or writes it.
sqlite3* LeagueDb::openHeld(const QString& path, const QString& file, const LeagueFileHold& hold, bool create,
                            const char* layer)
{
    sqlite3* raw = nullptr;
    // One thread uses the connection: no per-call locking.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const EngineOpensHeld held(leagueDbWhole(QFile::encodeName(file)).toStdString(), hold.m_device, hold.m_inode,
                               create);
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, flags, layer) != SQLITE_OK) {
        const int code = raw ? sqlite3_extended_errcode(raw) : SQLITE_NOMEM;
        const EngineRefusal refused = EngineRefused();
        leagueDbCloseHeld(raw, file);
        leagueDbOpenRefused(path, create, code, refused);
    }
    // The engine opens a file it already has without asking the system again (another connection's
    // descriptor, kept for its locks): only a file held for reading, shared by readers, is so
    // opened twice. Any other opening the engine did not make by that name is not known to be
    // the file held.
    if (!held.opened() && !hold.m_shared) {
        leagueDbCloseHeld(raw, file);
        EngineRefusal refusal;
        refusal.why = EngineRefusal::Why::NotHeld;
        refusal.league = true;
        refusal.name = leagueDbWhole(QFile::encodeName(file)).toStdString();
        throw LeagueFileRefused(leagueDbOpenFailedText(path, create, EngineRefusalText(refusal)));
    }
    return raw;
}

std::shared_ptr<LeagueDb> LeagueDb::openOrCreate(const QString& path, const QString& key, bool create,
                                                std::unique_ptr<LeagueFileHold> hold)
{
    leagueDbRefuseUnguardedOrTooLong(path);
    // The engine follows no link at a file's name: a league reached through one is held and opened
    // as the file it leads to, resolved this once. A new file is never reached through a link.
    const QString file = create || hold ? path : LeagueFileRealPath(path);
    if (file != path)
        if (const QString tooLong = LeaguePathTooLong(file); !tooLong.isEmpty())
            throw DbError(tooLong);
    // Through a link, as the file it leads to.
    const FileLook look = LookAtName(path, FileLink::Followed);
    if (create) {
        if (look.found())
            throw DbError(QStringLiteral("Le fichier « %1 » existe déjà.").arg(ShownPath(path)));
    } else if (!look.isFile()) {
        if (look.found())
            throw DbError(QStringLiteral("Le fichier ligue « %1 » n'est pas un fichier ordinaire (%2).")
                              .arg(ShownPath(path), FileKindText(look.st.st_mode)));
        throw DbError(QStringLiteral("Le fichier ligue « %1 » est introuvable.").arg(ShownPath(path)));
    }
    // Held before the engine opens the file: another desk is refused before anything is read.
    if (!hold)
        hold = std::unique_ptr<LeagueFileHold>(new LeagueFileHold(file, create));
    hold->letEngineLock();
    if (!create)
        return openWithHold(path, file, key, create, hold);
    // The hold made the file: a creation that fails takes it away again, before the hold lets go.
    try {
        return openWithHold(path, file, key, create, hold);
    } catch (...) {
        if (hold)
            hold->removeCreated(file);
        throw;
    }
}

std::shared_ptr<LeagueDb> LeagueDb::openWithHold(const QString& path, const QString& file, const QString& key,
                                                 bool create, std::unique_ptr<LeagueFileHold>& hold)
{
    // On a disk that refuses file locks the engine's own would fail as ours did: the lock file
    // holds the league for the engine too, which then takes none. Its dot-file locking would not
    // do: it takes its own lock for another's, and never plays a crash's journal back.
    const char* layer = hold->byLockFile() ? "unix-none" : nullptr;
    sqlite3* raw = openHeld(path, file, *hold, create, layer);
    const QByteArray k = key.toUtf8();
    sqlite3_key(raw, k.constData(), static_cast<int>(k.size()));
    const unsigned playbacks = EngineJournalsOpenedForPlayback();
    int rc = leagueDbHoldForRun(raw, create);
    // A crash's journal played back has changed the file: it must read whole before anyone
    // uses it, or the manager first meets the damage at a later write.
    const bool playedBack = EngineJournalsOpenedForPlayback() != playbacks;
    const int check = rc == SQLITE_OK && playedBack ? LeagueFileCheck(raw) : SQLITE_OK;
    if (check != SQLITE_OK) {
        leagueDbCloseHeld(raw, file);
        // A check the disk failed says nothing of the league, left as the playback made it.
        if (LeagueEngineDiskFailure(check))
            throw LeagueFileUnreadByDisk(path, check);
        throw LeagueFileDamagedByCrash(
            QStringLiteral("Le fichier ligue « %1 » est endommagé : le journal laissé par un arrêt brutal du programme "
                           "y a été rejoué, mais la ligue ne se lit pas en entier ensuite. Demandez une nouvelle copie "
                           "du fichier ligue à votre commissaire, ou remettez en place votre propre copie.")
                .arg(ShownPath(path)));
    }
    if (rc != SQLITE_OK) {
        // A journal the disk could not read is told by its refusal below, which names it.
        const int code = toldCode(raw);
        // The key's check and the first page's reading take a read the disk could not make for a
        // file of another kind, or a damaged one: only a file read whole is either.
        const bool unreadByDisk = (rc == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
                                  && leagueDbFileSystemError(raw) != 0;
        const EngineRefusal refused = EngineRefused();
        leagueDbCloseHeld(raw, file);
        if (unreadByDisk)
            throw LeagueFileUnreadByDisk(path, SQLITE_IOERR_READ);
        if (rc == SQLITE_NOTADB)
            throw DbError(QStringLiteral("Le fichier « %1 » n'est pas une ligue lisible : ce n'est pas une base de "
                                         "données, ou la clé des ligues ne l'ouvre pas.").arg(ShownPath(path)));
        // This process holds the file: what holds the engine's lock is another program.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            throw LeagueFileHold::otherProgram(path);
        if ((rc & 0xff) == SQLITE_CORRUPT)
            throw LeagueFileUnreadable(QStringLiteral("Impossible de lire le fichier ligue « %1 ».").arg(ShownPath(path)));
        // A new file the disk refuses, or a file the engine could not open or would not remove
        // beside it, is no file that cannot be read: say what the engine said.
        if (create || (rc & 0xff) == SQLITE_CANTOPEN || code == SQLITE_IOERR_DELETE)
            leagueDbOpenRefused(path, create, code, refused);
        // The disk or the memory failed, not the file: said as such, never as a file of another kind.
        if (LeagueEngineDiskFailure(code))
            throw LeagueFileUnreadByDisk(path, code);
        throw DbError(QStringLiteral("Impossible de lire le fichier ligue « %1 ».").arg(ShownPath(path)));
    }
    auto db = std::shared_ptr<LeagueDb>(new LeagueDb(raw, path, std::move(hold)));
    db->m_journalName = leagueDbJournalName(file);
    db->m_playedBack = playedBack;
    return db;
}

bool LeagueDb::HeldFile(unsigned long long* device, unsigned long long* inode) const
{
    if (!m_hold)
        return false;
    *device = m_hold->m_device;
    *inode = m_hold->m_inode;
    return true;
}

QByteArray LeagueDb::FileHead(int size)
{
    // Read through the connection's own descriptor: on POSIX systems, closing any other
    // descriptor of the file would release every lock the process holds on it.
    sqlite3_file* file = leagueDbMainFile(m_db);
    if (!file)
        return {};
    sqlite3_int64 length = 0;
    int rc = file->pMethods->xFileSize(file, &length);
    QByteArray head;
    if (rc == SQLITE_OK) {
        head = QByteArray(static_cast<int>(std::min<sqlite3_int64>(size, length)), '\0');
        if (!head.isEmpty())
            rc = file->pMethods->xRead(file, head.data(), static_cast<int>(head.size()), 0);
    }
    if (rc != SQLITE_OK)
        throw LeagueFileUnreadByDisk(Path(), rc);
    return head;
}

QString LeagueDb::engineAccount(int code) const { return leagueDbEngineAccount(code, m_journalName); }

int LeagueEngineFailureCode(int code, int systemError) { return leagueDbFailureCode(code, systemError, EngineRefused()); }

int LeagueDb::toldCode(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    return LeagueEngineFailureCode(code, sqlite3_system_errno(db)) == SQLITE_FULL ? SQLITE_FULL : code;
}

DbError LeagueFileUnreadByDisk(const QString& path, int code)
{
    // A write the disk failed (a journal played back into the league, its sync) is no failed read.
    const int extended[] = {SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC, SQLITE_IOERR_DIR_FSYNC, SQLITE_IOERR_TRUNCATE};
    const bool writing = (code & 0xff) == SQLITE_FULL || std::find(std::begin(extended), std::end(extended), code) != std::end(extended);
    return DbError((writing ? QStringLiteral("Impossible d'écrire dans le fichier ligue « %1 » : %2")
                            : QStringLiteral("Impossible de lire le fichier ligue « %1 » : %2"))
                       .arg(ShownPath(path), LeagueEngineMessage(code)),
                   code);
}

int LeagueFileCheck(sqlite3* db)
{
    const LeagueDbVerdict first = leagueDbCheck(db);
    if (first.sound)
        return SQLITE_OK;
    // A verdict the disk failed says nothing of the file.
    if (first.diskCode != 0)
        return first.diskCode;
    // A page of an overflow chain the engine could not get is told without its code, and one
    // given cut short without any error: the file is read again, then checked again from the
    // disk, not from the pages the first check kept, before it is taken for damaged.
    if (const int unread = leagueDbReadEveryPage(db))
        return unread;
    sqlite3_db_release_memory(db);
    const LeagueDbVerdict again = leagueDbCheck(db);
    // Sound now: the first verdict was of pages the disk did not give.
    if (again.sound)
        return SQLITE_IOERR_READ;
    if (again.diskCode != 0)
        return again.diskCode;
    // The reading again left the layer no error: one now is the second check's.
    return again.fileError != 0 ? SQLITE_IOERR_READ : SQLITE_CORRUPT;
}

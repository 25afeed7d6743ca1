#include "platform/SafeFileName.h"
#include "platform/LeagueDb.h"

#include "platform/EngineJournal.h"
#include "platform/EngineOpen.h"
#include "platform/FileLayer.h"
#include "platform/QueryRows.h"
#include "platform/RegularFile.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kRowidColumn = "__orv_rowid__";
const int kStatementCacheLimit = 400;

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Words of the text outside quotes and parentheses, upper-cased.
QStringList topLevelWords(const QString& sql)
{
    QStringList words;
    int depth = 0;
    QChar quote;
    QString word;
    auto flush = [&] {
        if (!word.isEmpty() && depth == 0)
            words << word.toUpper();
        word.clear();
    };
    for (QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            flush();
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            continue;
        }
        if (c == QLatin1Char('(')) {
            flush();
            ++depth;
            continue;
        }
        if (c == QLatin1Char(')')) {
            flush();
            --depth;
            continue;
        }
        if (isWordChar(c))
            word += c;
        else
            flush();
    }
    flush();
    return words;
}

// "Select ..." with the row's rowid put in front, so the rows can be written back; empty when
// the text is not a plain selection from one table.
QString withRowid(const QString& sql)
{
    const QStringList words = topLevelWords(sql);
    if (words.isEmpty() || words.first() != QLatin1String("SELECT"))
        return QString();
    if (words.size() > 1 && (words[1] == QLatin1String("DISTINCT") || words[1] == QLatin1String("ALL")))
        return QString();
    for (const QString& w : words) {
        if (w == QLatin1String("UNION") || w == QLatin1String("INTERSECT") || w == QLatin1String("EXCEPT")
            || w == QLatin1String("GROUP") || w == QLatin1String("JOIN") || w == QLatin1String("HAVING"))
            return QString();
    }
    int start = 0;
    while (start < sql.size() && sql[start].isSpace())
        ++start;
    const int after = start + 6;
    return sql.left(after) + QStringLiteral(" rowid AS \"%1\", ").arg(QLatin1String(kRowidColumn)) + sql.mid(after);
}

// How a statement changes the schema: not at all, by something new (CREATE), or by changing or
// taking away what stands (ALTER, DROP). Every write asks, so the common case, a statement opening
// with a plain word, is read without splitting the text.
enum class LeagueDbSchemaChange { None, Create, Change };

LeagueDbSchemaChange leagueDbSchemaChange(const QString& sql)
{
    int start = 0;
    while (start < sql.size() && sql[start].isSpace())
        ++start;
    QString first;
    if (start < sql.size() && sql[start].isLetter()) {
        int end = start;
        while (end < sql.size() && isWordChar(sql[end]))
            ++end;
        first = sql.mid(start, end - start).toUpper();
    } else {
        const QStringList words = topLevelWords(sql);
        if (!words.isEmpty())
            first = words.first();
    }
    if (first == QLatin1String("CREATE"))
        return LeagueDbSchemaChange::Create;
    if (first == QLatin1String("ALTER") || first == QLatin1String("DROP"))
        return LeagueDbSchemaChange::Change;
    return LeagueDbSchemaChange::None;
}

// Whether the statement undoes a transaction or a savepoint.
bool leagueDbIsRollback(const QByteArray& sql) { return sql.trimmed().left(8).toUpper() == "ROLLBACK"; }

// Whether the connection's temporary schema holds anything: a temporary object hides the file's
// of its name from every query that names it unqualified.
bool leagueDbHasTemporary(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool any = true;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_temp_master LIMIT 1", -1, &st, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        any = rc != SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return any;
}

QString quoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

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

// Whether running the statement may write the file: a transaction's start counts, since the
// writes inside it cannot wait for a commit of their own.
bool leagueDbMayWrite(sqlite3_stmt* st, const QByteArray& sql)
{
    if (!sqlite3_stmt_readonly(st))
        return true;
    const QByteArray head = sql.trimmed().left(9).toUpper();
    return head.startsWith("BEGIN") || head.startsWith("SAVEPOINT");
}

// Whether the engine's error stands for a refusal of its file layer: a file it could not open (the
// league, or the journal it creates beside it), would not remove, or a transaction whose journal's
// name was taken.
bool leagueDbRefusedByEngine(int code)
{
    const EngineRefusal refused = EngineRefused();
    return refused.why != EngineRefusal::Why::None
           && ((code & 0xff) == SQLITE_CANTOPEN || (code == SQLITE_IOERR_DELETE && refused.removal)
               || ((code & 0xff) == SQLITE_IOERR && refused.transaction));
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

// Whether the league, once played back, reads whole: a page the playback left that does not read
// would meet the manager later, as a file that cannot be written.
bool leagueDbReadsWhole(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    bool whole = false;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(st, 0);
        whole = verdict && std::strcmp(reinterpret_cast<const char*>(verdict), "ok") == 0
                && sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return whole;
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
// names it, with what to do.
[[noreturn]] void leagueDbOpenRefused(const QString& path, bool create, int code)
{
    if (!leagueDbRefusedByEngine(code))
        throw DbError(leagueDbOpenFailedText(path, create, LeagueEngineMessage(code)), code);
    throw LeagueFileRefused(leagueDbOpenFailedText(path, create, EngineRefusalText(EngineRefused())));
}

// The opening stopped by the disk (or the memory), never by the file: `code` says which.
DbError leagueDbUnreadByDisk(const QString& path, int code)
{
    return DbError(
        QStringLiteral("Impossible de lire le fichier ligue « %1 » : %2").arg(ShownPath(path), LeagueEngineMessage(code)),
        code);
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
        leagueDbCloseHeld(raw, file);
        leagueDbOpenRefused(path, create, code);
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
    if (rc == SQLITE_OK && playedBack && !leagueDbReadsWhole(raw)) {
        leagueDbCloseHeld(raw, file);
        throw LeagueFileDamagedByCrash(
            QStringLiteral("Le fichier ligue « %1 » est endommagé : le journal laissé par un arrêt brutal du programme "
                           "y a été rejoué, mais la ligue ne se lit pas en entier ensuite. Demandez une nouvelle copie "
                           "du fichier ligue à votre commissaire, ou remettez en place votre propre copie.")
                .arg(ShownPath(path)));
    }
    if (rc != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(raw);
        // The key's check and the first page's reading take a read the disk could not make for a
        // file of another kind, or a damaged one: only a file read whole is either.
        const bool unreadByDisk = (rc == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
                                  && leagueDbFileSystemError(raw) != 0;
        leagueDbCloseHeld(raw, file);
        if (unreadByDisk)
            throw leagueDbUnreadByDisk(path, SQLITE_IOERR_READ);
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
            leagueDbOpenRefused(path, create, code);
        // The disk or the memory failed, not the file: said as such, never as a file of another kind.
        if (LeagueEngineDiskFailure(code))
            throw leagueDbUnreadByDisk(path, code);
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
    if (file->pMethods->xFileSize(file, &length) != SQLITE_OK)
        return {};
    QByteArray head(static_cast<int>(std::min<sqlite3_int64>(size, length)), '\0');
    if (!head.isEmpty() && file->pMethods->xRead(file, head.data(), static_cast<int>(head.size()), 0) != SQLITE_OK)
        return {};
    return head;
}

QString LeagueDb::engineAccount(int code) const { return leagueDbEngineAccount(code, m_journalName); }

void LeagueDb::GuardFirstWrite(std::function<void(LeagueDb&)> gate)
{
    m_writeGate = std::move(gate);
}

void LeagueDb::passWriteGate()
{
    // Taken out while it runs: its own statements pass freely.
    std::function<void(LeagueDb&)> gate = std::move(m_writeGate);
    m_writeGate = nullptr;
    try {
        gate(*this);
    } catch (...) {
        m_writeGate = std::move(gate);
        throw;
    }
}

sqlite3_stmt* LeagueDb::Prepare(const QByteArray& sql)
{
    // Every statement comes here before it runs: the one place a lost transaction refuses it.
    refuseIfLost(sql);
    // Seen outside any transaction, the one that created something has ended, and not by a
    // rollback (its hook would have said so): what it created stands.
    if (m_schemaMade && sqlite3_get_autocommit(m_db))
        m_schemaMade = false;
    dropStaleCaches();
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd()) {
        // The gate may close every cached statement: the statement is looked up again after it.
        if (m_writeGate && leagueDbMayWrite(*it, sql)) {
            passWriteGate();
            return Prepare(sql);
        }
        sqlite3_reset(*it);
        sqlite3_clear_bindings(*it);
        return *it;
    }
    if (m_statements.size() >= kStatementCacheLimit) {
        for (sqlite3_stmt* st : std::as_const(m_statements))
            sqlite3_finalize(st);
        m_statements.clear();
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        Fail(QStringLiteral("Requête refusée"), QString::fromUtf8(sql));
    }
    m_statements.insert(sql, st);
    if (m_writeGate && leagueDbMayWrite(st, sql)) {
        passWriteGate();
        return Prepare(sql);
    }
    return st;
}

void LeagueDb::Bind(sqlite3_stmt* st, const Params& params)
{
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
        throw DbError(QStringLiteral("La requête attend %1 valeur(s) et en reçoit %2.").arg(expected).arg(params.size()));
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Value::Type::Null: rc = sqlite3_bind_null(st, i + 1); break;
        case Value::Type::Int: rc = sqlite3_bind_int64(st, i + 1, v.toLongLong()); break;
        case Value::Type::Real: rc = sqlite3_bind_double(st, i + 1, v.toDouble()); break;
        case Value::Type::Text: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            Fail(QStringLiteral("Valeur refusée"));
    }
}

const LeagueDb::QueryPlan& LeagueDb::plan(const QString& sql)
{
    dropStaleCaches();
    auto it = m_plans.constFind(sql);
    if (it != m_plans.constEnd())
        return *it;

    QueryPlan p;
    sqlite3_stmt* st = nullptr;
    const QString rewritten = withRowid(sql);
    if (!rewritten.isEmpty()) {
        const QByteArray text = rewritten.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &st, nullptr) == SQLITE_OK && st) {
            p.sql = text;
            p.hasRowid = true;
        } else {
            sqlite3_finalize(st);
            st = nullptr;
        }
    }
    if (!st) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &st, nullptr) != SQLITE_OK || !st) {
            sqlite3_finalize(st);
            Fail(QStringLiteral("Requête refusée"), sql);
        }
        p.sql = text;
    }

    auto shape = std::make_shared<RecordsetShape>();
    const int first = p.hasRowid ? 1 : 0;
    const int n = sqlite3_column_count(st);
    bool updatable = p.hasRowid;
    QString table;
    for (int i = first; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
        const char* origin = sqlite3_column_origin_name(st, i);
        const char* tab = sqlite3_column_table_name(st, i);
        shape->names << name;
        shape->origins << (origin ? QString::fromUtf8(origin) : QString());
        if (!origin || !tab) {
            updatable = false;
        } else if (table.isEmpty()) {
            table = QString::fromUtf8(tab);
        } else if (table != QString::fromUtf8(tab)) {
            updatable = false;
        }
        const int idx = i - first;
        if (!shape->exact.contains(name))
            shape->exact.insert(name, idx);
        if (!shape->folded.contains(name.toLower()))
            shape->folded.insert(name.toLower(), idx);
    }
    shape->updatable = updatable && !table.isEmpty();
    shape->table = shape->updatable ? table : QString();
    p.shape = shape;

    if (m_statements.size() >= kStatementCacheLimit) {
        for (sqlite3_stmt* s : std::as_const(m_statements))
            sqlite3_finalize(s);
        m_statements.clear();
    }
    // A statement cached under that text while its plan was dropped is replaced, not lost.
    if (sqlite3_stmt* old = m_statements.take(p.sql))
        sqlite3_finalize(old);
    m_statements.insert(p.sql, st);
    if (m_plans.size() >= kStatementCacheLimit)
        m_plans.clear();
    return *m_plans.insert(sql, p);
}

Recordset LeagueDb::Query(const QString& sql, const Params& params)
{
    // A copy: the first write's gate, run from Prepare, may change the plans.
    const QueryPlan p = plan(sql);
    sqlite3_stmt* st = Prepare(p.sql);
    Bind(st, params);
    OwnWrite write(*this, st);

    Recordset rs;
    rs.m_db = shared_from_this();
    rs.m_shape = p.shape;
    const int first = p.hasRowid ? 1 : 0;
    const int n = static_cast<int>(p.shape->names.size());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Recordset::Row row;
        row.rowid = p.hasRowid ? sqlite3_column_int64(st, 0) : 0;
        row.cells.resize(static_cast<size_t>(n));
        row.text.reserve(256);
        for (int i = 0; i < n; ++i) {
            Recordset::Cell& c = row.cells[static_cast<size_t>(i)];
            const QueryCellView v = QueryCellViewOf(sqlite3_column_value(st, i + first));
            c.type = v.type;
            if (v.type == Value::Type::Int) {
                c.i = v.i;
            } else if (v.type == Value::Type::Real) {
                c.d = v.d;
            } else if (v.type == Value::Type::Text) {
                c.len = static_cast<quint32>(v.bytes);
                c.off = row.text.size();
                row.text.append(v.text, c.len);
            }
        }
        rs.m_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        sqlite3_reset(st);
        Fail(QStringLiteral("Requête interrompue"), sql);
    }
    sqlite3_reset(st);
    write.commit(sql);
    rs.m_live = static_cast<int>(rs.m_rows.size());
    rs.m_pos = rs.m_rows.empty() ? -1 : 0;
    return rs;
}

int LeagueDb::Exec(const QString& sql, const Params& params)
{
    const QByteArray text = sql.toUtf8();
    const LeagueDbSchemaChange change = leagueDbSchemaChange(sql);
    // The shapes of cached queries may change with the tables.
    if (change == LeagueDbSchemaChange::Change)
        clearCaches();
    sqlite3_stmt* st = Prepare(text);
    // A schema statement runs once: it is not kept among those the queries reuse.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> once(nullptr, sqlite3_finalize);
    if (change != LeagueDbSchemaChange::None) {
        m_statements.remove(text);
        once.reset(st);
    }
    Bind(st, params);
    OwnWrite write(*this, st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        Fail(QStringLiteral("Instruction refusée"), sql);
    const int changed = change == LeagueDbSchemaChange::None ? sqlite3_changes(m_db) : 0;
    if (change == LeagueDbSchemaChange::Create)
        keepCachesAfterCreate();
    // Undone to a savepoint, the transaction may have lost what it created: the hook of a whole
    // rollback does not run for that.
    else if (m_schemaMade && leagueDbIsRollback(text))
        m_cachesStale = true;
    write.commit(sql);
    return changed;
}

Value LeagueDb::Scalar(const QString& sql, const Params& params)
{
    sqlite3_stmt* st = Prepare(sql.toUtf8());
    Bind(st, params);
    OwnWrite write(*this, st);
    Value v;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        v = QueryCell(st, 0);
    sqlite3_reset(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail(QStringLiteral("Requête refusée"), sql);
    write.commit(sql);
    return v;
}

bool LeagueDb::HasTable(const QString& table)
{
    return Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  {table}).toInt() > 0;
}

QStringList LeagueDb::Columns(const QString& table)
{
    dropStaleCaches();
    auto it = m_columns.constFind(table.toLower());
    if (it != m_columns.constEnd())
        return *it;
    QStringList cols;
    if (HasTable(table)) {
        const QByteArray text = QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, text.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        }
        sqlite3_finalize(st);
    }
    m_columns.insert(table.toLower(), cols);
    return cols;
}

void LeagueDb::keepCachesAfterCreate()
{
    if (leagueDbHasTemporary(m_db)) {
        clearCaches();
        return;
    }
    for (auto it = m_columns.begin(); it != m_columns.end();) {
        if (it->isEmpty())
            it = m_columns.erase(it);
        else
            ++it;
    }
    m_schemaMade = true;
}

void LeagueDb::clearCaches()
{
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    m_statements.clear();
    m_plans.clear();
    m_columns.clear();
}

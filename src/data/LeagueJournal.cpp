#include "data/LeagueJournal.h"
#include "data/LeagueFileRecord.h"
#include "platform/SafeFileName.h"
#include "platform/LaunchValues.h"
#include "platform/RegularFile.h"

#include "platform/DeskLog.h"
#include "platform/EngineJournal.h"
#include "platform/FileLayer.h"
#include "platform/InMemoryEngineFile.h"
#include "platform/LeagueDb.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <utility>

namespace {

std::optional<QString>& leagueJournalSetAside()
{
    static std::optional<QString> path;
    return path;
}
const LaunchReset leagueJournalSetAsideAtLaunch([] { leagueJournalSetAside().reset(); });

// The first `size` bytes of the league as it lies, or as many as it holds. Read only before the
// engine opens the file: closing a descriptor of a file drops the engine's locks on it. `*unread`:
// the error of a read the disk could not make (EIO for fewer bytes than the file's size says it
// holds); the bytes then say nothing. A league no longer at its name as a regular file refuses the
// opening (DbError), nothing judged.
QByteArray leagueJournalFileHead(const QString& path, qint64 size, int* unread)
{
    RegularFile file = RegularFile::Open(path);
    QByteArray head;
    *unread = 0;
    if (file.state() == RegularFile::Failed) {
        *unread = file.error() ? file.error() : EIO;
        return {};
    }
    // The league held gone, or something else at its name: no disk failed, and nothing is judged.
    if (!file.opened())
        throw DbError(QStringLiteral("Le fichier ligue « %1 » %2 : le journal « %3 », laissé par un arrêt brutal du "
                                     "programme, n'a été ni rejoué ni mis de côté, et reste tel quel. Vérifiez qu'aucun "
                                     "autre programme ne travaille dans ce dossier, puis réessayez.")
                          .arg(ShownPath(path), RegularFileRefusalText(file), ShownPath(path + QStringLiteral("-journal"))));
    if (file.read(size, [&](const char* data, qint64 n) { head.append(data, n); }) < 0)
        *unread = file.error() ? file.error() : EIO;
    else if (head.size() < std::min<qint64>(size, file.info().st_size))
        *unread = EIO;
    return *unread ? QByteArray() : head;
}

// The header value the desk's token goes in, read through the connection; nothing when the
// file's first page does not read.
std::optional<quint32> leagueJournalVersion(sqlite3* db)
{
    std::optional<quint32> version;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = static_cast<quint32>(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    return version;
}

// What page 1 says of the state of its file: the token of the desk's opening that wrote it last
// and the count of write transactions (LeagueDb::openWrite), besides what the engine keeps there.
struct LeagueJournalHeader {
    quint32 token = 0;
    quint32 count = 0;
    PageOneHeader whole;
    bool operator==(const LeagueJournalHeader& o) const { return token == o.token && count == o.count; }
    // The same but for the token and the count: what the opening's first write changes.
    bool sameElse(const LeagueJournalHeader& o) const
    {
        return whole.schemaVersion == o.whole.schemaVersion && whole.freePages == o.whole.freePages;
    }
};

// The header an image of page 1 holds; nothing when the key does not open it (another key, or a
// page torn by the crash).
std::optional<LeagueJournalHeader> leagueJournalPageOneHeader(const QByteArray& page, const QString& key)
{
    const std::optional<PageOneHeader> header = ReadPageOneImage(page, key);
    if (!header)
        return std::nullopt;
    return LeagueJournalHeader{header->userVersion, header->applicationId, *header};
}

// What a hot journal would play back, read as the engine reads it (ReadEngineJournal): the page
// of its first record, the image of page 1, and whether other pages follow.
struct LeagueJournalPages {
    EngineJournalContent content;
    quint32 firstPage = 0;
    QByteArray pageOne;  // the image of page 1, as written (encrypted, its salt in clear)
    bool otherPages = false;
    // A header whose sizes are the engine's begins it.
    bool readable() const { return content.synced && content.pageSize != 0; }
};

LeagueJournalPages leagueJournalPages(int fd)
{
    LeagueJournalPages pages;
    pages.content = ReadEngineJournal(fd, [&pages](std::uint32_t page, const unsigned char* image, std::uint32_t size) {
        if (pages.firstPage == 0)
            pages.firstPage = page;
        if (page == 1 && pages.pageOne.isEmpty())
            pages.pageOne = QByteArray(reinterpret_cast<const char*>(image), qsizetype(size));
        else if (page != 1)
            pages.otherPages = true;
    });
    return pages;
}

// What the file as it lies shows of the hot journal beside it.
enum class LeagueJournalVerdict {
    // Its own last transaction: played back.
    Own,
    // The interrupted first write of an opening, page 1 alone, or a change of page 1 alone that
    // never reached it: the file is whole as it lies, and the journal would change nothing that
    // matters in it. Set aside without alarm.
    FirstWrite,
    // Anything else: set aside, and the manager told.
    Foreign,
    // The disk could not give what decides: nothing is judged, and nothing moved.
    Unread,
};

// Every write transaction of the desk changes page 1 first, so its journal begins with the image
// of page 1 as the transaction found it: the opening's token and the count of transactions before
// it. The file then holds either that state (the crash came before page 1 reached it) or the one
// the transaction was writing (the same token, the count one higher); such a journal, holding
// other pages too, is the file's own and is played back. What lies beside the file decides
// nothing.
//
// The token is drawn anew by the first write of each opening, a commit that changes page 1 alone
// (a new token, the count one higher, nothing else of its header): its image names the state
// before the opening, which the commissioner's file or another copy of it says the same, so it is
// never played back. Killed in that commit, the file holds page 1 with the header of the image
// (the page was not written: the journal would put back what is there) or the one the commit
// wrote; either way the file is whole and nothing is lost. Any other journal of page 1 alone is
// not shown to be harmless: the file may hold pages the transaction added after page 1 reached
// it.
// A read the disk could not make (`*unread`, the league's) is no verdict: Unread.
LeagueJournalVerdict leagueJournalJudge(const QString& path, const QString& key, const LeagueJournalPages& pages,
                                        int* unread)
{
    if (!pages.readable() || pages.content.cutShort || pages.firstPage != 1)
        return LeagueJournalVerdict::Foreign;
    const quint32 pageSize = pages.content.pageSize;
    // The cipher salt: the file's first bytes, stored in clear.
    const QByteArray salt = leagueJournalFileHead(path, 16, unread);
    if (*unread)
        return LeagueJournalVerdict::Unread;
    if (salt.size() != 16 || pages.pageOne.left(16) != salt)
        return LeagueJournalVerdict::Foreign;
    // Page 1 as it lies, read as a page of the journal's size. One torn by the crash shows
    // nothing: the journal is kept aside, not trusted.
    const QByteArray lyingPage = leagueJournalFileHead(path, pageSize, unread);
    if (*unread)
        return LeagueJournalVerdict::Unread;
    if (lyingPage.size() != qsizetype(pageSize))
        return LeagueJournalVerdict::Foreign;
    const std::optional<LeagueJournalHeader> lying = leagueJournalPageOneHeader(lyingPage, key);
    const std::optional<LeagueJournalHeader> image = leagueJournalPageOneHeader(pages.pageOne, key);
    if (!lying || !image)
        return LeagueJournalVerdict::Foreign;
    if (!pages.otherPages) {
        // Page 1 is encrypted anew at each write, the journal's image too: what it says is compared.
        const bool unwritten = *lying == *image;
        const bool stamped = lying->token != 0 && lying->token != image->token && lying->count == image->count + 1;
        return (unwritten || stamped) && lying->sameElse(*image) ? LeagueJournalVerdict::FirstWrite
                                                                 : LeagueJournalVerdict::Foreign;
    }
    // A token is never 0: an image without one is of no transaction of a desk's opening.
    if (image->token == 0)
        return LeagueJournalVerdict::Foreign;
    return *lying == *image || (lying->token == image->token && lying->count == image->count + 1)
               ? LeagueJournalVerdict::Own
               : LeagueJournalVerdict::Foreign;
}

// Whether a journal was set aside beside the file and the desk has not written the file since:
// the file was then opened as it lay, part of a commit perhaps in it, and not yet read whole.
bool leagueJournalSetAsideUnchecked(LeagueDb& db)
{
    const QFileInfo info(db.Path());
    // Compared by hand: the league's name is no pattern.
    const QString prefix = info.fileName() + QStringLiteral("-journal.ecarte-");
    // A listing broken off may have missed one: the file is then read whole.
    const FolderFileNames files = FileNamesIn(info.absolutePath());
    if (files.whole()
        && std::none_of(files.names.begin(), files.names.end(), [&prefix](const QString& f) { return f.startsWith(prefix); }))
        return false;
    int unread = 0;
    const std::optional<LeagueFileRecord> recorded = LeagueFileRecorded(db.Path(), &unread);
    if (unread)
        throw LeagueFileRecordUnread(db.Path(), unread, db.PlayedBack());
    return !recorded || !recorded->confirmed || leagueJournalVersion(db.handle()) != recorded->token;
}

// Steps through every row of the statement; the engine's result code.
int leagueJournalReadAll(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// A record for the file as it is now, with a new token, pending; nothing when the first page
// does not read.
std::optional<LeagueFileRecord> leagueJournalNewRecord(LeagueDb& db)
{
    const std::optional<quint32> before = leagueJournalVersion(db.handle());
    // The salt is read through the connection, which holds the file.
    const QByteArray salt = db.FileHead(16).toHex();
    if (!before || salt.size() != 32)
        return std::nullopt;
    LeagueFileRecord record;
    record.salt = salt;
    record.before = *before;
    while (record.token == 0 || record.token == record.before)
        record.token = QRandomGenerator::system()->generate();
    return record;
}

// The first write of an opening: the record (pending), then the token in the file, a commit of
// its own, then the record confirmed. Any of them failing leaves the rest undone.
void leagueJournalStamp(LeagueDb& db, std::optional<LeagueFileRecord> pending)
{
    if (!sqlite3_get_autocommit(db.handle()))
        throw DbError(QStringLiteral("Le fichier ligue « %1 » ne peut pas être modifié : une transaction a été "
                                     "ouverte avant sa première écriture.")
                          .arg(ShownPath(db.Path())));
    // The opening's record serves while it is still the one on disk and the file unchanged since.
    const std::optional<quint32> before = leagueJournalVersion(db.handle());
    int unread = 0;
    const std::optional<LeagueFileRecord> onDisk = LeagueFileRecorded(db.Path(), &unread);
    if (unread)
        throw LeagueFileRecordUnread(db.Path(), unread, db.PlayedBack());
    if (!pending || !before || pending->before != *before || !onDisk
        || LeagueFileRecordText(*onDisk) != LeagueFileRecordText(*pending)) {
        pending = leagueJournalNewRecord(db);
        if (!pending)
            throw DbError(QStringLiteral("Impossible de lire le fichier ligue « %1 ».").arg(ShownPath(db.Path())));
        WriteLeagueFileRecord(db.Path(), *pending, db.PlayedBack());
    }
    // A pragma takes no bound value; the number is the desk's own.
    db.Exec(QStringLiteral("PRAGMA user_version = %1").arg(static_cast<qint32>(pending->token)));
    pending->confirmed = true;
    WriteLeagueFileRecord(db.Path(), *pending, db.PlayedBack(), LeagueFileWritten::Stamp);
}

// The opening stopped by a read of `unreadFile` (the league, its journal or its record) that the
// disk could not make: the disk's failure, the league and the journal left as they lie for the next
// opening to judge on a mended disk.
DbError leagueJournalUnread(const QString& journal, const QString& unreadFile, int error)
{
    return DbError(LeagueUnreadText(unreadFile, error, journal), SQLITE_IOERR_READ);
}

}  // namespace

void GuardLeagueFileWrites(const std::shared_ptr<LeagueDb>& db)
{
    if (sqlite3_db_readonly(db->handle(), "main") == 1)
        return;
    db->CountWriteTransactions();
    // Only a league that reads is recorded now: a file the desk refuses gets nothing beside it.
    std::optional<LeagueFileRecord> pending;
    bool league = false;
    try {
        league = db->HasTable(QStringLiteral("tblMultiLeagueInfos"));
    } catch (const DbError& e) {
        // A disk that could not read it is told at the opening, never taken for a file of another kind.
        if (e.diskFailed())
            throw;
    }
    if (league && !LeagueFileDamaged(*db)) {
        pending = leagueJournalNewRecord(*db);
        if (pending)
            WriteLeagueFileRecord(db->Path(), *pending, db->PlayedBack());
    }
    db->GuardFirstWrite([pending](LeagueDb& d) { leagueJournalStamp(d, pending); });
}

std::optional<QString> SetAsideForeignJournal(const QString& league, const QString& key)
{
    // The engine keeps the journal beside the file a link leads to.
    const QString path = LeagueFileRealPath(league);
    const QString journal = path + QStringLiteral("-journal");
    const FileLook look = LookAtName(journal, FileLink::Followed);
    // A look the disk failed is no "nothing there": judged by no one, as a read it failed.
    if (!look.found() && look.error != ENOENT)
        throw leagueJournalUnread(journal, journal, look.error);
    if (!look.isFile() || look.st.st_size == 0)
        return std::nullopt;
    // Read once, through one descriptor: what decides is what that file holds. A journal the
    // disk could not give is judged by no one: the opening stops there, everything as it lay.
    LeagueJournalPages pages;
    {
        const RegularFile opened = RegularFile::Open(journal);
        if (!opened.opened() && opened.state() == RegularFile::Failed)
            throw leagueJournalUnread(journal, journal, opened.error());
        if (!opened.opened())
            return std::nullopt;
        pages = leagueJournalPages(opened.fd());
    }
    if (pages.content.unread)
        throw leagueJournalUnread(journal, journal, pages.content.unread);
    // Only a journal the engine would play back counts: one kept between transactions has its
    // header zeroed and is never played back.
    if (!pages.content.synced)
        return std::nullopt;
    // A journal whose records stop short is judged by no one: what it lacks may be what makes
    // it the file's own, or another's. Both stay as they lie, for the whole journal to be put back.
    if (pages.content.cutShort) {
        EngineRefusal refusal;
        refusal.why = EngineRefusal::Why::CutShort;
        refusal.name = QFile::encodeName(journal).toStdString();
        throw LeagueFileRefused(QStringLiteral("Impossible d'ouvrir le fichier ligue « %1 » : %2")
                                    .arg(ShownPath(league), EngineRefusalText(refusal)));
    }
    int unread = 0;
    const LeagueJournalVerdict verdict = leagueJournalJudge(path, key, pages, &unread);
    if (verdict == LeagueJournalVerdict::Unread)
        throw leagueJournalUnread(journal, path, unread);
    if (verdict == LeagueJournalVerdict::Own)
        return std::nullopt;
    // The file is read whole until the desk writes it again, which records it anew: a record left
    // from before would say that the file as it lies is the desk's last write. It goes first, so
    // that a journal set aside never leaves such a record behind.
    const QString record = LeagueFileRecordPath(path);
    int recordUnread = 0;
    const int error = DropLeagueFileRecord(record, &recordUnread);
    // A record the disk could not read may be the desk's: the journal stays at its name with it.
    if (recordUnread)
        throw leagueJournalUnread(journal, record, recordUnread);
    if (error)
        throw DbError(QStringLiteral("Le fichier « %1 », enregistré à côté du fichier ligue, n'a pas pu être retiré "
                                     "(%2) : le journal « %3 », laissé par un arrêt brutal du programme, n'a donc pas "
                                     "été mis de côté, et la ligue n'est pas ouverte. %4, puis relancez le programme.")
                          .arg(ShownPath(record), SystemErrorTextAt(error, SystemAct::Removing, record), ShownPath(journal),
                               SaveFileAdvice(error, record)));
    const QString stem =
        journal + QStringLiteral(".ecarte-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; LookAtName(aside).found(); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    // Never open the file with a journal that is not its own beside it. A disk that gives a name
    // only by a rename that may replace has that rename: the name was found free just above.
    int moved = GiveFreeName(journal, aside);
    if (moved == kFileNoFreeName)
        moved = ReplaceName(journal, aside);
    if (moved != 0)
        throw DbError(QStringLiteral("Le fichier « %1 », laissé par un arrêt brutal du programme, ne peut pas être "
                                     "rejoué dans le fichier ligue en place et n'a pas pu être mis de côté. "
                                     "Déplacez-le hors du dossier, puis relancez le programme.")
                          .arg(ShownPath(journal)));
    if (verdict == LeagueJournalVerdict::FirstWrite)
        AppendDeskLog({QStringLiteral("Journal"), ShownPath(path),
                       QStringLiteral("première écriture de l'ouverture interrompue (page 1 seule) : le fichier ligue "
                                      "est entier, son journal a été mis de côté sous le nom %1")
                           .arg(ShownPath(aside))});
    else
        leagueJournalSetAside() = aside;
    return aside;
}

bool LeagueFileDamaged(LeagueDb& db) { return LeagueFileDamageFound(db) != LeagueFileDamage::None; }

LeagueFileDamage LeagueFileDamageFound(LeagueDb& db)
{
    // Read through the desk's own connection: a second one would open the held file anew.
    sqlite3* handle = db.handle();
    // A read the disk could not make says nothing of the file: it is thrown as the disk's.
    const auto readAll = [&db, handle](const char* sql) {
        const int rc = leagueJournalReadAll(handle, sql);
        if (LeagueEngineDiskFailure(rc))
            throw LeagueFileUnreadByDisk(db.Path(), rc);
        return rc;
    };
    const int schema = readAll("SELECT * FROM sqlite_master");
    if (schema != SQLITE_OK)
        // A first page the key does not open is no league at all; anything else is damage.
        return (schema & 0xff) != SQLITE_NOTADB ? LeagueFileDamage::Clubs : LeagueFileDamage::None;
    sqlite3_stmt* st = nullptr;
    bool hasClubs = false;
    if (sqlite3_prepare_v2(handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tblTeam'", -1, &st,
                           nullptr)
        == SQLITE_OK)
        hasClubs = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (hasClubs && readAll("SELECT * FROM tblTeam") != SQLITE_OK)
        return LeagueFileDamage::Clubs;
    // A file opened as it lay beside a journal set aside may hold part of a commit: every page
    // is read before it is taken for a sound league. The check is left once the desk writes it.
    if (!leagueJournalSetAsideUnchecked(db))
        return LeagueFileDamage::None;
    const int check = LeagueFileCheck(handle);
    if (LeagueEngineDiskFailure(check))
        throw LeagueFileUnreadByDisk(db.Path(), check);
    return check != SQLITE_OK ? LeagueFileDamage::Whole : LeagueFileDamage::None;
}

std::optional<QString> TakeSetAsideJournal()
{
    std::optional<QString> aside;
    std::swap(aside, leagueJournalSetAside());
    return aside;
}

#include "data/LeagueJournal.h"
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <algorithm>
#include <utility>

#include <unistd.h>

namespace {

std::optional<QString>& leagueJournalSetAside()
{
    static std::optional<QString> path;
    return path;
}
const LaunchReset leagueJournalSetAsideAtLaunch([] { leagueJournalSetAside().reset(); });

QString leagueJournalIdentityPath(const QString& path) { return path + QStringLiteral("-ident"); }

// What the record beside the league says (see the header).
struct LeagueJournalRecord {
    QByteArray salt;  // hex
    quint32 token = 0;
    quint32 before = 0;  // the file's header value when the token was drawn
    bool confirmed = false;
};

QByteArray leagueJournalRecordText(const LeagueJournalRecord& r)
{
    auto hex = [](quint32 v) { return QByteArray::number(v, 16).rightJustified(8, '0'); };
    return r.salt + '\n' + hex(r.token) + '\n' + hex(r.before) + '\n'
           + (r.confirmed ? QByteArrayLiteral("confirme") : QByteArrayLiteral("en-attente")) + '\n';
}

bool leagueJournalIsHex(const QByteArray& text, qsizetype size)
{
    return text.size() == size
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A record left empty or cut short, or overwritten, names no file and is no record at all.
std::optional<LeagueJournalRecord> leagueJournalRecordParse(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 5 || !lines[4].isEmpty() || !leagueJournalIsHex(lines[0], 32) || !leagueJournalIsHex(lines[1], 8)
        || !leagueJournalIsHex(lines[2], 8) || (lines[3] != "confirme" && lines[3] != "en-attente"))
        return std::nullopt;
    LeagueJournalRecord r;
    r.salt = lines[0];
    r.token = lines[1].toUInt(nullptr, 16);
    r.before = lines[2].toUInt(nullptr, 16);
    r.confirmed = lines[3] == "confirme";
    if (r.token == 0)
        return std::nullopt;
    return r;
}

// The record on file beside the league, when there is a whole one.
std::optional<LeagueJournalRecord> leagueJournalRecorded(const QString& path)
{
    RegularFile recorded = RegularFile::Open(leagueJournalIdentityPath(path));
    QByteArray bytes;
    if (!recorded.opened() || recorded.read(4096, [&](const char* data, qint64 n) { bytes.append(data, n); }) < 0)
        return std::nullopt;
    return leagueJournalRecordParse(bytes);
}

// What stands at the record's name, as the desk judges it: its own record is a regular file that
// reads as one, held open so that a file made at the name meanwhile is never taken for it.
// Anything else there (another's file, a link, a record cut short or overwritten) is no record to
// the desk, which reads none there, and stays.
struct LeagueJournalAtRecord {
    explicit LeagueJournalAtRecord(RegularFile opened) : file(std::move(opened)) {}
    enum class Kind { Nothing, Own, Anothers };
    Kind kind = Kind::Nothing;
    RegularFile file;  // Own: the record, open
    QString what;      // Anothers: what it is, after "il" ("n'est pas un fichier ordinaire (...)")
};

LeagueJournalAtRecord leagueJournalAtRecord(const QString& record)
{
    LeagueJournalAtRecord at(RegularFile::Open(record));
    if (at.file.state() == RegularFile::Missing)
        return at;
    if (!at.file.opened()) {
        at.kind = LeagueJournalAtRecord::Kind::Anothers;
        at.what = RegularFileRefusalText(at.file);
        return at;
    }
    QByteArray bytes;
    if (at.file.read(4096, [&](const char* data, qint64 n) { bytes.append(data, n); }) >= 0
        && leagueJournalRecordParse(bytes)) {
        at.kind = LeagueJournalAtRecord::Kind::Own;
        return at;
    }
    at.kind = LeagueJournalAtRecord::Kind::Anothers;
    at.what = QStringLiteral("ne se lit pas comme un enregistrement du bureau");
    return at;
}

// Removes the record at `record` while it is the desk's, while its descriptor still holds it.
// Anything else there stays. 0, else the system's error.
int leagueJournalDropRecord(const QString& record)
{
    const LeagueJournalAtRecord at = leagueJournalAtRecord(record);
    if (at.kind != LeagueJournalAtRecord::Kind::Own)
        return 0;
    const FileRemoval removal = RemoveFileIfSame(record, at.file.id());
    return removal.state == FileRemoval::Failed ? removal.error : 0;
}

// What was written to a league in this process since its record was last written: a crash's
// journal played back, the desk's mark in its header. A later opening of the same league, its
// record refused, follows what was written before it.
struct LeagueJournalUnrecorded {
    bool playedBack = false;
    bool stamped = false;
};
QHash<QString, LeagueJournalUnrecorded>& leagueJournalUnrecorded()
{
    static QHash<QString, LeagueJournalUnrecorded> leagues;
    return leagues;
}
const LaunchReset leagueJournalUnrecordedAtLaunch([] { leagueJournalUnrecorded().clear(); });

// What has been written to the league when its record cannot be.
enum class LeagueJournalWritten {
    Nothing,
    Stamp,  // the opening's token, in the file's header (PRAGMA user_version)
};

// What the league has had written, told in the message of a record that could not be written:
// nothing, a crash's journal played back (which brought it back to its last whole change), the
// desk's mark in its header, or both.
QString leagueJournalWrittenText(const LeagueJournalUnrecorded& written)
{
    const QString playback = QStringLiteral("Le journal laissé par un arrêt brutal du programme y a été rejoué à "
                                            "l'ouverture : la ligue a été ramenée à sa dernière modification complète");
    if (written.stamped)
        return written.playedBack
                   ? playback
                         + QStringLiteral(" ; seule la marque d'ouverture du bureau y a été écrite ensuite, dans son "
                                          "en-tête, et aucune des modifications demandées.")
                   : QStringLiteral("Seule la marque d'ouverture du bureau a été écrite dans l'en-tête de la ligue : "
                                    "aucune des modifications demandées n'y a été écrite.");
    return written.playedBack ? playback + QStringLiteral(", et rien d'autre n'y a été écrit.")
                              : QStringLiteral("La ligue n'a pas été modifiée.");
}

// The new record, written and synced, under a temporary name of this process's beside the record's
// name (what a kill leaves there goes with the folder's next whole-file write): `fd` holds it until
// it has its name or is gone. `error` the system's when it could not be written.
struct LeagueJournalRecordAside {
    int fd = -1;
    QString temporary;
    FileId id;
    int error = 0;
};

LeagueJournalRecordAside leagueJournalRecordAside(const QString& target, const QByteArray& bytes)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    const auto temporaryName = [&] { return QFile::encodeName(SaveFileTemporaryName(target)); };
    const auto fill = [&](int fd, const FileId&) {
        const int error = WriteWhole(fd, bytes);
        return error ? error : SyncFile(fd);
    };
    LeagueJournalRecordAside aside;
    const QByteArray temporary = temporaryName();
    const NewFileWritten made =
        WriteNewFile(AT_FDCWD, folder, temporary, 0666, temporaryName, fill, NewFileKept::Open);
    if (made.error != kFileNoFreeName) {
        aside.error = made.error;
        aside.fd = made.fd;
        aside.temporary = QFile::decodeName(temporary);
        aside.id = made.id;
        return aside;
    }
    // A disk that gives no name where nothing stands but by making the file there.
    NewFile file = OpenNewFile(AT_FDCWD, folder, 0666, false, temporaryName);
    if (!file.opened()) {
        aside.error = file.error;
        return aside;
    }
    if ((aside.error = fill(file.fd, FileId{}))) {
        CloseNewFile(file, AT_FDCWD);
        return aside;
    }
    aside.fd = std::exchange(file.fd, -1);
    aside.temporary = QFile::decodeName(std::exchange(file.temporary, QByteArray()));
    aside.id = LookAtOpened(aside.fd).id;
    return aside;
}

// Gives the record at `from` the name `target` where nothing stands: 0, EEXIST when something
// does, else the system's error. A disk that knows no such naming has its rename replace what
// stands there only after a look found nothing.
int leagueJournalNameRecord(const QString& from, const QString& target)
{
    const int named = GiveFreeName(from, target);
    if (named != kFileNoFreeName)
        return named;
    return LookAtName(target).error == ENOENT ? ReplaceName(from, target) : EEXIST;
}

// Writes the record whole, and the folder's entry for it, before anything else is written to the
// league. It takes its name only where nothing stands, or in one checked exchange with the desk's
// own earlier record (which then goes): another's file there is never written over nor moved, and
// refuses the write. An older record is left as it was when the disk refuses. `playedBack`: a
// crash's journal was played back at the connection's opening; `before`: what the connection
// wrote before.
void leagueJournalWriteRecord(const QString& path, const LeagueJournalRecord& record, bool playedBack,
                              LeagueJournalWritten before = LeagueJournalWritten::Nothing)
{
    LeagueJournalUnrecorded& unrecorded = leagueJournalUnrecorded()[path];
    unrecorded.playedBack = unrecorded.playedBack || playedBack;
    unrecorded.stamped = unrecorded.stamped || before == LeagueJournalWritten::Stamp;
    const QString unchanged = leagueJournalWrittenText(unrecorded);
    const QString target = leagueJournalIdentityPath(path);
    const QString folder = QFileInfo(target).path();
    // The advice follows the cause: a folder the manager may not write is no full disk.
    const auto refused = [&](int error) {
        return LeagueFileNotRecorded(
            QStringLiteral("Le fichier « %1 », qui doit être enregistré à côté du fichier ligue avant toute "
                           "modification de la ligue, n'a pas pu l'être (%2). %4 %3, puis rouvrez la ligue.")
                .arg(ShownPath(target), SaveFileErrorText(error, target), SaveFileAdvice(error, target), unchanged));
    };
    RemoveSaveFileLeftovers(folder);
    LeagueJournalRecordAside aside = leagueJournalRecordAside(target, leagueJournalRecordText(record));
    if (aside.error)
        throw refused(aside.error);
    // Until the record has its name, its temporary name goes while the descriptor still holds it.
    const auto dropAside = [&] {
        RemoveFileIfSame(aside.temporary, aside.id);
        ::close(aside.fd);
    };
    int error = 0;
    bool named = false;
    QString anothers;  // what stands at the name, another's
    // Each round names the record or finds the name changed; a few bound a race at the name.
    for (int round = 0; round < 3 && !named && !error && anothers.isEmpty(); ++round) {
        const LeagueJournalAtRecord at = leagueJournalAtRecord(target);
        if (at.kind == LeagueJournalAtRecord::Kind::Anothers) {
            anothers = at.what;
        } else if (at.kind == LeagueJournalAtRecord::Kind::Nothing) {
            error = leagueJournalNameRecord(aside.temporary, target);
            named = error == 0;
            if (error == EEXIST)
                error = 0;
        } else {
            const FileExchange exchange = ExchangeChecked(aside.temporary, target, at.file.id());
            if (exchange.exchanged()) {
                named = true;
                // The earlier record now stands at the temporary name, the descriptor holding it.
                RemoveFileIfSame(aside.temporary, at.file.id());
            } else if (exchange.state == FileExchange::NotPutBack) {
                ::close(aside.fd);
                throw LeagueFileNotRecorded(
                    QStringLiteral("Un fichier a été mis sous le nom « %1 » pendant que le bureau y écrivait son "
                                   "enregistrement, à côté du fichier ligue : il se trouve maintenant sous le nom « %2 » "
                                   "et n'a pas pu être remis à sa place (%3). %4 Remettez-le sous son nom si vous le "
                                   "gardez, puis rouvrez la ligue.")
                        .arg(ShownPath(target), ShownPath(aside.temporary), FileNamingErrorText(exchange.error),
                             unchanged));
            } else if (exchange.state == FileExchange::Failed && exchange.error == kFileNoExchange) {
                // A disk that cannot exchange: the earlier record goes first, while it is still
                // that file, and the next round names the new one where nothing then stands.
                const FileRemoval removal = RemoveFileIfSame(target, at.file.id());
                if (removal.state == FileRemoval::Failed)
                    error = removal.error;
            } else if (exchange.state == FileExchange::Failed) {
                error = exchange.error;
            }
        }
    }
    if (!named) {
        dropAside();
        if (!anothers.isEmpty())
            throw LeagueFileNotRecorded(
                QStringLiteral("Le fichier « %1 » se trouve à côté du fichier ligue, sous le nom de l'enregistrement que "
                               "le bureau doit y écrire avant toute modification de la ligue, mais il %2 : le bureau "
                               "l'a laissé tel quel. %3 Déplacez ce fichier hors du dossier, puis rouvrez la ligue.")
                    .arg(ShownPath(target), anothers, unchanged));
        throw refused(error ? error : EEXIST);
    }
    ::close(aside.fd);
    // The name is on disk only once the folder is synced (a record lost with it would have the
    // next crash's journal set aside). A folder the user may write but not read cannot be synced:
    // the name stands.
    if (const int unsynced = SyncFolder(folder); unsynced && unsynced != EACCES) {
        SaveFileResult written;
        written.error = unsynced;
        written.inPlace = true;
        throw LeagueFileNotRecorded(
            QStringLiteral("Le fichier « %1 », qui doit être enregistré à côté du fichier ligue avant toute "
                           "modification de la ligue,%2. %4 %3, puis rouvrez la ligue.")
                .arg(ShownPath(target), SaveFileNotSyncedText(written), SaveFileAdvice(written), unchanged));
    }
    leagueJournalUnrecorded().remove(path);
}

// The cipher salt, hex: the file's first bytes, stored in clear. Read only before the engine
// opens the file: closing a descriptor of a file drops the engine's locks on it.
QByteArray leagueJournalSalt(const QString& path)
{
    RegularFile file = RegularFile::Open(path);
    QByteArray salt;
    if (!file.opened() || file.read(16, [&](const char* data, qint64 n) { salt.append(data, n); }) < 0)
        return {};
    return salt.toHex();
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
LeagueJournalVerdict leagueJournalJudge(const QString& path, const QString& key, const LeagueJournalPages& pages)
{
    if (!pages.readable() || pages.content.cutShort || pages.firstPage != 1)
        return LeagueJournalVerdict::Foreign;
    const quint32 pageSize = pages.content.pageSize;
    const QByteArray salt = leagueJournalSalt(path);
    if (salt.size() != 32 || pages.pageOne.left(16).toHex() != salt)
        return LeagueJournalVerdict::Foreign;
    // Page 1 as it lies, read as a page of the journal's size. One torn by the crash shows
    // nothing: the journal is kept aside, not trusted.
    RegularFile file = RegularFile::Open(path);
    QByteArray lyingPage;
    if (file.opened() && file.read(pageSize, [&](const char* data, qint64 n) { lyingPage.append(data, n); }) < 0)
        lyingPage.clear();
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
    const std::optional<LeagueJournalRecord> recorded = leagueJournalRecorded(db.Path());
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
std::optional<LeagueJournalRecord> leagueJournalNewRecord(LeagueDb& db)
{
    const std::optional<quint32> before = leagueJournalVersion(db.handle());
    // The salt is read through the connection, which holds the file.
    const QByteArray salt = db.FileHead(16).toHex();
    if (!before || salt.size() != 32)
        return std::nullopt;
    LeagueJournalRecord record;
    record.salt = salt;
    record.before = *before;
    while (record.token == 0 || record.token == record.before)
        record.token = QRandomGenerator::system()->generate();
    return record;
}

// The first write of an opening: the record (pending), then the token in the file, a commit of
// its own, then the record confirmed. Any of them failing leaves the rest undone.
void leagueJournalStamp(LeagueDb& db, std::optional<LeagueJournalRecord> pending)
{
    if (!sqlite3_get_autocommit(db.handle()))
        throw DbError(QStringLiteral("Le fichier ligue « %1 » ne peut pas être modifié : une transaction a été "
                                     "ouverte avant sa première écriture.")
                          .arg(ShownPath(db.Path())));
    // The opening's record serves while it is still the one on disk and the file unchanged since.
    const std::optional<quint32> before = leagueJournalVersion(db.handle());
    const std::optional<LeagueJournalRecord> onDisk = leagueJournalRecorded(db.Path());
    if (!pending || !before || pending->before != *before || !onDisk
        || leagueJournalRecordText(*onDisk) != leagueJournalRecordText(*pending)) {
        pending = leagueJournalNewRecord(db);
        if (!pending)
            throw DbError(QStringLiteral("Impossible de lire le fichier ligue « %1 ».").arg(ShownPath(db.Path())));
        leagueJournalWriteRecord(db.Path(), *pending, db.PlayedBack());
    }
    // A pragma takes no bound value; the number is the desk's own.
    db.Exec(QStringLiteral("PRAGMA user_version = %1").arg(static_cast<qint32>(pending->token)));
    pending->confirmed = true;
    leagueJournalWriteRecord(db.Path(), *pending, db.PlayedBack(), LeagueJournalWritten::Stamp);
}

}  // namespace

void GuardLeagueFileWrites(const std::shared_ptr<LeagueDb>& db)
{
    if (sqlite3_db_readonly(db->handle(), "main") == 1)
        return;
    db->CountWriteTransactions();
    // Only a league that reads is recorded now: a file the desk refuses gets nothing beside it.
    std::optional<LeagueJournalRecord> pending;
    bool league = false;
    try {
        league = db->HasTable(QStringLiteral("tblMultiLeagueInfos"));
    } catch (const DbError&) {
    }
    if (league && !LeagueFileDamaged(*db)) {
        pending = leagueJournalNewRecord(*db);
        if (pending)
            leagueJournalWriteRecord(db->Path(), *pending, db->PlayedBack());
    }
    db->GuardFirstWrite([pending](LeagueDb& d) { leagueJournalStamp(d, pending); });
}

std::optional<QString> SetAsideForeignJournal(const QString& league, const QString& key)
{
    // The engine keeps the journal beside the file a link leads to.
    const QString path = LeagueFileRealPath(league);
    const QString journal = path + QStringLiteral("-journal");
    const FileLook look = LookAtName(journal, FileLink::Followed);
    if (!look.isFile() || look.st.st_size == 0)
        return std::nullopt;
    // Read once, through one descriptor: what decides is what that file holds.
    LeagueJournalPages pages;
    {
        const RegularFile opened = RegularFile::Open(journal);
        if (!opened.opened())
            return std::nullopt;
        pages = leagueJournalPages(opened.fd());
    }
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
    const LeagueJournalVerdict verdict = leagueJournalJudge(path, key, pages);
    if (verdict == LeagueJournalVerdict::Own)
        return std::nullopt;
    // The file is read whole until the desk writes it again, which records it anew: a record left
    // from before would say that the file as it lies is the desk's last write. It goes first, so
    // that a journal set aside never leaves such a record behind.
    const QString record = leagueJournalIdentityPath(path);
    if (const int error = leagueJournalDropRecord(record))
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

bool LeagueFileDamaged(LeagueDb& db)
{
    // Read through the desk's own connection: a second one would open the held file anew.
    sqlite3* handle = db.handle();
    const int schema = leagueJournalReadAll(handle, "SELECT * FROM sqlite_master");
    if (schema != SQLITE_OK)
        // A first page the key does not open is no league at all; anything else is damage.
        return (schema & 0xff) != SQLITE_NOTADB;
    sqlite3_stmt* st = nullptr;
    bool hasClubs = false;
    if (sqlite3_prepare_v2(handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tblTeam'", -1, &st,
                           nullptr)
        == SQLITE_OK)
        hasClubs = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (hasClubs && leagueJournalReadAll(handle, "SELECT * FROM tblTeam") != SQLITE_OK)
        return true;
    // A file opened as it lay beside a journal set aside may hold part of a commit: every page
    // is read before it is taken for a sound league. The check is left once the desk writes it.
    if (!leagueJournalSetAsideUnchecked(db))
        return false;
    st = nullptr;
    bool sound = false;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(st, 0);
        sound = verdict && qstrcmp(reinterpret_cast<const char*>(verdict), "ok") == 0 && sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    return !sound;
}

std::optional<QString> TakeSetAsideJournal()
{
    std::optional<QString> aside;
    std::swap(aside, leagueJournalSetAside());
    return aside;
}

#include "data/LeagueFileRecord.h"
#include "data/LeagueJournal.h"

#include "platform/FileLayer.h"
#include "platform/LaunchValues.h"
#include "platform/RegularFile.h"
#include "platform/SafeFileName.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <utility>

#include <unistd.h>

namespace {

bool leagueFileRecordIsHex(const QByteArray& text, qsizetype size)
{
    return text.size() == size
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A record left empty or cut short, or overwritten, names no file and is no record at all.
std::optional<LeagueFileRecord> leagueFileRecordParse(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 5 || !lines[4].isEmpty() || !leagueFileRecordIsHex(lines[0], 32)
        || !leagueFileRecordIsHex(lines[1], 8) || !leagueFileRecordIsHex(lines[2], 8)
        || (lines[3] != "confirme" && lines[3] != "en-attente"))
        return std::nullopt;
    LeagueFileRecord r;
    r.salt = lines[0];
    r.token = lines[1].toUInt(nullptr, 16);
    r.before = lines[2].toUInt(nullptr, 16);
    r.confirmed = lines[3] == "confirme";
    if (r.token == 0)
        return std::nullopt;
    return r;
}

// What stands at the record's name, as the desk judges it: its own record is a regular file that
// reads as one, held open so that a file made at the name meanwhile is never taken for it.
// Anything else there (another's file, a link, a record cut short or overwritten) is no record to
// the desk, which reads none there, and stays. A look or a read there that the disk could not make
// says nothing of what is there: Unread, its error kept.
struct LeagueFileRecordAtName {
    explicit LeagueFileRecordAtName(RegularFile opened) : file(std::move(opened)) {}
    enum class Kind { Nothing, Own, Anothers, Unread };
    Kind kind = Kind::Nothing;
    RegularFile file;  // Own: the record, open
    LeagueFileRecord record;  // Own: what it says
    QString what;      // Anothers: what it is, after "il" ("n'est pas un fichier ordinaire (...)")
    int unread = 0;    // Unread: the system's error (EIO for fewer bytes than its size)
};

// The most a record may hold: anything longer is no record of the desk's.
constexpr qint64 kLeagueFileRecordMost = 4096;

LeagueFileRecordAtName leagueFileRecordAtName(const QString& record)
{
    LeagueFileRecordAtName at(RegularFile::Open(record));
    if (at.file.state() == RegularFile::Missing)
        return at;
    const auto unread = [&at](int error) {
        at.kind = LeagueFileRecordAtName::Kind::Unread;
        at.unread = error ? error : EIO;
        return std::move(at);
    };
    if (at.file.state() == RegularFile::Failed)
        return unread(at.file.error());
    if (!at.file.opened()) {
        at.kind = LeagueFileRecordAtName::Kind::Anothers;
        at.what = RegularFileRefusalText(at.file);
        return at;
    }
    QByteArray bytes;
    if (at.file.read(kLeagueFileRecordMost, [&](const char* data, qint64 n) { bytes.append(data, n); }) < 0)
        return unread(at.file.error());
    // Fewer bytes than the file holds: the disk gave less than it has.
    if (bytes.size() < std::min<qint64>(at.file.info().st_size, kLeagueFileRecordMost))
        return unread(EIO);
    if (const std::optional<LeagueFileRecord> parsed = leagueFileRecordParse(bytes)) {
        at.kind = LeagueFileRecordAtName::Kind::Own;
        at.record = *parsed;
        return at;
    }
    at.kind = LeagueFileRecordAtName::Kind::Anothers;
    at.what = QStringLiteral("ne se lit pas comme un enregistrement du bureau");
    return at;
}

// What was written to a league in this process since its record was last written: a crash's
// journal played back, the desk's mark in its header. A later opening of the same league, its
// record refused, follows what was written before it.
struct LeagueFileUnrecorded {
    bool playedBack = false;
    bool stamped = false;
};
QHash<QString, LeagueFileUnrecorded>& leagueFileUnrecorded()
{
    static QHash<QString, LeagueFileUnrecorded> leagues;
    return leagues;
}
const LaunchReset leagueFileUnrecordedAtLaunch([] { leagueFileUnrecorded().clear(); });

// What the league has had written, told in the message of a record that could not be written:
// nothing, a crash's journal played back (which brought it back to its last whole change), the
// desk's mark in its header, or both.
QString leagueFileRecordWrittenText(const LeagueFileUnrecorded& written)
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

// What has been written to the league at `path` in this process, with what the caller has written
// since (`playedBack`, `before`), told as leagueFileRecordWrittenText tells it.
QString leagueFileRecordWritten(const QString& path, bool playedBack, LeagueFileWritten before)
{
    LeagueFileUnrecorded& unrecorded = leagueFileUnrecorded()[path];
    unrecorded.playedBack = unrecorded.playedBack || playedBack;
    unrecorded.stamped = unrecorded.stamped || before == LeagueFileWritten::Stamp;
    return leagueFileRecordWrittenText(unrecorded);
}

// The new record, written and synced, under a temporary name of this process's beside the record's
// name (what a kill leaves there goes with the folder's next whole-file write): `fd` holds it until
// it has its name or is gone. `error` the system's when it could not be written.
struct LeagueFileRecordAside {
    int fd = -1;
    QString temporary;
    FileId id;
    int error = 0;
};

LeagueFileRecordAside leagueFileRecordAside(const QString& target, const QByteArray& bytes)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    const auto temporaryName = [&] { return QFile::encodeName(SaveFileTemporaryName(target)); };
    const auto fill = [&](int fd, const FileId&) {
        const int error = WriteWhole(fd, bytes);
        return error ? error : SyncFile(fd);
    };
    LeagueFileRecordAside aside;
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
int leagueFileRecordName(const QString& from, const QString& target)
{
    const int named = GiveFreeName(from, target);
    if (named != kFileNoFreeName)
        return named;
    return LookAtName(target).error == ENOENT ? ReplaceName(from, target) : EEXIST;
}

}  // namespace

QString LeagueFileRecordPath(const QString& path) { return path + QStringLiteral("-ident"); }

QByteArray LeagueFileRecordText(const LeagueFileRecord& r)
{
    auto hex = [](quint32 v) { return QByteArray::number(v, 16).rightJustified(8, '0'); };
    return r.salt + '\n' + hex(r.token) + '\n' + hex(r.before) + '\n'
           + (r.confirmed ? QByteArrayLiteral("confirme") : QByteArrayLiteral("en-attente")) + '\n';
}

std::optional<LeagueFileRecord> LeagueFileRecorded(const QString& path, int* unread)
{
    const LeagueFileRecordAtName at = leagueFileRecordAtName(LeagueFileRecordPath(path));
    *unread = at.unread;
    if (at.kind != LeagueFileRecordAtName::Kind::Own)
        return std::nullopt;
    return at.record;
}

int DropLeagueFileRecord(const QString& record, int* unread)
{
    const LeagueFileRecordAtName at = leagueFileRecordAtName(record);
    *unread = at.unread;
    if (at.kind != LeagueFileRecordAtName::Kind::Own)
        return 0;
    const FileRemoval removal = RemoveFileIfSame(record, at.file.id());
    return removal.state == FileRemoval::Failed ? removal.error : 0;
}

DbError LeagueFileRecordUnread(const QString& path, int error, bool playedBack, LeagueFileWritten before)
{
    const QString record = LeagueFileRecordPath(path);
    return DbError(QStringLiteral("Le disque n'a pas pu lire le fichier « %1 », enregistré à côté du fichier ligue%2 : "
                                  "le bureau n'a rien jugé sur cette lecture, et laisse ce fichier tel quel. %3 Vérifiez "
                                  "le disque, puis rouvrez la ligue.")
                       .arg(ShownPath(record), DiskUnreadCause(error), leagueFileRecordWritten(path, playedBack, before)),
                   SQLITE_IOERR_READ);
}

void WriteLeagueFileRecord(const QString& path, const LeagueFileRecord& record, bool playedBack,
                           LeagueFileWritten before)
{
    const QString unchanged = leagueFileRecordWritten(path, playedBack, before);
    const QString target = LeagueFileRecordPath(path);
    const QString folder = QFileInfo(target).path();
    // The advice follows the cause: a folder the manager may not write is no full disk.
    const auto refused = [&](int error) {
        return LeagueFileNotRecorded(
            QStringLiteral("Le fichier « %1 », qui doit être enregistré à côté du fichier ligue avant toute "
                           "modification de la ligue, n'a pas pu l'être (%2). %4 %3, puis rouvrez la ligue.")
                .arg(ShownPath(target), SaveFileErrorText(error, target), SaveFileAdvice(error, target), unchanged));
    };
    RemoveSaveFileLeftovers(folder);
    LeagueFileRecordAside aside = leagueFileRecordAside(target, LeagueFileRecordText(record));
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
        const LeagueFileRecordAtName at = leagueFileRecordAtName(target);
        if (at.kind == LeagueFileRecordAtName::Kind::Unread) {
            // What the disk did not give is neither the desk's record to replace nor another's.
            dropAside();
            throw LeagueFileRecordUnread(path, at.unread, playedBack, before);
        }
        if (at.kind == LeagueFileRecordAtName::Kind::Anothers) {
            anothers = at.what;
        } else if (at.kind == LeagueFileRecordAtName::Kind::Nothing) {
            error = leagueFileRecordName(aside.temporary, target);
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
    leagueFileUnrecorded().remove(path);
}

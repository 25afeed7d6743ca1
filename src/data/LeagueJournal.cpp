#include "data/LeagueJournal.h"

#include "platform/LeagueDb.h"
#include "platform/SaveFile.h"

#include <sqlcipher/sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace {

std::optional<QString>& leagueJournalSetAside()
{
    static std::optional<QString> path;
    return path;
}

QString leagueJournalIdentityPath(const QString& path) { return path + QStringLiteral("-ident"); }

// The cipher salt: the file's first bytes, stored in clear. Read only before the desk holds
// the file: closing a descriptor of a held file would release the process's hold on it.
QByteArray leagueJournalSalt(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(16).toHex();
}

QByteArray leagueJournalIdentityText(const QByteArray& salt, const QString& leagueIdent, const QString& turnId)
{
    return salt + '\n' + leagueIdent.toUtf8().toHex() + '\n' + turnId.toUtf8().toHex() + '\n';
}

// Whether the bytes are a whole record as written above: a record left empty or cut short by a
// full disk, or overwritten, names no file and is no record at all.
bool leagueJournalRecordParses(const QByteArray& record)
{
    const QList<QByteArray> lines = record.split('\n');
    if (lines.size() != 4 || !lines[3].isEmpty() || lines[0].size() != 32)
        return false;
    for (int i = 0; i < 3; ++i) {
        const QByteArray& line = lines[i];
        if (line.size() % 2 != 0)
            return false;
        for (char c : line) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        }
    }
    return true;
}

// The record on file beside the league, when there is a whole one.
std::optional<QByteArray> leagueJournalRecorded(const QString& path)
{
    QFile recorded(leagueJournalIdentityPath(path));
    if (!recorded.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray record = recorded.readAll();
    if (!leagueJournalRecordParses(record))
        return std::nullopt;
    return record;
}

// Writes the record whole or not at all. When it cannot be written, an older record, which names
// another file, is removed: with no record, a crash's journal is played back, whereas the older
// one would have it set aside as foreign.
void leagueJournalWriteRecord(const QString& path, const QByteArray& text)
{
    const QString target = leagueJournalIdentityPath(path);
    if (!SaveFileAtomically(target, text))
        QFile::remove(target);
}

// The identity of the league file the connection holds, read through it; nothing when it has
// no league information to read.
std::optional<QByteArray> leagueJournalIdentityOf(LeagueDb& db)
{
    std::optional<QByteArray> identity;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "SELECT LeagueIdent, TurnID FROM tblMultiLeagueInfos LIMIT 1", -1, &st, nullptr)
            == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW) {
        auto text = [st](int i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        };
        identity = leagueJournalIdentityText(db.FileHead(16).toHex(), text(0), text(1));
    }
    sqlite3_finalize(st);
    return identity;
}

// Whether a journal was set aside beside the file and the file has not been recorded since: the
// file was then opened as it lay, part of a commit perhaps in it, and has not yet been read whole.
bool leagueJournalSetAsideUnchecked(LeagueDb& db)
{
    const QFileInfo info(db.Path());
    // Compared by hand: the league's name is no pattern.
    const QString prefix = info.fileName() + QStringLiteral("-journal.ecarte-");
    const QStringList files = info.dir().entryList(QDir::Files | QDir::Hidden);
    if (std::none_of(files.begin(), files.end(), [&prefix](const QString& f) { return f.startsWith(prefix); }))
        return false;
    const std::optional<QByteArray> recorded = leagueJournalRecorded(db.Path());
    return !recorded || leagueJournalIdentityOf(db) != recorded;
}

// The file opened read-only as it lies on disk (immutable: no lock, no journal played back),
// keyed; nullptr when it cannot even be opened.
sqlite3* leagueJournalOpenAsIs(const QString& path, const QString& key)
{
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    const QByteArray k = key.toUtf8();
    sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
    return db;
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

// The identity of the file as it lies on disk, read without playing back any journal: the file
// is opened as immutable, so the engine neither locks it nor looks at the journal. Nothing when
// it cannot be read (a file torn by the crash is the desk's own).
std::optional<QByteArray> leagueJournalPeekIdentity(const QString& path, const QString& key)
{
    sqlite3* db = leagueJournalOpenAsIs(path, key);
    if (!db)
        return std::nullopt;
    std::optional<QByteArray> identity;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT LeagueIdent, TurnID FROM tblMultiLeagueInfos LIMIT 1", -1, &st, nullptr)
        == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        auto text = [st](int i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        };
        if (rc == SQLITE_ROW)
            identity = leagueJournalIdentityText(leagueJournalSalt(path), text(0), text(1));
        else if (rc == SQLITE_DONE)
            identity = leagueJournalIdentityText(leagueJournalSalt(path), QString(), QString());
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return identity;
}

}  // namespace

void RecordLeagueFileIdentity(const std::shared_ptr<LeagueDb>& db)
{
    // Only a league that reads is recorded: a file the desk refuses gets nothing beside it, and
    // a refused file is never written, so it leaves no journal to tell apart.
    QString leagueIdent;
    QString turnId;
    try {
        if (!db->HasTable(QStringLiteral("tblMultiLeagueInfos")))
            return;
        Recordset rs = db->Query(QStringLiteral("SELECT NomLigue, LeagueIdent, TurnID FROM tblMultiLeagueInfos LIMIT 1"));
        if (!rs.HasCurrent())
            return;
        leagueIdent = rs.Field(QStringLiteral("LeagueIdent")).toString();
        turnId = rs.Field(QStringLiteral("TurnID")).toString();
    } catch (const DbError&) {
        return;  // a file without the table has no turn to tell apart
    }
    if (LeagueFileDamaged(*db))
        return;
    // The salt is read through the connection, which holds the file.
    const QByteArray text = leagueJournalIdentityText(db->FileHead(16).toHex(), leagueIdent, turnId);
    if (leagueJournalRecorded(db->Path()) == text)
        return;
    leagueJournalWriteRecord(db->Path(), text);
}

std::optional<QString> SetAsideForeignJournal(const QString& path, const QString& key)
{
    const QString journal = path + QStringLiteral("-journal");
    const QFileInfo info(journal);
    if (!info.isFile() || info.size() == 0)
        return std::nullopt;
    // Only a journal the engine would play back counts: one kept between transactions has its
    // header zeroed and is never played back.
    {
        static const QByteArray kHotJournalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
        QFile head(journal);
        if (!head.open(QIODevice::ReadOnly) || head.read(8) != kHotJournalMagic)
            return std::nullopt;
    }
    const std::optional<QByteArray> expected = leagueJournalRecorded(path);
    if (!expected)
        return std::nullopt;
    const std::optional<QByteArray> now = leagueJournalPeekIdentity(path, key);
    if (!now || *now == *expected)
        return std::nullopt;
    const QString stem =
        journal + QStringLiteral(".ecarte-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    // Never open the new file with a journal that is not its own beside it.
    if (!QFile::rename(journal, aside))
        throw DbError(QStringLiteral("Le fichier « %1 », laissé par un arrêt brutal du programme, n'appartient pas au "
                                     "fichier ligue actuel et n'a pas pu être mis de côté. Déplacez-le hors du "
                                     "dossier, puis relancez le programme.")
                          .arg(journal));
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
    // is read before it is taken for a sound league. The check is left once the file is recorded.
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

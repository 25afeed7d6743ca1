#include "data/LeagueJournal.h"

#include "platform/LeagueDb.h"

#include <sqlcipher/sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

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
    QFile current(leagueJournalIdentityPath(db->Path()));
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return;
    current.close();
    QSaveFile out(leagueJournalIdentityPath(db->Path()));
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size())
        out.commit();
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
    QFile recorded(leagueJournalIdentityPath(path));
    if (!recorded.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray expected = recorded.readAll();
    const std::optional<QByteArray> now = leagueJournalPeekIdentity(path, key);
    if (!now || *now == expected)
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
    return hasClubs && leagueJournalReadAll(handle, "SELECT * FROM tblTeam") != SQLITE_OK;
}

std::optional<QString> TakeSetAsideJournal()
{
    std::optional<QString> aside;
    std::swap(aside, leagueJournalSetAside());
    return aside;
}

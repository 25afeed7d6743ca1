#include "platform/LeagueDb.h"

#include "platform/DeskLog.h"

#include <sqlcipher/sqlite3.h>

#include <exception>

// The write transactions of a league connection: how each is opened, counted in the file's header
// and ended, the guard that groups the writes of one change, what a failure tells the manager, and
// the refusal of everything a transaction the engine lost would still ask.

LeagueDb::OwnWrite::OwnWrite(LeagueDb& db, sqlite3_stmt* st) : m_db(db), m_own(db.openWrite(st)) {}

LeagueDb::OwnWrite::~OwnWrite()
{
    if (m_own)
        sqlite3_exec(m_db.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void LeagueDb::OwnWrite::commit(const QString& statement)
{
    if (!m_own)
        return;
    if (sqlite3_exec(m_db.m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        m_db.Fail(QStringLiteral("Instruction refusée"), statement);
    m_own = false;
}

void LeagueDb::countWrite()
{
    // The transaction's first change: the image of page 1 opens its journal, before any other
    // page can be spilled to the file, so a crash's journal names the state the transaction
    // started from (LeagueJournal.h). The pragma takes no bound value: the number is the file's
    // own, read just before.
    sqlite3_stmt* st = nullptr;
    quint32 count = 0;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA application_id", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            count = static_cast<quint32>(sqlite3_column_int(st, 0));
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    const QByteArray text = "PRAGMA application_id = " + QByteArray::number(static_cast<qint32>(count + 1));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail(QStringLiteral("Instruction refusée"), QString::fromLatin1(text));
    m_counted = true;
    m_countedAt = m_depth;
}

bool LeagueDb::openWrite(sqlite3_stmt* st)
{
    if (!m_countWrites || sqlite3_stmt_readonly(st))
        return false;
    if (!sqlite3_get_autocommit(m_db)) {
        if (!m_counted)
            countWrite();
        return false;
    }
    if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(QStringLiteral("Instruction refusée"), QStringLiteral("BEGIN"));
    try {
        countWrite();
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return true;
}

bool LeagueDb::InTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

void LeagueDb::Begin()
{
    if (m_depth == 0)
        Exec(QStringLiteral("BEGIN"));
    else
        Exec(QStringLiteral("SAVEPOINT orv_%1").arg(m_depth));
    ++m_depth;
}

void LeagueDb::Commit()
{
    if (m_depth <= 0)
        throw DbError(QStringLiteral("Aucune transaction à confirmer."));
    if (m_depth == 1)
        Exec(QStringLiteral("COMMIT"));
    else
        Exec(QStringLiteral("RELEASE orv_%1").arg(m_depth - 1));
    --m_depth;
    // A count made in the savepoint released now belongs to the level around it: undoing a later
    // savepoint leaves it in place, and the transaction never counts itself twice.
    if (m_countedAt > m_depth)
        m_countedAt = m_depth;
    if (m_depth == 0)
        m_lostMessage.clear();
}

void LeagueDb::Rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    char* err = nullptr;
    if (m_depth == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, &err);
        // The outermost transaction ends here: the next one is begun afresh.
        m_lostMessage.clear();
    } else {
        const bool stood = !sqlite3_get_autocommit(m_db);
        const QByteArray sp = QStringLiteral("ROLLBACK TO orv_%1; RELEASE orv_%1").arg(m_depth).toUtf8();
        // An undo the engine could not make (a failing read of its journal) may cost the whole
        // transaction: that failure is the one the caller's next statement is refused with.
        if (sqlite3_exec(m_db, sp.constData(), nullptr, nullptr, &err) != SQLITE_OK && stood
            && sqlite3_get_autocommit(m_db) && m_lostMessage.isEmpty()) {
            const int engineCode = sqlite3_extended_errcode(m_db);
            const int code = toldCode(m_db);
            const QString note = NoteInDeskLog({QStringLiteral("Annulation refusée"), QString::fromUtf8(sp),
                                                QString::fromUtf8(err ? err : ""),
                                                QStringLiteral("code %1 du moteur des ligues").arg(engineCode)},
                                               QStringLiteral("code d'erreur %1 du moteur des ligues").arg(engineCode));
            noteLost(QStringLiteral("Annulation refusée : %1 %2").arg(engineAccount(code), note),
                     LeagueEngineFailureCode(code));
        }
        // The count went with the savepoint's writes: the transaction's next write counts again.
        if (m_countedAt > m_depth)
            m_counted = false;
        // And what it created may have gone with them.
        if (m_schemaMade)
            m_cachesStale = true;
    }
    sqlite3_free(err);
}

Transaction::Transaction(LeagueDb& db) : m_db(db), m_uncaught(std::uncaught_exceptions())
{
    m_db.Begin();
}

Transaction::~Transaction() noexcept(false)
{
    if (m_done)
        return;
    if (std::uncaught_exceptions() > m_uncaught) {
        m_db.Rollback();
        return;
    }
    Commit();
}

void Transaction::Commit()
{
    if (m_done)
        return;
    m_done = true;
    try {
        m_db.Commit();
    } catch (...) {
        m_db.Rollback();
        throw;
    }
}

void Transaction::Rollback()
{
    if (m_done)
        return;
    m_done = true;
    m_db.Rollback();
}

namespace {

// What an engine error stands for: the manager's words, and whether the disk or the memory failed
// rather than the file or the request. The one list of the engine's causes.
struct LeagueEngineCause {
    QString message;
    bool diskFailed = false;
};

LeagueEngineCause leagueEngineCause(int code)
{
    // A rule kept in the file itself refused the change: no value was doubled or missing.
    if (code == SQLITE_CONSTRAINT_TRIGGER)
        return {QStringLiteral("La modification est refusée par une règle enregistrée dans le fichier ligue lui-même "
                               "(un déclencheur), qui l'interdit. Le fichier ligue n'en a rien gardé ; si cela se "
                               "reproduit, demandez-en une nouvelle copie à votre commissaire.")};
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return {QStringLiteral("Le fichier ligue est en lecture seule. Retirez-lui l'attribut « lecture seule » (ou "
                               "copiez-le dans un dossier où vous pouvez écrire), puis relancez le programme.")};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {QStringLiteral("Le fichier ligue est utilisé par un autre programme. Fermez ce programme, puis "
                               "réessayez.")};
    case SQLITE_FULL: return {QStringLiteral("Le disque est plein. Libérez de l'espace, puis réessayez."), true};
    case SQLITE_IOERR:
        return {QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier ligue. Vérifiez le disque, puis "
                               "réessayez."),
                true};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return {QStringLiteral("Le fichier ligue est endommagé. Demandez-en une nouvelle copie à votre commissaire.")};
    case SQLITE_CANTOPEN:
        return {QStringLiteral("Le fichier ligue ne peut pas être ouvert. Vérifiez qu'il est toujours à sa place et "
                               "que vous pouvez y écrire.")};
    case SQLITE_CONSTRAINT:
        return {QStringLiteral("La modification est refusée : elle laisserait une valeur en double ou manquante dans "
                               "le fichier ligue.")};
    case SQLITE_NOMEM: return {QStringLiteral("La mémoire manque. Fermez d'autres programmes, puis réessayez."), true};
    case SQLITE_ERROR:
        return {QStringLiteral("La requête ne convient pas à ce fichier ligue (une table ou un champ y manque).")};
    default:
        return {QStringLiteral("Le fichier ligue a répondu par une erreur (code %1 du moteur des ligues). Relancez le "
                               "programme ; si l'erreur revient, demandez une nouvelle copie du fichier à votre "
                               "commissaire.")
                    .arg(code)};
    }
}

}  // namespace

QString LeagueEngineMessage(int code) { return leagueEngineCause(code).message; }

bool LeagueEngineDiskFailure(int code) { return code != 0 && leagueEngineCause(code).diskFailed; }

void LeagueDb::Fail(const QString& what, const QString& statement)
{
    // A failure met once the transaction is lost is not its cause: the first one is told.
    if (m_depth > 0 && !m_lostMessage.isEmpty())
        refuseLost(statement.toUtf8());
    // The engine's own words are English and a statement means nothing to a manager: the box says
    // in French what happened and what to do, the log keeps the statement and the engine's words.
    const int engineCode = sqlite3_extended_errcode(m_db);
    const int code = toldCode(m_db);
    const int told = LeagueEngineFailureCode(code);
    // Without the log, the box keeps the code: the engine's words stay out of it all the same. The
    // code is named as the engine's, never to be read as one of the system's error numbers.
    const QString note = NoteInDeskLog({what, statement, QString::fromUtf8(sqlite3_errmsg(m_db)),
                                        QStringLiteral("code %1 du moteur des ligues").arg(engineCode)},
                                       QStringLiteral("code d'erreur %1 du moteur des ligues").arg(engineCode));
    const QString message = QStringLiteral("%1 : %2 %3").arg(what, engineAccount(code), note);
    // This failure cost the transaction its caller holds: whatever the caller asks next is refused
    // with it, the cause the manager is told.
    if (m_depth > 0 && m_lostMessage.isEmpty() && sqlite3_get_autocommit(m_db))
        noteLost(message, told);
    throw DbError(message, told);
}

bool LeagueDb::lostNow() const { return !m_lostMessage.isEmpty() || sqlite3_get_autocommit(m_db); }

bool LeagueDb::TransactionLost() const { return m_depth > 0 && lostNow(); }

void LeagueDb::noteLost(const QString& message, int code)
{
    m_lostMessage = message;
    m_lostCode = code;
}

void LeagueDb::refuseLost(const QByteArray& statement)
{
    // Lost with no failure told here (a caller ran the engine's ROLLBACK itself): said as it is.
    if (m_lostMessage.isEmpty())
        noteLost(QStringLiteral("Modification annulée : le moteur des ligues a annulé la modification en cours, dont rien "
                                "n'est écrit. Réessayez."));
    AppendDeskLog({QStringLiteral("Instruction refusée : la transaction en cours a été perdue"),
                   QString::fromUtf8(statement),
                   QStringLiteral("le moteur l'a annulée à sa première erreur, notée avant ; rien n'est écrit avant la "
                                  "fin de la transaction")});
    throw LeagueTransactionLost(m_lostMessage, m_lostCode);
}

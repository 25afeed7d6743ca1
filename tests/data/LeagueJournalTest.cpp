#include "ChildUnderFileLimit.h"
#include "CrashedLeague.h"
#include "TestLeague.h"

#include "data/LeagueJournal.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray leagueJournalTestBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Leaves `path` as a desk killed in the middle of a commit leaves it: a child process opens the
// league through the desk's connection, runs `first` in a transaction, then rewrites every club's
// name, more than its page cache holds so that pages reach the file, and is killed before it
// commits.
bool leagueJournalTestKillMidCommit(const QString& path, const std::vector<std::pair<QString, Params>>& first = {})
{
    CloseDatabases();
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            ::Run.DatabasePath = path;
            auto db = LeagueConnection();
            db->Exec(QStringLiteral("PRAGMA cache_size = 2"));
            db->Begin();
            for (const auto& [sql, params] : first)
                db->Exec(sql, params);
            db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?, Prenom = ?"),
                     {QString(3000, QLatin1Char('x')), QString(3000, QLatin1Char('y'))});
            if (QFile::exists(path + QStringLiteral("-journal")))
                ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Every row of every table, in order, as text.
QStringList leagueJournalTestTables(LeagueDb& db)
{
    QStringList rows;
    try {
        for (Recordset tables = db.Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
             tables.HasCurrent(); tables.MoveNext()) {
            const QString table = tables["name"].toString();
            for (Recordset rs = db.Query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
                 rs.HasCurrent(); rs.MoveNext()) {
                QString row = table;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    row += QLatin1Char('|') + rs.Field(rs.FieldName(i)).toString();
                rows << row;
            }
        }
    } catch (const DbError& e) {
        rows << e.message();
    }
    return rows;
}

QStringList leagueJournalTestTables(const QString& path)
{
    return leagueJournalTestTables(*LeagueDb::Open(path, TestLeague::Key));
}

// A turn's league file of 30 clubs, written once by the desk (which records what it is), then
// left by a crash in the middle of a commit.
class LeagueJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        league.AddTeams();
        league.SetLeagueInfos({{"NomLigue", "Ligue"}, {"LeagueIdent", "L-1"}, {"TurnID", "T-1"}});
        original = league.path("Tour-original.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), original));
        turn = league.path("Sauvegarde/Tour.mdb");
        ASSERT_TRUE(QFile::copy(league.leaguePath(), turn));
        nextTurn = league.path("Tour-suivant.mdb");
        league.SetLeagueInfos({{"TurnID", "T-2"}});
        ASSERT_TRUE(QFile::copy(league.leaguePath(), nextTurn));

        // The desk has played part of the turn: its file is no longer the commissioner's.
        ::Run.DatabasePath = turn;
        ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;
        LeagueConnection()->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Bureau")});
        CloseDatabases();
        ASSERT_TRUE(LeaveCrashedCommit(turn, TestLeague::Key));
        TakeSetAsideJournal();
    }
    void TearDown() override { CloseDatabases(); }

    TestLeague league;
    QString original;  // the commissioner's file of the turn
    QString turn;
    QString nextTurn;
};

}  // namespace

TEST_F(LeagueJournalTest, AJournalOfTheSameFileIsPlayedBack)
{
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_EQ(LeagueConnection()->Scalar("SELECT count(*) FROM tblTeam WHERE Nom LIKE 'xxx%'").toInt(), 0);
    CloseDatabases();
    EXPECT_FALSE(QFile::exists(turn + "-journal"));
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
}

TEST_F(LeagueJournalTest, AJournalLeftBesideTheNextTurnsFileIsSetAsideAndTheNewFileOpensUntouched)
{
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray delivered = leagueJournalTestBytes(turn);
    const QByteArray journal = leagueJournalTestBytes(turn + "-journal");

    EXPECT_EQ(LeagueConnection()->Scalar("SELECT TurnID FROM tblMultiLeagueInfos").toString(), "T-2");
    CloseDatabases();
    EXPECT_EQ(leagueJournalTestBytes(turn), delivered);
    EXPECT_FALSE(QFile::exists(turn + "-journal"));
    const std::optional<QString> aside = TakeSetAsideJournal();
    ASSERT_TRUE(aside);
    EXPECT_TRUE(aside->startsWith(turn + "-journal.ecarte-"));
    EXPECT_EQ(leagueJournalTestBytes(*aside), journal);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
    auto db = LeagueConnection();
    EXPECT_FALSE(LeagueFileDamaged(*db)) << "read whole, the new file is sound";
    db->Exec("UPDATE tblMultiLeagueInfos SET NomLigue = ?", {"Ligue"});
    db.reset();
    CloseDatabases();

    // Once the desk has written the new file, it is the one on record: a later crash's journal is its own.
    ASSERT_TRUE(LeaveCrashedCommit(turn, TestLeague::Key));
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
}

TEST_F(LeagueJournalTest, AJournalKeptWithAZeroedHeaderIsNoCrashAndStaysWhereItIs)
{
    QFile journal(turn + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    journal.write(QByteArray(28, '\0'));
    journal.close();
    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    EXPECT_EQ(SetAsideForeignJournal(turn, TestLeague::Key), std::nullopt);
    EXPECT_EQ(TakeSetAsideJournal(), std::nullopt);
}

// A crash's journal goes back only into the file as this desk left it. Each case: a desk killed
// in the middle of a commit, what lies beside the league then changed as a manager changes it,
// and the league opened through the desk's connection.
TEST_F(LeagueJournalTest, AJournalGoesBackOnlyIntoTheFileAsThisDeskLeftIt)
{
    // The fixture's crash is the desk's own: played back, the file is as the desk left it.
    LeagueConnection();
    CloseDatabases();
    ASSERT_EQ(TakeSetAsideJournal(), std::nullopt);
    const QByteArray desk = leagueJournalTestBytes(turn);
    const QByteArray deskRecord = leagueJournalTestBytes(turn + "-ident");
    const QStringList deskTables = leagueJournalTestTables(turn);
    const QStringList originalTables = leagueJournalTestTables(original);
    ASSERT_NE(deskTables, originalTables);

    // Another league: another cipher salt.
    TestLeague otherLeague;
    otherLeague.AddTeams();
    const QString other = league.path("Sauvegarde/Autre.mdb");
    ASSERT_TRUE(QFile::copy(otherLeague.leaguePath(), other));
    const QByteArray otherBytes = leagueJournalTestBytes(other);
    ASSERT_NE(otherBytes.left(16), desk.left(16));
    ::Run.DatabasePath = turn;
    ::Run.ConnectSuffix = QStringLiteral(";Pwd=") + TestLeague::Key;

    enum class Record { Own, None, Empty, OneByte, Cut, Garbage };
    enum class Then { Nothing, OriginalCopiedOver, OriginalRenamedOver, NextTurnPutInPlace, PageOneTorn };
    using Statements = std::vector<std::pair<QString, Params>>;
    const Statements turnChanged{{"UPDATE tblMultiLeagueInfos SET TurnID = ?", {"T-9"}}};
    // A new table is written on page 1, which the journal then holds.
    const Statements pageOne{{"CREATE TABLE tblBureau (Texte TEXT)", {}}};
    struct Case {
        const char* name;
        Record record;
        bool otherFile;  // the journal was written for the other league's file
        Statements first;
        Then then;
        bool playedBack;
    };
    const Case cases[] = {
        {"own record, this file", Record::Own, false, {}, Then::Nothing, true},
        {"own record, this file, TurnID changed", Record::Own, false, turnChanged, Then::Nothing, true},
        {"own record, this file, page 1 torn", Record::Own, false, pageOne, Then::PageOneTorn, true},
        {"own record, the turn's original copied over", Record::Own, false, {}, Then::OriginalCopiedOver, false},
        {"own record, the turn's original renamed over", Record::Own, false, {}, Then::OriginalRenamedOver, false},
        {"record of the turn before, the new turn's file", Record::Own, false, {}, Then::NextTurnPutInPlace, false},
        {"no record, this file", Record::None, false, {}, Then::Nothing, false},
        {"empty record, this file", Record::Empty, false, {}, Then::Nothing, false},
        {"one byte of record, this file", Record::OneByte, false, {}, Then::Nothing, false},
        {"record cut after the salt, this file", Record::Cut, false, {}, Then::Nothing, false},
        {"garbage record, this file", Record::Garbage, false, {}, Then::Nothing, false},
        {"no record, another league's file", Record::None, true, {}, Then::Nothing, false},
        {"empty record, another league's file", Record::Empty, true, {}, Then::Nothing, false},
        {"garbage record, another league's file", Record::Garbage, true, {}, Then::Nothing, false},
        {"own record, another league's file, page 1 in the journal", Record::Own, true, pageOne, Then::Nothing, false},
    };
    const QDir folder(league.path("Sauvegarde"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseDatabases();
        for (const QString& f : folder.entryList({"*-journal*"}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(f));
        league.WriteFile("Sauvegarde/Tour.mdb", desk);
        league.WriteFile("Sauvegarde/Tour.mdb-ident", deskRecord);
        league.WriteFile("Sauvegarde/Autre.mdb", otherBytes);
        QFile::remove(other + "-ident");

        const QString crashed = c.otherFile ? other : turn;
        ASSERT_TRUE(leagueJournalTestKillMidCommit(crashed, c.first));
        ASSERT_TRUE(QFile::exists(crashed + "-journal"));
        if (c.otherFile) {
            if (!c.first.empty()) {
                ASSERT_TRUE(leagueJournalTestBytes(other + "-journal").contains(otherBytes.left(16)))
                    << "the journal holds the other file's page 1";
            }
            ASSERT_TRUE(QFile::rename(other + "-journal", turn + "-journal"));
        }
        switch (c.then) {
        case Then::Nothing: break;
        case Then::OriginalCopiedOver: {
            QFile f(turn);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(leagueJournalTestBytes(original)), QFileInfo(original).size());
            break;
        }
        case Then::OriginalRenamedOver:
        case Then::NextTurnPutInPlace: {
            const QString copy = turn + ".copie";
            QFile::remove(copy);
            ASSERT_TRUE(QFile::copy(c.then == Then::NextTurnPutInPlace ? nextTurn : original, copy));
            ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(turn).constData()), 0);
            break;
        }
        case Then::PageOneTorn: {
            // Past the salt, so the key no longer opens page 1 as it lies.
            QFile f(turn);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(100));
            ASSERT_EQ(f.write(QByteArray(200, '\0')), 200);
            break;
        }
        }
        const QByteArray ownRecord = leagueJournalTestBytes(turn + "-ident");
        switch (c.record) {
        case Record::Own: break;
        case Record::None: QFile::remove(turn + "-ident"); break;
        case Record::Empty: league.WriteFile("Sauvegarde/Tour.mdb-ident", QByteArray()); break;
        case Record::OneByte: league.WriteFile("Sauvegarde/Tour.mdb-ident", "3"); break;
        case Record::Cut: league.WriteFile("Sauvegarde/Tour.mdb-ident", ownRecord.left(33)); break;
        case Record::Garbage:
            league.WriteFile("Sauvegarde/Tour.mdb-ident", QByteArray("\xff\xfepas un relev\xe9\r\n\x01\n\n\n"));
            break;
        }

        const QByteArray lying = leagueJournalTestBytes(turn);
        std::shared_ptr<LeagueDb> db;
        try {
            db = LeagueConnection();
        } catch (const DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        const std::optional<QString> aside = TakeSetAsideJournal();
        if (c.playedBack) {
            EXPECT_EQ(aside.value_or(QString()).toStdString(), "");
            if (db) {
                const QStringList tables = leagueJournalTestTables(*db);
                EXPECT_TRUE(tables == deskTables) << "not as before the transaction: " << tables.size() << " rows, "
                                                  << tables.value(0).left(200).toStdString();
                EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString().toStdString(), "ok");
            }
        } else {
            EXPECT_TRUE(aside.has_value());
            if (db)
                LeagueFileDamaged(*db);
            db.reset();
            CloseDatabases();
            EXPECT_TRUE(leagueJournalTestBytes(turn) == lying) << "the file was written";
            if (c.then == Then::OriginalCopiedOver || c.then == Then::OriginalRenamedOver) {
                EXPECT_TRUE(leagueJournalTestTables(turn) == originalTables) << "the original received the journal";
            }
        }
    }
}

// A record the disk refuses: the league is not written, and the manager is told why in French
// and what to do; the record on file is left as it was.
TEST_F(LeagueJournalTest, ARecordTheDiskRefusesLeavesTheLeagueUnwrittenAndSaysWhy)
{
    LeagueConnection();
    CloseDatabases();
    const QByteArray file = leagueJournalTestBytes(turn);
    const QByteArray record = leagueJournalTestBytes(turn + "-ident");
    const QDir folder(league.path("Sauvegarde"));
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    // A limit of 0 refuses the record's first byte; one above 0 cuts it short.
    for (const rlim_t limit : {rlim_t(0), rlim_t(40)}) {
        SCOPED_TRACE(limit);
        const std::optional<QString> said = SaidByChildUnderFileLimit(limit, [] {
            try {
                auto db = LeagueConnection();
                db->Exec(QStringLiteral("UPDATE tblTeam SET Nom = ?"), {QStringLiteral("Plein")});
                return QStringLiteral("written");
            } catch (const DbError& e) {
                return e.message();
            }
        });
        ASSERT_TRUE(said);
        EXPECT_EQ(said->toStdString(),
                  QStringLiteral("Le fichier « %1 », qui doit être enregistré à côté du fichier ligue avant toute "
                                 "modification de la ligue, n'a pas pu l'être (Le fichier dépasse la taille permise "
                                 "sur ce disque). La ligue n'a pas été modifiée. Libérez de l'espace sur le disque, "
                                 "puis rouvrez la ligue.")
                      .arg(QDir::toNativeSeparators(turn + "-ident"))
                      .toStdString());
        EXPECT_TRUE(leagueJournalTestBytes(turn) == file) << "the league was written";
        EXPECT_EQ(leagueJournalTestBytes(turn + "-ident"), record);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), files);
    }
}

// A file opened as it lay after its journal was set aside is read whole: damage in a table the
// quick look does not read (not the schema, not the clubs) is seen, at this opening and the next.
TEST_F(LeagueJournalTest, AfterASetAsideJournalTheWholeFileIsCheckedBeforeItIsTakenAsSound)
{
    {
        auto next = LeagueDb::Open(nextTurn, TestLeague::Key);
        next->Exec("CREATE TABLE tblAutre (Texte TEXT)");
        Transaction tx(*next);
        for (int i = 0; i < 400; ++i)
            next->Exec("INSERT INTO tblAutre (Texte) VALUES (?)", {QString(200, QLatin1Char('a' + i % 26))});
    }
    // The last page, one of the new table's, overwritten.
    QFile damaged(nextTurn);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(damaged.size() - 4096));
    ASSERT_EQ(damaged.write(QByteArray(4096, '\0')), 4096);
    damaged.close();
    {
        auto alone = LeagueDb::Open(nextTurn, TestLeague::Key);
        ASSERT_FALSE(LeagueFileDamaged(*alone)) << "the quick look alone does not see this damage";
    }

    QFile::remove(turn);
    ASSERT_TRUE(QFile::copy(nextTurn, turn));
    const QByteArray delivered = leagueJournalTestBytes(turn);
    auto db = LeagueConnection();
    ASSERT_TRUE(TakeSetAsideJournal());
    EXPECT_TRUE(LeagueFileDamaged(*db));
    db.reset();
    CloseDatabases();
    EXPECT_TRUE(LeagueFileDamaged(*LeagueConnection())) << "still checked whole at the next opening";
    CloseDatabases();
    EXPECT_EQ(leagueJournalTestBytes(turn), delivered);
}
